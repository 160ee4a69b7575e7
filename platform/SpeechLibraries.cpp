/*
 * Fills a table of function pointers from a shared library at run time, with one load overload for
 * each library, chosen by the table's type.
 */
#include "platform/SpeechLibraries.h"

#include "platform/SharedLibrary.h"

namespace speechlib {
namespace {

bool load(Espeak& api)
{
    static const SharedLibrary library({"libespeak-ng.so.1", "libespeak-ng.so"});
    bool found = library.isOpen();
// resolve stands left of && so that every name is looked up even after one has failed; a single
// miss still makes the result false.
#define FB_ESPEAK_RESOLVE(name) found = library.resolve(api.name, #name) && found;
    FB_ESPEAK_FUNCTIONS(FB_ESPEAK_RESOLVE)
#undef FB_ESPEAK_RESOLVE
    return found;
}

bool load(Mecab& api)
{
    static const SharedLibrary library({"libmecab.so.2", "libmecab.so"});
    // MeCab::createModel(const char*), by its C++ (Itanium ABI) name.
    return library.resolve(api.createModel, "_ZN5MeCab11createModelEPKc");
}

}  // namespace

const Espeak* espeak() { return loadedTable<Espeak>(load); }
const Mecab* mecab() { return loadedTable<Mecab>(load); }

}  // namespace speechlib
