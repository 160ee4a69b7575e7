/*
 * Converts check states to and from their stored numbers through one table, in which a state's
 * position is its stored value, and deselects option buttons. Reordering the table would change
 * the meaning of stored files.
 */
#include "settings/ControlValues.h"

#include "platform/VbError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <iterator>

namespace {
// The states by stored value: 0 unchecked, 1 checked, 2 grayed.
constexpr Qt::CheckState kCheckStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
}  // namespace

int16_t storedCheck(Qt::CheckState state)
{
    for (int16_t value = 0; value < static_cast<int16_t>(std::size(kCheckStates)); ++value) {
        if (kCheckStates[value] == state)
            return value;
    }
    return 0;
}

Qt::CheckState checkFromStored(int16_t value)
{
    // Refused before the lookup, since -1 or 3 would index outside the table.
    if (value < 0 || value >= static_cast<int16_t>(std::size(kCheckStates)))
        throw VbError(vberr::InvalidPropertyValue);
    return kCheckStates[value];
}

int16_t checkValue(const QCheckBox* box) { return storedCheck(box->checkState()); }

void setCheckValue(QCheckBox* box, int16_t value) { box->setCheckState(checkFromStored(value)); }

void clearOptionButton(QRadioButton* button)
{
    // Qt keeps the selected button of an exclusive group checked, so both kinds of exclusivity are
    // lifted for the change and then put back as found.
    QButtonGroup* group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (group)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(groupExclusive);
}
