#include "settings/ControlValues.h"

#include "platform/VbError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <iterator>

namespace {
// The states by stored value: 0 unchecked, 1 checked, 2 grayed.
constexpr Qt::CheckState kCheckStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
}  // namespace

int16_t checkValue(const QCheckBox* box)
{
    const Qt::CheckState state = box->checkState();
    for (int16_t value = 0; value < static_cast<int16_t>(std::size(kCheckStates)); ++value) {
        if (kCheckStates[value] == state)
            return value;
    }
    return 0;
}

void setCheckValue(QCheckBox* box, int16_t value)
{
    if (value < 0 || value >= static_cast<int16_t>(std::size(kCheckStates)))
        throw VbError(vberr::InvalidPropertyValue);
    box->setCheckState(kCheckStates[value]);
}

int16_t optionValue(const QRadioButton* button) { return button->isChecked() ? -1 : 0; }

void setOptionValue(QRadioButton* button, int16_t value)
{
    if (value != 0)
        button->setChecked(true);
    else
        clearOptionButton(button);
}

void clearOptionButton(QRadioButton* button)
{
    // An exclusive group refuses to clear its selected button; it may be
    // left with none selected, as a stored file can say.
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

int16_t listPosition(const QComboBox* list) { return static_cast<int16_t>(list->currentIndex()); }

void setListPosition(QComboBox* list, int16_t position)
{
    if (position < -1 || position >= list->count())
        throw VbError(vberr::InvalidPropertyValue);
    list->setCurrentIndex(position);
}
