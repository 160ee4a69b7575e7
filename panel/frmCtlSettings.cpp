// The control panel's place and state to and from the settings record.
#include "panel/frmCtl.h"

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

}  // namespace

void frmCtl::GetCtrlDataInfo(CtrlInfo& info) const
{
    info.lCtlLeft = pxToTwips(pos().x());
    info.lCtlTop = pxToTwips(pos().y());
    info.lScrollSpeed = HScroll1[kScrollSpeed]->value();
    info.lScrollInterval = HScroll1[kScrollInterval]->value();
    info.nEntryFrame = nEntryFrame;
    info.nPreviewOpen = Check4->isChecked() ? 1 : 0;
    info.nNightFare = checkValue(Check2);
}

void frmCtl::SetCtrlDataInfo(const CtrlInfo& info)
{
    move(storedPositionToPx(info.lCtlLeft), y());
    move(x(), storedPositionToPx(info.lCtlTop));
    HScroll1[kScrollSpeed]->setValue(scrollValueFor(*HScroll1[kScrollSpeed], info.lScrollSpeed));
    HScroll1[kScrollInterval]->setValue(scrollValueFor(*HScroll1[kScrollInterval], info.lScrollInterval));
    nEntryFrame = info.nEntryFrame;
    Check4->setChecked(switchDown(info.nPreviewOpen));
    setCheckValue(Check2, info.nNightFare);
    Frame1_DblClick(info.nEntryFrame);
}
