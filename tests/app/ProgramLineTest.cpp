// The built program answers its command line before it asks for a window
// system: the same answers with no display at all as on the offscreen one.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs the program with neither a display nor a Qt platform named, or on
// the given platform.
ProgramRun run742(const QStringList& arguments, const QString& platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FB_BINARY_DIR "/742"), arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

const QString kSampleFeed = QStringLiteral(FB_SOURCE_DIR "/data/gtfs-sample");

}  // namespace

TEST(ProgramLine, IsAnsweredWithOrWithoutADisplay)
{
    const QString version =
        QStringLiteral("742 %1.%2.%3\n").arg(FB_VERSION_MAJOR).arg(FB_VERSION_MINOR).arg(FB_VERSION_PATCH);
    struct Case {
        QStringList arguments;
        int code;
        QString out;  // the start of standard output
        QString err;  // the start of standard error
    };
    const Case cases[] = {
        {{"--bogus"}, 2, {}, QStringLiteral("742: 不明なオプションです: --bogus\n使い方は 742 --help")},
        {{"-platform", "offscreen", "--route", "x"}, 2, {}, QStringLiteral("742: --route には数字")},
        {{"--gtfs", kSampleFeed, "--route", "99"}, 1, {}, QStringLiteral("742: 路線を読み込めません: ")},
        {{"--version"}, 0, version, {}},
        {{"--help"}, 0, QStringLiteral("使い方: 742 [オプション]\n"), {}},
    };
    for (const QString& platform : {QString(), QStringLiteral("offscreen")}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((platform + u' ' + c.arguments.join(u' ')).toStdString());
            const ProgramRun run = run742(c.arguments, platform);
            EXPECT_EQ(run.code, c.code) << run.err.toStdString();
            EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.toStdString();
            EXPECT_EQ(run.out.isEmpty(), c.out.isEmpty()) << run.out.toStdString();
            EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
            EXPECT_EQ(run.err.isEmpty(), c.err.isEmpty()) << run.err.toStdString();
        }
    }
}
