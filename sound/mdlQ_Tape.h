#pragma once
// The announcement tape and its speech engine. For now only the two steps
// that start-up and shutdown call; they do nothing until the speech engine
// is built, so the tape group keeps its "音合使用不可" state.
namespace mdlQ_Tape {

// Creates the speech engine and marks the tape group usable or unusable.
void InitSpeech();
// Drops the speech engine.
void ReleaseSpeech();

}  // namespace mdlQ_Tape

using mdlQ_Tape::InitSpeech;
using mdlQ_Tape::ReleaseSpeech;
