#pragma once
// The fares of one route, from fare_rules.txt and fare_attributes.txt.
// A rule applies to its route, or to every route when it names none. Its
// origin and destination are zones of stops (zone_id of stops.txt); a rule
// that leaves one of them empty applies to any zone there. For a pair of
// zones the most specific rules decide:
//   1. the route's own rules come before the rules without a route;
//   2. within each, rules giving both zones come before rules giving one,
//      and those before rules giving none (a flat fare for the route).
// Rules of the same standing with different prices are a conflict, as loop
// routes have them (the same pair of zones ridden two ways round). Rules
// with a contains_id are not used; they are counted for a warning.
// Prices are whole yen that fit the board's 16-bit cells.
#include "tools/hy3/GtfsFeed.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct FareRule {
    QString fareId;
    int16_t price = 0;
    int line = 0;  // in fare_rules.txt
};

struct FareMatch {
    enum class Kind { None, Found, Conflict };
    Kind kind = Kind::None;
    FareRule rule;   // the rule found; on a conflict the one with the lowest price
    FareRule other;  // on a conflict, a rule of the same standing with another price
};

// fare_rules.txt and fare_attributes.txt read once for several routes: the
// rules of those routes and of none, and the prices of the fares they name.
// A fault of one fare (given twice, a price that is not whole yen) is kept
// with that fare, for the routes whose rules name it.
class GtfsFareTables {
public:
    // routeIds null: every route.
    GtfsFareTables(const GtfsFeed& feed, const QSet<QString>* routeIds);

private:
    friend class GtfsFares;
    struct Rule {
        QString fareId;
        QString origin;
        QString destination;
        int line = 0;
    };
    void readRules(const GtfsFeed& feed, const QSet<QString>* routeIds);
    void readPrices(const GtfsFeed& feed);

    QString rulesLabel_;
    QHash<QString, std::vector<Rule>> rules_;  // by route id; "" for rules without one
    QHash<QString, int> withContains_;         // by route id, as rules_
    QHash<QString, FareRule> prices_;          // by fare id
    QHash<QString, GtfsError> priceFaults_;    // by fare id
    size_t kept_ = 0;                          // rules read for the routes
};

class GtfsFares {
public:
    // The rules that apply to the route with the prices of their fares;
    // refused when a rule names a fare that fare_attributes.txt lacks, or
    // a price is not whole yen from 0 to 32767 or not in yen.
    GtfsFares(const GtfsFareTables& tables, const QString& routeId);

    // The fare from a stop in zone origin to one in zone destination (an
    // empty zone is a stop without one: only rules without that zone apply).
    FareMatch find(const QString& origin, const QString& destination) const;

    // Rules of the route that were left out for their contains_id.
    int rulesWithContains() const { return rulesWithContains_; }

private:
    using Rules = QHash<QString, std::vector<FareRule>>;  // by origin and destination
    enum Group { Own, AnyRoute };

    static FareMatch findIn(const Rules& rules, const QString& origin, const QString& destination);

    std::array<Rules, 2> groups_;
    int rulesWithContains_ = 0;
};
