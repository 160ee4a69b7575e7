#pragma once
// SDL2 and SDL2_mixer as the board uses them, loaded at the first sound:
// the program does not link them, so a run that plays nothing never maps
// them nor the forty-odd libraries they pull in (decoders, the MIDI
// synthesiser, sound-server clients). Types, constants and macros come from
// SDL's headers; each function is called through the table, by its own name
// (sdl::lib().Mix_OpenAudio(...)). A function that is not in the table
// cannot be called: its name alone would not link.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

// The functions in the table. Mix_SetPostMix and SDL_GetNumAllocations
// serve the tests and benchmarks, which watch the mix and SDL's allocations.
// clang-format off
#define FB_SDL_FUNCTIONS(X)                                                                 \
    X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_SetHint) X(SDL_SetHintWithPriority)     \
    X(SDL_RWFromConstMem) X(SDL_RWclose) X(SDL_LoadWAV_RW) X(SDL_FreeWAV)                   \
    X(SDL_NewAudioStream) X(SDL_AudioStreamPut) X(SDL_AudioStreamGet)                       \
    X(SDL_AudioStreamAvailable) X(SDL_AudioStreamClear) X(SDL_FreeAudioStream)              \
    X(SDL_GetNumAllocations)
#define FB_MIXER_FUNCTIONS(X)                                                               \
    X(Mix_Init) X(Mix_Quit) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_QuerySpec)             \
    X(Mix_AllocateChannels) X(Mix_SetSoundFonts) X(Mix_ChannelFinished)                     \
    X(Mix_LoadWAV_RW) X(Mix_FreeChunk) X(Mix_PlayChannel) X(Mix_HaltChannel) X(Mix_Playing) \
    X(Mix_HookMusic) X(Mix_SetPostMix)
// clang-format on

namespace sdl {

struct Api {
#define FB_SDL_POINTER(name) decltype(&::name) name = nullptr;
    FB_SDL_FUNCTIONS(FB_SDL_POINTER)
    FB_MIXER_FUNCTIONS(FB_SDL_POINTER)
#undef FB_SDL_POINTER
};

// The table, loading the libraries at the first call (a few milliseconds);
// nullptr when they or one of the functions cannot be found, which the
// audio device takes as having no device.
const Api* api();

// The table, for code that runs only once api() has answered with it (the
// audio device is open, a caller checked).
inline const Api& lib() { return *api(); }

}  // namespace sdl
