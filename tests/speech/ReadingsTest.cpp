// The readings file: its lines, bad lines and bad files, longest match
// first, the route's file winning, and saving it whole.
#include "platform/Readings.h"
#include "platform/JapaneseReading.h"
#include "tests/support/FullDisk.h"
#include "tests/support/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using speech::ReadingEntry;
using speech::SpokenPiece;

QString utf8(const char* text) { return QString::fromUtf8(text); }

TEST(Readings, LinesOfTheFile)
{
    struct Case {
        const char* line;
        QList<ReadingEntry> entries;
        const char* problem;  // the reason given for the line, "" when none
    };
    // Blanks around a field, a trailing carriage return and enclosing quotes are dropped, while
    // comments and blank lines pass without a problem. A reading may be hiragana or katakana and
    // is kept as written, but kanji in it are refused.
    const Case cases[] = {
        {"七戸十和田駅,しちのへとわだえき", {{utf8("七戸十和田駅"), utf8("しちのへとわだえき")}}, ""},
        {" 三沢 , ミサワ \r", {{utf8("三沢"), utf8("ミサワ")}}, ""},
        {"\"七高前\",\"しちこうまえ\"", {{utf8("七高前"), utf8("しちこうまえ")}}, ""},
        {"# 表記,読み", {}, ""},
        {"   ", {}, ""},
        {"三沢", {}, "カンマがありません"},
        {"三沢,", {}, "読みが空です"},
        {",みさわ", {}, "表記が空です"},
        {"三沢,みさわ,みざわ", {}, "カンマが多すぎます"},
        {"三沢,三沢", {}, "読みはかなで書きます"},
    };
    for (const Case& c : cases) {
        const speech::ReadingsLoad load = speech::parseReadings(QByteArray(c.line), QStringLiteral("r.csv"));
        EXPECT_EQ(load.entries, c.entries) << c.line;
        // A bad line costs that line alone; refused is for the file as a whole.
        EXPECT_FALSE(load.refused);
        // Tests the first character, so "" means that no problem is expected and the checks below
        // are skipped.
        if (*c.problem == 0) {
            EXPECT_TRUE(load.problems.isEmpty()) << c.line;
            continue;
        }
        ASSERT_EQ(load.problems.size(), 1) << c.line;
        EXPECT_TRUE(load.problems[0].message().startsWith(QStringLiteral("r.csv:1: ") + utf8(c.problem)))
            << load.problems[0].message().toStdString();
    }
}

TEST(Readings, BadLinesAreSkippedAndNamed)
{
    // The byte order mark must be taken off before the first line is judged. Left on, the line
    // would not start with # and would count as a second problem, having no comma.
    const speech::ReadingsLoad load =
        speech::parseReadings("\xEF\xBB\xBF# comment\n三沢,みさわ\nbad line\n七戸,しちのへ\n", QStringLiteral("r.csv"));
    EXPECT_EQ(load.entries.size(), 2);
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_EQ(load.problems[0].line, 3);
    EXPECT_EQ(load.readings.size(), 2);
}

TEST(Readings, TextNotInUtf8IsRefusedWhole)
{
    // 三沢,みさわ in Shift-JIS after a good first line.
    const speech::ReadingsLoad load =
        speech::parseReadings("駅,えき\n\x8e\x4f\x91\xf2,\x82\xdd\x82\xb3\x82\xed\n", QStringLiteral("r.csv"));
    // Bytes that are not UTF-8 mean the encoding of the file is wrong, so the good 駅 line before
    // them is given up as well. The problem still names the line where the bad bytes are.
    EXPECT_TRUE(load.refused);
    EXPECT_TRUE(load.entries.isEmpty());
    EXPECT_TRUE(load.readings.isEmpty());
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_EQ(load.problems[0].line, 2);
    EXPECT_TRUE(load.problems[0].message().contains(QStringLiteral("UTF-8")));

    // A character cut off at the end of a line.
    const speech::ReadingsLoad cut = speech::parseReadings("駅,えき\xe3\x81\n", QStringLiteral("r.csv"));
    // The bytes e3 81 begin a three-byte character, and the line break comes where its third byte
    // should be.
    EXPECT_TRUE(cut.refused);
    ASSERT_EQ(cut.problems.size(), 1);
    EXPECT_EQ(cut.problems[0].line, 1);
}

TEST(Readings, LongestFormFirst)
{
    // The short 七戸 is added first on purpose: order of adding must not let it match inside 七戸十和田駅.
    // The entry ＪＲ is full-width while the text has plain JR, so the two widths have to match each
    // other.
    speech::Readings readings;
    readings.add(utf8("七戸"), utf8("しちのへ"));
    readings.add(utf8("七戸十和田駅"), utf8("しちのへとわだえき"));
    readings.add(utf8("ＪＲ"), utf8("じぇいあーる"));
    // The flag is true for a piece that is already a reading. Such a piece is passed on untouched,
    // which is why the last 七戸 is still kanji in the result; the と between two matches stays false
    // for the later steps.
    const QList<SpokenPiece> pieces = readings.applied({{utf8("七戸十和田駅とJR七戸"), false}, {utf8("七戸"), true}});
    const QList<SpokenPiece> expected{{utf8("しちのへとわだえき"), true},
                                      {utf8("と"), false},
                                      {utf8("じぇいあーる"), true},
                                      {utf8("しちのへ"), true},
                                      {utf8("七戸"), true}};
    EXPECT_EQ(pieces, expected);
}

