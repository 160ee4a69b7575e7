/*
 * Feeds CSV text to readRouteCsv and checks the stops and diagnostics it returns, then sends stops
 * through writeRouteCsv and back. The local read helper encodes a QString as UTF-8; tests about
 * other encodings or broken bytes hand their bytes to readRouteCsv directly. Errors make
 * diagnostics.ok() false, while warnings leave it true and the stops usable. Line numbers in
 * messages start at 1 and count comment lines too.
 */
#include "tools/hy3/RouteCsv.h"
#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace {

RouteCsv read(const QString& text) { return readRouteCsv(text.toUtf8()); }

TEST(RouteCsv, ReadsStopsWithQuotesCommentsAndMissingColumns)
{
    // Columns follow the name and ticket number: in 2,170,,-1 the ticket is 2 and columns[0] to
    // columns[2] are 170, 0 and -1. Unquoted fields lose the blanks around them, and the carriage
    // return before a line break is dropped.
    const RouteCsv route = read(QStringLiteral("# comment, with a comma\n"
                                               "\n"
                                               "  中央車庫 ,1\r\n"
                                               "\"市役所前, 北口\",2,170,,-1\n"
                                               "   \n"
                                               "\"\"\"寿\"\"（　）\",-3,  -32768 ,32767\n"
                                               "\"#1\",4\n"));
    ASSERT_TRUE(route.diagnostics.ok()) << route.diagnostics.errors.join(u'\n').toStdString();
    ASSERT_EQ(route.stops.size(), 4u);
    EXPECT_EQ(route.stops[0].name, QStringLiteral("中央車庫"));
    EXPECT_EQ(route.stops[0].columns, (StopRecord{}.columns));
    EXPECT_EQ(route.stops[1].name, QStringLiteral("市役所前, 北口"));
    EXPECT_EQ(route.stops[1].ticketNo, 2);
    EXPECT_EQ(route.stops[1].columns[0], 170);
    EXPECT_EQ(route.stops[1].columns[1], 0);
    EXPECT_EQ(route.stops[1].columns[2], -1);
    EXPECT_EQ(route.stops[2].name, QStringLiteral("\"寿\"（　）"));
    EXPECT_EQ(route.stops[2].ticketNo, -3);
    EXPECT_EQ(route.stops[2].columns[0], -32768);
    EXPECT_EQ(route.stops[2].columns[1], 32767);
    EXPECT_EQ(route.stops[3].name, QStringLiteral("#1"));
}

