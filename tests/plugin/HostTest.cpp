// The plug-in host of the companion library: what it answers about a
// plug-in, the notes and company names it fills in, and the ticket it draws.
#include "Samples.h"

#include "companion/CompanionLibrary.h"
#include "companion/plugin/TicketRenderer.h"
#include "platform/Cp932.h"
#include "tests/support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QByteArray sampleBytes(const char* name) { return cp932::encode(samplePath(QString::fromUtf8(name))); }

// The description as numbers, the barcode fields 0 when it prints none.
std::vector<int> fieldsOf(const PluginInfo& i)
{
    const ticket::BarcodeScheme none{ticket::BarcodeMode(0)};
    // A reference to one of two objects, so none has to live as long as b is used.
    const ticket::BarcodeScheme& b = i.barcodes ? *i.barcodes : none;
    return {i.previewWidth,         i.previewHeight, i.prints.date, i.prints.time, i.prints.route, i.prints.stopName,
            i.barcodes.has_value(), b.count,         b.routeMax,    int(b.mode),   b.stopFrom,     b.stopTo,
            i.companyCount};
}

TEST(PluginHost, InfoReportsWhatEachSampleDeclares)
{
    struct Case {
        const char* sample;
        std::vector<int> fields;
    };
    // The numbers follow the order in fieldsOf. For barcode: 232 × 116 pixels, all four values
    // printed, barcodes present, 2 of them, routes up to 30, mode 1, stops 1 to 99, and 3
    // companies.
    const Case cases[] = {
        {"plain", {220, 93, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"barcode", {232, 116, 1, 1, 1, 1, 1, 2, 30, 1, 1, 99, 3}},
        {"companies", {232, 104, 1, 0, 1, 1, 1, 1, 50, 2, 1, 60, 3}},
    };
    for (const Case& c : cases) {
        const std::optional<PluginInfo> info = describePlugin(sampleBytes(c.sample));
        // Ends the test on a missing description, which must not be dereferenced below.
        ASSERT_TRUE(info) << c.sample;
        EXPECT_EQ(fieldsOf(*info), c.fields) << c.sample;
    }
}

TEST(PluginHost, AnythingElseIsNotAPluginAndDrawsNothing)
{
    TempFolder dir;
    const QString broken = dir.write("broken.4sp", "format = 1\n[ticket]\nwidth = 0\n");
    // An empty path, a missing file, a folder, a file of another kind, and a plug-in whose width
    // of 0 is below the least allowed.
    const QByteArray paths[] = {
        QByteArray(),
        cp932::encode(dir.path("missing.4sp")),
        cp932::encode(dir.path()),
        QByteArray(FB_SOURCE_DIR "/data/demo/12.hy3"),
        cp932::encode(broken),
    };
    for (const QByteArray& path : paths) {
        EXPECT_FALSE(describePlugin(path)) << path.toStdString();
        EXPECT_FALSE(pluginNotes(path));
        EXPECT_FALSE(pluginCompanies(path));

        // The image starts white and must still be white after the call: a refused ticket may not
        // leave a half-drawn one behind. The painter is ended before the comparison so that
        // nothing is pending.
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        EXPECT_FALSE(drawPluginTicket(path, painter, "x", "03-05-2008", "14:07:09", 12, 1, 1, -1));
        painter.end();
        QImage white(50, 50, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(image, white);
    }
}

TEST(PluginHost, AnswersTheNotesAndTheCompanyNames)
{
    const std::optional<QString> notes = pluginNotes(sampleBytes("barcode"));
    ASSERT_TRUE(notes);
    // readSample gets the plug-in without the host, so this compares two ways to the same text.
    EXPECT_EQ(*notes, readSample(QStringLiteral("barcode"))->notes);
    EXPECT_TRUE(notes->startsWith(QStringLiteral("運賃箱でバーコードを読み取る方式の整理券です。")));
    EXPECT_EQ(
        pluginCompanies(sampleBytes("barcode")),
        QStringList({QStringLiteral("ひばり交通"), QStringLiteral("汐見バス"), QStringLiteral("雲雀観光自動車")}));
}

TEST(PluginHost, DrawsTheTicket)
{
    const auto plugin = readSample(QStringLiteral("barcode"));
    ASSERT_TRUE(plugin);
    const QByteArray stopName = cp932::encode(QStringLiteral("雲雀ヶ原一丁目"));

    QImage drawn(plugin->size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    // The stop name goes in as code page 932 bytes, while the values below hold it as a QString;
    // equal images show that it was decoded properly.
    EXPECT_TRUE(drawPluginTicket(sampleBytes("barcode"), painter, stopName, "2008/03/05", "14:07:09", 12, 12, 12, -1));
    painter.end();

    // Company 0 here against −1 in the call above: both select the first company, so the images
    // must agree.
    const ticket::TicketValues values{
        QStringLiteral("雲雀ヶ原一丁目"), QStringLiteral("2008/03/05"), QStringLiteral("14:07:09"), 12, 12, 12, 0};
    EXPECT_EQ(drawn, ticket::renderTicket(*plugin, values));
    // The last four digits are the sequential code for route 12 and stop 12 with 99 stops to a
    // route: (12 − 1) × 99 + 12 = 1101.
    EXPECT_EQ(decodeBarcodes(drawn, barcodeBoxes(*plugin, 0)[0]), std::vector<std::string>{"001101"});
}

TEST(PluginHost, PathsCrossTheBoundaryInCodePage932)
{
    TempFolder dir;
    // Folder and file name both need code page 932, so a path decoded in any other way would not
    // be found.
    const QString folder = dir.path(QStringLiteral("整理券プラグイン"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/共同運行.4sp");
    ASSERT_TRUE(QFile::copy(samplePath(QStringLiteral("companies")), copy));
    // The pictures have to come along, because a plug-in finds them in its own folder and is
    // refused when one is missing.
    for (const char* picture : {"hibari.png", "shiomi.png", "unjaku.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(FB_SOURCE_DIR "/data/plugins/companies/") + QString::fromUtf8(picture),
                                folder + u'/' + QString::fromUtf8(picture)));
    const std::optional<PluginInfo> info = describePlugin(cp932::encode(copy));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->companyCount, 3);
}

}  // namespace
