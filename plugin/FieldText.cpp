/*
 * Turns a ticket's values into the string that one text element prints. elementText is the entry:
 * it returns the fixed text when no field is set, and otherwise has fieldValue pick the value and
 * pass it to formatNumber, formatDate or formatTime. Nothing here reports an error, because a date
 * or time that cannot be read goes through unchanged. No state is kept between calls apart from
 * the compiled patterns.
 */
#include "plugin/FieldText.h"

#include <QDate>
#include <QRegularExpression>

namespace ticket {

namespace {

QDate parseBoardDate(const QString& given)
{
    // The two forms the board hands over: the system date and the fixed date.
    static const QRegularExpression systemForm(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4})$"));
    static const QRegularExpression fixedForm(QStringLiteral("^(\\d{4})/(\\d{2})/(\\d{2})$"));
    // The month comes first in this form: 03-05-2024 is 5 March. A well-formed but impossible date
    // such as 02-30-2024 gives an invalid QDate, which formatDate treats like text of neither
    // form.
    if (const auto m = systemForm.match(given); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (const auto m = fixedForm.match(given); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

QString fieldValue(Field field, const Text& text, const TicketPlugin& plugin, const TicketValues& values)
{
    switch (field) {
    case Field::StopName:
        return values.stopName;
    case Field::Date:
        return formatDate(values.date, text.dateForm);
    case Field::Time:
        return formatTime(values.time, text.timeForm);
    case Field::Route:
        return formatNumber(values.route, text.number);
    case Field::TicketNo:
        return formatNumber(values.ticketNo, text.number);
    case Field::StopNo:
        return formatNumber(values.stopNo, text.number);
    case Field::Company: {
        // A position past the end of the list prints as empty text instead of reading beyond it.
        const int position = effectiveCompany(plugin, values.company);
        return position < plugin.companies.size() ? plugin.companies.at(position) : QString();
    }
    }
    return {};
}

}  // namespace

QString formatNumber(qint64 value, const NumberForm& form)
{
    const QChar fill = form.zeroFill ? QChar(u'0') : QChar(u' ');
    // Zeros must follow the sign, so the sign is written apart and takes one of the digits: -5 in
    // 3 digits gives "-05". With spaces the ordinary padding is right, "  -5" in 4. The width is a
    // minimum, so 12345 in 3 digits still prints whole.
    if (value < 0 && form.zeroFill)
        return QStringLiteral("-%1").arg(-value, std::max(form.digits - 1, 0), 10, fill);
    return QStringLiteral("%1").arg(value, form.digits, 10, fill);
}

QString formatDate(const QString& given, DateForm form)
{
    const QDate date = parseBoardDate(given);
    if (form == DateForm::AsGiven || !date.isValid())
        return given;
    switch (form) {
    case DateForm::Slashed:
        return QStringLiteral("%1/%2/%3").arg(date.year()).arg(twoDigits(date.month()), twoDigits(date.day()));
    // Only the last two digits of the year are kept, padded so that 2005 gives "05".
    case DateForm::Dotted:
        return QStringLiteral("%1.%2.%3")
            .arg(twoDigits(date.year() % 100), twoDigits(date.month()), twoDigits(date.day()));
    case DateForm::Kanji:
        return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
    case DateForm::MonthDay:
        return QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
    case DateForm::AsGiven:
        break;
    }
    return given;
}

QString formatTime(const QString& given, TimeForm form)
{
    static const QRegularExpression boardForm(QStringLiteral("^(\\d{2}):(\\d{2}):(\\d{2})$"));
    const auto m = boardForm.match(given);
    if (form == TimeForm::HourMinute && m.hasMatch())
        return m.captured(1) + u':' + m.captured(2);
    return given;
}

QString fullWidthDigits(const QString& text)
{
    QString wide = text;
    for (QChar& c : wide) {
        if (c >= u'0' && c <= u'9')
            c = QChar(u'０' + (c.unicode() - u'0'));
    }
    return wide;
}

QString elementText(const Text& text, const TicketPlugin& plugin, const TicketValues& values)
{
    if (!text.field)
        return text.text;
    const QString value = fieldValue(*text.field, text, plugin, values);
    // Only the value is widened, so digits in the prefix and suffix stay as written. Other
    // characters are kept too: 12:05 becomes １２:０５ with its narrow colon.
    return text.prefix + (text.fullWidth ? fullWidthDigits(value) : value) + text.suffix;
}

}  // namespace ticket
