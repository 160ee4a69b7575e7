// The sample plug-ins: each is valid and draws its ticket; the barcodes on
// a drawn ticket read back as the data its barcode mode prescribes.
#include "Samples.h"

#include "companion/plugin/PluginReader.h"
#include "companion/plugin/TicketRenderer.h"
#include "companion/plugin/ZintLibrary.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

using ticket::TicketValues;

// Builds the values of one trip. The place name, date and time are fixed, so two tickets drawn
// from it can differ only through the route, stop, ticket number or company, and a test can blame
// a changed pixel on the value it changed. A company of -1 means that none is chosen.
TicketValues valuesFor(int32_t route, int stop, int ticketNo, int company = -1)
{
    // The initialisers follow the member order of TicketValues, where the ticket number comes
    // before the stop, while the parameters have the stop first. Both are plain ints, so a swap
    // here would compile unnoticed and show up as wrong barcodes.
    return {QStringLiteral("雲雀ヶ原一丁目"),
            QStringLiteral("03-05-2008"),
            QStringLiteral("14:07:09"),
            route,
            ticketNo,
            stop,
            company};
}

// Pixels that differ between two pictures of the same size, as a rectangle.
QRect changedArea(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle. Uniting it with the first differing pixel yields that pixel, and
    // later ones stretch it, so equal pictures return an empty area.
    QRect area;
    // The bounds come from a alone, so b must be at least as large.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QImage white(const QSize& size)
{
    // A new QImage holds uninitialised pixels, hence the fill. QImage equality also compares the
    // format, so the blank check further down relies on tickets being drawn in this format.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(SamplePlugins, AreValidAndDrawTheirTicket)
{
    for (const char* name : {"plain", "barcode", "companies"}) {
        const ticket::ReadResult result = ticket::readPluginFile(samplePath(QString::fromUtf8(name)));
        // The message is built when the assertion fails, so errors.at(0) is not asked of a file
        // that read well.
        ASSERT_TRUE(result.ok()) << name << ": " << ticket::formatError(name, result.errors.at(0)).toStdString();
        QStringList problems;
        const QImage image = ticket::renderTicket(*result.plugin, valuesFor(12, 5, 5), 1, &problems);
        EXPECT_EQ(image.size(), result.plugin->size) << name;
        EXPECT_TRUE(problems.isEmpty()) << name << ": " << problems.join(u' ').toStdString();
        EXPECT_FALSE(changedArea(image, white(image.size())).isEmpty()) << name;
    }
}

TEST(SamplePlugins, BarcodesReadBackAsTheModeSays)
{
    // Worked rows: route 30, stop 99 gives 29 * 99 + 99 = 2970, padded to 002970. Route 112, stop
    // 7 is above 100, so it is coded as 12, then 1, then 07, giving 12107; route 12 with the same
    // stop gives 12007.
    struct Case {
        const char* sample;
        int32_t route;
        int stop;
        int ticketNo;
        std::vector<std::string> expected;  // one per barcode, in file order
    };
    // barcode: ITF (route - 1) * 99 + stop in six digits, NW-7 the ticket number.
    // companies: Code 128 route, direction (1 above 100), stop.
    const Case cases[] = {
        {"barcode", 1, 1, 1, {"000001", "001"}},    {"barcode", 12, 12, 12, {"001101", "012"}},
        {"barcode", 30, 99, 72, {"002970", "072"}}, {"companies", 12, 7, 7, {"12007"}},
        {"companies", 112, 7, 7, {"12107"}},        {"companies", 150, 60, 3, {"50160"}},
        {"companies", 1, 1, 1, {"01001"}},
    };
    for (const Case& c : cases) {
        const auto plugin = readSample(QString::fromUtf8(c.sample));
        ASSERT_TRUE(plugin) << c.sample;
        const QImage image = ticket::renderTicket(*plugin, valuesFor(c.route, c.stop, c.ticketNo));
        // The ticket above is drawn with no company chosen, which draws as the first one, so the
        // boxes asked for are those of company 0.
        const std::vector<QRect> boxes = barcodeBoxes(*plugin, 0);
        // Must hold before the loop, which uses the box index to look up the expected text.
        ASSERT_EQ(boxes.size(), c.expected.size()) << c.sample;
        // Each box is decoded on its own and must yield exactly one text, so a missing barcode, an
        // extra one or two in swapped places all fail.
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(decodeBarcodes(image, boxes[i]), std::vector<std::string>{c.expected[i]})
                << c.sample << " route " << c.route << " stop " << c.stop << " barcode " << i + 1;
    }
}

TEST(SamplePlugins, ATripOutsideTheRangesLeavesItsBarcodeBlank)
{
    const auto plugin = readSample(QStringLiteral("barcode"));
    ASSERT_TRUE(plugin);
    QStringList problems;
    // Route 30 is coded in the test above and 31 is refused. The problem concerns the ITF barcode
    // alone; the second barcode depends on the ticket number and is still drawn.
    const QImage outside = ticket::renderTicket(*plugin, valuesFor(31, 5, 12), 1, &problems);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("route 31"))) << problems[0].toStdString();
    const std::vector<QRect> boxes = barcodeBoxes(*plugin, 0);
    const QImage blank = outside.copy(boxes[0]);
    EXPECT_EQ(blank, white(blank.size())) << "the ITF box holds no bars";
    EXPECT_EQ(decodeBarcodes(outside, boxes[1]), std::vector<std::string>{"012"}) << "the ticket number is still coded";

    // A stop of 100 would collide: 11 * 99 + 100 = 1189 is also route 13, stop 1. The list still
    // holds the problem of the first drawing, so the count of one below also proves that
    // renderTicket starts it afresh.
    ticket::renderTicket(*plugin, valuesFor(12, 100, 12), 1, &problems);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("stop 100"))) << problems[0].toStdString();
}

