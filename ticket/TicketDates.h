#pragma once
// The date and time texts that the ticket preview hands to the plug-in:
// the system date as mm-dd-yyyy, the time as hh:mm:ss on a 24-hour clock,
// and the fixed date of the options dialog as yyyy/mm/dd.
#include <QDate>
#include <QString>
#include <QTime>

namespace ticketdate {

// The options dialog's three date choices (整理券の日付).
enum class Choice { EachPrint, KeptFromRouteSet, Fixed };

QString systemDateText(const QDate& today);
QString timeText(const QTime& now);
// The year in decimal, month and day in two digits: 2008/03/05.
QString fixedDateText(int year, int month, int day);

// The date a route set keeps for the preview: the fixed text when the date
// is fixed, else today's system date.
QString routeSetDate(Choice choice, const QDate& today, const QString& fixedText);

// The date a drawing passes: today, the date kept at the last route set,
// or the fixed text.
QString drawingDate(Choice choice, const QDate& today, const QString& routeDate, const QString& fixedText);

}  // namespace ticketdate
