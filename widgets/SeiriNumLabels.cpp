/*
 * Both functions loop over fareCellIndices() and change the form's labels in place, keeping no
 * state here.
 */
#include "widgets/SeiriNumLabels.h"

#include "platform/Colors.h"
#include "widgets/FareCells.h"
#include "widgets/Form1.h"

#include <QLabel>

void setSeiriNumColor(Form1& form, int32_t color)
{
    for (int i : fareCellIndices()) {
        QLabel* label = form.lblSeiriNum[i];
        // Editing a copy of the label's own palette keeps its other colour roles.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toQColor(color));
        label->setPalette(palette);
    }
}

void setSeiriNumVisible(Form1& form, bool visible)
{
    for (int i : fareCellIndices())
        form.lblSeiriNum[i]->setVisible(visible);
}
