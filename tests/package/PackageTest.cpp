// The Debian package that scripts/package.sh builds (scripts/test.sh builds
// it before the tests run): its control fields, its file list against the
// source tree, its desktop entry, metainfo and icons, its programs run from
// a temporary root that dpkg-deb unpacked it into, what lintian says of it,
// and, run as root where dpkg works, that apt installs and removes it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Both the package looked up and the list of files it should hold start from this compiled-in
// path, so a package is compared with the source tree these tests were built from.
const QString kSource = QStringLiteral(FB_SOURCE_DIR);
// One string serves the package's file name, its Version field and the answer to --version, so the
// three have to agree.
const QString kVersion = QStringLiteral("%1.%2.%3").arg(FB_VERSION_MAJOR).arg(FB_VERSION_MINOR).arg(FB_VERSION_PATCH);

struct ProgramRun {
    // The -1 stays when a program did not start, ran out of time or crashed, so a check for 0
    // covers those cases too.
    int code = -1;
    QString out;
    QString err;
};

ProgramRun run(const QString& program, const QStringList& arguments, const QString& folder = {}, int timeoutMs = 60000)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.code = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The one package of this version in the package build folder.
QString packageFile()
{
    const QDir folder(kSource + QStringLiteral("/build/package"));
    // The last part of a Debian file name is the architecture, so version 1.2.3 is looked for as
    // 742_1.2.3_*.deb.
    const QStringList found = folder.entryList({QStringLiteral("742_%1_*.deb").arg(kVersion)}, QDir::Files);
    // No match and several matches both give an empty string. With packages for two architectures
    // there is no telling which one to test, and SetUp() then fails each test.
    return found.size() == 1 ? folder.filePath(found.front()) : QString();
}

// The files under root, as paths relative to it.
QSet<QString> filesUnder(const QString& root)
{
    QSet<QString> files;
    // Hidden files are listed as well, so a stray dot file in the package is noticed. Only files
    // count; an empty folder leaves no trace in the set.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(root).relativeFilePath(it.next()));
    return files;
}

const QString kMetainfo = QStringLiteral("usr/share/metainfo/org.example.fareboard.Board742.metainfo.xml");
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString iconFile(int size) { return QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/742.png").arg(size); }

bool hasFourSp() { return QFile::exists(kSource + QStringLiteral("/tools/4sp/CMakeLists.txt")); }

// What the package must hold, from the source tree: the programs and a
// manual page for each, every file of the bundled data folders and of docs/
// (but the pages' sources in docs/man), the copyright file and changelog,
// the desktop entry, the metainfo and the icons.
QSet<QString> expectedFiles()
{
    QSet<QString> files{QStringLiteral("usr/share/applications/742.desktop"),
                        QStringLiteral("usr/share/icons/hicolor/scalable/apps/742.svg"),
                        QStringLiteral("usr/share/doc/742/copyright"), QStringLiteral("usr/share/doc/742/changelog.gz"),
                        kMetainfo};
    QStringList programs{QStringLiteral("742"), QStringLiteral("hy3"), QStringLiteral("tape")};
    if (hasFourSp())
        programs << QStringLiteral("4sp");
    for (const QString& program : programs) {
        files.insert(QStringLiteral("usr/bin/") + program);
        files.insert(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(program));
    }
    for (const int size : kIconSizes)
        files.insert(iconFile(size));
    const std::pair<const char*, const char*> folders[] = {
        {"data/demo", "usr/share/742/demo"},
        {"data/plugins", "usr/share/742/plugins"},
        {"data/gtfs-sample", "usr/share/742/gtfs-sample"},
        {"data/sounds", "usr/share/742/sounds"},
        {"docs", "usr/share/doc/742"},
    };
    for (const auto& [source, installed] : folders) {
        for (const QString& file : filesUnder(kSource + QLatin1Char('/') + QLatin1String(source))) {
            if (!QFileInfo(file).fileName().startsWith(QStringLiteral(".git")) &&
                !(QLatin1String(source) == QLatin1String("docs") && file.startsWith(QStringLiteral("man/"))))
                files.insert(QLatin1String(installed) + QLatin1Char('/') + file);
        }
    }
    return files;
}

QString field(const QString& deb, const char* name)
{
    // Asked for a single field, dpkg-deb prints the bare value and a line end, which is trimmed. A
    // field that is absent, or a failed run, gives an empty string.
    return run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QString::fromLatin1(name)}).out.trimmed();
}

