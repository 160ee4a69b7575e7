#include "app/BenchControl.h"

#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "platform/PaintProbe.h"
#include "platform/Timing.h"
#include "widgets/DisplayWindow.h"
#include "widgets/StopNameStrip.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kDemoRoute = 12;
constexpr int kDemoStops = 30;

// Real time, except that blocking waits return at once.
class NoBlockingWaits : public platform::TimeSource {
public:
    explicit NoBlockingWaits(platform::TimeSource& real) : real_(real) {}
    qint64 nowMs() override { return real_.nowMs(); }
    QDate today() override { return real_.today(); }
    QTime timeOfDay() override { return real_.timeOfDay(); }
    void sleep(int) override {}
    void waitForEvents(int maxMs) override { real_.waitForEvents(maxMs); }

private:
    platform::TimeSource& real_;
};

struct Command {
    enum Kind { Cycle, Show } kind;
    int count;      // Cycle: route sets still to do
    int section;    // Show
    int total = 0;  // Cycle: as asked
};

class BenchControl : public QObject {
public:
    BenchControl() : stdinReady_(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        connect(&stdinReady_, &QSocketNotifier::activated, this, &BenchControl::readCommands);
    }

private:
    void readCommands()
    {
        char chunk[512];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            stdinReady_.setEnabled(false);
            return;
        }
        pending_.append(chunk, n);
        for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
            parse(pending_.left(end).trimmed());
            pending_.remove(0, end + 1);
        }
        if (!commands_.empty())
            scheduleTick();
    }

    void parse(const QByteArray& line)
    {
        const QList<QByteArray> words = line.split(' ');
        bool ok = words.size() == 2;
        const int n = ok ? words[1].toInt(&ok) : 0;
        if (ok && words[0] == "cycle" && n > 0)
            commands_.push_back({Command::Cycle, n, 0, n});
        else if (ok && words[0] == "show" && n >= 1 && n <= kDemoStops)
            commands_.push_back({Command::Show, 1, n});
        else
            std::fprintf(stderr, "fb-bench: unknown command \"%s\"\n", line.constData());
    }

    // A timer of its own for each tick: a timer does not fire again while
    // its own handler runs, and a press may hold the handler for long.
    void scheduleTick()
    {
        if (tickScheduled_)
            return;
        tickScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            tickScheduled_ = false;
            tick();
        });
    }

    // One press a tick. A press that lets events run (each redraw does)
    // runs no other press meanwhile, except while it is held in the strip's
    // scroll loop, which only a later stop change ends: the next press runs
    // inside that loop, as an operator's would.
    void tick()
    {
        if (depth_ > board::displayWindow().stopNameStrip->scrollDepth()) {
            scheduleTick();
            return;
        }
        if (steps_.empty() && !expandNext())
            return;
        scheduleTick();
        const std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        ++depth_;
        step();
        --depth_;
    }

    bool expandNext()
    {
        if (commands_.empty())
            return false;
        if (!fast_) {
            fast_ = std::make_unique<NoBlockingWaits>(platform::timeSource());
            platform::setTimeSource(fast_.get());
        }
        Command& c = commands_.front();
        const int section = c.kind == Command::Show ? c.section : 1 + (c.total - c.count) % (kDemoStops - 1);
        addRouteSet(section);
        if (c.kind == Command::Cycle) {
            addPress(board::controlPanel().stepForwardButton);
            addPress(board::controlPanel().stepBackButton);
        }
        if (--c.count == 0) {
            const QByteArray answer = c.kind == Command::Cycle ? "cycled " + QByteArray::number(c.total)
                                                               : "shown " + QByteArray::number(c.section);
            steps_.push_back([this, answer] { finish(answer); });
            commands_.pop_front();
        }
        return true;
    }

    void addRouteSet(int section)
    {
        ControlPanel& ctl = board::controlPanel();
        addPress(ctl.routeKey);
        for (QChar digit : QString::number(kDemoRoute))
            addPress(ctl.digitKeys[digit.digitValue()]);
        addPress(ctl.sectionKey);
        for (QChar digit : QString::number(section))
            addPress(ctl.digitKeys[digit.digitValue()]);
        addPress(ctl.keypadRouteSetButton);
    }

    void addPress(QAbstractButton* button)
    {
        steps_.push_back([button] { button->click(); });
    }

    void finish(const QByteArray& answer)
    {
        if (commands_.empty()) {
            platform::setTimeSource(nullptr);
            fast_.reset();
        }
        std::printf("fb-bench %s\n", answer.constData());
        std::fflush(stdout);
    }

    QSocketNotifier stdinReady_;
    bool tickScheduled_ = false;
    QByteArray pending_;
    std::deque<Command> commands_;
    std::deque<std::function<void()>> steps_;
    std::unique_ptr<NoBlockingWaits> fast_;
    int depth_ = 0;
};

}  // namespace

void watchStartupPaint()
{
    // Asked first, so that without FB_BENCH the windows are made in the
    // usual order, by the start-up itself.
    if (benchRequested())
        reportWhenPainted({&board::displayWindow(), &board::controlPanel()});
}

void startBenchControl()
{
    if (benchRequested())
        new BenchControl;  // lives as long as the program
}
