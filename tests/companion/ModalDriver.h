#pragma once
// Drives a modal dialog that a call under test opens with exec(): once the
// dialog is up, the action runs on it (set fields, accept or reject). The
// check repeats every few milliseconds until a modal dialog shows, so the
// call never waits for a dialog that nobody closes.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

inline void whenModalShows(std::function<void(QDialog&)> action)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        action(*dialog);
    });
    poll->start();
}