TEST(SamplePlugins, TheCompanyChangesPaperAndNameAndNothingChosenIsTheFirst)
{
    const auto plugin = readSample(QStringLiteral("companies"));
    ASSERT_TRUE(plugin);
    const QRgb papers[] = {qRgb(0xFD, 0xEE, 0xF0), qRgb(0xEA, 0xF3, 0xFB), qRgb(0xED, 0xF6, 0xEC)};
    // The point (2, 60) has to show bare paper for all three companies; moving a field over it in
    // the sample would break this check.
    for (int company = 0; company < 3; ++company)
        EXPECT_EQ(ticket::renderTicket(*plugin, valuesFor(12, 5, 5, company)).pixel(2, 60), papers[company]) << company;
    const QImage first = ticket::renderTicket(*plugin, valuesFor(12, 5, 5, 0));
    // Valid indexes here are 0 to 2. Both -1 and the too large 7 must fall back to the first
    // company, pixel for pixel.
    EXPECT_EQ(ticket::renderTicket(*plugin, valuesFor(12, 5, 5, -1)), first);
    EXPECT_EQ(ticket::renderTicket(*plugin, valuesFor(12, 5, 5, 7)), first);
}

TEST(SamplePlugins, EachFieldIsDrawnInItsOwnBox)
{
    const auto plugin = readSample(QStringLiteral("plain"));
    ASSERT_TRUE(plugin);
    const QImage twelve = ticket::renderTicket(*plugin, valuesFor(12, 5, 12));
    // This box and dateBox below repeat coordinates of the plain sample and must be changed along
    // with it.
    const QRect numberBox(4, 29, 84, 46);
    // Ticket numbers 12 and 13 are the sole difference between the pictures. QRect::contains is
    // false for a null rectangle, so this also fails when nothing changed at all.
    EXPECT_TRUE(numberBox.contains(changedArea(twelve, ticket::renderTicket(*plugin, valuesFor(12, 5, 13)))));
    TicketValues otherDate = valuesFor(12, 5, 12);
    // Nine of the ten characters differ from the fixed date, so the changed area spans nearly the
    // whole text and would reveal one that spills out of its box.
    otherDate.date = QStringLiteral("2009/12/31");
    const QRect dateBox(92, 61, 124, 14);
    const QRect changed = changedArea(twelve, ticket::renderTicket(*plugin, otherDate));
    EXPECT_TRUE(dateBox.contains(changed))
        << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
    EXPECT_FALSE(changed.isEmpty());
}

TEST(Barcodes, TurnedBarsAndCode39ReadBack)
{
    // A plug-in written in memory. With route_max and the last stop both at 9, route and stop take
    // one digit each, so route 4, direction 0, stop 6 and the fixed text join to 406-X.
    const QByteArray file = "format = 1\n[plugin]\nname = \"t\"\n[ticket]\nwidth = 80\nheight = 200\nprints = []\n"
                            "[barcodes]\nmode = \"route+direction\"\ncount = 1\nroute_max = 9\nstops = [1, 9]\n"
                            "[[element]]\ntype = \"barcode\"\nbox = [10, 0, 60, 200]\nsymbology = \"code39\"\n"
                            "module = 1\nrotate = 90\ndata = [\"route\", \"direction\", \"stop\", { text = \"-X\" }]\n";
    const ticket::ReadResult result = ticket::readPlugin(file, QString());
    ASSERT_TRUE(result.ok()) << ticket::formatError("t", result.errors.at(0)).toStdString();
    const QImage image = ticket::renderTicket(*result.plugin, valuesFor(4, 6, 1));
    EXPECT_EQ(decodeBarcodes(image, QRect(10, 0, 60, 200)), std::vector<std::string>{"406-X"});
}

// Without zint a plug-in with barcodes is refused where its barcode is,
// naming the library; one without barcodes reads and draws as before.
TEST(Barcodes, APluginWithBarcodesIsRefusedNamingTheLibraryWhenZintCannotBeLoaded)
{
    // In a fresh process, where no barcode has loaded zint yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so the replaced library name and the exits do not reach
    // the other tests. It exits with 2 if the name can no longer be replaced, 0 if the barcode
    // sample is refused while the plain one draws without problems, and 1 otherwise. The errors go
    // to stderr because that is the stream the pattern is matched against.
    EXPECT_EXIT(
        {
            if (!zintlib::soname().replace("libzint-absent.so.2.11"))
                std::exit(2);
            const ticket::ReadResult barcodes = ticket::readPluginFile(samplePath(QStringLiteral("barcode")));
            for (const ticket::PluginError& error : barcodes.errors)
                std::cerr << ticket::formatError(QStringLiteral("barcode.4sp"), error).toStdString() << '\n';
            const std::shared_ptr<const ticket::TicketPlugin> plain = readSample(QStringLiteral("plain"));
            QStringList problems;
            const bool drawn = plain && !ticket::renderTicket(*plain, valuesFor(12, 5, 5), 1, &problems).isNull();
            std::exit(!barcodes.ok() && drawn && problems.isEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "barcode\\.4sp:[0-9]+:[0-9]+: error: this data cannot be encoded as itf: libzint-absent\\.so\\.2\\.11 "
        "could not be loaded \\(or lacks a function that encoding calls\\)\n");
}

}  // namespace
