#include "sound/mdlQ_Tape.h"

namespace mdlQ_Tape {

// No speech engine exists yet: nothing to create or release.
void InitSpeech() {}
void ReleaseSpeech() {}

}  // namespace mdlQ_Tape
