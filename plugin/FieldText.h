#pragma once
// The text a text element prints for a ticket: its fixed text, or a field's
// value in the element's number, date or time form, between its prefix and
// suffix.
#include "plugin/TicketPlugin.h"

namespace ticket {

QString elementText(const Text& text, const TicketPlugin& plugin, const TicketValues& values);

QString formatNumber(qint64 value, const NumberForm& form);
// given is mm-dd-yyyy or yyyy/mm/dd; anything else is printed as given.
QString formatDate(const QString& given, DateForm form);
// given is hh:mm:ss; anything else is printed as given.
QString formatTime(const QString& given, TimeForm form);
// 0..9 as ０..９.
QString fullWidthDigits(const QString& text);

}  // namespace ticket
