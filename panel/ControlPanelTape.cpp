// The control panel's side of the announcement tape: the four buttons of
// the tape group and what the tape reads from the options and sets on the
// group.
#include "panel/ControlPanel.h"

#include "companion/CompanionLibrary.h"
#include "core/BoardApp.h"
#include "settings/Options.h"
#include "sound/Tape.h"

#include <QGroupBox>
#include <QPushButton>
#include <functional>
#include <tuple>

static_assert(tape::kPreSoundFlags == std::tuple_size_v<decltype(Options::preSoundsByFlag)>);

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

QString ControlPanel::soundFile(int place)
{
    const Options& options = board::options();
    return place == tape::kPreSoundAlways ? options.preSound
                                          : options.preSoundsByFlag.at(size_t(place - tape::kPreSoundForFlag1));
}

bool ControlPanel::alwaysPreSound() { return board::options().preSoundRule == SoundRule::Always; }

bool ControlPanel::waitForPreSound() { return board::options().prePlayback == Playback::Sync; }

void ControlPanel::setTapeCaption(const QString& caption) { tapeGroup->setTitle(caption); }

void ControlPanel::setTapeButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {static_cast<QPushButton*>(tapeForwardButton), static_cast<QPushButton*>(tapeBackButton),
                                tapeStopButton, tapeAdjustButton})
        button->setEnabled(enabled);
}
