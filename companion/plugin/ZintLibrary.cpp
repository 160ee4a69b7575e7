#include "companion/plugin/ZintLibrary.h"

namespace zintlib {
namespace {

// The soname of the library that the build's header describes (libzint2.11).
constinit LibrarySoname librarySoname("libzint.so.2.11");

bool load(Api& api)
{
    static const SharedLibrary library({librarySoname.take()});
    bool found = library.isOpen();
#define FB_ZINT_RESOLVE(name) found = library.resolve(api.name, #name) && found;
    FB_ZINT_FUNCTIONS(FB_ZINT_RESOLVE)
#undef FB_ZINT_RESOLVE
    return found;
}

}  // namespace

const Api* api() { return loadedTable(load); }

LibrarySoname& soname() { return librarySoname; }

}  // namespace zintlib
