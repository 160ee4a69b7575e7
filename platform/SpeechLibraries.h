#pragma once
// espeak-ng and MeCab as the speech engine uses them, loaded when the first
// engine is made: the program does not link them, so a run that never
// speaks maps neither them nor the sound-server clients espeak-ng brings.
// Types and constants come from their headers; each function is called
// through a table, by its own name (speechlib::espeak()->espeak_Synth(...)).
// MeCab's objects, once made, are used through their virtual functions.
#include <espeak-ng/speak_lib.h>
#include <mecab.h>

#define FB_ESPEAK_FUNCTIONS(X) \
    X(espeak_Initialize) X(espeak_SetVoiceByName) X(espeak_SetSynthCallback) X(espeak_SetParameter) X(espeak_Synth)

namespace speechlib {

struct Espeak {
#define FB_ESPEAK_POINTER(name) decltype(&::name) name = nullptr;
    FB_ESPEAK_FUNCTIONS(FB_ESPEAK_POINTER)
#undef FB_ESPEAK_POINTER
};

struct Mecab {
    MeCab::Model* (*createModel)(const char* arguments) = nullptr;
};

// The tables, loading the library at the first call; nullptr when it or one
// of its functions cannot be found, which leaves the tape without speech.
const Espeak* espeak();
const Mecab* mecab();

}  // namespace speechlib
