#pragma once
// What the announcement tape needs of the window that holds its buttons and
// of the options: the control panel implements it. The options are asked
// for at the moment they are needed, never copied.
#include <QString>

class QWidget;

namespace tape {

// Places of the options' sound file list that the tape plays.
constexpr int kPreSoundAlways = 3;    // the one sound for every line
constexpr int kPreSoundForFlag1 = 4;  // PreSound::First, Second, Third: places 4, 5, 6
constexpr int kPreSoundFlags = 3;

class TapeHost {
public:
    virtual ~TapeHost() = default;

    // The running system's name (the companion library's operatingSystemName).
    virtual QString osName() = 0;
    // The sound file at a place of the sound file list.
    virtual QString soundFile(int place) = 0;
    // Whether the pre-broadcast sound is the same for every line rather
    // than chosen by the line's sound flag.
    virtual bool alwaysPreSound() = 0;
    // Whether to wait for the pre-broadcast sound before speaking rather
    // than speaking while it plays.
    virtual bool waitForPreSound() = 0;

    // The tape group and its four buttons.
    virtual void setTapeCaption(const QString& caption) = 0;
    virtual void setTapeEnabled(bool enabled) = 0;
    virtual void setTapeButtonsEnabled(bool enabled) = 0;
    // The window over which the voice settings dialog opens.
    virtual QWidget* tapeWindow() = 0;
};

// The host in use; nullptr: none (every option off, nothing shown).
void setTapeHost(TapeHost* host);
TapeHost* tapeHost();

}  // namespace tape
