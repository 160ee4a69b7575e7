#pragma once
// The sound player: every sound of the board plays under one of four fixed
// aliases ("S1".."S4" after the program's base name, e.g. 742S1), so up to
// four sounds sound at once and a new sound on an alias cuts off the old
// one. The sounds go to the multimedia command-string interface
// (mciSendStringA); the module keeps no state of its own.
#include <QString>
#include <cstdint>

namespace sound {

// Plays strSoundFile (a .wav, .mp3 or .mid file, told by its last three
// characters) under the alias suffix strAlias ("S1".."S4"). An empty name
// or a file that does not exist leaves the alias untouched; any other name
// first closes the alias. With nWaitPlay nonzero the call returns when the
// sound has ended and then pauses nAfterWait milliseconds; otherwise it
// returns at once. A file that cannot be opened plays nothing, silently.
void playSoundFile(const QString& strSoundFile, const QString& strAlias, int16_t nWaitPlay, int16_t nAfterWait);

// Closes the four aliases S1..S4, ignoring every result (called at shutdown).
void closeAllSounds();

}  // namespace sound

using sound::closeAllSounds;
using sound::playSoundFile;
