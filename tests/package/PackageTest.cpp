// The Debian package that scripts/package.sh builds (scripts/test.sh builds
// it before the tests run): its control fields, its file list against the
// source tree, its desktop entry, and its programs run from a temporary
// root that dpkg-deb unpacked it into.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// Runs a program to its end and returns its exit code with both outputs. QProcess collects the
// outputs while waiting, so a talkative program does not block on a full pipe.
ProgramRun run(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    // An empty folder leaves the program in the working folder of the tests.
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ProgramRun result;
    // False after 60 seconds and also when the program could not be started. A program still
    // running is killed when process goes out of scope.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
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

// What the package must hold, from the source tree: the programs, every
// file of the bundled data folders and of docs/, the desktop entry and the
// icon.
QSet<QString> expectedFiles()
{
    QSet<QString> files{QStringLiteral("usr/bin/742"), QStringLiteral("usr/bin/hy3"),
                        QStringLiteral("usr/share/applications/742.desktop"),
                        QStringLiteral("usr/share/icons/hicolor/scalable/apps/742.svg")};
    // The 4sp program is expected only where its source is in the tree.
    // InstalledProgramsRunOnTheInstalledData asks this same list whether to run it.
    if (QFile::exists(kSource + QStringLiteral("/tools/4sp/CMakeLists.txt")))
        files.insert(QStringLiteral("usr/bin/4sp"));
    // Source folder and installed folder: data/demo/12.hy3 is expected as
    // usr/share/742/demo/12.hy3.
    const std::pair<const char*, const char*> folders[] = {
        {"data/demo", "usr/share/742/demo"},
        {"data/plugins", "usr/share/742/plugins"},
        {"data/gtfs-sample", "usr/share/742/gtfs-sample"},
        {"data/sounds", "usr/share/742/sounds"},
        {"docs", "usr/share/doc/742"},
    };
    for (const auto& [source, installed] : folders) {
        for (const QString& file : filesUnder(kSource + QLatin1Char('/') + QLatin1String(source))) {
            // filesUnder() lists hidden files, so files such as .gitignore have to be dropped
            // here. Only the file's own name is looked at, not its folders.
            if (!QFileInfo(file).fileName().startsWith(QStringLiteral(".git")))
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
    const QString depends = field(*deb, "Depends");
    // Worked out from the linked libraries; named by hand: the sound and
    // speech libraries, opened at their first use, and the faces read by file.
    for (const char* package : {"libqt6widgets6", "libfreetype6", "libsdl2-2.0-0", "libsdl2-mixer-2.0-0",
                                "libespeak-ng1", "libmecab2", "xfonts-shinonome", "fonts-ipafont-gothic"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(package)))
            << package << " missing in: " << depends.toStdString();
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
    // The whole output is compared, line end included, so any further line on standard output
    // fails the test.
    EXPECT_EQ(version.out, QStringLiteral("742 %1\n").arg(kVersion));

    const ProgramRun demo = run(installed(QStringLiteral("usr/bin/hy3")),
                                {QStringLiteral("check"), installed(QStringLiteral("usr/share/742/demo/12.hy3"))});
    EXPECT_EQ(demo.code, 0) << demo.out.toStdString() << demo.err.toStdString();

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
    // Without this count a package with no plugin at all would pass, since the loop would check
    // nothing.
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
