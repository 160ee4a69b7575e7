// Reading a route's timetable (12tt.csv): what is taken, what is refused
// with the file and the line, and files that are no timetable.
#include "remote/Timetable.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Folds both outcomes of a parse into one string, so the refusal rows can compare plain text.
// "taken" cannot be mistaken for a refusal there, since the expected texts start with "12tt.csv:".
// An exception of another type is not caught and fails the test that called this.
std::string refusalOf(const QByteArray& text)
{
    try {
        parseTimetable(text, QStringLiteral("12tt.csv"));
    } catch (const TimetableError& error) {
        return error.message().toStdString();
    }
    return "taken";
}

}  // namespace

TEST(Timetable, TakesGtfsTimesQuotedNamesAByteOrderMarkAndCrLf)
{
    // The escape \xBF ends before "stop" because s is no hex digit; a header starting with a
    // letter from a to f would be swallowed into the escape.
    const Timetable t = parseTimetable("\xEF\xBB\xBFstop,arrival,departure\r\n"
                                       "車庫前,6:00:00,06:00:30\r\n"
                                       "\"寿町, 北口\",23:59:00,24:01:00\r\n"
                                       "\"\"\"港\"\"\",25:10:05,25:10:05\r\n",
                                       QStringLiteral("12tt.csv"));
    // Stops the test on a wrong count, because the lines below index into stops. The header is not
    // counted as a stop.
    ASSERT_EQ(t.stops.size(), 3u);
    EXPECT_EQ(t.stops[0].name, QStringLiteral("車庫前"));
    EXPECT_EQ(t.stops[0].arrivalSeconds, 6 * 3600);
    EXPECT_EQ(t.stops[0].departureSeconds, 6 * 3600 + 30);
    EXPECT_EQ(t.stops[1].name, QStringLiteral("寿町, 北口"));
    // Hours run on past midnight: 24:01:00 is 86460 s, which still follows the arrival 23:59:00 at
    // 86340 s.
    EXPECT_EQ(t.stops[1].departureSeconds, 24 * 3600 + 60);
    // Inside a quoted field a doubled quote stands for one, so the three quotes on either side
    // leave one in the name.
    EXPECT_EQ(t.stops[2].name, QStringLiteral("\"港\""));
    EXPECT_EQ(t.stops[2].arrivalSeconds, 25 * 3600 + 10 * 60 + 5);
}

TEST(Timetable, RefusalsNameTheFileAndTheLine)
{
    const std::string header = "stop,arrival,departure\n";
    const struct {
        QByteArray text;
        std::string refusal;
    } cases[] = {
        {"", "12tt.csv:1: 1 行目は見出し \"stop,arrival,departure\" でなければなりません"},
        {"stop,departure,arrival\na,1:00:00,1:00:00\n", "12tt.csv:1: 1 行目は見出し"},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:00:00\n", "12tt.csv:2: 停留所が 2 つ以上必要です"},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:01:00\nb,,6:05:00\n", "12tt.csv:3: 到着 の時刻がありません"},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:01:00\nb,6:05:00\n",
         "12tt.csv:3: 停留所名・到着・発車の 3 項目が必要です（2 項目あります）"},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:01\nb,6:05:00,6:05:00\n",
         "12tt.csv:2: 発車 の時刻 \"6:01\" は H:MM:SS の形ではありません"},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:61:00\nb,7:05:00,7:05:00\n",
         "12tt.csv:2: 発車 の時刻 \"6:61:00\""},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:0a:00\nb,7:05:00,7:05:00\n", "12tt.csv:2: 発車 の時刻"},
        {QByteArray::fromStdString(header) + "a,6:10:00,6:00:00\nb,7:05:00,7:05:00\n",
         "12tt.csv:2: 発車 6:00:00 が到着 6:10:00 より前です"},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:10:00\nb,6:05:00,6:15:00\n",
         "12tt.csv:3: 到着 6:05:00 が前の停留所の発車 6:10:00 より前です"},
        {QByteArray::fromStdString(header) + "a,6:00:00,6:10:00\n\nb,6:15:00,6:15:00\n",
         "12tt.csv:3: 空の行があります"},
        {QByteArray::fromStdString(header) + "\"a,6:00:00,6:10:00\nb,6:15:00,6:15:00\n",
         "12tt.csv:2: 引用符が閉じていません"},
        {QByteArray::fromStdString(header) + "a\xff,6:00:00,6:10:00\nb,6:15:00,6:15:00\n",
         "12tt.csv:2: UTF-8 の文字でない部分があります"},
    };
    // The second stop is chosen so that only the intended fault can refuse a row. If 6:61:00 were
    // carried over to 7:01:00, it would still come before the 7:05:00 that follows, and the row
    // would be taken.
    for (const auto& c : cases) {
        const std::string refusal = refusalOf(c.text);
        // rfind from position 0 can match nowhere but at the start, so 0 means that the message
        // begins with the expected text. A row may therefore give just the beginning of a long
        // message.
        EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << c.text.toStdString() << "\n gave: " << refusal;
    }
}

