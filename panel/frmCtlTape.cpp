// The control panel's side of the announcement tape: the four buttons of
// grpQ_Tape and what the tape reads from the options and sets on the group.
#include "panel/frmCtl.h"

#include "companion/ApiLib.h"
#include "core/BoardApp.h"
#include "platform/Cp932.h"
#include "settings/frmOption.h"
#include "sound/mdlQ_Tape.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

static_assert(mdlQ_Tape::kPreSoundAlways == frmOption::kPreSound);
static_assert(mdlQ_Tape::kPreSoundForFlag1 == frmOption::kPreSound1);
static_assert(mdlQ_Tape::kPreSoundForFlag1 + mdlQ_Tape::kPreSoundFlags - 1 == frmOption::kPreSound3);

namespace {

// The engine reports no faults when it stops or shows its dialog; should
// one ever do, the button does nothing more.
void ignoringFaults(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception&) {}
}

}  // namespace

void frmCtl::connectTapeButtons()
{
    connect(cmdTapeNext, &QPushButton::clicked, this, &frmCtl::cmdTapeNext_Click);
    connect(cmdTapeBack, &QPushButton::clicked, this, &frmCtl::cmdTapeBack_Click);
    connect(cmdTapeStop, &QPushButton::clicked, this, &frmCtl::cmdTapeStop_Click);
    connect(cmdTapeSet, &QPushButton::clicked, this, &frmCtl::cmdTapeSet_Click);
}

void frmCtl::cmdTapeNext_Click()
{
    mdlQ_Tape::TapeNext();
    if (mdlQ_Tape::GetTapeStepFlag(mdlQ_Tape::GetTapePos()) == 1)
        Command2_Click(kStepForward);
}

void frmCtl::cmdTapeBack_Click()
{
    mdlQ_Tape::TapeBack();
    if (mdlQ_Tape::GetTapeStepFlag(mdlQ_Tape::GetTapePos()) == 1)
        Command2_Click(kStepBack);
}

void frmCtl::cmdTapeStop_Click() { ignoringFaults(mdlQ_Tape::TapeStop); }

void frmCtl::cmdTapeSet_Click() { ignoringFaults(mdlQ_Tape::TapeAdjust); }

QString frmCtl::osName() { return cp932::decode(GetOsInfo()); }

QString frmCtl::soundFile(int place) { return board::option().txtSelectSound[size_t(place)]->text(); }

bool frmCtl::alwaysPreSound() { return board::option().Option2[frmOption::kPreAlways]->isChecked(); }

bool frmCtl::waitForPreSound() { return board::option().Option7[frmOption::kSync]->isChecked(); }

void frmCtl::setTapeCaption(const QString& caption) { grpQ_Tape->setTitle(caption); }

void frmCtl::setTapeButtonsEnabled(bool enabled)
{
    for (QPushButton* button :
         {static_cast<QPushButton*>(cmdTapeNext), static_cast<QPushButton*>(cmdTapeBack), cmdTapeStop, cmdTapeSet})
        button->setEnabled(enabled);
}
