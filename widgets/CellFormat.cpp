#include "widgets/CellFormat.h"

#include <QRegularExpression>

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
    static const QRegularExpression decimal(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    const QString text = value.toString();
    if (!decimal.match(text).hasMatch())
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
