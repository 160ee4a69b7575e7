/*
 * Formats dates and times as zero-padded text and picks between today's date, the one kept at the
 * route set and the fixed one; the current date and time come in as arguments, so nothing here
 * reads a clock.
 */
#include "ticket/TicketDates.h"

namespace ticketdate {

namespace {
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }
}  // namespace

QString systemDateText(const QDate& today)
{
    // Month and day fill %1 and %2 together, then the year fills %3: 5 March 2008 gives
    // 03-05-2008.
    return QStringLiteral("%1-%2-%3")
        .arg(twoDigits(today.month()), twoDigits(today.day()))
        .arg(today.year(), 4, 10, QChar(u'0'));
}

QString timeText(const QTime& now)
{
    return QStringLiteral("%1:%2:%3").arg(twoDigits(now.hour()), twoDigits(now.minute()), twoDigits(now.second()));
}

QString fixedDateText(int year, int month, int day)
{
    return QStringLiteral("%1/%2/%3").arg(year).arg(twoDigits(month), twoDigits(day));
}

QString routeSetDate(Choice choice, const QDate& today, const QString& fixedText)
{
    return choice == Choice::Fixed ? fixedText : systemDateText(today);
}

QString drawingDate(Choice choice, const QDate& today, const QString& routeDate, const QString& fixedText)
{
    switch (choice) {
    case Choice::EachPrint:
        return systemDateText(today);
    case Choice::KeptFromRouteSet:
        return routeDate;
    case Choice::Fixed:
        break;
    }
    return fixedText;
}

}  // namespace ticketdate
