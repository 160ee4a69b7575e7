#pragma once
// Which services run on a date: calendar.txt gives each service its days of
// the week between a first and a last date, calendar_dates.txt adds a date
// (exception_type 1) or takes one away (2).
#include "tools/hy3/GtfsFeed.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

class ServiceCalendar {
public:
    // Reads both tables; a feed with neither is refused, as are dates that
    // are not YYYYMMDD and flags that are not 0 or 1.
    explicit ServiceCalendar(const GtfsFeed& feed);

    bool runsOn(const QString& serviceId, QDate date) const;

private:
    struct Week {
        bool days[7] = {};  // Monday first
        QDate first;
        QDate last;
    };
    void readWeeks(GtfsCsv& table);
    void readExceptions(GtfsCsv& table);

    QHash<QString, Week> weeks_;
    QSet<QString> added_;    // "service date"
    QSet<QString> removed_;  // "service date"
};

// A date given as YYYYMMDD, or an invalid date.
QDate gtfsDate(const QString& text);
