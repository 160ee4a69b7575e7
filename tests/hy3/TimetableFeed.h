#pragma once
// The fixture feed with a timetable to choose from: route 10 runs trips 99
// and 100 (pattern P5, five stops, 06:00 and 07:00) and 101 (P3, three
// stops, 08:00, Saturdays) in direction 0, and 102 (P2, two stops, 09:30)
// in direction 1; weekday trips do not run on Monday 5 May 2025, a
// holiday that runs the Saturday service instead. The other routes give
// no direction.
#include "tests/hy3/GtfsFixture.h"

inline QString copyTimetableFeed(const QTemporaryDir& dir, const QString& name = QStringLiteral("feed"))
{
    const QString feed = copyFeed(dir, name);
    writeFile(feed + QStringLiteral("/trips.txt"),
              "trip_id,route_id,service_id,trip_headsign,direction_id,jp_pattern_id\n"
              "100,10,WD,みなと公園,0,P5\n"
              "99,10,WD,みなと公園,0,P5\n"
              "101,10,SA,JR駅前,0,P3\n"
              "102,10,WD,桜台車庫,1,P2\n"
              "200,20,WD,環状線,,\n"
              "300,30,WD,漁港前,,\n"
              "C1-1,C1,WD,図書館,,\n");
    QByteArray times = readFile(feed + QStringLiteral("/stop_times.txt"));
    times += "102,09:30:00,09:30:00,S2,1,0\n102,09:35:00,09:35:00,S1,2,0\n";
    writeFile(feed + QStringLiteral("/stop_times.txt"), times);
    writeFile(feed + QStringLiteral("/calendar.txt"),
              "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date\n"
              "WD,1,1,1,1,1,0,0,20250101,20251231\n"
              "SA,0,0,0,0,0,1,0,20250101,20251231\n");
    writeFile(feed + QStringLiteral("/calendar_dates.txt"),
              "service_id,date,exception_type\nWD,20250505,2\nSA,20250505,1\n");
    return feed;
}
