// What from-gtfs adds for the tape on the small feed of tests/hy3/gtfs-feed
// (route 10, trip 99: 桜台車庫, 寿町3丁目, JR駅前, 日の出町1丁目, みなと公園):
// the stops' readings in the tape folder's readings.csv.
#include "platform/Cp932.h"
#include "tests/hy3/GtfsFixture.h"
#include "tests/hy3/Hy3Run.h"

namespace {

class FromGtfsForTheTape : public ::testing::Test {
protected:
    FromGtfsForTheTape() : feed(copyFeed(dir)) { QDir().mkpath(out()); }

    QString out() const { return dir.filePath(QStringLiteral("out")); }
    QString outFile(const QString& name) const { return out() + u'/' + name; }
    QString readings() const { return QString::fromUtf8(readFile(outFile(QStringLiteral("readings.csv")))); }

    Hy3Run import(const QStringList& args = {})
    {
        return runTool(QStringList{QStringLiteral("from-gtfs"), feed, QStringLiteral("-o"), out(),
                                   QStringLiteral("--route"), QStringLiteral("10")} +
                       args);
    }

    QTemporaryDir dir;
    QString feed;
};

const QString kFeedReadings = QStringLiteral("桜台車庫,さくらだいしゃこ\n"
                                             "寿町3丁目,ことぶきちょうさんちょうめ\n"
                                             "JR駅前,じぇいあーるえきまえ\n");

TEST_F(FromGtfsForTheTape, ReadingsAreAddedToTheTapeFoldersFile)
{
    ASSERT_EQ(import().code, 0);
    const QString header = QStringLiteral("# 表記,読み: readings of names for the speech of the tape in this folder\n");
    EXPECT_EQ(text(readings()), text(header + kFeedReadings));

    // A file of the user's keeps its lines, and the reading it gives a name.
    const QByteArray own = "# mine\r\n桜台車庫,さくらだいしゃこまえ\r\n七戸,しちのへ";
    writeFile(outFile(QStringLiteral("readings.csv")), own);
    const Hy3Run run = import();
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("readings.csv: 2 reading(s) added, 1 name(s) already there\n")))
        << run.out.toStdString();
    EXPECT_EQ(text(readings()), text(QString::fromUtf8(own) + QStringLiteral("\n"
                                                                             "寿町3丁目,ことぶきちょうさんちょうめ\n"
                                                                             "JR駅前,じぇいあーるえきまえ\n")));

    // With every name there already the file is not written again.
    const QDateTime written = QFileInfo(outFile(QStringLiteral("readings.csv"))).lastModified();
    const Hy3Run again = import();
    ASSERT_EQ(again.code, 0);
    EXPECT_FALSE(again.out.contains(QStringLiteral("readings.csv,"))) << again.out.toStdString();
    EXPECT_EQ(QFileInfo(outFile(QStringLiteral("readings.csv"))).lastModified(), written);
}

TEST_F(FromGtfsForTheTape, AReadingsFileThatCannotBeAddedToStopsTheImport)
{
    const QString path = outFile(QStringLiteral("readings.csv"));
    const struct {
        std::function<void()> make;
        QString fault;
    } cases[] = {
        {[&] { writeFile(path, "桜台車庫,\xFF\xFE\n"); }, QStringLiteral("not a UTF-8 text of at most")},
        {[&] { writeFile(path, QByteArray(17 * 1024 * 1024, 'a')); }, QStringLiteral("larger than")},
        {[&] { QDir().mkpath(path); }, QStringLiteral("exists and is not a regular file")},
    };
    for (const auto& c : cases) {
        QDir(out()).removeRecursively();
        QDir().mkpath(out());
        c.make();
        const Hy3Run run = import();
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.startsWith(path + QStringLiteral(": error: ") + c.fault)) << run.err.toStdString();
        EXPECT_EQ(text(QDir(out()).entryList(QDir::Files)),
                  text(QFileInfo(path).isFile() ? QStringList{QStringLiteral("readings.csv")} : QStringList()));
    }
}

}  // namespace
