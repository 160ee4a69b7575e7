/*
 * Counts Qt warnings by putting a message handler in place for the object's lifetime. The handler
 * keeps its state in process-wide atomics, since it is a plain function, so two such objects must
 * not overlap in time.
 */
#include "platform/DecodeWarnings.h"

#include <QThread>
#include <atomic>
#include <cstdio>

namespace {

std::atomic<QtMessageHandler> forwardTo{nullptr};
std::atomic<QThread*> countedThread{nullptr};
std::atomic<int> counted{0};

void countOrForward(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and critical messages of the counted thread are not swallowed; they go on like those
    // of other threads.
    if (QThread::currentThread() == countedThread.load() && type == QtWarningMsg) {
        ++counted;
        return;
    }
    if (const QtMessageHandler next = forwardTo.load())
        next(type, context, message);
    else  // Qt's own handler, which has no address to call
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

DecodeWarnings::DecodeWarnings()
{
    counted = 0;
    countedThread = QThread::currentThread();
    previous_ = qInstallMessageHandler(countOrForward);
    forwardTo = previous_;
}

DecodeWarnings::~DecodeWarnings()
{
    qInstallMessageHandler(previous_);
    countedThread = nullptr;
}

int DecodeWarnings::count() const { return counted.load(); }
