#include "widgets/TicketNumberLabels.h"

#include "platform/Colors.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCells.h"

#include <QLabel>

void setTicketNumberColor(DisplayWindow& form, int32_t color)
{
    for (int i : fareCellIndices()) {
        QLabel* label = form.ticketNumberLabels[i];
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(color));
        label->setPalette(palette);
    }
}

void setTicketNumbersVisible(DisplayWindow& form, bool visible)
{
    for (int i : fareCellIndices())
        form.ticketNumberLabels[i]->setVisible(visible);
}