// The "key=value" lines of a desktop entry.
QHash<QString, QString> entryKeys(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        // Splits at the first equals sign, so a value may contain more of them. Group headers and
        // blank lines have none and are passed over.
        if (eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

// The package is unpacked once for the whole suite, and the tests share that copy. They must only
// read it, or the file list would depend on their order.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        deb = new QString(packageFile());
        root = new QTemporaryDir;
        // The -x option only extracts the files: it needs no root rights, installs nothing and
        // runs no maintainer scripts.
        if (!deb->isEmpty())
            unpacked = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), *deb, root->path()}).code == 0;
    }
    static void TearDownTestSuite()
    {
        delete deb;
        // Deleting the QTemporaryDir also removes the unpacked files from the disk.
        delete root;
    }

    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use deb
        // and root without checking them again.
        ASSERT_FALSE(deb->isEmpty()) << "no 742_" << kVersion.toStdString()
                                     << "_*.deb in build/package: run bash scripts/package.sh";
        ASSERT_TRUE(unpacked) << "dpkg-deb -x failed on " << deb->toStdString();
    }

    // The path must be relative, without a leading slash: QTemporaryDir::filePath() gives an empty
    // string for an absolute one.
    static QString installed(const QString& path) { return root->filePath(path); }

    static QString* deb;
    static QTemporaryDir* root;
    static bool unpacked;
};

QString* Package::deb = nullptr;
QTemporaryDir* Package::root = nullptr;
bool Package::unpacked = false;

}  // namespace

TEST_F(Package, ControlFieldsNameTheBoardAndItsLibraries)
{
    EXPECT_EQ(field(*deb, "Package"), QStringLiteral("742"));
    EXPECT_EQ(field(*deb, "Version"), kVersion);
    EXPECT_EQ(field(*deb, "Section"), QStringLiteral("misc"));
    const QString depends = field(*deb, "Depends");
    // Worked out from the linked libraries; named by hand: the sound, speech,
    // zip and barcode libraries, opened at their first use, and the faces
    // read by name.
    for (const char* package : {"libqt6widgets6", "libfreetype6", "libsdl2-2.0-0", "libsdl2-mixer-2.0-0",
                                "libespeak-ng1", "libmecab2", "libzip4", "libzint2.11", "fonts-ipafont-gothic"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(package)))
            << package << " missing in: " << depends.toStdString();
    // An X font package may be recommended, never depended on.
    EXPECT_FALSE(depends.contains(QStringLiteral("xfonts-"))) << depends.toStdString();
    EXPECT_TRUE(field(*deb, "Recommends").contains(QStringLiteral("xfonts-shinonome")));
}

