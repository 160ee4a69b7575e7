#pragma once
// libzip as the GTFS import uses it, loaded at the first zip feed: the
// programs do not link it, so a run that imports none maps neither libzip
// nor what it brings (libcrypto, libbz2 and more). Types and constants come
// from libzip's header; each function is called through the table, by its
// own name (ziplib::lib().zip_fdopen(...)).
#include "platform/SharedLibrary.h"

#include <zip.h>

// clang-format off
#define FB_ZIP_FUNCTIONS(X)                                                                     \
    X(zip_fdopen) X(zip_discard) X(zip_get_num_entries) X(zip_get_name) X(zip_name_locate)      \
    X(zip_fopen_index) X(zip_fread) X(zip_fclose) X(zip_strerror) X(zip_file_strerror)          \
    X(zip_error_init_with_code) X(zip_error_strerror) X(zip_error_fini)
// clang-format on

namespace ziplib {

struct Api {
#define FB_ZIP_POINTER(name) decltype(&::name) name = nullptr;
    FB_ZIP_FUNCTIONS(FB_ZIP_POINTER)
#undef FB_ZIP_POINTER
};

// The table, loading the library at the first call; nullptr when it or one
// of its functions cannot be found, which refuses every zip feed.
const Api* api();

// The table, for code that runs only once api() has answered with it.
inline const Api& lib() { return *api(); }

// The soname the table is loaded from ("libzip.so.4"), as a refusal names it.
// A test may replace it before the first call of api(), with one that does
// not exist, to see the import without libzip.
LibrarySoname& soname();

}  // namespace ziplib
