#pragma once
// The values of option controls as the settings record holds them, read
// and set as a user's change would set them (a changed value runs the
// control's handling). A value the control cannot hold raises
// VbError(380) and leaves the control as it was.
#include <cstdint>

class QCheckBox;
class QComboBox;
class QRadioButton;

// A check box: 0 unchecked, 1 checked, 2 grayed.
int16_t checkValue(const QCheckBox* box);
void setCheckValue(QCheckBox* box, int16_t value);

// An option button: -1 selected, 0 not. Any nonzero value selects it, which
// deselects the others of its group; 0 deselects it, which runs nothing,
// and may leave its group with no button selected.
int16_t optionValue(const QRadioButton* button);
void setOptionValue(QRadioButton* button, int16_t value);
// Deselects an option button, even the selected one of an exclusive group.
void clearOptionButton(QRadioButton* button);

// A drop-down list: the 0-based position, -1 for none.
int16_t listPosition(const QComboBox* list);
void setListPosition(QComboBox* list, int16_t position);
