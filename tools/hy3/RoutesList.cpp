/*
 * Turns the outcomes of a feed import into CSV text, one row per board in the order given. Each
 * value passes through field on its way out, so a comma or quote in a name or message cannot shift
 * the columns after it.
 */
#include "tools/hy3/RoutesList.h"

namespace {

// RFC 4180: a field with a comma, a quote or a line break is quoted.
QString field(QString text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Inner quotes are doubled: Line "A" becomes "Line ""A""".
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Zero and below give an empty cell.
QString number(int value) { return value > 0 ? QString::number(value) : QString(); }

}  // namespace

QString resultName(BoardResult result)
{
    switch (result) {
    case BoardResult::Imported:
        return QStringLiteral("imported");
    case BoardResult::Warned:
        return QStringLiteral("warned");
    case BoardResult::Refused:
        // Leaves the switch for the final return, which also catches a value outside the
        // enumerators.
        break;
    }
    return QStringLiteral("refused");
}

QByteArray routesList(const std::vector<BoardOutcome>& boards)
{
    QString text = QStringLiteral("number,route_id,direction_id,trip_id,headsign,name,stops,result,message\n");
    for (const BoardOutcome& o : boards) {
        const PlannedBoard& b = o.board;
        // This order must match the header line above. A board without a trip gets an empty stops
        // cell, not a 0.
        const QStringList fields = {number(b.number),
                                    b.route.id,
                                    b.direction,
                                    b.tripId,
                                    b.headsign,
                                    b.route.name,
                                    b.tripId.isEmpty() ? QString() : QString::number(b.stops),
                                    resultName(o.result),
                                    o.message};
        QStringList quotedFields;
        for (const QString& f : fields)
            quotedFields.append(field(f));
        text += quotedFields.join(u',') + u'\n';
    }
    return text.toUtf8();
}
