#pragma once
// Stops (stops.txt) and the readings of their names (translations.txt in
// language ja-Hrkt), for the stops a trip calls at.
#include "tools/hy3/GtfsTimetable.h"

#include <QHash>
#include <QString>

struct GtfsStop {
    QString id;
    QString name;
    QString zone;  // empty when the stop has none
    int line = 0;  // in stops.txt
};

struct StopReading {
    QString text;
    int line = 0;  // in translations.txt
};

struct GtfsStops {
    QHash<QString, GtfsStop> byId;
    QHash<QString, GtfsError> faults;  // of stops given twice, by id
    bool hasZones = false;             // stops.txt has a zone_id column
};

// The stops with these ids. A stop given twice is kept as a fault of that
// stop, for the trips that call at it.
GtfsStops readStops(const GtfsFeed& feed, const QSet<QString>& ids);

// Refused when a call's stop is missing from stops.txt or given there twice.
void checkCalls(const GtfsFeed& feed, const std::vector<TripStop>& calls, const GtfsStops& stops);

// The stops a trip calls at; refused as checkCalls refuses.
GtfsStops readStops(const GtfsFeed& feed, const std::vector<TripStop>& calls);

// Readings of the stops' names by stop id, from translations.txt in either
// layout: GTFS-JP's older trans_id,lang,translation (trans_id is the name
// itself), or GTFS's table_name,field_name,language,translation,record_id,
// field_value (record_id the stop id, or field_value the name). A feed
// without translations.txt has no readings.
QHash<QString, StopReading> readReadings(const GtfsFeed& feed, const GtfsStops& stops);

// The same for the names' translations into language ("en"), case ignored.
QHash<QString, StopReading> readStopTranslations(const GtfsFeed& feed, const GtfsStops& stops, const QString& language);