TEST(Readings, LaterEntriesWin)
{
    speech::Readings user;
    user.add(utf8("三沢"), utf8("みざわ"));
    user.add(utf8("七戸"), utf8("しちのへ"));
    speech::Readings route;
    route.add(utf8("三沢"), utf8("みさわ"));
    // The route is added on top of the user's entries: 三沢 changes from みざわ to みさわ, and 七戸, which
    // the route does not have, keeps the user's reading.
    user.addAll(route);
    EXPECT_EQ(user.applied({{utf8("三沢七戸"), false}}),
              (QList<SpokenPiece>{{utf8("みさわ"), true}, {utf8("しちのへ"), true}}));
}

TEST(ReadingsFile, MissingFileGivesNothing)
{
    // Having no readings file is a normal state, so it is neither a problem nor a refusal.
    const speech::ReadingsLoad load = speech::loadReadingsFile(QStringLiteral("/nonexistent/readings.csv"));
    EXPECT_TRUE(load.entries.isEmpty());
    EXPECT_TRUE(load.problems.isEmpty());
    EXPECT_FALSE(load.refused);
}

TEST(ReadingsFile, WhatIsNoRegularFileIsRefusedWithoutBlocking)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("readings.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening the pipe for reading would wait for a writer, and /dev/zero never comes to an end,
    // so the kind of file must be known before reading starts. A reader that missed this would
    // hang the test instead of failing it.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        const speech::ReadingsLoad load = speech::loadReadingsFile(path);
        EXPECT_TRUE(load.refused) << path.toStdString();
        ASSERT_EQ(load.problems.size(), 1);
        EXPECT_TRUE(load.problems[0].message().startsWith(path + u':'));
    }
}

TEST(ReadingsFile, HugeFileIsRefused)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("readings.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the limit. Growing the file by resize spares writing the content, and the
    // message must give the size as the reason.
    ASSERT_TRUE(file.resize(speech::kMaxReadingsBytes + 1));
    file.close();
    const speech::ReadingsLoad load = speech::loadReadingsFile(file.fileName());
    EXPECT_TRUE(load.refused);
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_TRUE(load.problems[0].message().contains(QStringLiteral("大きすぎます")));
}

TEST(ReadingsFile, SavedWholeAndReadBack)
{
    QTemporaryDir dir;
    // The folder new does not exist yet, so saving has to make it.
    const QString path = dir.filePath(QStringLiteral("new/readings.csv"));
    const QList<ReadingEntry> entries{{utf8("七戸"), utf8("しちのへ")}, {utf8("三沢"), utf8("みさわ")}};
    // An empty string means success; otherwise the result is the error text, starting with the
    // path.
    EXPECT_EQ(speech::saveReadingsFile(path, entries), QString());
    const speech::ReadingsLoad load = speech::loadReadingsFile(path);
    EXPECT_EQ(load.entries, entries);
    EXPECT_TRUE(load.problems.isEmpty());
    // Hidden files are listed too, so a temporary file left behind by the save would show up here.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("new"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("readings.csv")});
}

TEST(ReadingsFile, SavingOverSomethingElseFailsAndKeepsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("readings.csv"));
    // A folder in the file's place makes the save fail without depending on permissions.
    ASSERT_TRUE(QDir().mkdir(path));
    const QString error = speech::saveReadingsFile(path, {{utf8("七戸"), utf8("しちのへ")}});
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(ReadingsFile, SavingOnAFullDiskFailsAndKeepsTheOldFile)
{
    FullDisk disk;
    const QString path = disk.path(QStringLiteral("readings.csv"));
    const QList<ReadingEntry> old{{utf8("三沢"), utf8("みさわ")}};
    // The old file has to be written while there is still room; the disk is filled after that. The
    // failed save must then leave the old entries readable, not a cut or empty file.
    ASSERT_EQ(speech::saveReadingsFile(path, old), QString());
    disk.fill();
    const QString error = speech::saveReadingsFile(path, {{utf8("七戸"), utf8("しちのへ")}});
    EXPECT_TRUE(error.startsWith(path + QStringLiteral(": "))) << error.toStdString();
    EXPECT_EQ(speech::loadReadingsFile(path).entries, old);
}

TEST(ReadingsFile, UserFileIsInTheSettingsFolder)
{
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    // The settings folder comes from this variable, so it is set before the path is asked for and
    // put back afterwards for the tests that follow.
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-test");
    EXPECT_EQ(speech::userReadingsPath(), QStringLiteral("/tmp/xdg-test/rumitora/readings.csv"));
    qputenv("XDG_CONFIG_HOME", old);
}

}  // namespace
