/*
 * Supplies the first-start options: the member defaults, with today's date filled in.
 */
#include "settings/Options.h"

#include "platform/Timing.h"

#include <QDate>

QString fixedDateToday() { return platform::today().toString(QStringLiteral("yyyy/MM/dd")); }

Options builtInOptions()
{
    Options options;
    options.fixedDate = fixedDateToday();
    return options;
}
