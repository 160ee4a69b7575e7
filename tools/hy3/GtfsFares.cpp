/*
 * Works out what a ride between two zones costs on one route. GtfsFareTables reads the rules
 * first, then the prices of the fares those rules name, and keeps the error of a faulty fare
 * aside. GtfsFares joins the rules that apply to one route with their prices and throws a kept
 * error only when one of those rules names the fare. find then looks the pair of zones up by key,
 * from the narrowest rules to the widest.
 */
#include "tools/hy3/GtfsFares.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

const QString kRules = QStringLiteral("fare_rules.txt");
const QString kAttributes = QStringLiteral("fare_attributes.txt");
// The largest int16_t, so the cast at the end of readPrice cannot change a value that passed the
// check.
constexpr int kHighestPrice = 32767;
// Far above a real feed: a table of short rules cannot take many times its
// size in memory.
constexpr size_t kMostRules = 2'000'000;

// The separator keeps pairs apart that would join to the same text: zones "1" and "23" against
// "12" and "3". An empty side stays in the key and stands for a rule that leaves that zone open.
QString zoneKey(const QString& origin, const QString& destination) { return origin + QChar(0x1F) + destination; }

int16_t readPrice(const GtfsCsv& table, int column)
{
    // Takes "210" and "210.00", but not "210.5", "-10" or an empty field.
    static const QRegularExpression yen(QStringLiteral("^([0-9]+)(\\.0*)?$"));
    const QString text = table.field(column);
    const QRegularExpressionMatch m = yen.match(text);
    if (!m.hasMatch())
        table.fail(column, quoted(text) + QStringLiteral(" is not a price in whole yen"));
    const QString digits = m.captured(1);
    bool ok = false;
    // Nine digits always fit a qint64. A longer text is not converted and leaves ok false, so it
    // is refused as too large, even when it is mostly leading zeros.
    const qint64 value = digits.size() <= 9 ? digits.toLongLong(&ok) : -1;
    if (!ok || value > kHighestPrice)
        table.fail(column, text + QStringLiteral(" does not fit the board's 16-bit cells (at most 32767)"));
    return static_cast<int16_t>(value);
}

}  // namespace

GtfsFareTables::GtfsFareTables(const GtfsFeed& feed, const QSet<QString>* routeIds) : rulesLabel_(feed.label(kRules))
{
    // The rules must be read first: readPrices collects the wanted fare ids from rules_ and would
    // keep no price without them.
    readRules(feed, routeIds);
    readPrices(feed);
}

void GtfsFareTables::readRules(const GtfsFeed& feed, const QSet<QString>* routeIds)
{
    GtfsCsv table = feed.table(kRules);
    const int fare = table.requiredColumn(QStringLiteral("fare_id"));
    const int route = table.column(QStringLiteral("route_id"));
    const int origin = table.column(QStringLiteral("origin_id"));
    const int destination = table.column(QStringLiteral("destination_id"));
    const int contains = table.column(QStringLiteral("contains_id"));
    while (table.next()) {
        const QString ruleRoute = table.field(route);
        // A rule without a route passes the filter whatever routeIds holds, because it applies to
        // the routes asked for as well.
        if (!ruleRoute.isEmpty() && routeIds && !routeIds->contains(ruleRoute))
            continue;
        table.checkKept(kept_++, kMostRules, QStringLiteral("fare rules"));
        // Without a contains_id column the field reads as empty, so the rules all go to rules_.
        // Those counted here have used up a place in kept_ too.
        if (!table.field(contains).isEmpty())
            ++withContains_[ruleRoute];
        else
            rules_[ruleRoute].push_back(
                {table.field(fare), table.field(origin), table.field(destination), table.line()});
    }
}

