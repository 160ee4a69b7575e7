/*
 * Picks out the English stop names that the tape can say and words them as announcements.
 * englishNames passes the route's stops to readStopTranslations, then adds one entry to names for
 * each stop in route order, empty where no usable name was found. nextStopLines keeps that order
 * and the empty entries, so index k means the same stop in stopIds, names and lines.
 */
#include "tools/hy3/GtfsEnglish.h"

#include "platform/Cp932.h"
#include "tools/hy3/GtfsError.h"
#include "tools/hy3/GtfsStops.h"

namespace {

const QString kTranslations = QStringLiteral("translations.txt");

// Why the tape cannot say name, empty when it can.
QString unusable(const QString& name)
{
    if (name.contains(u'\n') || name.contains(u'\r'))
        return QStringLiteral("holds a line break");
    if (name.contains(u'"'))
        return QStringLiteral("holds a double quote, which the broadcast data cannot");
    if (!cp932::canEncode(name))
        return QStringLiteral("cannot be written in Shift-JIS (CP932)");
    return {};
}

// A stop id that the route calls at twice takes one entry here; englishNames still walks stopIds,
// so both calls get the name.
GtfsStops routeStops(const ImportedRoute& route)
{
    GtfsStops stops;
    for (qsizetype k = 0; k < route.stopIds.size(); ++k)
        stops.byId.insert(route.stopIds[k], {route.stopIds[k], route.stops[size_t(k)].name, {}, 0});
    return stops;
}

}  // namespace

EnglishNames englishNames(const GtfsFeed& feed, const ImportedRoute& route)
{
    const QHash<QString, StopReading> found = readStopTranslations(feed, routeStops(route), QStringLiteral("en"));
    EnglishNames english;
    for (qsizetype k = 0; k < route.stopIds.size(); ++k) {
        const auto name = found.constFind(route.stopIds[k]);
        // A translation of blanks only trims to nothing and counts as missing without a warning.
        const QString text = name == found.constEnd() ? QString() : name->text.trimmed();
        const QString problem = text.isEmpty() ? QString() : unusable(text);
        if (!problem.isEmpty())
            english.warnings.append(feed.label(kTranslations) + QStringLiteral(": warning: ") +
                                    fieldPlace(name->line, QStringLiteral("translation")) + QStringLiteral(": ") +
                                    quoted(text) + u' ' + problem + QStringLiteral("; stop ") +
                                    route.stops[size_t(k)].name + QStringLiteral(" is announced in Japanese only"));
        // A missing name still takes its place in the list, or the later names would move to the
        // wrong stops.
        if (text.isEmpty() || !problem.isEmpty()) {
            ++english.missing;
            english.names.append(QString());
        } else {
            english.names.append(text);
        }
    }
    return english;
}

QStringList nextStopLines(const EnglishNames& english)
{
    QStringList lines;
    for (const QString& name : english.names) {
        // A name that ends in a full stop gets no second one: "Main St." gives "The next stop is
        // Main St."
        const QString end = name.endsWith(u'.') ? QString() : QStringLiteral(".");
        lines.append(name.isEmpty() ? QString() : QStringLiteral("The next stop is ") + name + end);
    }
    return lines;
}

QString englishSummary(const EnglishNames& english)
{
    const auto stops = english.names.size();
    return QStringLiteral("English: %1 of %2 stops have an English name; %3 had none and are announced in Japanese "
                          "only\n")
        .arg(QString::number(stops - english.missing), QString::number(stops), QString::number(english.missing));
}
