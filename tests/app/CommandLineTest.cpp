/*
 * Checks what parseCommandLine makes of a list of arguments, mostly through tables of cases run in
 * a loop. The fixture lays out a temporary folder, and its parse() puts the program name in front
 * and real paths in place of "@". The result holds an action, a text, an exit code and the request
 * for a run; loops that go through the request's fields assert Action::Run first. The tables of
 * accepted and refused lines belong together: a value taken in one combination of options is
 * refused in another, so a changed rule usually touches both.
 */
#include "app/CommandLine.h"

#include "app/TextColumns.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = ParsedCommandLine::Action;

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parser looks for the named folders on disk, so they have to exist before the first
        // parse().
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fares")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tape")));
        // Opening for writing is enough to create the file, empty. It exists but is no folder, so
        // --tape-dir refuses it while --gtfs accepts it.
        QFile file(path("plain.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The program name first, then the arguments; "@" at the start of an
    // argument stands for the test's temporary folder.
    ParsedCommandLine parse(const QStringList& arguments) const
    {
        QStringList line{QStringLiteral("742")};
        // Taken by value because replace() changes the string in place. Each "@" is replaced, not
        // just a leading one, so "--tape-dir=@/tape" gets its path too; an argument here cannot
        // hold a literal "@".
        for (QString a : arguments)
            line << a.replace(QStringLiteral("@"), dir.path());
        return parseCommandLine(line);
    }

    // GoogleTest builds a new fixture for each test, so each test has a folder of its own, deleted
    // together with this member.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(CommandLine, GoodLinesGiveWhatTheRunUses)
{
    struct Case {
        QStringList arguments;
        QString fareDir, tapeDir;  // relative to the temporary folder, empty for none
        std::optional<StartRoute> route;
        bool fullScreen = false;
        // Counts from 0 while --screen counts from 1: "--screen 2" gives 1 and "--screen=01" gives
        // 0. Without --screen it stays -1.
        int screenIndex = -1;
    };
    // Route and section are kept as the text typed, so "00012" and "007" keep their zeros, and the
    // order of the options makes no difference.
    const Case cases[] = {
        {{}, {}, {}, std::nullopt},
        {{"--fare-dir", "@/fares"}, "fares", {}, std::nullopt},
        {{"--tape-dir=@/tape", "--fare-dir=@/fares"}, "fares", "tape", std::nullopt},
        {{"--route", "12"}, {}, {}, StartRoute{"12", ""}},
        {{"--route", "00012", "--section", "300"}, {}, {}, StartRoute{"00012", "300"}},
        {{"--section", "007", "--route", "99999"}, {}, {}, StartRoute{"99999", "007"}},
        {{"--route", "0", "--section", "1", "--fare-dir", "@/fares"}, "fares", {}, StartRoute{"0", "1"}},
        {{"--fullscreen"}, {}, {}, std::nullopt, true, -1},
        {{"--screen", "2", "--fullscreen"}, {}, {}, std::nullopt, true, 1},
        {{"--fullscreen", "--screen=01"}, {}, {}, std::nullopt, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(c.arguments);
        // A failed ASSERT leaves the whole test, not just this case; the refusal's text is printed
        // to show why the line was not accepted.
        ASSERT_EQ(parsed.action, Action::Run) << parsed.text.toStdString();
        EXPECT_EQ(parsed.exitCode(), 0);
        // QString compares null and empty as equal, so this does not tell an unset folder from an
        // empty one.
        EXPECT_EQ(parsed.request.fareDir, c.fareDir.isEmpty() ? QString() : path(c.fareDir));
        EXPECT_EQ(parsed.request.tapeDir, c.tapeDir.isEmpty() ? QString() : path(c.tapeDir));
        // Both sides must agree before the optional is dereferenced below.
        ASSERT_EQ(parsed.request.startRoute.has_value(), c.route.has_value());
        if (c.route) {
            EXPECT_EQ(parsed.request.startRoute->route, c.route->route);
            EXPECT_EQ(parsed.request.startRoute->section, c.route->section);
        }
        EXPECT_EQ(parsed.request.fullScreen, c.fullScreen);
        EXPECT_EQ(parsed.request.screenIndex, c.screenIndex);
    }
}

// With --gtfs, --route is the feed's route id, whatever its form; the
// route to set comes from the import.
TEST_F(CommandLine, AFeedsRouteIsImportedBeforeItIsSet)
{
    // A direction of -1 stands for a line without --direction; 0 and 1 are the values the option
    // takes.
    struct Case {
        QStringList arguments;
        QString routeId;
        int direction;
        QString section;
    };
    // "300A" and "36_1201" would be refused as routes without --gtfs. The empty plain.txt passes
    // as a feed, so parsing does not depend on the feed's contents.
    const Case cases[] = {
        {{"--gtfs", "@/fares", "--route", "300A"}, "300A", -1, ""},
        {{"--route", "36_1201", "--direction", "1", "--gtfs=@/plain.txt"}, "36_1201", 1, ""},
        {{"--gtfs", "@/fares", "--direction", "0", "--route", "25", "--section", "3"}, "25", 0, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(c.arguments);
        ASSERT_EQ(parsed.action, Action::Run) << parsed.text.toStdString();
        ASSERT_TRUE(parsed.request.gtfs);
        EXPECT_TRUE(QFileInfo(parsed.request.gtfs->feed).isAbsolute());
        EXPECT_EQ(parsed.request.gtfs->routeId, c.routeId);
        EXPECT_EQ(parsed.request.gtfs->direction, c.direction);
        // The start route is present although its number is still empty: it carries the section
        // until importGtfsStart fills in the number.
        ASSERT_TRUE(parsed.request.startRoute);
        EXPECT_EQ(parsed.request.startRoute->route, QString());
        EXPECT_EQ(parsed.request.startRoute->section, c.section);
    }
}

TEST_F(CommandLine, TimetableRunNewInstanceAndSend)
{
    const ParsedCommandLine run = parse({"--route", "12", "--auto", "--speed", "30"});
    ASSERT_EQ(run.action, Action::Run) << run.text.toStdString();
    EXPECT_TRUE(run.request.timetableRun);
    EXPECT_EQ(run.request.runSpeed, 30);
    EXPECT_FALSE(run.request.newInstance);
    // With --auto but no --speed, the run speed is 1.
    EXPECT_EQ(parse({"--route", "12", "--auto"}).request.runSpeed, 1);
    EXPECT_TRUE(parse({"--new-instance"}).request.newInstance);

    // Everything after --send is the command, options or not.
    const ParsedCommandLine send = parse({"-platform", "offscreen", "--send", "route", "12", "--section", "x"});
    ASSERT_EQ(send.action, Action::Run) << send.text.toStdString();
    // "--section x" would be refused as an option of the program, but here it is handed on
    // unchecked. The Qt option and its value in front of --send are not part of the command.
    EXPECT_EQ(send.request.sendCommand, QStringList({"route", "12", "--section", "x"}));
    EXPECT_EQ(parse({"--send", "state"}).request.sendCommand, QStringList{"state"});
    // An empty list means that no command was given. It cannot be confused with a bare --send,
    // which is refused.
    EXPECT_TRUE(parse({"--route", "12"}).request.sendCommand.isEmpty());
}

TEST_F(CommandLine, ARelativeFolderIsMadeAbsolute)
{
    // The working folder belongs to the whole process. It is put back right after the parse and
    // before the next ASSERT, since a failure there would leave later tests in a folder that has
    // been deleted.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const ParsedCommandLine parsed = parse({"--fare-dir", "fares"});
    QDir::setCurrent(before);
    ASSERT_EQ(parsed.action, Action::Run) << parsed.text.toStdString();
    EXPECT_EQ(parsed.request.fareDir, path("fares"));
}

TEST_F(CommandLine, BadLinesAreRefusedWithAMessageAndStatus2)
{
    struct Case {
        QStringList arguments;
        QString message;  // a part of the refusal
    };
    // Limits are tested from both sides: section 300 is accepted above, 0 and 301 are not. The
    // written form counts as well as the value: "0300" and "060" are refused although 300 and 60
    // are allowed, and full-width digits do not count as digits. A repeated option is refused even
    // when both values are the same or one is written with "=".
    const Case cases[] = {
        {{"--fare-dir", "@/none"}, "--fare-dir のフォルダがありません: @/none"},
        {{"--tape-dir", "@/plain.txt"}, "--tape-dir に指定したものはフォルダではありません: @/plain.txt"},
        {{"--fare-dir"}, "fare-dir"},
        {{"--route", ""}, "--route には数字 1～5 桁の系統を指定してください: "},
        {{"--route", "123456"}, "--route には数字 1～5 桁の系統を指定してください: 123456"},
        {{"--route", "12a"}, "12a"},
        {{"--route", "-12"}, "-12"},
        {{"--route", "１２"}, "１２"},
        {{"--route", "12", "--section", "0"}, "--section には 1～300 の区間を指定してください: 0"},
        {{"--route", "12", "--section", "301"}, "301"},
        {{"--route", "12", "--section", "0300"}, "0300"},
        {{"--route", "12", "--section", "x"}, ": x"},
        {{"--section", "3"}, "--section は --route とともに指定してください"},
        {{"--fullscreen", "--screen", "0"}, "--screen には 1 からの画面の番号を指定してください: 0"},
        {{"--fullscreen", "--screen", "x"}, ": x"},
        {{"--fullscreen", "--screen", "100"}, ": 100"},
        {{"--screen", "1"}, "--screen は --fullscreen とともに指定してください"},
        {{"--gtfs", "@/none.zip", "--route", "25"},
         "--gtfs のフィード（ZIP ファイルかフォルダ）がありません: @/none.zip"},
        {{"--gtfs", "@/fares"}, "--gtfs は --route とともに指定してください"},
        {{"--gtfs", "@/fares", "--route", ""}, "--route には路線 ID を指定してください"},
        {{"--gtfs", "@/fares", "--route", "25", "--direction", "2"}, "--direction には 0 か 1 を指定してください: 2"},
        {{"--route", "25", "--direction", "1"}, "--direction は --gtfs とともに指定してください"},
        {{"--route", "300A"}, "--route には数字 1～5 桁の系統を指定してください: 300A"},
        {{"--fullscreen=1"}, "--fullscreen は値をとりません: 1"},
        {{"--bogus"}, "bogus"},
        {{"--route", "12", "--route", "13"}, "オプションが重複しています: --route"},
        {{"--route=12", "--route", "12"}, "オプションが重複しています: --route"},
        {{"--fullscreen", "--fullscreen"}, "オプションが重複しています: --fullscreen"},
        {{"--fare-dir", "@/fares", "--route", "1", "--fare-dir=@/tape"}, "オプションが重複しています: --fare-dir"},
        {{"12"}, "余分な引数があります: 12"},
        {{"--auto"}, "--auto は --route とともに指定してください"},
        {{"--route", "12", "--auto", "--speed", "3"}, "--speed には 1、2、5、10、30、60 のどれかを指定してください: 3"},
        {{"--route", "12", "--auto", "--speed", "060"}, ": 060"},
        {{"--route", "12", "--speed", "2"}, "--speed は --auto とともに指定してください"},
        {{"--send"}, "--send にはコマンドを指定してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(c.arguments);
        EXPECT_EQ(parsed.action, Action::Refuse);
        // Status 2 is for a line that cannot be accepted; a feed whose route fails to import ends
        // the program with 1 instead.
        EXPECT_EQ(parsed.exitCode(), 2);
        // The refusal quotes the real path, so "@" is replaced in the expected text too, on a copy
        // because the case is const.
        const QString expected = QString(c.message).replace(QStringLiteral("@"), dir.path());
        EXPECT_TRUE(parsed.text.contains(expected)) << parsed.text.toStdString();
        EXPECT_TRUE(parsed.text.contains(QStringLiteral("--help"))) << parsed.text.toStdString();
    }
}

TEST_F(CommandLine, HelpAndVersionWinOverTheRest)
{
    struct Case {
        QStringList arguments;
        Action action;
    };
    // Help beats version whatever their order, and both beat unknown options, stray arguments and
    // bad values elsewhere on the line.
    const Case cases[] = {
        {{"--help"}, Action::ShowHelp},
        {{"-h"}, Action::ShowHelp},
        {{"--route", "x", "--help"}, Action::ShowHelp},
        {{"--version", "--help"}, Action::ShowHelp},
        {{"--version"}, Action::ShowVersion},
        {{"-v", "--bogus"}, Action::ShowVersion},
        {{"--bogus", "--version"}, Action::ShowVersion},
        {{"12", "-v"}, Action::ShowVersion},
        // A value is a value, even when it looks like an option.
        {{"--fare-dir", "--version"}, Action::Refuse},
        {{"--route", "12"}, Action::Run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << parsed.text.toStdString();
        if (c.action == Action::ShowVersion) {
            // Compared as a whole, with the final line break, because this is the entire output of
            // --version.
            EXPECT_EQ(
                parsed.text,
                QStringLiteral("742 %1.%2.%3\n").arg(FB_VERSION_MAJOR).arg(FB_VERSION_MINOR).arg(FB_VERSION_PATCH));
        }
        if (c.action == Action::ShowHelp) {
            for (const char* option :
                 {"--fare-dir <フォルダ>", "--tape-dir <フォルダ>", "--route <系統>", "--section <区間>"})
                EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(option))) << parsed.text.toStdString();
        }
    }
}

TEST_F(CommandLine, TheProgramsNameIsTheOneItWasStartedBy)
{
    // The folder is dropped and the file name kept, so "/opt/board/742b" answers as "742b".
    EXPECT_EQ(parseCommandLine({"/opt/board/742b", "--version"}).text.section(u' ', 0, 0), QStringLiteral("742b"));
    EXPECT_TRUE(parseCommandLine({"./742", "--bogus"}).text.startsWith(QStringLiteral("742: ")));
}

// QApplication takes its own options from the line after it is read here:
// they are passed over, with their values, in the forms Qt accepts.
TEST_F(CommandLine, QtsOwnOptionsArePassedOver)
{
    // An option that takes a value swallows the next argument whatever it looks like: in the last
    // line the second "--route" is the window title, not a repeated option. -reverse and -nograb
    // take none, so the --route after them is still read.
    const QStringList accepted[] = {
        {"-platform", "offscreen", "--route", "12"},
        {"--platform", "offscreen", "--route", "12"},
        {"-style", "fusion", "-style=fusion", "--stylesheet=a.qss", "-reverse", "--route", "12"},
        {"-display", ":1", "-geometry", "100x100", "-name", "x", "-nograb", "--route", "12"},
        {"--route", "12", "-qwindowtitle", "--route"},
    };
    for (const QStringList& arguments : accepted) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(arguments);
        ASSERT_EQ(parsed.action, Action::Run) << parsed.text.toStdString();
        ASSERT_TRUE(parsed.request.startRoute.has_value());
        EXPECT_EQ(parsed.request.startRoute->route, QStringLiteral("12"));
    }
    // "-platform=offscreen" is unknown although "-style=fusion" is accepted, so the "=" form is
    // decided option by option. The program's own options need two dashes, hence "-route" is
    // unknown.
    const std::pair<QStringList, const char*> refused[] = {
        {{"-platform"}, "-platform の値がありません"},
        {{"-platform=offscreen"}, "不明なオプションです: -platform=offscreen"},
        {{"-route", "12"}, "不明なオプションです: -route"},
        {{"-stlye"}, "不明なオプションです: -stlye"},
        {{"-style"}, "-style の値がありません"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(arguments);
        EXPECT_EQ(parsed.action, Action::Refuse);
        EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(message))) << parsed.text.toStdString();
    }
}

// Every description starts in the same terminal column, a full-width
// character counting two, and no line runs past 80 columns: in the options
// and in the commands of --send, each a table of its own.
TEST_F(CommandLine, HelpDescriptionsStartInOneColumn)
{
    const QStringList lines = parse({"--help"}).text.split(u'\n');
    const qsizetype options = lines.indexOf(QStringLiteral("オプション:"));
    const qsizetype commands = lines.indexOf(QStringLiteral("--send のコマンド:"));
    ASSERT_GE(options, 0);
    ASSERT_GT(commands, options);
    for (const QStringList& table : {lines.mid(options + 1, commands - options - 1), lines.mid(commands + 1)}) {
        QList<int> starts;
        for (const QString& line : table) {
            EXPECT_LE(displayWidth(line), 80) << line.toStdString();
            if (line.isEmpty())
                continue;
            // The description begins after the last run of two spaces.
            const qsizetype gap = line.lastIndexOf(QStringLiteral("  "));
            // A wrapped line is all indent before its text, so its last two spaces also end where
            // the description starts. A description with two spaces in a row would break this
            // measure.
            ASSERT_GE(gap, 0) << line.toStdString();
            starts << displayWidth(line.left(gap + 2));
        }
        // Without a least number of rows, an empty table would pass the loop below unnoticed.
        ASSERT_GE(starts.size(), 6);
        for (const int start : starts)
            EXPECT_EQ(start, starts.first());
    }
}
