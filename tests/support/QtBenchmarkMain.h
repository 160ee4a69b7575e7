#pragma once
// The main of a benchmark program that needs widgets: a QApplication on
// the offscreen platform (unless another is asked for) with the font
// substitutions, then the benchmarks.
#include "platform/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#define FB_QT_BENCHMARK_MAIN()                       \
    int main(int argc, char** argv)                  \
    {                                                \
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())    \
            qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);                \
        installFontSubstitutions();                  \
        benchmark::Initialize(&argc, argv);          \
        benchmark::RunSpecifiedBenchmarks();         \
        benchmark::Shutdown();                       \
        return 0;                                    \
    }
