#include "widgets/CellFormat.h"

#include <algorithm>
#include <cmath>

namespace {

bool isNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isIntegerType(const QVariant& value)
{
    return isNumberType(value) && value.typeId() != QMetaType::Float && value.typeId() != QMetaType::Double;
}

// An empty variant counts as the empty text; a number never does.
bool isEmptyText(const QVariant& value)
{
    if (!value.isValid())
        return true;
    return value.typeId() == QMetaType::QString && value.toString().isEmpty();
}

// Whether the value compares equal to the whole number n. An empty variant
// equals 0; a text equals n only when it reads as that number.
bool equals(const QVariant& value, int n)
{
    if (!value.isValid())
        return n == 0;
    const std::optional<double> number = cellNumber(value);
    return number && *number == n;
}

bool isAsciiBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype afterDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isAsciiDigit(text[at]))
        ++at;
    return at;
}

// A decimal number as a cell reads one: ASCII blanks around it, a sign,
// digits with a point (or a point and digits), an exponent.
bool isDecimalText(QStringView text)
{
    while (!text.isEmpty() && isAsciiBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isAsciiBlank(text.back()))
        text.chop(1);
    qsizetype at = !text.isEmpty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    const qsizetype wholeEnd = afterDigits(text, at);
    bool digits = wholeEnd > at;
    at = wholeEnd;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype fractionEnd = afterDigits(text, at + 1);
        digits = digits || fractionEnd > at + 1;
        at = fractionEnd;
    }
    if (!digits)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        at = afterDigits(text, exponent);
        if (at == exponent)
            return false;
    }
    return at == text.size();
}

QString doubleText(double d)
{
    if (d == 0)
        return QStringLiteral("0");  // no "-0"
    QString text = QString::number(d, 'g', 15);
    return text.replace(u'e', u'E');  // 1E+20, as the exponent reads on a segment display
}

// At least `digits` digits, leading zeros after the sign, the whole number
// kept when it is longer. A fraction is rounded half away from zero: the
// fill pattern has no decimal places.
QString zeroFilled(double number, int digits)
{
    const double whole = std::round(number);
    if (!std::isfinite(whole) || std::fabs(whole) >= 1e15)
        return doubleText(number);  // beyond exact whole numbers: kept as written
    const qint64 n = static_cast<qint64>(whole);
    const QString magnitude = QString::number(n < 0 ? -n : n).rightJustified(digits, u'0');
    return n < 0 ? u'-' + magnitude : magnitude;
}

}  // namespace

std::optional<double> cellNumber(const QVariant& value)
{
    if (isNumberType(value))
        return value.toDouble();
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    if (!isDecimalText(text))
        return std::nullopt;
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QString cellValueText(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (isIntegerType(value))
        return QString::number(value.toLongLong());
    if (isNumberType(value))
        return doubleText(value.toDouble());
    return value.toString();
}

namespace {

// The zero display rules; the first rule that holds applies.
QVariant applyZeroMode(const QVariant& value, CellFormat::ZeroMode zeroMode)
{
    using enum CellFormat::ZeroMode;
    const QVariant emptyText = QString();
    const QVariant zero = QVariant::fromValue<short>(0);
    switch (zeroMode) {
    case HideZero:
        return equals(value, 0) || isEmptyText(value) ? emptyText : value;
    case ShowZero:
        return equals(value, 0) || isEmptyText(value) ? zero : value;
    case HideZeroShowMinusOneAsZero:
        if (equals(value, -1))
            return zero;
        return equals(value, 0) ? emptyText : value;
    case ShowZeroAndMinusOneAsZero:
        return equals(value, -1) || equals(value, 0) || isEmptyText(value) ? zero : value;
    }
    return value;
}

}  // namespace

QString cellDisplayText(const QVariant& value, const CellFormat& format)
{
    const int keta = std::max<int>(format.digitCount, 0);
    const QVariant shown = applyZeroMode(value, format.zeroMode);

    QString text = cellValueText(shown);
    if (format.fillZero > 0) {
        if (const std::optional<double> number = cellNumber(shown))
            // More digits than positions would only be cut off again.
            text = zeroFilled(*number, std::min<int>(format.fillZero, keta));
    }
    if (format.shift >= 1)
        text += QString(std::min<int>(format.shift, keta), u' ');
    return text.right(keta);
}
