#pragma once
// Imports routes of a feed one after the other on a thread of its own, so
// the window that started it keeps running its events. Each route is
// written whole or not at all; a cancel takes effect between two routes,
// so it leaves nothing half-written. What happened to each route is told
// on the thread the job was made on.
#include "opendata/FeedRoutes.h"

#include <QObject>
#include <atomic>
#include <thread>

struct RouteOutcome {
    enum class Result { Imported, Warned, Refused };
    Result result = Result::Imported;
    QString message;  // the warnings or the reason of the refusal, one a line
};

class FeedImportJob : public QObject {
    Q_OBJECT
public:
    // Writes the routes' files into folder, which exists.
    FeedImportJob(QString feedPath, std::vector<FeedRoute> routes, QString folder, FareChoices choices);
    // Cancels and waits for the route being written.
    ~FeedImportJob() override;

    void start();
    void cancel() { cancelled_ = true; }

signals:
    // index: into the routes given.
    void routeDone(int index, const RouteOutcome& outcome);
    // After the last route, or after a cancel once the route being written is done.
    void finished(bool cancelled);

private:
    void run();
    void tell(int index, const RouteOutcome& outcome);

    const QString feedPath_;
    const std::vector<FeedRoute> routes_;
    const QString folder_;
    const FareChoices choices_;
    std::atomic<bool> cancelled_ = false;
    std::thread worker_;
};
