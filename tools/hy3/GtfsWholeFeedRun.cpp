/*
 * Runs the import of a whole feed as one command: it reads the feed, plans the boards, imports
 * them, then writes the list of outcomes and prints the totals. Refused boards do not change the
 * exit status; the summary counts them by reason. The final result goes to one stream, progress
 * and summary to the other, so the output can be piped without them.
 */
#include "tools/hy3/GtfsWholeFeedRun.h"

#include "tools/hy3/Hy3Commands.h"
#include "tools/hy3/RoutesList.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <iostream>
#include <unistd.h>

namespace {

void print(std::ostream& stream, const QString& text) { stream << text.toStdString(); }

// Refusals counted by what they have in common, for the summary.
struct ReasonPhrase {
    const char* phrase;  // in the message
    const char* reason;
};

// The first phrase found decides. The phrases must stay the words of the refusal messages, such as
// "no trip of route" in chooseTrip; a reworded message would be counted under other faults.
constexpr ReasonPhrase kReasons[] = {
    {"has two fares", "a stop pair with two fares (--duplicate-fare lowest takes the lowest)"},
    {"no fare on route", "a stop pair without a fare (--missing-fare 0 leaves it dark)"},
    {"has no zone", "a stop without a zone"},
    {"cannot be written in Shift-JIS", "a name that Shift-JIS cannot hold"},
    {"has no trips", "a route without trips"},
    {"no trip of route", "no trip matches the trip choice"},
    {"has one stop only", "a trip of one stop"},
    {"a fare table holds at most", "a trip of more than 301 stops"},
    {"no route number left", "no route number left"},
};

QString reasonOf(const QString& message)
{
    for (const ReasonPhrase& r : kReasons) {
        if (message.contains(QLatin1String(r.phrase)))
            return QString::fromUtf8(r.reason);
    }
    return QStringLiteral("other faults of the feed");
}

QString summary(const WholeFeedResult& result, const QString& listPath)
{
    // Indexed by BoardResult, so a further value there needs a larger array.
    int counts[3] = {};
    QMap<QString, int> reasons;
    for (const BoardOutcome& o : result.boards) {
        ++counts[int(o.result)];
        if (o.result == BoardResult::Refused)
            ++reasons[reasonOf(o.message)];
    }
    QString text = QStringLiteral("from-gtfs: %1 board(s): %2 imported, %3 warned, %4 refused; see %5\n")
                       .arg(QString::number(result.boards.size()), QString::number(counts[int(BoardResult::Imported)]),
                            QString::number(counts[int(BoardResult::Warned)]),
                            QString::number(counts[int(BoardResult::Refused)]), listPath);
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
        text += QStringLiteral("  refused %1: %2\n").arg(QString::number(it.value()), it.key());
    return text;
}

// A line that rewrites itself on a terminal: "board 12/350 (route 104300)".
BoardProgress progressLine(std::ostream& err)
{
    // An empty function makes importBoards skip its reports, so a log file or another stream gets
    // no control codes.
    if (&err != &std::cerr || !isatty(STDERR_FILENO))
        return {};
    return [&err](size_t done, size_t total, const BoardOutcome& last) {
        // The carriage return goes back to the start of the line, and the escape sequence clears
        // what a longer line left behind.
        const QString line = QStringLiteral("\rfrom-gtfs: board %1/%2 (route %3)\x1b[K")
                                 .arg(QString::number(done), QString::number(total), last.board.route.id);
        print(err, done == total ? QStringLiteral("\r\x1b[K") : line);
        err.flush();
        return true;
    };
}

}  // namespace

int runWholeFeed(const WholeFeedRun& run, std::ostream& out, std::ostream& err)
{
    const GtfsFeed feed(run.feed);
    const GtfsFeedData data(feed, nullptr, run.request.options.trip.date.isValid());
    const std::vector<PlannedBoard> boards = planBoards(data, run.request);
    // importBoard puts each board's number in place of the 0. cleanPath drops a final slash, so
    // "data/feed/" still gives the name "feed".
    const BoardPlace place{run.folder, 0, QFileInfo(QDir::cleanPath(run.feed)).fileName(), run.english};
    const WholeFeedResult result = importBoards(data, boards, run.request, place, progressLine(err));
    const QString listPath = QDir(run.folder).filePath(QStringLiteral("routes.csv"));
    // Written last, since it is made from the outcomes of the boards.
    writeAllOrNone({{listPath, routesList(result.boards)}});
    int written = 0;
    for (const BoardOutcome& o : result.boards)
        written += o.result == BoardResult::Refused ? 0 : 1;
    print(out, QStringLiteral("wrote %1 board(s) and %2\n").arg(QString::number(written), listPath));
    print(err, summary(result, listPath));
    return hy3exit::Ok;
}
