#pragma once
// The values of option controls as the settings file stores them, and the
// control helpers that go with them. A control set from a value runs its
// handling, as a user's change would.
#include <Qt>

#include <cstdint>

class QCheckBox;
class QRadioButton;

// A check box's state as stored: 0 unchecked, 1 checked, 2 grayed.
int16_t storedCheck(Qt::CheckState state);
// The state a stored value stands for; any other value raises
// VbError(380).
Qt::CheckState checkFromStored(int16_t value);

// A check box's stored value, and the box set from one (VbError(380), and
// the box left as it was, for a value it cannot hold).
int16_t checkValue(const QCheckBox* box);
void setCheckValue(QCheckBox* box, int16_t value);

// Deselects an option button, even the selected one of an exclusive group,
// which may leave its group with no button selected, as a stored file can
// say. Deselecting runs nothing.
void clearOptionButton(QRadioButton* button);
