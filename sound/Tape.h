#pragma once
// The announcement tape: the route's broadcast data (TapeFile), wound on
// line by line with the four buttons of the tape group. Winding to a line
// may play a pre-broadcast sound first and then speaks the line through the
// speech engine; the buttons' handlers also step the board when the line's
// step flag is 1. The options and the group are reached through TapeHost.
//
// The tape holds the lines of the last file loaded, a position (line 1 to
// the line count, 0 before the first line), whether the speech engine was
// made, and the engine.
#include "sound/TapeFile.h"
#include "sound/TapeHost.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tape {

// The system on which speech is never started.
inline const QString kNoSpeechSystem = QStringLiteral("Windows Vista");
inline const QString kSpeechAvailable = QStringLiteral("音合使用可");
inline const QString kSpeechUnavailable = QStringLiteral("音合使用不可");
inline const QString kSettingsTitle = QStringLiteral("音声の調節");

// Makes the speech engine and shows the group usable ("音合使用可", buttons
// still disabled) or, on the no-speech system or when the engine cannot be
// made, unusable ("音合使用不可", disabled) for the whole run.
void startSpeech();
// Drops the speech engine.
void releaseSpeech();

// Loads folder + route + "tp.csv" and puts the tape before its first
// line; with speech ready, enables the group and its buttons. Any fault
// (missing file, bad line, an empty file) empties the tape and disables the
// group until the next load that succeeds; nothing is shown.
void load(const QString& folder, const QString& route);

// One line forward ("送り", channel S3) or back ("戻し", channel S2): plays the
// line's pre-broadcast sound and speaks it. At either end the position stays
// and nothing sounds. Every fault ends the call quietly.
void windForward();
void windBack();
// Stops the speech ("■"); a pre-broadcast sound plays on.
void stopSpeaking();
// The voice settings dialog ("調整") over the tape's window.
void showVoiceSettings();

// Cuts off the speech and speaks the line at pos (1..lineCount(), else
// VbError(9)).
void speakLine(int pos);

int position();
int lineCount();
// The line at pos, none outside 1..lineCount().
std::optional<TapeLine> lineAt(int pos);
// Whether the line at the position steps the board (false before the
// first line).
bool currentLineSteps();

// Whether the speech engine was made.
bool speechReady();
// Whether the display restore may enable the group again: speech is ready
// and the last load did not fail.
bool groupUsable();

}  // namespace tape