TEST(RouteCsv, ShiftJisAndByteOrderMarkReadLikeUtf8)
{
    const QString text = QStringLiteral("駅前（終点）,1,170\n①番のりば,2\n");
    const RouteCsv utf8 = read(text);
    const RouteCsv withBom = readRouteCsv(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    const RouteCsv sjis = readRouteCsv(cp932::encode(text));
    ASSERT_TRUE(utf8.diagnostics.ok());
    ASSERT_EQ(utf8.stops.size(), 2u);
    EXPECT_EQ(utf8.stops[0].name, QStringLiteral("駅前（終点）"));
    EXPECT_EQ(withBom.stops, utf8.stops);
    EXPECT_EQ(sjis.stops, utf8.stops);
    EXPECT_TRUE(utf8.diagnostics.warnings.isEmpty());
    EXPECT_EQ(sjis.diagnostics.warnings,
              QStringList{QStringLiteral("line 1: not UTF-8, so the whole text is read as Shift-JIS (CP932)")});
}

TEST(RouteCsv, CharactersWrittenAsAnotherAreNamedInAWarning)
{
    // Code page 932 writes these with the bytes of another character, which
    // is what the board reads back: the name changes, and says so.
    const RouteCsv route = read(QStringLiteral("波〜浜,1\n¥100,2\n¢£¬—‖‾−〜〜,3\n駅前,4\n"));
    ASSERT_TRUE(route.diagnostics.ok()) << route.diagnostics.errors.join(u'\n').toStdString();
    // The third name has nine characters but eight replacements, since 〜 is named once though it
    // occurs twice. 駅前 changes nothing and so gets no warning.
    const QStringList expected{
        QStringLiteral(
            "line 1, field 1 (stop name): \"〜\" becomes \"～\" in Shift-JIS (CP932): the board shows \"波～浜\""),
        QStringLiteral(
            "line 2, field 1 (stop name): \"¥\" becomes \"\\\" in Shift-JIS (CP932): the board shows \"\\100\""),
        QStringLiteral("line 3, field 1 (stop name): \"¢\" becomes \"￠\", \"£\" becomes \"￡\", \"¬\" becomes \"￢\", "
                       "\"—\" becomes \"―\", \"‖\" becomes \"∥\", \"‾\" becomes \"~\", \"−\" becomes \"－\", "
                       "\"〜\" becomes \"～\" in Shift-JIS (CP932): the board shows \"￠￡￢―∥~－～～\""),
    };
    EXPECT_EQ(route.diagnostics.warnings.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    ASSERT_EQ(route.stops.size(), 4u);
    // The stop holds the name as the board will show it, not as the CSV spelled it.
    EXPECT_EQ(route.stops[0].name, QStringLiteral("波～浜"));
    EXPECT_EQ(route.stops[3].name, QStringLiteral("駅前"));
}

TEST(RouteCsv, ErrorsNameTheLineAndField)
{
    struct Case {
        QByteArray text;
        const char* error;
    };
    // 2 fields and 151 more make 153, one over the 152 that name, ticket number and 150 columns
    // take.
    QByteArray fields153 = "a,1";
    for (int k = 1; k <= 151; ++k)
        fields153 += ",0";
    const Case cases[] = {
        {"a,1\nb,2,abc\n", "line 2, field 3 (column 1): \"abc\" is not a whole number"},
        {"a,1,40000\n", "line 1, field 3 (column 1): 40000 is outside the 16-bit range"},
        {"a,-32769\n", "line 1, field 2 (ticket number): -32769 is outside"},
        {"a,1,99999999999999999999999\n", "line 1, field 3 (column 1): 99999999999999999999999 is outside"},
        {"a,1,1.5\n", "\"1.5\" is not a whole number"},
        {"a,\n", "line 1, field 2 (ticket number): empty"},
        {"# x\nonly a name\n", "line 2: a stop needs at least a name and a ticket number"},
        {"\"open,1\n", "line 1, field 1 (stop name): the quoted field is not closed"},
        {"a,\"1\"x\n", "line 1, field 2 (ticket number): text after the closing quote"},
        {fields153 + "\n", "line 1: 153 fields; at most 152"},
        {"한국,1\n", "line 1, field 1 (stop name): \"한\" cannot be written in Shift-JIS"},
        {"ok,1\n\x89\x77\xFF,2\n", "line 2: neither UTF-8 nor Shift-JIS"},
        {"# nothing\n\n", "no stops"},
    };
    for (const Case& c : cases) {
        const RouteCsv route = readRouteCsv(c.text);
        ASSERT_FALSE(route.diagnostics.ok()) << c.text.toStdString();
        EXPECT_TRUE(route.diagnostics.errors.join(u'\n').contains(QString::fromUtf8(c.error)))
            << "expected: " << c.error << "\ngot: " << route.diagnostics.errors.join(u'\n').toStdString();
    }
}

TEST(RouteCsv, MillionsOfTinyLinesOrFieldsAreRefused)
{
    // Every line and every field used to get a buffer of its own before the
    // field count was checked: 1.6 to 2.1 GB for a text just under 64 MiB.
    constexpr qsizetype kSize = 2 * 1024 * 1024;
    struct Case {
        QByteArray text;
        const char* error;
    };
    // kSize is 2097152. The pair ,0 repeated 1048576 times has that many commas and so 1048577
    // fields; 2097152 bare commas make 2097153. Blank lines alone give no stop. 65535 is the most
    // a 2-byte name length can state.
    const Case cases[] = {
        {QByteArray(",0").repeated(kSize / 2), "line 1: 1048577 fields; at most 152"},
        {QByteArray(kSize, ','), "line 1: 2097153 fields; at most 152"},
        {QByteArray(kSize, '\n'), "no stops"},
        {'"' + QByteArray(kSize, 'a') + "\",1\n", "line 1, field 1 (stop name): the name is longer than 65535 bytes"},
    };
    for (const Case& c : cases) {
        const RouteCsv route = readRouteCsv(c.text);
        ASSERT_EQ(route.diagnostics.errors.size(), 1) << c.error;
        EXPECT_TRUE(route.diagnostics.errors[0].startsWith(QString::fromUtf8(c.error)))
            << route.diagnostics.errors[0].toStdString();
    }
}

TEST(RouteCsv, AtMost301Stops)
{
    QByteArray text = "# header\n";
    for (int r = 1; r <= 301; ++r)
        text += "s," + QByteArray::number(r) + "\n";
    EXPECT_TRUE(readRouteCsv(text).diagnostics.ok());
    const RouteCsv tooMany = readRouteCsv(text + "extra,302\n");
    ASSERT_EQ(tooMany.diagnostics.errors.size(), 1);
    EXPECT_EQ(tooMany.diagnostics.errors[0], QStringLiteral("line 303: stop 302: a route holds at most 301 stops"));
}

TEST(RouteCsv, WrittenCsvReadsBackToTheSameStops)
{
    // The names need care in CSV: a comma with quotes, a leading blank that would be trimmed, a #
    // that would start a comment, and an empty one. columns[149] is the last of the 150, so the
    // zeros before it must keep their places for -2 to land there again.
    std::vector<StopRecord> stops(4);
    stops[0].name = QStringLiteral("a, \"b\"");
    stops[1].name = QStringLiteral(" 先頭に空白");
    stops[2].name = QStringLiteral("#札");
    stops[3].name = QString();
    stops[0].columns[149] = -2;
    stops[1].columns[0] = 5;
    stops[2].ticketNo = -32768;
    const QString text = writeRouteCsv(stops, {QStringLiteral("comment")});
    EXPECT_TRUE(text.startsWith(QStringLiteral("# comment\n")));
    const RouteCsv back = read(text);
    ASSERT_TRUE(back.diagnostics.ok());
    EXPECT_EQ(back.stops, stops);
}

}  // namespace
