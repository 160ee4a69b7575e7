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

// The soname a library is opened by at its first use. Before then a test may
// put a name in its place that does not exist, to see the program without
// the library; once the library is opened (or refused) the name stays.
class LibrarySoname {
public:
    constexpr explicit LibrarySoname(const char* name) : name_(name) {}

    const char* name() const { return name_; }
    // The name, for the loader; it stays from now on.
    const char* take()
    {
        taken_ = true;
        return name_;
    }
    // For tests; false once taken, when it would change nothing.
    bool replace(const char* name)
    {
        if (taken_)
            return false;
        name_ = name;
        return true;
    }

private:
    const char* name_;
    bool taken_ = false;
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
