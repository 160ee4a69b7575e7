#pragma once
// A shared library opened when it is first needed rather than by the
// program's loader at start, for libraries (and the dozens they bring with
// them) that many runs never use: the sound decoders, a synthesiser. The
// library stays loaded until the process ends.
#include <initializer_list>

class SharedLibrary {
public:
    // Opens the first of the names (sonames, "libfoo.so.1") that loads;
    // isOpen() tells whether one did.
    explicit SharedLibrary(std::initializer_list<const char*> names);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    // The address of the function named, nullptr when the library has none
    // (or is not open).
    void* symbol(const char* name) const;

    // Sets fn to the library's function of that name; false when missing.
    template <typename Fn>
    bool resolve(Fn& fn, const char* name) const
    {
        fn = reinterpret_cast<Fn>(symbol(name));
        return fn != nullptr;
    }

private:
    void* handle_ = nullptr;
};

// A table of library functions, filled by load at the first call (once, even
// when threads ask at once); nullptr for good when load found one missing.
// One load per table type: the table is the type's own.
template <typename Table>
const Table* loadedTable(bool (*load)(Table&))
{
    static Table table;
    static const bool found = load(table);
    return found ? &table : nullptr;
}
