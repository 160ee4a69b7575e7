#include "platform/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // Lazy binding: only the functions called are looked up.
        handle_ = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
        if (handle_)
            return;
    }
}

void* SharedLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
