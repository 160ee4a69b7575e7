#pragma once
// A GTFS-JP feed (its .zip file or a folder of its .txt tables) as the
// program offers it: the boards it can make, a route and direction each,
// and the import of one into a folder as the board's files (N.hy3, its
// source N.csv and the tape's Ntp.csv). The only place in the program that
// calls the hy3 tool's library.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A board the feed can make: the trip with the most stops of one direction
// of a route (the lowest trip id among equals).
struct FeedRoute {
    int number = 0;  // the board's route number, 1 to 99999; 0 when none is left
    QString routeId;
    int direction = -1;  // direction_id, -1 where the feed gives none
    QString tripId;
    QString name;            // the route's short and long name
    QString headsign;        // of that trip
    int stops = 0;           // of that trip
    QString firstDeparture;  // "07:00": the earliest trip of the direction; empty when unknown
};

// A feed or a route the board's files cannot be made from, with the
// reason as the hy3 tool gives it ("<file>: error: ...").
struct FeedRefusal {
    QString message;
};

// What the import accepts instead of refusing a route, as hy3 from-gtfs
// --missing-fare 0 and --duplicate-fare lowest do; each gives a warning.
struct FareChoices {
    bool missingFareZero = false;  // a stop pair without a fare shows 0, a dark cell
    bool duplicateLowest = false;  // a pair with two prices takes the lowest
};

class GtfsFeed;
class GtfsFeedData;

class OpenFeed {
public:
    // Refused (FeedRefusal) when path is neither a folder nor a zip archive.
    explicit OpenFeed(const QString& path);
    ~OpenFeed();

    // Every direction of every route that has trips, in the order of
    // routes.txt, then by direction. A route whose id is a number from 1 to
    // 99999 keeps it for its first direction; every other board gets the
    // lowest free number from kFirstFreeNumber up, in that order, so the
    // same feed always numbers its boards the same way. Refused when the
    // tables the listing needs are missing or damaged.
    std::vector<FeedRoute> routes() const;

    // Writes the route's N.hy3, N.csv and Ntp.csv into folder, all of them
    // or none. Returns the warnings of the import; refused (FeedRefusal)
    // for anything the board's files cannot hold.
    QStringList importInto(const FeedRoute& route, const QString& folder, const FareChoices& choices = {}) const;

    static constexpr int kFirstFreeNumber = 1000;

private:
    QString path_;
    std::unique_ptr<GtfsFeed> feed_;
    // The feed's tables, read once at the first import for every route
    // imported after it.
    mutable std::unique_ptr<GtfsFeedData> tables_;
};
