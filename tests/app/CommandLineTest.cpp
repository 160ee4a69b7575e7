/*
 * Feeds argument lists to parseCommandLine and checks the action, the exit status and either the
 * values for the run or the text to show. The cases sit mainly in tables, each row parsed on its
 * own under a trace that names its arguments. The parser looks at the disk, so the fixture first
 * makes real folders and a plain file in a temporary folder. The mark "@" stands for that folder
 * in arguments and in expected messages alike.
 */
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = ParsedCommandLine::Action;

class CommandLine : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test's body from running, so no test works on a half-made
    // folder. The file stays empty: it only has to exist and be no folder.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fares")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tape")));
        QFile file(path("plain.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The program name first, then the arguments; "@" at the start of an
    // argument stands for the test's temporary folder.
    ParsedCommandLine parse(const QStringList& arguments) const
    {
        QStringList line{QStringLiteral("742")};
        // Taken by value because replace changes the string in place. It also works in the middle
        // of an argument, which "--tape-dir=@/tape" needs.
        for (QString a : arguments)
            line << a.replace(QStringLiteral("@"), dir.path());
        return parseCommandLine(line);
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(CommandLine, GoodLinesGiveWhatTheRunUses)
{
    struct Case {
        QStringList arguments;
        QString fareDir, tapeDir;  // relative to the temporary folder, empty for none
        std::optional<StartRoute> route;
    };
    // Both spellings of an option, with a blank and with "=", and either order are covered. Route
    // and section stay text: "00012" comes back with its zeros, and a route given alone has an
    // empty section. Routes 0 and 99999 and sections 1 and 300 are all accepted.
    const Case cases[] = {
        {{}, {}, {}, std::nullopt},
        {{"--fare-dir", "@/fares"}, "fares", {}, std::nullopt},
        {{"--tape-dir=@/tape", "--fare-dir=@/fares"}, "fares", "tape", std::nullopt},
        {{"--route", "12"}, {}, {}, StartRoute{"12", ""}},
        {{"--route", "00012", "--section", "300"}, {}, {}, StartRoute{"00012", "300"}},
        {{"--section", "007", "--route", "99999"}, {}, {}, StartRoute{"99999", "007"}},
        {{"--route", "0", "--section", "1", "--fare-dir", "@/fares"}, "fares", {}, StartRoute{"0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(c.arguments);
        ASSERT_EQ(parsed.action, Action::Run) << parsed.text.toStdString();
        EXPECT_EQ(parsed.exitCode(), 0);
        // An empty name in the row means no folder; path() would turn it into the temporary folder
        // itself.
        EXPECT_EQ(parsed.request.fareDir, c.fareDir.isEmpty() ? QString() : path(c.fareDir));
        EXPECT_EQ(parsed.request.tapeDir, c.tapeDir.isEmpty() ? QString() : path(c.tapeDir));
        // Both must have a route or neither, otherwise the access below would read an empty
        // optional.
        ASSERT_EQ(parsed.request.startRoute.has_value(), c.route.has_value());
        if (c.route) {
            EXPECT_EQ(parsed.request.startRoute->route, c.route->route);
            EXPECT_EQ(parsed.request.startRoute->section, c.route->section);
        }
    }
}

TEST_F(CommandLine, ARelativeFolderIsMadeAbsolute)
{
    // The current folder belongs to the whole process, so it is put back before the first check
    // that could leave the test; later tests would otherwise start in a folder that is gone.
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
    // Some rows sit just outside a limit: six digits for a route, 0 and 301 for a section. "0300"
    // is refused although its value is 300 and "007" passes above, so more than the value counts.
    // Full-width digits are no digits here. Short messages such as "12a" only check that the
    // refusal repeats the bad value.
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
        {{"--bogus"}, "bogus"},
        {{"12"}, "余分な引数があります: 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(c.arguments);
        EXPECT_EQ(parsed.action, Action::Refuse);
        EXPECT_EQ(parsed.exitCode(), 2);
        // The row is const and replace works in place, hence the copy.
        const QString expected = QString(c.message).replace(QStringLiteral("@"), dir.path());
        EXPECT_TRUE(parsed.text.contains(expected)) << parsed.text.toStdString();
        // Whatever the fault, the refusal must also point to the help.
        EXPECT_TRUE(parsed.text.contains(QStringLiteral("--help"))) << parsed.text.toStdString();
    }
}

TEST_F(CommandLine, HelpAndVersionWinOverTheRest)
{
    // The blank in front keeps a longer number from passing: "11.2.3" does not end in " 1.2.3".
    // What stands before it is left open.
    const QString version =
        QStringLiteral(" %1.%2.%3\n").arg(FB_VERSION_MAJOR).arg(FB_VERSION_MINOR).arg(FB_VERSION_PATCH);
    struct Case {
        QStringList arguments;
        Action action;
    };
    // A faulty rest is not reported: "--route x" and "--bogus" would each be refused alone, yet
    // the status here is 0.
    const Case cases[] = {
        {{"--help"}, Action::ShowHelp},
        {{"-h"}, Action::ShowHelp},
        {{"--route", "x", "--help"}, Action::ShowHelp},
        {{"--version"}, Action::ShowVersion},
        {{"-v", "--bogus"}, Action::ShowVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ParsedCommandLine parsed = parse(c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.exitCode(), 0);
        // This function takes the whole line, program name included, and must agree with the
        // parser on every row.
        EXPECT_TRUE(asksForHelpOrVersion(QStringList{"742"} + c.arguments));
        if (c.action == Action::ShowVersion)
            EXPECT_TRUE(parsed.text.endsWith(version)) << parsed.text.toStdString();
        else
            for (const char* option :
                 {"--fare-dir <フォルダ>", "--tape-dir <フォルダ>", "--route <系統>", "--section <区間>"})
                EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(option))) << parsed.text.toStdString();
    }
    EXPECT_FALSE(asksForHelpOrVersion({"742", "--route", "12"}));
    // Here "--version" is the value of --fare-dir and so no request; merely searching the list for
    // the word would get this wrong.
    EXPECT_FALSE(asksForHelpOrVersion({"742", "--fare-dir", "--version"}));
}
