#pragma once
// The sound player: every sound of the board plays under one of four fixed
// aliases ("S1".."S4" after the program's base name, e.g. 742S1), so up to
// four sounds sound at once and a new sound on an alias cuts off the old
// one. The sounds go to the multimedia command-string interface
// (sendMciCommand); the module keeps no state of its own.
#include <QString>

namespace sound {

// The four aliases, named by their suffix: S1 the panel's key and route-set
// sounds, S2 the step sound and the tape's backward pre-sound, S3 the tape's
// forward pre-sound, S4 free.
enum class Channel { S1, S2, S3, S4 };

// Whether playSoundFile returns at once or when the sound has ended.
enum class Wait { No, UntilEnd };

// Plays file (a .wav, .mp3 or .mid file, told by its last three characters)
// on channel. An empty name or a file that does not exist leaves the
// channel untouched; any other name first closes it. With Wait::UntilEnd
// the call returns when the sound has ended and then pauses pauseAfterMs
// milliseconds; otherwise it returns at once. A file that cannot be opened
// plays nothing, silently.
void playSoundFile(const QString& file, Channel channel, Wait wait = Wait::No, int pauseAfterMs = 0);

// Closes the four channels, ignoring every result (called at shutdown).
void closeAllSounds();

}  // namespace sound
