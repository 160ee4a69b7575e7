/*
 * Picks one trip of a route, either by its id or by narrowing the list with a filter and taking
 * the best of what remains. The results are pointers and references into the caller's vector of
 * trips, so that vector must outlive them and stay unchanged. Equal candidates are ordered by id,
 * so the choice does not depend on their order in the feed.
 */
#include "tools/hy3/GtfsTripChoice.h"

#include <algorithm>

namespace {

const QString kTrips = QStringLiteral("trips.txt");

bool keeps(const GtfsTrip& trip, const TripFilter& filter, const ServiceCalendar* calendar)
{
    // A date without a calendar keeps no trip, since the days of a service are then unknown.
    return (!filter.direction || trip.direction == *filter.direction) &&
           (!filter.headsign || trip.headsign == *filter.headsign) &&
           (!filter.pattern || trip.pattern == *filter.pattern) &&
           (!filter.date.isValid() || (calendar && calendar->runsOn(trip.serviceId, filter.date)));
}

// Used with min_element, so the trip that sorts first, the one with the most stops, is the one
// taken.
bool moreStops(const GtfsTrip* a, const GtfsTrip* b)
{
    if (a->stops.size() != b->stops.size())
        return a->stops.size() > b->stops.size();
    return idLess(a->id, b->id);
}

bool leavesEarlier(const GtfsTrip* a, const GtfsTrip* b)
{
    if (a->firstDeparture() != b->firstDeparture())
        return a->firstDeparture() < b->firstDeparture();
    return idLess(a->id, b->id);
}

}  // namespace

QString TripFilter::describe() const
{
    QStringList words;
    if (direction)
        words << QStringLiteral("--direction") << *direction;
    if (headsign)
        words << QStringLiteral("--headsign") << quoted(*headsign);
    if (pattern)
        words << QStringLiteral("--pattern") << quoted(*pattern);
    if (date.isValid())
        words << QStringLiteral("--date") << date.toString(QStringLiteral("yyyyMMdd"));
    if (departure >= 0)
        words << QStringLiteral("--departure") << clockText(departure);
    return words.join(u' ');
}

std::vector<const GtfsTrip*> matchingTrips(const std::vector<GtfsTrip>& trips, const TripFilter& filter,
                                           const ServiceCalendar* calendar)
{
    std::vector<const GtfsTrip*> kept;
    for (const GtfsTrip& t : trips) {
        if (keeps(t, filter, calendar))
            kept.push_back(&t);
    }
    return kept;
}

const GtfsTrip& chooseTrip(const GtfsFeed& feed, const std::vector<GtfsTrip>& trips, const QString& routeId,
                           const QString& tripId, const TripFilter& filter, const ServiceCalendar* calendar)
{
    if (!tripId.isEmpty()) {
        const auto found = std::find_if(trips.begin(), trips.end(), [&](const GtfsTrip& t) { return t.id == tripId; });
        if (found == trips.end())
            refuse(feed.label(kTrips), QStringLiteral("no trip %1 on route %2").arg(quoted(tripId), quoted(routeId)));
        return *found;
    }
    std::vector<const GtfsTrip*> kept = matchingTrips(trips, filter, calendar);
    if (filter.departure >= 0) {
        // A trip without a first departure has -1 and falls out here too. For 07:05, which is
        // 25500, a trip at 25499 goes and one at 25500 stays.
        std::erase_if(kept, [&](const GtfsTrip* t) { return t->firstDeparture() < filter.departure; });
        if (!kept.empty())
            return **std::min_element(kept.begin(), kept.end(), leavesEarlier);
    }
    // Anything set in the filter makes any() true, so this message is kept for a route whose list
    // was empty from the start.
    if (kept.empty() && !filter.any())
        refuse(feed.label(kTrips), QStringLiteral("route %1 has no trips").arg(quoted(routeId)));
    if (kept.empty())
        refuse(feed.label(kTrips), QStringLiteral("no trip of route %1 matches %2 (--list --route %3 shows its trips)")
                                       .arg(quoted(routeId), filter.describe(), routeId));
    return **std::min_element(kept.begin(), kept.end(), moreStops);
}
