// The plug-in host of the companion library: what it answers about a
// plug-in, the notes and company names it fills in, and the ticket it draws.
#include "Samples.h"

#include "companion/CompanionLibrary.h"
#include "companion/plugin/TicketRenderer.h"
#include "platform/Cp932.h"
#include "tests/support/TempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

QByteArray sampleBytes(const char* name) { return cp932::encode(samplePath(QString::fromUtf8(name))); }

std::vector<int32_t> fieldsOf(const PluginInfo& i)
{
    return {i.reserved,    i.previewWidth,   i.previewHeight, i.printsDate,   i.printsTime,
            i.printsRoute, i.printsStopName, i.hasBarcodes,   i.barcodeCount, i.routeMax,
            i.barcodeMode, i.stopFrom,       i.stopTo,        i.companyCount};
}

TEST(PluginHost, InfoReportsWhatEachSampleDeclares)
{
    struct Case {
        const char* sample;
        std::vector<int32_t> fields;
    };
    const Case cases[] = {
        {"plain", {0, 220, 93, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"barcode", {0, 232, 116, 1, 1, 1, 1, 1, 2, 30, 1, 1, 99, 3}},
        {"companies", {0, 232, 104, 1, 0, 1, 1, 1, 1, 50, 2, 1, 60, 3}},
    };
    for (const Case& c : cases) {
        PluginInfo info;
        EXPECT_NE(describePlugin(sampleBytes(c.sample), info), 0) << c.sample;
        EXPECT_EQ(fieldsOf(info), c.fields) << c.sample;
    }
}

TEST(PluginHost, AnythingElseIsNotAPluginAndChangesNothing)
{
    TempFolder dir;
    const QString broken = dir.write("broken.4sp", "format = 1\n[ticket]\nwidth = 0\n");
    const QByteArray paths[] = {
        QByteArray(),
        cp932::encode(dir.path("missing.4sp")),
        cp932::encode(dir.path()),
        QByteArray(FB_SOURCE_DIR "/data/demo/12.hy3"),
        cp932::encode(broken),
    };
    for (const QByteArray& path : paths) {
        PluginInfo info;
        info.previewWidth = 77;
        EXPECT_EQ(describePlugin(path, info), 0) << path.toStdString();
        EXPECT_EQ(info.previewWidth, 77);

        QPlainTextEdit notes(QStringLiteral("before"));
        EXPECT_EQ(writePluginNotes(path, &notes), 0);
        EXPECT_EQ(notes.toPlainText(), QStringLiteral("before"));

        QComboBox companies;
        EXPECT_EQ(appendPluginCompanies(path, &companies), 0);
        EXPECT_EQ(companies.count(), 0);

        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QByteArray name = "x", date = "03-05-2008";
        EXPECT_EQ(drawPluginTicket(path, &painter, name, date, "14:07:09", 12, 1, 1, -1), 0);
        painter.end();
        QImage white(50, 50, QImage::Format_RGB32);
        white.fill(Qt::white);
        EXPECT_EQ(image, white);
    }
}

TEST(PluginHost, NotesGoIntoTheTextBoxAndCompaniesAreAppended)
{
    QPlainTextEdit notes(QStringLiteral("old notes"));
    EXPECT_NE(writePluginNotes(sampleBytes("barcode"), &notes), 0);
    EXPECT_EQ(notes.toPlainText(), readSample(QStringLiteral("barcode"))->notes);
    EXPECT_TRUE(notes.toPlainText().startsWith(QStringLiteral("運賃箱でバーコードを読み取る方式の整理券です。")));

    QComboBox companies;
    companies.addItem(QStringLiteral("前からの社名"));
    appendPluginCompanies(sampleBytes("barcode"), &companies);
    QStringList names;
    for (int i = 0; i < companies.count(); ++i)
        names.append(companies.itemText(i));
    EXPECT_EQ(names, QStringList({QStringLiteral("前からの社名"), QStringLiteral("ひばり交通"),
                                  QStringLiteral("汐見バス"), QStringLiteral("雲雀観光自動車")}));
    EXPECT_EQ(companies.currentIndex(), 0) << "the name chosen before stays chosen";
    QComboBox empty;
    appendPluginCompanies(sampleBytes("barcode"), &empty);
    EXPECT_EQ(empty.count(), 3);
    EXPECT_EQ(empty.currentIndex(), -1) << "appending chooses no name";
}

TEST(PluginHost, DrawsTheTicketAndLeavesStopNameAndDateAsTheyAre)
{
    const auto plugin = readSample(QStringLiteral("barcode"));
    ASSERT_TRUE(plugin);
    QByteArray stopName = cp932::encode(QStringLiteral("雲雀ヶ原一丁目"));
    QByteArray date = "2008/03/05";
    const QByteArray nameBefore = stopName, dateBefore = date;

    QImage drawn(plugin->size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    EXPECT_NE(drawPluginTicket(sampleBytes("barcode"), &painter, stopName, date, "14:07:09", 12, 12, 12, -1), 0);
    painter.end();
    EXPECT_EQ(stopName, nameBefore);
    EXPECT_EQ(date, dateBefore);

    const ticket::TicketValues values{
        QStringLiteral("雲雀ヶ原一丁目"), QStringLiteral("2008/03/05"), QStringLiteral("14:07:09"), 12, 12, 12, 0};
    EXPECT_EQ(drawn, ticket::renderTicket(*plugin, values));
    EXPECT_EQ(decodeBarcodes(drawn, barcodeBoxes(*plugin, 0)[0]), std::vector<std::string>{"001101"});
}

TEST(PluginHost, PathsCrossTheBoundaryInCodePage932)
{
    TempFolder dir;
    const QString folder = dir.path(QStringLiteral("整理券プラグイン"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/共同運行.4sp");
    ASSERT_TRUE(QFile::copy(samplePath(QStringLiteral("companies")), copy));
    for (const char* picture : {"hibari.png", "shiomi.png", "unjaku.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(FB_SOURCE_DIR "/data/plugins/companies/") + QString::fromUtf8(picture),
                                folder + u'/' + QString::fromUtf8(picture)));
    PluginInfo info;
    EXPECT_NE(describePlugin(cp932::encode(copy), info), 0);
    EXPECT_EQ(info.companyCount, 3);
}

}  // namespace
