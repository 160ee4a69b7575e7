#pragma once
// zint as the ticket plug-ins use it, loaded at the first barcode: the
// programs do not link it, so a run that encodes none never maps it. Types
// and constants come from zint's header; each function is called through
// the table, by its own name (zintlib::lib().ZBarcode_Encode(...)).
#include "platform/SharedLibrary.h"

#include <zint.h>

#define FB_ZINT_FUNCTIONS(X) X(ZBarcode_Create) X(ZBarcode_Delete) X(ZBarcode_Encode) X(ZBarcode_Buffer_Vector)

namespace zintlib {

struct Api {
#define FB_ZINT_POINTER(name) decltype(&::name) name = nullptr;
    FB_ZINT_FUNCTIONS(FB_ZINT_POINTER)
#undef FB_ZINT_POINTER
};

// The table, loading the library at the first call; nullptr when it or one
// of its functions cannot be found, which leaves every barcode unencoded.
const Api* api();

// The table, for code that runs only once api() has answered with it.
inline const Api& lib() { return *api(); }

// The soname the table is loaded from ("libzint.so.2.11"), as a refusal names it.
// A test may replace it before the first call of api(), with one that does
// not exist, to see the plug-ins without zint.
LibrarySoname& soname();

}  // namespace zintlib
