/*
 * Builds the whole listing as one string: a heading for each stop, then its columns cut into rows.
 * How many rows a stop gets depends on where its trailing zeros begin.
 */
#include "tools/hy3/Hy3Dump.h"

#include <algorithm>

namespace {
constexpr int kRowLength = 12;  // cells in one row of the board

int lastNonZeroColumn(const StopRecord& stop)
{
    int last = fare::kColumns;
    while (last > 0 && stop.columns[last - 1] == 0)
        --last;
    return last;
}

QString formatRow(const StopRecord& stop, int first, int last)
{
    const QString range = QStringLiteral("%1-%2").arg(first).arg(last);
    QString row = QStringLiteral("  %1:").arg(range, 7);
    for (int k = first; k <= last; ++k)
        row += QStringLiteral("%1").arg(stop.columns[k - 1], 7);
    return row + u'\n';
}
}  // namespace

QString formatTable(const std::vector<StopRecord>& stops)
{
    QString text;
    int number = 0;
    for (const StopRecord& stop : stops) {
        ++number;
        text += QStringLiteral("stop %1  ticket %2  %3\n").arg(number, 3).arg(stop.ticketNo, 3).arg(stop.name);
        const int last = lastNonZeroColumn(stop);
        // With last = 14 the rows are 1-12 and 13-24, the second with its zeros. With last = 0
        // only the heading appears. The cap ends the row from 145 at 150, not 156.
        for (int first = 1; first <= last; first += kRowLength)
            text += formatRow(stop, first, std::min(first + kRowLength - 1, fare::kColumns));
    }
    return text;
}