// The changelog's newest entry is the version the package is built as.
TEST(PackageSources, ChangelogStartsWithThisVersion)
{
    QFile changelog(kSource + QStringLiteral("/packaging/changelog"));
    ASSERT_TRUE(changelog.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString first = QString::fromUtf8(changelog.readLine());
    EXPECT_TRUE(first.startsWith(QStringLiteral("742 (%1) ").arg(kVersion))) << first.toStdString();
}

TEST_F(Package, HoldsExactlyTheProgramsAndTheData)
{
    const QSet<QString> found = filesUnder(root->path());
    const QSet<QString> expected = expectedFiles();
    QStringList missing = (expected - found).values();
    QStringList extra = (found - expected).values();
    // QSet has no fixed order; sorting keeps the failure message readable and the same from run to
    // run.
    missing.sort();
    extra.sort();
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(u' ').toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "not expected: " << extra.join(u' ').toStdString();
    for (const QString& program : expected) {
        if (program.startsWith(QStringLiteral("usr/bin/"))) {
            EXPECT_TRUE(QFileInfo(installed(program)).isExecutable()) << program.toStdString();
        }
    }
}

TEST_F(Package, InstalledProgramsRunOnTheInstalledData)
{
    const ProgramRun version = run(installed(QStringLiteral("usr/bin/742")), {QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QStringLiteral("742 %1\n").arg(kVersion));

    const ProgramRun demo = run(installed(QStringLiteral("usr/bin/hy3")),
                                {QStringLiteral("check"), installed(QStringLiteral("usr/share/742/demo/12.hy3"))});
    EXPECT_EQ(demo.code, 0) << demo.out.toStdString() << demo.err.toStdString();

    const ProgramRun tape = run(installed(QStringLiteral("usr/bin/tape")),
                                {QStringLiteral("check"), installed(QStringLiteral("usr/share/742/demo/12tp.csv"))});
    EXPECT_EQ(tape.code, 0) << tape.out.toStdString() << tape.err.toStdString();

    if (!expectedFiles().contains(QStringLiteral("usr/bin/4sp")))
        return;
    int plugins = 0;
    QDirIterator it(installed(QStringLiteral("usr/share/742/plugins")), {QStringLiteral("*.4sp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plugin = it.next();
        const ProgramRun check = run(installed(QStringLiteral("usr/bin/4sp")), {QStringLiteral("check"), plugin});
        EXPECT_EQ(check.code, 0) << plugin.toStdString() << ": " << check.out.toStdString() << check.err.toStdString();
        ++plugins;
    }
    EXPECT_GT(plugins, 0);
}

TEST_F(Package, MenuStartsTheBoardInTheDemoFolder)
{
    const QString entry = installed(QStringLiteral("usr/share/applications/742.desktop"));
    // The validator has to be installed on the machine: if it is not, run() returns -1 and this
    // fails.
    const ProgramRun validate = run(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(validate.code, 0) << validate.out.toStdString() << validate.err.toStdString();
    const QHash<QString, QString> keys = entryKeys(entry);
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("/usr/bin/742"));
    EXPECT_EQ(keys.value(QStringLiteral("Icon")), QStringLiteral("742"));
    EXPECT_EQ(keys.value(QStringLiteral("Name[ja]")), QStringLiteral("ルミトラ 742 運賃表示器"));
    EXPECT_FALSE(keys.value(QStringLiteral("Comment[ja]")).isEmpty());
    // With the fare folder left empty, the route is looked up in the
    // working folder, which the entry sets to the installed demo route.
    const QString demo = keys.value(QStringLiteral("Path"));
    EXPECT_EQ(demo, QStringLiteral("/usr/share/742/demo"));
    // The entry names a path from the system root. Dropping its leading slash turns it into one
    // that installed() can look up below the temporary root.
    EXPECT_TRUE(QFile::exists(installed(demo.mid(1) + QStringLiteral("/12.hy3"))));
    EXPECT_TRUE(QFile::exists(installed(demo.mid(1) + QStringLiteral("/12tp.csv"))));
}

// The tags lintian may still give, each with why it stays: the demo route's
// broadcast data are Shift-JIS on purpose, as the board reads them.
const QSet<QString> kKeptTags{QStringLiteral("national-encoding usr/share/742/demo/12tp.csv")};
// Tags of the informational level that the build is meant to have mended.
const QSet<QString> kMendedInfoTags{QStringLiteral("hardening-no-bindnow"),
                                    QStringLiteral("hardening-no-fortify-functions"),
                                    QStringLiteral("hardening-no-pie")};

TEST_F(Package, LintianFindsNothingButTheKeptTags)
{
    const ProgramRun lintian =
        run(QStringLiteral("lintian"),
            {QStringLiteral("-I"), QStringLiteral("--tag-display-limit"), QStringLiteral("0"), *deb}, {}, 300000);
    ASSERT_GE(lintian.code, 0) << "lintian did not run (scripts/deps.sh installs it)";
    // A line is "E: 742: tag [path]" or "E: 742: tag words...".
    static const QRegularExpression line(QStringLiteral("^([EWI]): 742: (\\S+)(?: \\[?([^\\]]*)\\]?)?$"));
    QStringList faults;
    for (const QString& text : lintian.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        const QString tag = m.captured(2);
        const QString where = (tag + u' ' + m.captured(3)).trimmed();
        const bool fault = m.captured(1) == u"I" ? kMendedInfoTags.contains(tag) : !kKeptTags.contains(where);
        if (fault)
            faults << text;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(Package, MetainfoIsValidAndShowsTheBoard)
{
    const QString metainfo = installed(kMetainfo);
    const ProgramRun validate =
        run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    EXPECT_EQ(validate.code, 0) << validate.out.toStdString() << validate.err.toStdString();
    QFile file(metainfo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<launchable type=\"desktop-id\">742.desktop</launchable>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<release version=\"%1\"").arg(kVersion)));
    // The screenshot is the manual's picture of the board, which the tree holds.
    EXPECT_TRUE(text.contains(QStringLiteral("/docs/img/screen.png</image>")));
    EXPECT_TRUE(QFile::exists(kSource + QStringLiteral("/docs/img/screen.png")));
}

TEST_F(Package, IconsAreDrawnAtTheirSizes)
{
    for (const int size : kIconSizes) {
        const QImage icon(installed(iconFile(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << iconFile(size).toStdString();
        // Drawn, not blank: the middle of the icon is not transparent.
        EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 0) << iconFile(size).toStdString();
    }
}

// Installing changes the machine, so this runs only as root where dpkg
// works (a CI machine or a container), and not over a 742 already installed.
TEST_F(Package, AptInstallsAndRemovesItCleanly)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "installing needs root; run as root to check apt-get install and remove";
    if (run(QStringLiteral("dpkg"), {QStringLiteral("--audit")}).code != 0)
        GTEST_SKIP() << "dpkg is not usable here";
    const auto status = [] {
        return run(QStringLiteral("dpkg-query"),
                   {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), QStringLiteral("742")})
            .out;
    };
    // dpkg-query answers nothing for a package it never saw.
    const auto absent = [&] { return status().isEmpty() || status().endsWith(QStringLiteral(" not-installed")); };
    if (!absent())
        GTEST_SKIP() << "a 742 package is installed already; it is left alone";

    const QStringList apt{QStringLiteral("-y"), QStringLiteral("-o"), QStringLiteral("DPkg::Lock::Timeout=300")};
    const ProgramRun install =
        run(QStringLiteral("apt-get"), apt + QStringList{QStringLiteral("install"), *deb}, {}, 600000);
    ASSERT_EQ(install.code, 0) << install.out.toStdString() << install.err.toStdString();
    EXPECT_EQ(status(), QStringLiteral("install ok installed"));
    const QStringList owned = run(QStringLiteral("dpkg-query"), {QStringLiteral("-L"), QStringLiteral("742")})
                                  .out.split(u'\n', Qt::SkipEmptyParts);
    const ProgramRun version = run(QStringLiteral("/usr/bin/742"), {QStringLiteral("--version")});
    EXPECT_EQ(version.out, QStringLiteral("742 %1\n").arg(kVersion)) << version.err.toStdString();

    const ProgramRun remove =
        run(QStringLiteral("apt-get"), apt + QStringList{QStringLiteral("remove"), QStringLiteral("742")}, {}, 600000);
    ASSERT_EQ(remove.code, 0) << remove.out.toStdString() << remove.err.toStdString();
    // No conffiles, so removing leaves nothing behind, not even a config-files state.
    EXPECT_TRUE(absent()) << status().toStdString();
    QStringList left;
    for (const QString& path : owned) {
        if (QFileInfo(path).isFile())
            left << path;
    }
    EXPECT_TRUE(left.isEmpty()) << "left after removal: " << left.join(u' ').toStdString();
}
