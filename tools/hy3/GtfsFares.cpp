/*
 * Resolves the fare between two zones for one route. The constructor reads the rules that concern
 * the route, then the prices of just the fares they name, and joins both into two hash tables, one
 * for the route's own rules and one for rules without a route. Lookups afterwards need no file:
 * they try the tables in that order and, within each, keys from the most to the least specific.
 * The first level that holds a rule decides, even when its rules disagree.
 */
#include "tools/hy3/GtfsFares.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

const QString kRules = QStringLiteral("fare_rules.txt");
const QString kAttributes = QStringLiteral("fare_attributes.txt");
constexpr int kHighestPrice = 32767;

// The separator keeps pairs apart that would otherwise run together, such as "A", "BC" and "AB",
// "C". An empty zone leaves its side of the key empty, which is how rules open on that side are
// stored and found.
QString zoneKey(const QString& origin, const QString& destination) { return origin + QChar(0x1F) + destination; }

// A rule whose price is not known yet; the line is kept so that a missing fare can be reported at
// its place.
struct PendingRule {
    QString fareId;
    QString origin;
    QString destination;
    int line = 0;
    bool own = false;  // names the route, rather than none
};

// Keeps the order of the file. Optional columns that are absent read as empty fields, so a table
// without route_id yields rules for any route.
std::vector<PendingRule> readRules(const GtfsFeed& feed, const QString& routeId, int& withContains)
{
    GtfsCsv table = feed.table(kRules);
    const int fare = table.requiredColumn(QStringLiteral("fare_id"));
    const int route = table.column(QStringLiteral("route_id"));
    const int origin = table.column(QStringLiteral("origin_id"));
    const int destination = table.column(QStringLiteral("destination_id"));
    const int contains = table.column(QStringLiteral("contains_id"));
    std::vector<PendingRule> rules;
    while (table.next()) {
        const QString ruleRoute = table.field(route);
        if (!ruleRoute.isEmpty() && ruleRoute != routeId)
            continue;
        // Tested after the route, so the count leaves out rules of other routes but includes those
        // that name none.
        if (!table.field(contains).isEmpty()) {
            ++withContains;
            continue;
        }
        rules.push_back(
            {table.field(fare), table.field(origin), table.field(destination), table.line(), !ruleRoute.isEmpty()});
    }
    return rules;
}

// Accepts "250", "250." and "250.00" as 250, and refuses "250.5", "-250" and an empty field.
int16_t readPrice(const GtfsCsv& table, int column)
{
    static const QRegularExpression yen(QStringLiteral("^([0-9]+)(\\.0*)?$"));
    const QString text = table.field(column);
    const QRegularExpressionMatch m = yen.match(text);
    if (!m.hasMatch())
        table.fail(column, quoted(text) + QStringLiteral(" is not a price in whole yen"));
    const QString digits = m.captured(1);
    bool ok = false;
    // Longer digit strings are not converted but refused as too large, leading zeros included. The
    // limit below makes the cast to 16 bits lossless.
    const qint64 value = digits.size() <= 9 ? digits.toLongLong(&ok) : -1;
    if (!ok || value > kHighestPrice)
        table.fail(column, text + QStringLiteral(" does not fit the board's 16-bit cells (at most 32767)"));
    return static_cast<int16_t>(value);
}

