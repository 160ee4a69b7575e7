#pragma once
// Makers for the options dialog's controls: each creates one control in its
// container at its place (given in twips, converted to pixels) with its
// caption, so a page reads as the list of its controls.
#include "settings/OptionButton.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ColorButton;
class OptionCheckBox;

namespace optionui {

// x, y, width, height in twips inside the container.
struct Place {
    int x, y, width, height;
};

void setPlace(QWidget* widget, Place place);

// A label wraps its caption inside its place and has no background.
QLabel* label(QWidget* parent, const QString& caption, Place place, Qt::Alignment align = Qt::AlignLeft);
// Labels for a control that is placed only by its neighbour: sized to
// the caption and set just left of the control (on its line) or just
// above it (left-aligned with it), once polished (FittedLabel).
QLabel* labelBefore(QWidget* parent, const QString& caption, const QWidget* control);
QLabel* labelAbove(QWidget* parent, const QString& caption, const QWidget* control);
QPushButton* button(QWidget* parent, const QString& caption, Place place);
ColorButton* colorButton(QWidget* parent, int32_t color, Place place);
// A text box that holds as many characters as the settings file holds bytes.
QLineEdit* textBox(QWidget* parent, Place place);
OptionCheckBox* checkBox(QWidget* parent, const QString& caption, Place place);
OptionButton* optionButton(QWidget* parent, const QString& caption, Place place,
                           OptionButton::Look look = OptionButton::Look::Standard);
QGroupBox* frame(QWidget* parent, const QString& caption, Place place);
// An empty fixed list (no typing).
QComboBox* dropDown(QWidget* parent, Place place);

}  // namespace optionui
