#pragma once
// A property of a fuzz target that must hold for every input. A failure
// prints what failed and aborts, which libFuzzer reports as a crash (and
// saves the input) and which fails a replay.
#include <QString>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzPropertyFailed(const char* file, int line, const char* condition, const QString& detail)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", detail.toUtf8().constData());
    std::abort();
}

// FUZZ_CHECK(condition) or FUZZ_CHECK(condition, detail), detail a QString.
#define FUZZ_CHECK(condition, ...)                                                    \
    do {                                                                              \
        if (!(condition))                                                             \
            fuzzPropertyFailed(__FILE__, __LINE__, #condition, QString(__VA_ARGS__)); \
    } while (false)
