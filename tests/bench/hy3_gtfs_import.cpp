// hy3 from-gtfs on a feed of 40 routes, 500 trips of 40 stops (20,000
// stop times) and 60,000 fare rules: one route imported, from reading the
// feed folder to the three files written.
// Run from a Release build without sanitizers:
//   build/<dir>/tests/bench_hy3_gtfs_import
#include "tools/hy3/Hy3Commands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sstream>

namespace {

constexpr int kRoutes = 40;
constexpr int kStopsPerRoute = 40;
constexpr int kTrips = 500;
// Of those 1560 pairs 780 run forwards, so 720 backward ones fill up the count. Over 40 routes
// that makes the 60,000 rules.
constexpr int kRulesPerRoute = 1500;  // of the 40 x 39 ordered pairs of zones

QByteArray n(int value) { return QByteArray::number(value); }

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Ends the program at once: a feed written in part would give a time for less work than
    // stated.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Stop k of route r is "R<r>S<k>" in zone "R<r>Z<k>".
struct GeneratedFeed {
    // Builds each table as text in memory and writes them all at the end. The ids are made by the
    // same pattern everywhere, so trips, stop times and rules refer to stops and zones that exist.
    GeneratedFeed()
    {
        QByteArray routes = "route_id,route_short_name,route_long_name,route_type\n";
        QByteArray stops = "stop_id,stop_name,stop_lat,stop_lon,zone_id\n";
        QByteArray fares = "fare_id,price,currency_type,payment_method,transfers\n";
        QByteArray rules = "fare_id,route_id,origin_id,destination_id,contains_id\n";
        for (int r = 1; r <= kRoutes; ++r) {
            routes += n(r) + "," + n(r) + ",系統" + n(r) + ",3\n";
            for (int k = 1; k <= kStopsPerRoute; ++k)
                stops += "R" + n(r) + "S" + n(k) + ",停留所" + n(r) + "の" + n(k) + ",35.0,139.0,R" + n(r) + "Z" +
                         n(k) + "\n";
            // Every pair the trips ride forwards, then backward pairs up
            // to the count.
            int count = 0;
            // The first pass takes the pairs with to > from, the second those with to < from. The
            // count runs on across both, so the limit cuts off backward pairs only.
            for (const bool forwards : {true, false}) {
                for (int from = 1; from <= kStopsPerRoute; ++from) {
                    for (int to = 1; to <= kStopsPerRoute && count < kRulesPerRoute; ++to) {
                        if ((to > from) != forwards || to == from)
                            continue;
                        // The fare follows the distance in stops: zone 3 to zone 7 gets F4, and so
                        // does 7 to 3.
                        rules += "F" + n(std::abs(to - from)) + "," + n(r) + ",R" + n(r) + "Z" + n(from) + ",R" + n(r) +
                                 "Z" + n(to) + ",\n";
                        ++count;
                    }
                }
            }
        }
        // Distances between 40 stops run from 1 to 39, so F1 costs 170, F4 costs 230 and F39 costs
        // 930.
        for (int d = 1; d < kStopsPerRoute; ++d)
            fares += "F" + n(d) + "," + n(150 + 20 * d) + ",JPY,0,0\n";
        QByteArray trips = "route_id,service_id,trip_id,trip_headsign\n";
        QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
        for (int t = 1; t <= kTrips; ++t) {
            // Deals the trips out in turn: trip 1 goes to route 2, trip 40 to route 1. As 500 is
            // 12 x 40 + 20, a route has 12 or 13 trips; route 7, the one imported, has 13.
            const int r = t % kRoutes + 1;
            trips += n(r) + ",WD,T" + n(t) + ",終点\n";
            for (int k = 1; k <= kStopsPerRoute; ++k)
                times += "T" + n(t) + ",07:00:00,07:00:00,R" + n(r) + "S" + n(k) + "," + n(k) + "\n";
        }
        const QString feed = dir.filePath(QStringLiteral("feed"));
        // QFile does not create missing folders, so this must come before the writes.
        QDir().mkpath(feed);
        write(feed + "/routes.txt", routes);
        write(feed + "/stops.txt", stops);
        write(feed + "/trips.txt", trips);
        write(feed + "/stop_times.txt", times);
        write(feed + "/fare_attributes.txt", fares);
        write(feed + "/fare_rules.txt", rules);
    }

    QTemporaryDir dir;
};

void BM_ImportOneRoute(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the number
    // of iterations. The feed is generated once, outside the timed loop.
    static const GeneratedFeed generated;
    const QString feed = generated.dir.filePath(QStringLiteral("feed"));
    // The folder above the feed, so the results do not land among the files being read.
    const QString out = generated.dir.path();
    for (auto _ : state) {
        std::ostringstream o;
        std::ostringstream e;
        const int code =
            runHy3({"from-gtfs", QFile::encodeName(feed), "--route", "7", "-o", QFile::encodeName(out)}, o, e);
        if (code != 0)
            state.SkipWithError(e.str().c_str());
    }
}
BENCHMARK(BM_ImportOneRoute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
