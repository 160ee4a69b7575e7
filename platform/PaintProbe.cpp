#include "platform/PaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Notes the first paint of each window (of the window or any widget in
// it); after the last one, the report waits for the current event to end,
// by which time the painted backing store has been flushed to the window
// system.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::initializer_list<QWidget*> windows)
    {
        for (QWidget* w : windows)
            windows_.emplace_back(w);
        painted_.assign(windows_.size(), false);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        for (size_t i = 0; i < windows_.size(); ++i) {
            if (windows_[i] == window)
                painted_[i] = true;
        }
        if (std::find(painted_.begin(), painted_.end(), false) == painted_.end()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { reportIfShown(); });
        }
        return false;
    }

private:
    void reportIfShown()
    {
        for (const QPointer<QWidget>& w : windows_) {
            if (!w || !w->windowHandle() || !w->windowHandle()->isExposed()) {
                std::fprintf(stderr, "fb-bench: a window painted but is not on screen\n");
                return;
            }
        }
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        std::printf("fb-bench painted %lld\n", static_cast<long long>(ns));
        std::fflush(stdout);
        deleteLater();
    }

    std::vector<QPointer<QWidget>> windows_;
    std::vector<bool> painted_;
};

}  // namespace

bool benchRequested() { return std::getenv("FB_BENCH") != nullptr; }

void reportWhenPainted(std::initializer_list<QWidget*> windows)
{
    if (benchRequested())
        new PaintWatch(windows);  // deletes itself after the report
}
