#include "opendata/FeedImportJob.h"

#include <QMetaObject>

FeedImportJob::FeedImportJob(QString feedPath, std::vector<FeedRoute> routes, QString folder, FareChoices choices)
    : feedPath_(std::move(feedPath)), routes_(std::move(routes)), folder_(std::move(folder)), choices_(choices)
{}

FeedImportJob::~FeedImportJob()
{
    cancel();
    if (worker_.joinable())
        worker_.join();
}

void FeedImportJob::start()
{
    worker_ = std::thread([this] { run(); });
}

// Posted to this object's thread; what is still posted when the job is
// destroyed is dropped with it.
void FeedImportJob::tell(int index, const RouteOutcome& outcome)
{
    QMetaObject::invokeMethod(
        this, [this, index, outcome] { emit routeDone(index, outcome); }, Qt::QueuedConnection);
}

void FeedImportJob::run()
{
    try {
        const OpenFeed feed(feedPath_);
        for (size_t i = 0; i < routes_.size() && !cancelled_; ++i) {
            try {
                const QStringList warnings = feed.importInto(routes_[i], folder_, choices_);
                tell(int(i), {warnings.isEmpty() ? RouteOutcome::Result::Imported : RouteOutcome::Result::Warned,
                              warnings.join(u'\n')});
            } catch (const FeedRefusal& refusal) {
                tell(int(i), {RouteOutcome::Result::Refused, refusal.message});
            }
        }
    } catch (const FeedRefusal& refusal) {
        // The feed itself cannot be opened (it went away since the listing):
        // every route is refused with its reason.
        for (size_t i = 0; i < routes_.size(); ++i)
            tell(int(i), {RouteOutcome::Result::Refused, refusal.message});
    }
    const bool cancelled = cancelled_;
    QMetaObject::invokeMethod(
        this, [this, cancelled] { emit finished(cancelled); }, Qt::QueuedConnection);
}
