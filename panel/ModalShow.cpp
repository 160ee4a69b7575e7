/*
 * Blocks the caller in a nested event loop until the window's Hide event or its destruction quits
 * the loop. An installed handler replaces all of this, including the change of modality.
 */
#include "panel/ModalShow.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace {

std::function<void(QWidget&)>& replacement()
{
    static std::function<void(QWidget&)> handler;
    return handler;
}

// Ends the loop when the watched window hides.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        // The window still has to process the event itself, so it is only observed.
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

void showModal(QWidget& window)
{
    if (replacement()) {
        replacement()(window);
        return;
    }
    // The window may be destroyed while the loop runs; the guard is then null and the modality is
    // not restored.
    QPointer<QWidget> guard(&window);
    const Qt::WindowModality before = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    // A quit that arrives before exec() is lost, so a window that hid itself during show() must
    // not enter the loop.
    if (window.isVisible())
        loop.exec();
    if (guard)
        window.setWindowModality(before);
}

void setModalShowHandler(std::function<void(QWidget&)> handler) { replacement() = std::move(handler); }
