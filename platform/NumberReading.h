#pragma once
// How numbers written in digits are read aloud in Japanese, in katakana:
// integers with the units of ten thousand (123 ヒャクニジュウサン, 10000
// イチマン, 3000 サンゼン, 1兆 イッチョウ), decimals digit by digit after テン, a
// time of day h:mm as ジ and フン or プン (10:30 ジュウジサンジュップン).
#include <QString>
#include <QStringView>

namespace speech {

// The reading of a run of ASCII digits. A run with a leading zero or of
// more than 16 digits (beyond the units we name) is read digit by digit.
QString integerReading(QStringView digits);

// The reading of a time of day; hour 0..24, minute 0..59.
QString timeReading(int hour, int minute);

struct NumberAt {
    qsizetype length = 0;  // characters of text that the number takes, 0 when none starts there
    QString reading;
};

// The number that starts text, if any: a time h:mm, an integer with
// thousands separators (1,000), a decimal (1.5) or a plain run of digits,
// tried in that order; a separator that is not followed by digits is not
// part of the number.
NumberAt numberAt(QStringView text);

}  // namespace speech
