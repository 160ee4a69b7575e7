// The bundled demo route: its .hy3 is exactly what its CSV builds, its fares
// form the board's triangle, and its broadcast data is well-formed text.
#include "core/FareTableFile.h"
#include "platform/Cp932.h"
#include "tests/hy3/Hy3Run.h"
#include "widgets/FareCells.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the demo route's data as it stands on disk, reading it from the source tree at
// FB_SOURCE_DIR. One test rebuilds the table from its CSV and compares bytes, one reads the
// table's stops and checks their fares, and one decodes the broadcast data and matches its line
// count to those stops. A change to the stops therefore has to reach the CSV, the table and the
// broadcast data together.
const QString demoDir = QStringLiteral(FB_SOURCE_DIR "/data/demo/");

// A file that cannot be opened gives empty bytes, so a caller comparing two files must first rule
// out that both are empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<StopRecord> demoStops()
{
    FareTableFile file(demoDir + QStringLiteral("12.hy3"));
    file.checkExists();
    const int16_t count = file.openAndReadCount();
    return file.readRecords(count);
}

TEST(DemoRoute, CommittedTableIsWhatItsCsvBuilds)
{
    QTemporaryDir dir;
    const QString built = dir.filePath(QStringLiteral("12.hy3"));
    const Hy3Run run = runTool({"build", demoDir + QStringLiteral("12.csv"), built});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Without the emptiness check below, two unreadable files would compare equal.
    const QByteArray committed = readAll(demoDir + QStringLiteral("12.hy3"));
    ASSERT_FALSE(committed.isEmpty());
    EXPECT_EQ(readAll(built), committed) << "rebuild data/demo/12.hy3 with: hy3 build 12.csv 12.hy3";
}

TEST(DemoRoute, FaresFormATriangleRisingWithDistance)
{
    const std::vector<StopRecord> stops = demoStops();
    const int n = static_cast<int>(stops.size());
    // Stopping here on a short table also keeps back() below from being called on an empty vector.
    ASSERT_GE(n, 25);
    ASSERT_LE(n, 40);
    EXPECT_TRUE(stops.back().name.endsWith(QStringLiteral("（終点）")));
    for (int s = 1; s <= n; ++s) {
        const StopRecord& stop = stops[s - 1];
        EXPECT_EQ(stop.ticketNo, s);
        EXPECT_GE(stop.name.size(), 1);
        EXPECT_LE(stop.name.size(), 12);
        for (int k = 1; k <= kFareCells; ++k) {
            const int fare = stop.columns[k - 1];
            // Stop s has fares only in cells 1 to s-1. For s = 3, cell 2 is 170, cell 1 is more,
            // and cell 3 onwards is 0.
            if (k >= s) {
                EXPECT_EQ(fare, 0) << "stop " << s << " cell " << k;
                continue;
            }
            EXPECT_EQ(fare % 10, 0);
            // Holds both ways: the cell just before the stop is 170, and no other filled cell is.
            EXPECT_EQ(k == s - 1, fare == 170) << "stop " << s << " cell " << k;
            if (k > 1) {
                EXPECT_GT(stop.columns[k - 2], fare) << "farther boarding pays more";
            }
        }
        EXPECT_GE(stop.columns[72], 0);
        EXPECT_LE(stop.columns[72], 3);
    }
}

TEST(DemoRoute, BroadcastDataIsShiftJisWithThreeFieldsALine)
{
    const QByteArray bytes = readAll(demoDir + QStringLiteral("12tp.csv"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    bool ok = false;
    const QString text = cp932::decode(bytes, &ok);
    EXPECT_TRUE(ok);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The final CR LF, asserted above, leaves an empty piece after the split, which is no line.
    lines.removeLast();
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(demoStops().size()));
    int quotedWithComma = 0;
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(u'\n'));
        QString rest = line;
        if (line.startsWith(u'"')) {
            const qsizetype close = line.indexOf(u'"', 1);
            ASSERT_GT(close, 0) << line.toStdString();
            quotedWithComma += line.left(close).contains(u',') ? 1 : 0;
            // Dropping the quoted text keeps its commas out of the field split: "A,B",1,2 leaves
            // ,1,2 and its last two fields are 1 and 2.
            rest = line.mid(close + 1);
        }
        const QStringList fields = rest.section(u',', -2).split(u',');
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        EXPECT_TRUE(fields[0] == u"0" || fields[0] == u"1") << line.toStdString();
        const int sound = fields[1].toInt();
        EXPECT_TRUE(sound >= 0 && sound <= 3) << line.toStdString();
    }
    // Exactly one line must have a comma inside its quoted text, so adding or removing such a line
    // means changing this count.
    EXPECT_EQ(quotedWithComma, 1);
}

}  // namespace