TEST(Timetable, TimesReadAndWrittenAsGtfsDoes)
{
    EXPECT_EQ(parseGtfsTime(QStringLiteral("0:00:00")), 0);
    // The largest time with two hour digits, 359999 s.
    EXPECT_EQ(parseGtfsTime(QStringLiteral("99:59:59")), 99 * 3600 + 59 * 60 + 59);
    // Hours take one or two digits, minutes and seconds exactly two and below 60, and a full-width
    // digit does not count as one. The answer is -1 because 0 is a valid time, midnight.
    for (const char* bad : {"", "1:00", "100:00:00", "1:0:00", "1:00:60", "-1:00:00", "1:00:00:00", "１:00:00"})
        EXPECT_EQ(parseGtfsTime(QString::fromUtf8(bad)), -1) << bad;
    // 90309 s: the hours are not wrapped at 24, and minutes and seconds are padded to two digits.
    EXPECT_EQ(gtfsTimeText(25 * 3600 + 5 * 60 + 9), QStringLiteral("25:05:09"));
}

TEST(Timetable, FilesThatAreNoTimetableAreRefusedWithoutBlocking)
{
    TempFolder dir;
    const auto refusal = [](const QString& path) {
        try {
            readTimetable(path);
        } catch (const TimetableError& error) {
            return error.message();
        }
        return QStringLiteral("taken");
    };
    const QString missing = dir.path(QStringLiteral("12tt.csv"));
    EXPECT_EQ(refusal(missing), missing + QStringLiteral(": 時刻表がありません"));

    const QString fifo = dir.path(QStringLiteral("fifo.csv"));
    // Opening a FIFO to read waits for a writer, and none comes here. The kind of file has to be
    // checked before such an open, or the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(refusal(fifo), fifo + QStringLiteral(": ファイルではありません"));
    EXPECT_EQ(refusal(dir.path()), dir.path() + QStringLiteral(": ファイルではありません"));

    // One byte over the limit. The content has no valid header either, so getting the size message
    // shows that the size is judged first.
    const QString huge = dir.write(QStringLiteral("huge.csv"), QByteArray(kMaxTimetableBytes + 1, 'a'));
    EXPECT_TRUE(refusal(huge).startsWith(huge + QStringLiteral(": 時刻表として大きすぎます")));

    const QString good =
        dir.write(QStringLiteral("good.csv"), "stop,arrival,departure\na,1:00:00,1:00:00\nb,1:05:00,1:05:00\n");
    // The smallest good file, two stops, is read from the same folder, so the refusals above come
    // from the files themselves.
    EXPECT_EQ(readTimetable(good).stops.size(), 2u);
}

TEST(Timetable, FoundBesideTheFareTableIgnoringLetterCase)
{
    TempFolder dir;
    EXPECT_EQ(timetablePath(dir.path(), QStringLiteral("12")), dir.path() + QStringLiteral("/12tt.csv"));
    // The content is no timetable; the search goes by the name and returns it in the spelling
    // found on disk.
    dir.write(QStringLiteral("12TT.CSV"), "x");
    EXPECT_EQ(timetablePath(dir.path(), QStringLiteral("12")), dir.path() + QStringLiteral("/12TT.CSV"));
}
