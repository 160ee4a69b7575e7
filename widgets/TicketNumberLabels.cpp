/*
 * Recolours or shows and hides the window's ticket-number labels together, looping over the form's
 * own list.
 */
#include "widgets/TicketNumberLabels.h"

#include "platform/Colors.h"
#include "widgets/DisplayWindow.h"

#include <QLabel>

void setTicketNumberColor(DisplayWindow& form, int32_t color)
{
    for (QLabel* label : form.ticketNumberLabels) {
        // Edits a copy of the label's palette so its other colour roles survive.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(color));
        label->setPalette(palette);
    }
}

void setTicketNumbersVisible(DisplayWindow& form, bool visible)
{
    for (QLabel* label : form.ticketNumberLabels)
        label->setVisible(visible);
}