// The price of every fare in wanted, by fare id.
QHash<QString, FareRule> readPrices(const GtfsFeed& feed, const QSet<QString>& wanted)
{
    GtfsCsv table = feed.table(kAttributes);
    const int id = table.requiredColumn(QStringLiteral("fare_id"));
    const int price = table.requiredColumn(QStringLiteral("price"));
    const int currency = table.column(QStringLiteral("currency_type"));
    QHash<QString, FareRule> prices;
    while (table.next()) {
        const QString fareId = table.field(id);
        // Skipping comes before the other checks, so a foreign currency or an oversized price in a
        // fare these rules don't use does not stop the import.
        if (!wanted.contains(fareId))
            continue;
        if (const auto earlier = prices.constFind(fareId); earlier != prices.constEnd())
            table.fail(
                id, QStringLiteral("fare %1 is also on line %2").arg(quoted(fareId), QString::number(earlier->line)));
        const QString currencyType = table.field(currency);
        if (!currencyType.isEmpty() && currencyType.compare(QStringLiteral("JPY"), Qt::CaseInsensitive) != 0)
            table.fail(currency, quoted(currencyType) + QStringLiteral(" is not yen (JPY)"));
        // The line stored here is the one in fare_attributes.txt, needed for the message about
        // duplicates. The constructor takes just the price from this entry and sets the line of
        // the rule instead.
        prices.insert(fareId, {fareId, readPrice(table, price), table.line()});
    }
    return prices;
}

}  // namespace

GtfsFares::GtfsFares(const GtfsFeed& feed, const QString& routeId)
{
    const std::vector<PendingRule> rules = readRules(feed, routeId, rulesWithContains_);
    QSet<QString> wanted;
    for (const PendingRule& r : rules)
        wanted.insert(r.fareId);
    const QHash<QString, FareRule> prices = readPrices(feed, wanted);
    for (const PendingRule& r : rules) {
        const auto price = prices.constFind(r.fareId);
        if (price == prices.constEnd())
            refuse(feed.label(kRules), fieldPlace(r.line, QStringLiteral("fare_id")) +
                                           QStringLiteral(": no fare %1 in %2").arg(quoted(r.fareId), kAttributes));
        // Rules with the same zones pile up under one key instead of replacing each other, so that
        // findIn can see differing prices.
        groups_[r.own ? Own : AnyRoute][zoneKey(r.origin, r.destination)].push_back({r.fareId, price->price, r.line});
    }
}

FareMatch GtfsFares::find(const QString& origin, const QString& destination) const
{
    // The array order is the precedence: Own is index 0. An own flat fare of 200 therefore beats a
    // rule without a route that gives 180 for exactly these zones, and a conflict among own rules
    // is returned without looking further.
    for (const Rules& rules : groups_) {
        const FareMatch match = findIn(rules, origin, destination);
        if (match.kind != FareMatch::Kind::None)
            return match;
    }
    return {};
}

// With zones A and B it tries A to B, then the rules from A and the rules to B together, then the
// flat ones. If the origin has no zone, the first step has no key and the second looks just for
// rules to B.
FareMatch GtfsFares::findIn(const Rules& rules, const QString& origin, const QString& destination)
{
    const QString none;
    // Keys by standing; a stop without a zone matches only rules without one.
    const std::vector<QString> standings[] = {
        origin.isEmpty() || destination.isEmpty() ? std::vector<QString>{} : std::vector{zoneKey(origin, destination)},
        {origin.isEmpty() ? QString() : zoneKey(origin, none),
         destination.isEmpty() ? QString() : zoneKey(none, destination)},
        {zoneKey(none, none)},
    };
    for (const std::vector<QString>& keys : standings) {
        std::vector<FareRule> found;
        for (const QString& key : keys) {
            // A null string marks a side without a zone. A real key holds at least the separator,
            // so it is never null.
            if (key.isNull())
                continue;
            const auto it = rules.constFind(key);
            if (it != rules.constEnd())
                found.insert(found.end(), it->begin(), it->end());
        }
        if (found.empty())
            continue;
        // Among equal lowest prices the first one found is taken.
        const auto lowest = std::min_element(found.begin(), found.end(),
                                             [](const FareRule& a, const FareRule& b) { return a.price < b.price; });
        const auto other =
            std::find_if(found.begin(), found.end(), [&](const FareRule& r) { return r.price != lowest->price; });
        // Several rules at one price are no conflict. Prices 220 and 200 are one: rule gets the
        // 200 and other the 220, which leaves the choice to the caller.
        if (other == found.end())
            return {FareMatch::Kind::Found, *lowest, {}};
        return {FareMatch::Kind::Conflict, *lowest, *other};
    }
    return {};
}
