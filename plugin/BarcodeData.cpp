/*
 * Writes ticket values as the characters of a barcode. barcodeData() walks the parts in order,
 * copies literals and turns each field into a number through fieldValue(), padded to its width;
 * the first part that fails ends the walk with its problem. naturalDigits() supplies the width
 * where a part has none, and sampleData() picks widths the same way, so a sample is as long as
 * real data. symbolText() is a separate last step.
 */
#include "plugin/BarcodeData.h"

namespace ticket {

namespace {

constexpr int kTicketDigits = 3;

struct Trip {
    int route = 0;  // as encoded: 1..routeMax
    int direction = 0;
};

// With returnOffset 50 and routeMax 40, route 62 becomes route 12 in direction 1. Route 45 is not
// above the offset and exceeds routeMax, so it has no trip. Outside the route+direction mode the
// offset is ignored and the direction stays 0.
std::optional<Trip> tripOf(const BarcodeScheme& scheme, int32_t route)
{
    Trip trip{route, 0};
    if (scheme.mode == BarcodeMode::RouteDirection && scheme.returnOffset > 0 && route > scheme.returnOffset)
        trip = {route - scheme.returnOffset, 1};
    if (trip.route < 1 || trip.route > scheme.routeMax)
        return std::nullopt;
    return trip;
}

int stopCount(const BarcodeScheme& scheme) { return scheme.stopTo - scheme.stopFrom + 1; }

bool stopInRange(const BarcodeScheme& scheme, int stop) { return stop >= scheme.stopFrom && stop <= scheme.stopTo; }

QString zeroFilled(qint64 value, int digits) { return QStringLiteral("%1").arg(value, digits, 10, QChar(u'0')); }

struct FieldValue {
    std::optional<qint64> value;
    QString problem;
};

// Expects a trip and stop already checked against the scheme. With stops 1 to 20, route 3 and stop
// 5 give 2 * 20 + 4 + 1 = 45 in the sequential mode; side by side, route 3, direction 1 and stop 5
// give (30 + 1) * 100 + 5 = 3105.
FieldValue modeCode(const BarcodeScheme& scheme, const Trip& trip, int stop)
{
    if (scheme.mode == BarcodeMode::Sequential)
        return {qint64(trip.route - 1) * stopCount(scheme) + (stop - scheme.stopFrom) + 1, {}};
    // Route, direction and stop side by side, as one decimal number.
    const qint64 stopScale = [&] {
        qint64 scale = 1;
        for (int i = 0; i < decimalDigits(scheme.stopTo); ++i)
            scale *= 10;
        return scale;
    }();
    return {(qint64(trip.route) * 10 + trip.direction) * stopScale + stop, {}};
}

FieldValue fieldValue(const TicketPlugin& plugin, DataField field, const TicketValues& values)
{
    const BarcodeScheme& scheme = *plugin.barcodes;
    const auto trip = tripOf(scheme, values.route);
    // A missing trip matters only to the fields built from it, so a ticket number or company can
    // be written even when the route is out of range.
    const bool needsTrip = field == DataField::Code || field == DataField::Route || field == DataField::Direction;
    if (needsTrip && !trip)
        return {std::nullopt, QStringLiteral("route %1 is outside the routes this ticket can encode (1 to %2)")
                                  .arg(values.route)
                                  .arg(scheme.routeMax)};
    const bool needsStop = field == DataField::Code || field == DataField::StopNo;
    if (needsStop && !stopInRange(scheme, values.stopNo))
        return {std::nullopt, QStringLiteral("stop %1 is outside the stops this ticket can encode (%2 to %3)")
                                  .arg(values.stopNo)
                                  .arg(scheme.stopFrom)
                                  .arg(scheme.stopTo)};
    switch (field) {
    case DataField::Code:
        return modeCode(scheme, *trip, values.stopNo);
    case DataField::Route:
        return {trip->route, {}};
    case DataField::Direction:
        return {trip->direction, {}};
    case DataField::StopNo:
        return {values.stopNo, {}};
    case DataField::TicketNo:
        return {values.ticketNo, {}};
    case DataField::Company:
        return {effectiveCompany(plugin, values.company) + 1, {}};
    }
    return {};
}

}  // namespace

int decimalDigits(qint64 value)
{
    int digits = 1;
    for (qint64 v = value < 0 ? -value : value; v >= 10; v /= 10)
        ++digits;
    return digits;
}

int naturalDigits(DataField field, const TicketPlugin& plugin)
{
    const BarcodeScheme scheme = plugin.barcodes.value_or(BarcodeScheme{});
    switch (field) {
    case DataField::Code:
        // The last stop of the last route has the largest number: 40 routes of 20 stops end at
        // 800, so three digits.
        if (scheme.mode == BarcodeMode::Sequential)
            return decimalDigits(qint64(scheme.routeMax) * stopCount(scheme));
        return decimalDigits(scheme.routeMax) + 1 + decimalDigits(scheme.stopTo);
    case DataField::Route:
        return decimalDigits(scheme.routeMax);
    case DataField::Direction:
        return 1;
    case DataField::StopNo:
        return decimalDigits(scheme.stopTo);
    case DataField::TicketNo:
        return kTicketDigits;
    case DataField::Company:
        return decimalDigits(plugin.companies.size());
    }
    return 1;
}

BarcodeData barcodeData(const TicketPlugin& plugin, const Barcode& barcode, const TicketValues& values)
{
    if (!plugin.barcodes)
        return {std::nullopt, QStringLiteral("the plug-in has no barcode mode")};
    QString text;
    for (const DataPart& part : barcode.data) {
        if (!part.field) {
            text += part.literal;
            continue;
        }
        const FieldValue v = fieldValue(plugin, *part.field, values);
        if (!v.value)
            return {std::nullopt, v.problem};
        const int digits = part.digits > 0 ? part.digits : naturalDigits(*part.field, plugin);
        const QString written = zeroFilled(*v.value, digits);
        // zeroFilled() pads but does not cut, so a value that is too wide shows as a longer
        // string: 1234 in three digits is refused, not shortened. A negative value is refused even
        // if its sign would fit.
        if (*v.value < 0 || written.size() > digits)
            return {std::nullopt, QStringLiteral("%1 does not fit in %2 digits").arg(*v.value).arg(digits)};
        text += written;
    }
    return {text, {}};
}

QString sampleData(const TicketPlugin& plugin, const Barcode& barcode)
{
    QString text;
    for (const DataPart& part : barcode.data) {
        // The width must be chosen as in barcodeData(); otherwise checkEncodable() would measure
        // bars of another length than the ticket gets.
        if (part.field)
            text += QString(part.digits > 0 ? part.digits : naturalDigits(*part.field, plugin), QChar(u'8'));
        else
            text += part.literal;
    }
    return text;
}

QString symbolText(const Barcode& barcode, const QString& data)
{
    if (barcode.symbology == Symbology::Nw7)
        return barcode.start + data + barcode.stop;
    return data;
}

}  // namespace ticket
