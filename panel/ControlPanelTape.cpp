// The control panel's side of the announcement tape: the four buttons of
// the tape group and what the tape reads from the options and sets on the
// group.
#include "panel/ControlPanel.h"

#include "companion/CompanionLibrary.h"
#include "core/BoardApp.h"
#include "settings/OptionsDialog.h"
#include "sound/Tape.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

static_assert(tape::kPreSoundAlways == OptionsDialog::kPreSound);
static_assert(tape::kPreSoundForFlag1 == OptionsDialog::kPreSound1);
static_assert(tape::kPreSoundForFlag1 + tape::kPreSoundFlags - 1 == OptionsDialog::kPreSound3);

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

void ControlPanel::connectTapeButtons()
{
    connect(tapeForwardButton, &QPushButton::clicked, this, &ControlPanel::stepTapeForward);
    connect(tapeBackButton, &QPushButton::clicked, this, &ControlPanel::stepTapeBack);
    connect(tapeStopButton, &QPushButton::clicked, this, &ControlPanel::stopTape);
    connect(tapeAdjustButton, &QPushButton::clicked, this, &ControlPanel::adjustTape);
}

void ControlPanel::stepTapeForward()
{
    tape::windForward();
    if (tape::currentLineSteps())
        stepForward();
}

void ControlPanel::stepTapeBack()
{
    tape::windBack();
    if (tape::currentLineSteps())
        stepBack();
}

void ControlPanel::stopTape() { ignoringFaults(tape::stopSpeaking); }

void ControlPanel::adjustTape() { ignoringFaults(tape::showVoiceSettings); }

QString ControlPanel::osName() { return operatingSystemName(); }

QString ControlPanel::soundFile(int place) { return board::optionsDialog().soundPathEdits[size_t(place)]->text(); }

bool ControlPanel::alwaysPreSound()
{
    return board::optionsDialog().soundRuleChoices[OptionsDialog::kPreAlways]->isChecked();
}

bool ControlPanel::waitForPreSound()
{
    return board::optionsDialog().preBroadcastPlaybackChoices[OptionsDialog::kSync]->isChecked();
}

void ControlPanel::setTapeCaption(const QString& caption) { tapeGroup->setTitle(caption); }

void ControlPanel::setTapeButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {static_cast<QPushButton*>(tapeForwardButton), static_cast<QPushButton*>(tapeBackButton),
                                tapeStopButton, tapeAdjustButton})
        button->setEnabled(enabled);
}