void GtfsFareTables::readPrices(const GtfsFeed& feed)
{
    QSet<QString> wanted;
    for (const std::vector<Rule>& rules : rules_) {
        for (const Rule& r : rules)
            wanted.insert(r.fareId);
    }
    GtfsCsv table = feed.table(kAttributes);
    const int id = table.requiredColumn(QStringLiteral("fare_id"));
    const int price = table.requiredColumn(QStringLiteral("price"));
    const int currency = table.column(QStringLiteral("currency_type"));
    while (table.next()) {
        const QString fareId = table.field(id);
        // Once a fare has a fault its later lines are passed over, so the first fault is the one
        // reported.
        if (!wanted.contains(fareId) || priceFaults_.contains(fareId))
            continue;
        // Catching the refusal here keeps one bad fare from stopping the whole table. When a fare
        // is given twice, its first price stays in prices_ beside the fault, so a reader must look
        // in priceFaults_ first.
        try {
            if (const auto earlier = prices_.constFind(fareId); earlier != prices_.constEnd())
                table.fail(
                    id,
                    QStringLiteral("fare %1 is also on line %2").arg(quoted(fareId), QString::number(earlier->line)));
            const QString currencyType = table.field(currency);
            if (!currencyType.isEmpty() && currencyType.compare(QStringLiteral("JPY"), Qt::CaseInsensitive) != 0)
                table.fail(currency, quoted(currencyType) + QStringLiteral(" is not yen (JPY)"));
            prices_.insert(fareId, {fareId, readPrice(table, price), table.line()});
        } catch (const GtfsError& e) {
            priceFaults_.insert(fareId, e);
        }
    }
}

GtfsFares::GtfsFares(const GtfsFareTables& tables, const QString& routeId)
{
    rulesWithContains_ = tables.withContains_.value(routeId) + tables.withContains_.value(QString());
    const std::vector<GtfsFareTables::Rule> none;
    // The const operator[] of QHash returns by value, so own and anyRoute are bound to copies that
    // live until the constructor ends.
    const auto& own = tables.rules_.contains(routeId) ? tables.rules_[routeId] : none;
    const auto& anyRoute = tables.rules_.contains(QString()) ? tables.rules_[QString()] : none;
    for (const Group group : {Own, AnyRoute}) {
        for (const GtfsFareTables::Rule& r : group == Own ? own : anyRoute) {
            if (const auto fault = tables.priceFaults_.constFind(r.fareId); fault != tables.priceFaults_.constEnd())
                throw *fault;
            const auto price = tables.prices_.constFind(r.fareId);
            if (price == tables.prices_.constEnd())
                refuse(tables.rulesLabel_, fieldPlace(r.line, QStringLiteral("fare_id")) +
                                               QStringLiteral(": no fare %1 in %2").arg(quoted(r.fareId), kAttributes));
            // The line kept is that of the rule, not the line in fare_attributes.txt that prices_
            // holds, because messages about a match point into fare_rules.txt.
            groups_[group][zoneKey(r.origin, r.destination)].push_back({r.fareId, price->price, r.line});
        }
    }
}

FareMatch GtfsFares::find(const QString& origin, const QString& destination) const
{
    // Own comes before AnyRoute in groups_. A conflict among the route's own rules ends the search
    // too; a rule without a route does not settle it.
    for (const Rules& rules : groups_) {
        const FareMatch match = findIn(rules, origin, destination);
        if (match.kind != FareMatch::Kind::None)
            return match;
    }
    return {};
}

// For zones A and B the keys are tried in three steps: A with B; then A with any and any with B
// together; then any with any. If the origin has no zone, the first step is empty and the second
// holds only any with B.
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
            // A null key marks a side whose stop has no zone. zoneKey never returns null, since
            // its result holds at least the separator.
            if (key.isNull())
                continue;
            const auto it = rules.constFind(key);
            if (it != rules.constEnd())
                found.insert(found.end(), it->begin(), it->end());
        }
        if (found.empty())
            continue;
        // Equal prices are no conflict, even from different fares: 180 and 180 give Found with the
        // earlier rule of the two. With 200, 180 and 180 the result is Conflict, with the first
        // 180 as rule and the 200 as other.
        const auto lowest = std::min_element(found.begin(), found.end(),
                                             [](const FareRule& a, const FareRule& b) { return a.price < b.price; });
        const auto other =
            std::find_if(found.begin(), found.end(), [&](const FareRule& r) { return r.price != lowest->price; });
        if (other == found.end())
            return {FareMatch::Kind::Found, *lowest, {}};
        return {FareMatch::Kind::Conflict, *lowest, *other};
    }
    return {};
}
