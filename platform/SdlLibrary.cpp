/*
 * Fills one table of function pointers from both libraries, all or nothing; loadedTable runs the
 * load once and keeps its outcome.
 */
#include "platform/SdlLibrary.h"

#include "platform/SharedLibrary.h"

namespace sdl {
namespace {

bool load(Api& api)
{
    static const SharedLibrary sdl2({"libSDL2-2.0.so.0", "libSDL2.so"});
    static const SharedLibrary mixer({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    bool found = sdl2.isOpen() && mixer.isOpen();
// resolve stands before &&, so each pointer is still looked up after an earlier miss.
#define FB_SDL_RESOLVE(name) found = sdl2.resolve(api.name, #name) && found;
#define FB_MIXER_RESOLVE(name) found = mixer.resolve(api.name, #name) && found;
    FB_SDL_FUNCTIONS(FB_SDL_RESOLVE)
    FB_MIXER_FUNCTIONS(FB_MIXER_RESOLVE)
#undef FB_SDL_RESOLVE
#undef FB_MIXER_RESOLVE
    return found;
}

}  // namespace

const Api* api() { return loadedTable(load); }

}  // namespace sdl
