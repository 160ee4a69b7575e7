/*
 * Collects findings up to a fixed number, puts them in file order and writes them out as text. The
 * bound applies on adding and the order only on reading, so the findings kept are the first ones
 * added, not the first in the file.
 */
#include "plugin/PluginError.h"

#include "plugin/PluginLimits.h"

#include <algorithm>

namespace ticket {

QString formatError(const QString& file, const PluginError& error)
{
    if (error.line <= 0)
        return QStringLiteral("%1: error: %2").arg(file, error.message);
    return QStringLiteral("%1:%2:%3: error: %4").arg(file).arg(error.line).arg(error.column).arg(error.message);
}

void ErrorList::add(int line, int column, const QString& message)
{
    if (errors_.size() < static_cast<size_t>(limits::kReportedErrors))
        errors_.push_back({line, column, message});
}

std::vector<PluginError> ErrorList::sorted() const
{
    std::vector<PluginError> ordered = errors_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const PluginError& a, const PluginError& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return ordered;
}

}  // namespace ticket
