/*
 * Answers whether a service runs on a date from the two calendar tables of a feed. The constructor
 * reads the tables that are present into a weekly pattern for each service and two sets of single
 * dates, checking every flag and date as it goes. After that runsOn only looks things up, with the
 * single dates taking precedence over the weekly pattern.
 */
#include "tools/hy3/GtfsCalendar.h"

namespace {

const QString kCalendar = QStringLiteral("calendar.txt");
const QString kCalendarDates = QStringLiteral("calendar_dates.txt");
const char* const kDays[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

// The ISO date at the end has a fixed length, so a service id that holds spaces still gives a
// distinct key, as in "S 1 2025-04-01".
QString dayKey(const QString& serviceId, QDate date) { return serviceId + u' ' + date.toString(Qt::ISODate); }

QDate readDate(const GtfsCsv& table, int column)
{
    const QDate date = gtfsDate(table.field(column));
    if (!date.isValid())
        table.fail(column, quoted(table.field(column)) + QStringLiteral(" is not a date (YYYYMMDD)"));
    return date;
}

bool readFlag(const GtfsCsv& table, int column)
{
    const QString text = table.field(column);
    if (text != u"0" && text != u"1")
        table.fail(column, quoted(text) + QStringLiteral(" is neither 0 nor 1"));
    return text == u"1";
}

}  // namespace

QDate gtfsDate(const QString& text)
{
    // Length is checked first, so only eight characters reach the parser. "20250230" passes this
    // test but names no real day and comes back invalid too.
    if (text.size() != 8)
        return {};
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

ServiceCalendar::ServiceCalendar(const GtfsFeed& feed)
{
    std::optional<GtfsCsv> weeks = feed.optionalTable(kCalendar);
    std::optional<GtfsCsv> exceptions = feed.optionalTable(kCalendarDates);
    // One table is enough: a feed may list its service days purely as added dates, without any
    // weekly pattern.
    if (!weeks && !exceptions)
        refuse(feed.label(kCalendar),
               QStringLiteral("the feed has neither calendar.txt nor calendar_dates.txt, which a date needs"));
    if (weeks)
        readWeeks(*weeks);
    if (exceptions)
        readExceptions(*exceptions);
}

void ServiceCalendar::readWeeks(GtfsCsv& table)
{
    const int service = table.requiredColumn(QStringLiteral("service_id"));
    int days[7];
    for (int d = 0; d < 7; ++d)
        days[d] = table.requiredColumn(QString::fromLatin1(kDays[d]));
    const int first = table.requiredColumn(QStringLiteral("start_date"));
    const int last = table.requiredColumn(QStringLiteral("end_date"));
    while (table.next()) {
        Week week;
        for (int d = 0; d < 7; ++d)
            week.days[d] = readFlag(table, days[d]);
        week.first = readDate(table, first);
        week.last = readDate(table, last);
        // Should a service id come twice, the later row replaces the earlier one.
        weeks_.insert(table.field(service), week);
    }
}

void ServiceCalendar::readExceptions(GtfsCsv& table)
{
    const int service = table.requiredColumn(QStringLiteral("service_id"));
    const int date = table.requiredColumn(QStringLiteral("date"));
    const int type = table.requiredColumn(QStringLiteral("exception_type"));
    while (table.next()) {
        const QString key = dayKey(table.field(service), readDate(table, date));
        const QString kind = table.field(type);
        // Both sets may come to hold the same service and date; the order of the tests in runsOn
        // then decides, and the removal wins.
        if (kind == u"1")
            added_.insert(key);
        else if (kind == u"2")
            removed_.insert(key);
        else
            table.fail(type, quoted(kind) + QStringLiteral(" is neither 1 (added) nor 2 (removed)"));
    }
}

// Exceptions are asked before the week, because an added date counts even outside the service's
// first and last date, or for a service without a week at all.
bool ServiceCalendar::runsOn(const QString& serviceId, QDate date) const
{
    const QString key = dayKey(serviceId, date);
    if (removed_.contains(key))
        return false;
    if (added_.contains(key))
        return true;
    const auto week = weeks_.constFind(serviceId);
    // Both end dates are included. dayOfWeek() counts Monday as 1, so a Wednesday gives 3 and
    // reads days[2]. The end test must stay first, since week may only be dereferenced when the
    // service was found.
    return week != weeks_.constEnd() && date >= week->first && date <= week->last && week->days[date.dayOfWeek() - 1];
}
