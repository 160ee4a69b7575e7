#include "tools/hy3/ZipLibrary.h"

namespace ziplib {
namespace {

// The soname of the library that the build's header describes (libzip4).
constinit LibrarySoname librarySoname("libzip.so.4");

bool load(Api& api)
{
    static const SharedLibrary library({librarySoname.take()});
    bool found = library.isOpen();
#define FB_ZIP_RESOLVE(name) found = library.resolve(api.name, #name) && found;
    FB_ZIP_FUNCTIONS(FB_ZIP_RESOLVE)
#undef FB_ZIP_RESOLVE
    return found;
}

}  // namespace

const Api* api() { return loadedTable(load); }

LibrarySoname& soname() { return librarySoname; }

}  // namespace ziplib
