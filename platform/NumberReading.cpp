#include "platform/NumberReading.h"

#include <array>

namespace speech {
namespace {

using Forms = std::array<QStringView, 10>;

constexpr Forms kDigitNames{u"ゼロ", u"イチ", u"ニ", u"サン", u"ヨン", u"ゴ", u"ロク", u"ナナ", u"ハチ", u"キュウ"};

// The forms of each digit at each place of a group of four, with the sound
// changes of 300, 600, 800, 3000 and 8000; index 0 is the empty digit.
constexpr std::array<Forms, 4> kPlaceForms{{
    {u"", u"セン", u"ニセン", u"サンゼン", u"ヨンセン", u"ゴセン", u"ロクセン", u"ナナセン", u"ハッセン",
     u"キュウセン"},
    {u"", u"ヒャク", u"ニヒャク", u"サンビャク", u"ヨンヒャク", u"ゴヒャク", u"ロッピャク", u"ナナヒャク",
     u"ハッピャク", u"キュウヒャク"},
    {u"", u"ジュウ", u"ニジュウ", u"サンジュウ", u"ヨンジュウ", u"ゴジュウ", u"ロクジュウ", u"ナナジュウ",
     u"ハチジュウ", u"キュウジュウ"},
    {u"", u"イチ", u"ニ", u"サン", u"ヨン", u"ゴ", u"ロク", u"ナナ", u"ハチ", u"キュウ"},
}};

// The units of the groups of four digits, from the lowest.
constexpr std::array<QStringView, 4> kGroupUnits{u"", u"マン", u"オク", u"チョウ"};
constexpr qsizetype kLongestNamedNumber = 4 * qsizetype(kGroupUnits.size());

// Hours and minutes have forms of their own for some digits.
constexpr Forms kHourOnes{u"", u"イチ", u"ニ", u"サン", u"ヨ", u"ゴ", u"ロク", u"シチ", u"ハチ", u"ク"};
constexpr Forms kMinuteOnes{u"",       u"イップン", u"ニフン",   u"サンプン", u"ヨンプン",
                            u"ゴフン", u"ロップン", u"ナナフン", u"ハップン", u"キュウフン"};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
int digitAt(QStringView text, qsizetype i) { return text[i].unicode() - u'0'; }

qsizetype digitRun(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

QString digitByDigit(QStringView digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i)
        out += kDigitNames[size_t(digitAt(digits, i))];
    return out;
}

// A group of up to four digits; exactly 1000 before a unit is イッセン (イッセンマン).
QString groupReading(QStringView group, bool beforeUnit)
{
    if (beforeUnit && group == u"1000")
        return QStringLiteral("イッセン");
    QString out;
    const qsizetype firstPlace = 4 - group.size();
    for (qsizetype i = 0; i < group.size(); ++i)
        out += kPlaceForms[size_t(firstPlace + i)][size_t(digitAt(group, i))];
    return out;
}

// 1兆, 8兆 and 10兆 are イッチョウ, ハッチョウ and ジュッチョウ.
void joinBeforeChou(QString& reading)
{
    for (QStringView tail : {QStringView(u"イチ"), QStringView(u"ハチ"), QStringView(u"ジュウ")}) {
        if (reading.endsWith(tail)) {
            reading.chop(1);
            reading += u'ッ';
            return;
        }
    }
}

// "1,234,567": groups of exactly three digits after the first group of
// one to three; the length it takes, 0 when the text is no such number.
qsizetype groupedLength(QStringView text)
{
    const qsizetype head = digitRun(text, 0);
    if (head == 0 || head > 3)
        return 0;
    qsizetype end = head;
    while (end + 4 <= text.size() && text[end] == u',' && digitRun(text, end + 1) == 3)
        end += 4;
    return end > head && digitRun(text, end) == 0 ? end : 0;
}

}  // namespace

QString integerReading(QStringView digits)
{
    if (digits.isEmpty())
        return {};
    if (digits.size() > kLongestNamedNumber || (digits.size() > 1 && digits[0] == u'0'))
        return digitByDigit(digits);
    if (digits.size() == 1 && digits[0] == u'0')
        return kDigitNames[0].toString();
    QString out;
    const qsizetype groups = (digits.size() + 3) / 4;
    qsizetype start = 0;
    for (qsizetype g = groups - 1; g >= 0; --g) {
        const qsizetype length = digits.size() - start - 4 * g;
        QString group = groupReading(digits.sliced(start, length), g > 0);
        start += length;
        if (group.isEmpty())
            continue;
        if (g == 3)
            joinBeforeChou(group);
        out += group;
        out += kGroupUnits[size_t(g)];
    }
    return out;
}

QString timeReading(int hour, int minute)
{
    QString out = hour == 0    ? QStringLiteral("レイ")
                  : hour >= 10 ? integerReading(QString::number(hour - hour % 10))
                               : QString();
    if (hour != 0)
        out += kHourOnes[size_t(hour % 10)];
    out += QStringLiteral("ジ");
    if (minute == 0)
        return out;
    if (minute % 10 == 0) {  // 10, 20, ...: ジュッ before プン
        QString tens = integerReading(QString::number(minute));
        tens.chop(1);
        return out + tens + QStringLiteral("ップン");
    }
    if (minute >= 10)
        out += integerReading(QString::number(minute - minute % 10));
    out += kMinuteOnes[size_t(minute % 10)];
    return out;
}

NumberAt numberAt(QStringView text)
{
    const qsizetype whole = digitRun(text, 0);
    if (whole == 0)
        return {};
    // h:mm
    if (whole <= 2 && whole < text.size() && text[whole] == u':' && digitRun(text, whole + 1) == 2) {
        const int hour = text.first(whole).toInt();
        const int minute = text.sliced(whole + 1, 2).toInt();
        if (hour <= 24 && minute <= 59)
            return {whole + 3, timeReading(hour, minute)};
    }
    if (const qsizetype grouped = groupedLength(text)) {
        QString digits = text.first(grouped).toString();
        digits.remove(u',');
        return {grouped, integerReading(digits)};
    }
    QString reading = integerReading(text.first(whole));
    if (whole < text.size() && text[whole] == u'.') {
        const qsizetype fraction = digitRun(text, whole + 1);
        if (fraction > 0)
            return {whole + 1 + fraction,
                    reading + QStringLiteral("テン") + digitByDigit(text.sliced(whole + 1, fraction))};
    }
    return {whole, reading};
}

}  // namespace speech
