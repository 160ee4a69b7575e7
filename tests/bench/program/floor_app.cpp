// The floor of the whole-program measures: a bare QApplication on the same
// X server, no window. It reports when its event loop first runs, in the
// form the board's first paint is reported, so that the start-up of the
// board and of the reference can be read above it.
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTimer::singleShot(0, [] {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        std::printf("fb-bench painted %lld\n", static_cast<long long>(ns));
        std::fflush(stdout);
    });
    return app.exec();
}
