// Numbers read aloud: the units of ten thousand, the sound changes, decimals
// and times of day, and where a number ends in the text.
#include "platform/NumberReading.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using speech::integerReading;
using speech::numberAt;

TEST(NumberReading, Integers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "ゼロ"},
        {"7", "ナナ"},
        {"10", "ジュウ"},
        {"11", "ジュウイチ"},
        {"20", "ニジュウ"},
        {"100", "ヒャク"},
        {"123", "ヒャクニジュウサン"},
        {"300", "サンビャク"},
        {"600", "ロッピャク"},
        {"800", "ハッピャク"},
        {"1000", "セン"},
        {"3000", "サンゼン"},
        {"8000", "ハッセン"},
        {"10000", "イチマン"},
        {"12345", "イチマンニセンサンビャクヨンジュウゴ"},
        {"10000000", "イッセンマン"},
        {"20001000", "ニセンマンセン"},
        {"100000000", "イチオク"},
        {"100000001", "イチオクイチ"},
        {"1000000000000", "イッチョウ"},
        {"8000000000000", "ハッチョウ"},
        {"10000000000000", "ジュッチョウ"},
        {"9999999999999999",
         "キュウセンキュウヒャクキュウジュウキュウチョウキュウセンキュウヒャクキュウジュウキュウオク"
         "キュウセンキュウヒャクキュウジュウキュウマンキュウセンキュウヒャクキュウジュウキュウ"},
        // Digit by digit: a leading zero, or beyond the units we name.
        {"012", "ゼロイチニ"},
        {"10000000000000000", "イチゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロゼロ"},
    };
    for (const auto& [digits, reading] : cases)
        EXPECT_EQ(integerReading(QString::fromUtf8(digits)), QString::fromUtf8(reading)) << digits;
}

TEST(NumberReading, TimesOfDay)
{
    struct Case {
        int hour, minute;
        const char* reading;
    };
    const Case cases[] = {
        {10, 30, "ジュウジサンジュップン"},
        {4, 0, "ヨジ"},
        {7, 7, "シチジナナフン"},
        {9, 1, "クジイップン"},
        {0, 5, "レイジゴフン"},
        {14, 20, "ジュウヨジニジュップン"},
        {18, 8, "ジュウハチジハップン"},
        {19, 46, "ジュウクジヨンジュウロップン"},
        {24, 0, "ニジュウヨジ"},
        {12, 3, "ジュウニジサンプン"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech::timeReading(c.hour, c.minute), QString::fromUtf8(c.reading)) << c.hour << ":" << c.minute;
}

TEST(NumberReading, WhereANumberEnds)
{
    struct Case {
        const char* text;
        qsizetype length;
        const char* reading;
    };
    const Case cases[] = {
        {"123番", 3, "ヒャクニジュウサン"},
        {"1,000円", 5, "セン"},
        {"12,345,678", 10, "センニヒャクサンジュウヨンマンゴセンロッピャクナナジュウハチ"},
        {"1,00", 1, "イチ"},  // not groups of three: the comma is no part of it
        {"1,0000", 1, "イチ"},
        {"1.5km", 3, "イチテンゴ"},
        {"3.", 1, "サン"},
        {"10:30発", 5, "ジュウジサンジュップン"},
        {"25:00", 2, "ニジュウゴ"},  // no time of day
        {"10:3", 2, "ジュウ"},
        {"駅", 0, ""},
    };
    for (const Case& c : cases) {
        const speech::NumberAt number = numberAt(QString::fromUtf8(c.text));
        EXPECT_EQ(number.length, c.length) << c.text;
        EXPECT_EQ(number.reading, QString::fromUtf8(c.reading)) << c.text;
    }
}

}  // namespace
