// The control panel's place and state to and from the settings record.
#include "panel/ControlPanel.h"

#include "platform/Twips.h"
#include "platform/VbError.h"
#include "settings/ControlValues.h"
#include "settings/SettingsRecord.h"

#include <QCheckBox>
#include <QScrollBar>
#include <limits>

namespace {

// A stored scroll value for bar: narrowed to 16 bits (6 when it does not
// fit), then within the bar's ends (380 when it is not).
int scrollValueFor(const QScrollBar& bar, int32_t stored)
{
    if (stored < std::numeric_limits<int16_t>::min() || stored > std::numeric_limits<int16_t>::max())
        throw VbError(vberr::Overflow);
    if (stored < bar.minimum() || stored > bar.maximum())
        throw VbError(vberr::InvalidPropertyValue);
    return stored;
}

// A stored check box value 0, 1 or 2 (grayed) for a push-button switch,
// which is down for 1 and 2.
bool switchDown(int16_t stored)
{
    if (stored < 0 || stored > 2)
        throw VbError(vberr::InvalidPropertyValue);
    return stored != 0;
}

// The stored entry frame names the entry sent behind: 0 the digit lists,
// 1 the keypad. Any other number raises 9.
int16_t storedEntryFrame(ControlPanel::Entry shown) { return shown == ControlPanel::Entry::Keypad ? 0 : 1; }

ControlPanel::Entry shownEntryFor(int16_t stored)
{
    if (stored < 0 || stored > 1)
        throw VbError(vberr::SubscriptOutOfRange);
    return stored == 0 ? ControlPanel::Entry::Keypad : ControlPanel::Entry::DigitLists;
}

}  // namespace

ControlPanelInfo ControlPanel::storePanelState() const
{
    ControlPanelInfo info;
    info.left = twipsToStore(pos().x(), restoredPosition_.left);
    info.top = twipsToStore(pos().y(), restoredPosition_.top);
    info.scrollSpeed = scrollSpeedBar->value();
    info.scrollInterval = scrollIntervalBar->value();
    info.entryFrame = storedEntryFrame(shownEntry);
    info.previewOpen = previewSwitch->isChecked() ? 1 : 0;
    info.lateNightFare = checkValue(lateNightSwitch);
    return info;
}

void ControlPanel::restorePanelState(const ControlPanelInfo& info)
{
    restoredPosition_ = {info.left, info.top};
    move(storedPositionToPx(info.left), y());
    move(x(), storedPositionToPx(info.top));
    scrollSpeedBar->setValue(scrollValueFor(*scrollSpeedBar, info.scrollSpeed));
    scrollIntervalBar->setValue(scrollValueFor(*scrollIntervalBar, info.scrollInterval));
    previewSwitch->setChecked(switchDown(info.previewOpen));
    setCheckValue(lateNightSwitch, info.lateNightFare);
    showEntry(shownEntryFor(info.entryFrame));
}
