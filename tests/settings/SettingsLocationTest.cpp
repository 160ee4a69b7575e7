// Where the settings file goes, for a program installed in every way a
// program is: each case builds a temporary tree that stands for the disk
// (<root>/usr/bin, <root>/home/.local/bin, <root>/portable, HOME at
// <root>/home, XDG_CONFIG_HOME at <root>/xdg when set) and asks the running
// program's lookup, through the environment, as the program asks it.
#include "settings/SettingsLocation.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

// An environment variable set (or unset) for a scope, then put back.
class ScopedEnv {
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object; the callers
    // pass literals.
    ScopedEnv(const char* name, const std::optional<QString>& value) : name_(name), old_(qgetenv(name))
    {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // the difference is recorded separately. This has to happen before the variable is changed
        // below.
        hadValue_ = qEnvironmentVariableIsSet(name);
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (hadValue_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // A copy would put the old value back a second time, possibly after another object had set the
    // variable anew.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool hadValue_ = false;
};

// One installed program and the settings path expected for it. alreadyThere is created before the
// lookup, and the paths are relative to a temporary root that differs for each case.
struct Placement {
    const char* what;
    const char* programFolder;  // under the root
    const char* baseName;
    QStringList alreadyThere;  // files under the root before the start ("…/" a folder)
    bool xdgConfigHomeSet;
    bool programFolderReadOnly;
    const char* expected;  // under the root
};

// These two are used inside kPlacements, so they must stay above it: objects at namespace scope in
// one file are constructed in the order they are written.
const QString kHomeFile = QStringLiteral("home/.config/rumitora/742.in4");
const QString kXdgFile = QStringLiteral("xdg/rumitora/742.in4");

// The rows follow one rule. The file beside the program is chosen if it bears the program's own
// base name, is a file and not a folder, and lies in a folder that can be written. Otherwise the
// path is rumitora under XDG_CONFIG_HOME, or under home/.config when that is unset, whether or not
// a file is there yet. So board ignores a neighbouring 742.in4 and gets board.in4 in the settings
// folder.
const Placement kPlacements[] = {
    {"installed under /usr", "usr/bin", "742", {}, false, false, "home/.config/rumitora/742.in4"},
    {"installed under /usr, XDG_CONFIG_HOME set", "usr/bin", "742", {}, true, false, "xdg/rumitora/742.in4"},
    {"installed under /usr, a file left beside it",
     "usr/bin",
     "742",
     {"usr/bin/742.in4"},
     false,
     true,
     "home/.config/rumitora/742.in4"},
    {"installed under ~/.local", "home/.local/bin", "742", {}, false, false, "home/.config/rumitora/742.in4"},
    {"installed under ~/.local, XDG_CONFIG_HOME set",
     "home/.local/bin",
     "742",
     {},
     true,
     false,
     "xdg/rumitora/742.in4"},
    {"portable copy with its file", "portable", "742", {"portable/742.in4"}, false, false, "portable/742.in4"},
    {"portable copy with its file, XDG_CONFIG_HOME set",
     "portable",
     "742",
     {"portable/742.in4"},
     true,
     false,
     "portable/742.in4"},
    {"portable copy with its file, one in the settings folder too",
     "portable",
     "742",
     {"portable/742.in4", kHomeFile},
     false,
     false,
     "portable/742.in4"},
    {"portable copy without its file", "portable", "742", {}, false, false, "home/.config/rumitora/742.in4"},
    {"portable copy without its file, one in the settings folder",
     "portable",
     "742",
     {kXdgFile},
     true,
     false,
     "xdg/rumitora/742.in4"},
    {"portable copy with its file in a read-only folder",
     "portable",
     "742",
     {"portable/742.in4"},
     false,
     true,
     "home/.config/rumitora/742.in4"},
    {"portable copy with its file in a read-only folder, XDG_CONFIG_HOME set",
     "portable",
     "742",
     {"portable/742.in4", kXdgFile},
     true,
     true,
     "xdg/rumitora/742.in4"},
    {"copy named board beside 742's file",
     "portable",
     "board",
     {"portable/742.in4"},
     false,
     false,
     "home/.config/rumitora/board.in4"},
    {"copy named board with its file",
     "portable",
     "board",
     {"portable/742.in4", "portable/board.in4"},
     false,
     false,
     "portable/board.in4"},
    {"a folder named 742.in4 beside the program",
     "portable",
     "742",
     {"portable/742.in4/"},
     false,
     false,
     "home/.config/rumitora/742.in4"},
};

// A trailing slash asks for a folder, anything else for an empty file whose parent folders are
// made first. A failed ASSERT leaves just this function; the caller goes on with the next entry.
void makeEntry(const QDir& root, const QString& entry)
{
    if (entry.endsWith(u'/')) {
        ASSERT_TRUE(root.mkpath(entry)) << qPrintable(entry);
        return;
    }
    ASSERT_TRUE(root.mkpath(QFileInfo(entry).path())) << qPrintable(entry);
    QFile file(root.filePath(entry));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(entry);
}

// The path the running program's lookup gives in the case's tree.
QString settingsFileIn(const QTemporaryDir& tree, const Placement& c)
{
    const QDir root(tree.path());
    const QString program = root.filePath(QString::fromUtf8(c.programFolder));
    // The program's folder and home have to exist even in cases that list no files of their own.
    root.mkpath(program);
    root.mkpath(QStringLiteral("home"));
    for (const QString& entry : c.alreadyThere)
        makeEntry(root, entry);
    // The permissions are taken away after the entries are made, since a read-only folder would
    // refuse new files. The old ones are kept for putting back.
    const QFile::Permissions writable = QFile::permissions(program);
    if (c.programFolderReadOnly)
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

    // Both variables stay changed until the function returns, which covers the lookup below. With
    // no value, XDG_CONFIG_HOME is removed, so a setting of the person running the tests can't
    // leak in.
    const ScopedEnv home("HOME", root.filePath(QStringLiteral("home")));
    const ScopedEnv xdg("XDG_CONFIG_HOME",
                        c.xdgConfigHomeSet ? std::optional(root.filePath(QStringLiteral("xdg"))) : std::nullopt);
    // The program's folder and base name are process-wide values that the lookup reads, so they
    // are set before it; the base name is cleared again afterwards.
    files::setProgramFolder(program);
    files::setProgramBaseName(QString::fromUtf8(c.baseName));
    const QString found = ini::settingsFilePath();
    files::setProgramBaseName(QString());
    // Without write permission on the folder, QTemporaryDir could not delete the files in it when
    // the case ends.
    QFile::setPermissions(program, writable);
    return QDir::cleanPath(found);
}

// Runs the rows whose programFolderReadOnly equals the argument, so that those depending on
// permissions can be skipped on their own.
void checkPlacements(bool readOnly)
{
    // The real lookup, not the settings folder the test program gives each test.
    ini::setUserSettingsFolder(QString());
    for (const Placement& c : kPlacements) {
        if (c.programFolderReadOnly != readOnly)
            continue;
        // A new tree for each row, so that no file of an earlier case is found by a later one.
        QTemporaryDir tree;
        EXPECT_EQ(settingsFileIn(tree, c), QDir(tree.path()).filePath(QString::fromUtf8(c.expected))) << c.what;
    }
}

}  // namespace

TEST(SettingsLocation, SettingsFolderUnlessAPortableCopyHasItsFile) { checkPlacements(false); }

TEST(SettingsLocation, ProgramFolderThatCannotBeWrittenIsNoPortableCopy)
{
    // File permissions don't bind the superuser: the read-only folder would still be writable, and
    // the rows would find a portable copy where none is expected.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any folder";
    checkPlacements(true);
}
