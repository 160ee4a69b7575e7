// The strict reader: each broken file is refused with an error at the line
// and column where the fault stands, saying what was expected there.
#include "companion/plugin/PluginReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ticket::readPlugin;

// Lines 1 to 7 of most cases; a case's own lines start at line 8.
const QByteArray kHead = "format = 1\n"
                         "[plugin]\n"
                         "name = \"test\"\n"
                         "[ticket]\n"
                         "width = 100\n"
                         "height = 50\n"
                         "prints = []\n";

// The text is taken by value, so kHead itself stays unchanged. If from does not occur, the text
// comes back as it was, and the case then tests something else.
QByteArray replaced(QByteArray text, const char* from, const char* to) { return text.replace(from, to); }

// The brackets are balanced, so depth is the only fault. "deep = " takes 7 columns, which puts the
// error at column 264 on bracket 257: 256 levels are accepted.
QByteArray deeplyNested() { return kHead + "deep = " + QByteArray(300, '[') + QByteArray(300, ']') + "\n"; }

// Line and column count from 1. The file is a QByteArray because some cases hold zero bytes, and
// message needs to be only a part of what the reader says.
struct Broken {
    const char* what;
    QByteArray file;
    int line;
    int column;
    const char* message;
};

// Each file is refused, its first error at the case's line and column.
template <size_t N>
void expectRefused(const Broken (&cases)[N])
{
    // Gives the reader a real folder for picture names; it stays empty, since no case gets as far
    // as loading a picture.
    QTemporaryDir folder;
    for (const Broken& c : cases) {
        const ticket::ReadResult result = readPlugin(c.file, folder.path());
        EXPECT_FALSE(result.ok()) << c.what;
        // front() on an empty list is undefined, so a case without errors is recorded as a failure
        // and the loop goes on to the next one.
        if (result.errors.empty()) {
            ADD_FAILURE() << c.what << ": no error";
            continue;
        }
        // Later errors are not compared, so a case may cause more than one as long as the expected
        // one comes first.
        const ticket::PluginError& first = result.errors.front();
        const std::string said = std::string(c.what) + ": " + first.message.toStdString();
        EXPECT_EQ(first.line, c.line) << said;
        EXPECT_EQ(first.column, c.column) << said;
        EXPECT_TRUE(first.message.contains(QString::fromUtf8(c.message))) << said;
    }
}

// A wrong value is reported where the value begins, an unknown key at the key, and a missing key
// at the header of its table. In an array the position is that of the faulty entry, as for
// "colour" in prints (column 11), or of the whole array when its length or its range is wrong.
// Text that breaks off is reported just past its last character: type = "te has 10, so the column
// is 11.
TEST(PluginReader, BrokenFilesNameLineColumnAndWhatWasExpected)
{
    const Broken cases[] = {
        {"no format", "[plugin]\nname = \"x\"\n", 1, 1, "must start with \"format = 1\""},
        {"newer format", "format = 2\n", 1, 10, "format 2 is not known to this reader"},
        {"format as text", "format = \"1\"\n", 1, 10, "\"format\" must be a whole number from 1 to 1000, not a string"},
        {"not TOML", kHead + "[[element]]\ntype = \"te", 9, 11, "not valid TOML"},
        {"binary", QByteArray("format = 1\n\xff\xfe\x00\x01", 15), 2, 1, "not UTF-8 text"},
        {"Shift-JIS", "format = 1\n[plugin]\nname = \"\x90\xae\x97\x9d\x8c\x94\"\n", 3, 9, "not UTF-8 text"},
        {"control bytes", QByteArray("format = 1\n\x01\x02", 13), 2, 1, "not valid TOML"},
        {"Japanese comma after a value", "format = 1、\n", 1, 11, "a character beyond ASCII outside quotes"},
        {"kana as a key", kHead + "はば = 100\n", 8, 1, "a character beyond ASCII outside quotes"},
        {"kana after a multi-line string", kHead + "a = \"\"\"x\"\"\"\"あ\n", 8, 13,
         "a character beyond ASCII outside quotes"},
        {"string glued to a number", kHead + "m = [4\"の\"]\n", 8, 8, "a character beyond ASCII outside quotes"},
        {"kana after a line-ending backslash", kHead + "a = \"\"\"\\\r\n  \n\tあ\"\"\"\n", 10, 2,
         "a character beyond ASCII outside quotes"},
        {"duplicate key", kHead + "width = 3\n", 8, 9, "not valid TOML"},
        {"nested too deep", deeplyNested(), 8, 264, "not valid TOML"},
        {"unknown key", kHead + "colour = \"#000000\"\n", 8, 1,
         "[ticket]: unknown key \"colour\"; expected one of: companies, height, paper, prints, width"},
        {"width 0", "format = 1\n[plugin]\nname = \"t\"\n[ticket]\nwidth = 0\nheight = 50\nprints = []\n", 5, 9,
         "[ticket]: \"width\" must be a whole number from 16 to 1000, not 0"},
        {"height 100000", "format = 1\n[plugin]\nname = \"t\"\n[ticket]\nwidth = 100\nheight = 100000\nprints = []\n",
         6, 10, "\"height\" must be a whole number from 16 to 1000, not 100000"},
        {"width as a float", "format = 1\n[plugin]\nname = \"t\"\n[ticket]\nwidth = 100.5\nheight = 50\nprints = []\n",
         5, 9, "must be a whole number from 16 to 1000, not a floating-point number"},
        {"missing height", "format = 1\n[plugin]\nname = \"t\"\n[ticket]\nwidth = 100\nprints = []\n", 4, 1,
         "[ticket] needs \"height\""},
        {"unknown print",
         "format = 1\n[plugin]\nname = \"t\"\n[ticket]\nwidth = 100\nheight = 50\nprints = [\"colour\"]\n", 7, 11,
         "\"prints\" may name date, time, route and stop_name; not \"colour\""},
        {"unknown element type", kHead + "[[element]]\ntype = \"circle\"\n", 9, 8,
         "element 1: \"type\" must be one of: text, line, rect, barcode, picture; not \"circle\""},
        {"text and field",
         kHead + "[[element]]\ntype = \"text\"\nbox = [0, 0, 10, 10]\ntext = \"a\"\nfield = \"ticket\"\n", 11, 8,
         "has both \"text\" and \"field\""},
        {"box of three", kHead + "[[element]]\ntype = \"rect\"\nbox = [0, 0, 10]\n", 10, 7,
         "must be an array of 4 whole numbers, not 3 values"},
        {"box outside", kHead + "[[element]]\ntype = \"rect\"\nbox = [90, 0, 20, 10]\n", 10, 7,
         "lies outside the ticket (100 × 50 pixels)"},
        {"font too large", kHead + "[[element]]\ntype = \"text\"\nbox = [0, 0, 10, 10]\ntext = \"a\"\nsize = 500\n", 12,
         8, "\"size\" must be a whole number from 6 to 400, not 500"},
        {"colour by name", kHead + "[[element]]\ntype = \"line\"\nfrom = [0, 0]\nto = [9, 0]\ncolour = \"red\"\n", 12,
         10, "must be a colour written #RRGGBB, not \"red\""},
        {"digits on a name",
         kHead + "[[element]]\ntype = \"text\"\nbox = [0, 0, 10, 10]\nfield = \"company\"\ndigits = 3\n", 12, 10,
         "\"digits\" belongs to the route, ticket and stop fields only"},
        {"text too long",
         kHead + "[[element]]\ntype = \"text\"\nbox = [0, 0, 10, 10]\ntext = \"" + QByteArray(101, 'x') + "\"\n", 11, 8,
         "is longer than 100 characters"},
        {"element not a table", replaced(kHead, "[plugin]", "element = 5\n[plugin]"), 2, 11,
         "\"element\" must be an array, not a whole number"},
        {"stops backwards", kHead + "[barcodes]\nmode = \"sequential\"\ncount = 1\nroute_max = 9\nstops = [9, 1]\n", 12,
         9, "\"stops\" runs from 9 down to 1"},
        {"return offset without directions",
         kHead + "[barcodes]\nmode = \"sequential\"\ncount = 1\nroute_max = 9\nstops = [1, 9]\nreturn_offset = 100\n",
         13, 17, "\"return_offset\" belongs to the route+direction mode only"},
        {"unknown company",
         replaced(kHead, "prints = []", "prints = []\ncompanies = [\"A\"]") +
             "[[element]]\ntype = \"rect\"\nbox = [0, 0, 10, 10]\ncompanies = [\"B\"]\n",
         12, 14, "names \"B\", which is not in [ticket] \"companies\""},
        {"picture outside its folder",
         kHead + "[[element]]\ntype = \"picture\"\nbox = [0, 0, 10, 10]\nfile = \"../logo.png\"\n", 11, 8,
         "\"..\" is not allowed"},
        {"picture by absolute path",
         kHead + "[[element]]\ntype = \"picture\"\nbox = [0, 0, 10, 10]\nfile = \"/etc/logo.png\"\n", 11, 8,
         "not by an absolute path"},
    };
    // "element = 5" is put in before [plugin] because a key at the end of the head would belong to
    // [ticket] and be reported as an unknown key there.
    expectRefused(cases);
}

// What a plug-in declares and what its elements draw must agree.
TEST(PluginReader, ContradictionsAreErrorsWhereTheDeclarationStands)
{
    const QByteArray barcodes =
        "[barcodes]\nmode = \"sequential\"\ncount = 2\nroute_max = 30\nstops = [1, 99]\n";  // 8-12
    const QByteArray oneBarcode = replaced(barcodes, "count = 2", "count = 1");
    // Left without module and data, so that each case can add its own.
    const QByteArray code128 = "[[element]]\ntype = \"barcode\"\nbox = [0, 0, 100, 40]\nsymbology = \"code128\"\n";
    // With 30 routes of 99 stops the code has four digits, an even number that ITF accepts, while
    // the ticket number has three. In Code 128 four digits take 57 modules and the quiet zones 20
    // more: 77 × 8 = 616 pixels for a box of 100, whereas with a module of 1 the 77 pixels fit.
    const Broken cases[] = {
        {"declared but not printed", replaced(kHead, "prints = []", "prints = [\"date\"]"), 7, 10,
         "\"prints\" names \"date\", but no text element prints the date field"},
        {"printed but not declared", kHead + "[[element]]\ntype = \"text\"\nbox = [0, 0, 10, 10]\nfield = \"time\"\n",
         8, 1, "prints the time field, but [ticket] \"prints\" does not name \"time\""},
        {"fewer barcodes than declared", kHead + barcodes + code128 + "module = 1\ndata = [\"code\"]\n", 10, 9,
         "\"count\" is 2, but the ticket has 1 barcode(s)"},
        {"barcodes without a mode", kHead + code128 + "module = 1\ndata = [\"code\"]\n", 8, 1,
         "a barcode needs a [barcodes] table"},
        {"odd digits for ITF",
         kHead + oneBarcode +
             "[[element]]\ntype = \"barcode\"\nbox = [0, 0, 100, 40]\nsymbology = \"itf\"\nmodule = 1\ndata = [\"ticket\"]\n",
         18, 8, "cannot be encoded as itf: ITF encodes digits in pairs; 3 digits"},
        {"letters for ITF",
         kHead + oneBarcode +
             "[[element]]\ntype = \"barcode\"\nbox = [0, 0, 100, 40]\nsymbology = \"itf\"\nmodule = 1\ndata = [{ text = \"AB\" }]\n",
         18, 8, "cannot be encoded as itf: Invalid character in data"},
        {"bars too wide for the box", kHead + oneBarcode + code128 + "module = 8\ndata = [\"code\"]\n", 13, 1,
         "the barcode needs 616 pixels across"},
        {"direction in sequential mode",
         kHead + oneBarcode + code128 + "module = 1\ndata = [\"code\", \"direction\"]\n", 18, 8,
         "the direction belongs to the route+direction mode only"},
    };
    expectRefused(cases);
}

// A plug-in at every limit at once: the most companies, names of the
// longest length, return_offset equal to route_max. Each is accepted, and
// one beyond it refused.
TEST(PluginReader, ValuesAtTheirLimitsAreAcceptedAndOneBeyondRefused)
{
    // Builds a plug-in that is valid in all but the three given values, so each limit can be
    // crossed by itself. nameChars sets the length of both the plug-in's name and the first
    // company's.
    const auto atLimits = [](int companies, int nameChars, int returnOffset) {
        QByteArray names;
        // The other companies are named by their number, which keeps the names distinct: for three
        // companies the list is "ccc…", "2", "3".
        for (int i = 1; i <= companies; ++i)
            names += (i > 1 ? ", \"" : "\"") + (i == 1 ? QByteArray(nameChars, 'c') : QByteArray::number(i)) + '"';
        return "format = 1\n[plugin]\nname = \"" + QByteArray(nameChars, 'n') +
               "\"\n[ticket]\nwidth = 300\nheight = 100\nprints = []\ncompanies = [" + names +
               "]\n[barcodes]\nmode = \"route+direction\"\ncount = 1\nroute_max = 50\nstops = [1, 60]\n"
               "return_offset = " +
               QByteArray::number(returnOffset) +
               "\n[[element]]\ntype = \"barcode\"\nbox = [0, 0, 300, 60]\nsymbology = \"code128\"\nmodule = 1\n"
               "data = [\"code\"]\n";
    };
    // No folder is given, as this plug-in has no picture to look up.
    const ticket::ReadResult result = readPlugin(atLimits(16, 100, 50), QString());
    // The message is built only when the check fails, so front() is not called on the empty list
    // of an accepted file.
    ASSERT_TRUE(result.ok()) << result.errors.front().message.toStdString();
    EXPECT_EQ(result.plugin->name, QString(100, u'n'));
    EXPECT_EQ(result.plugin->companies.size(), 16);
    EXPECT_EQ(result.plugin->companies.front(), QString(100, u'c'));
    // An offset of 50 is the least that keeps the directions apart: 1 to 50 are outbound and 51 to
    // 100 the way back.
    EXPECT_EQ(result.plugin->barcodes->returnOffset, 50);

    // Each row exceeds one limit by one and leaves the other two arguments at theirs. With an
    // offset of 49, route 50 would be both outbound and route 1 on the way back.
    const std::pair<QByteArray, const char*> beyond[] = {
        {atLimits(17, 100, 50), "at most 16 companies"},
        {atLimits(16, 101, 50), "is longer than 100 characters"},
        {atLimits(16, 100, 49), "\"return_offset\" must be at least route_max (50)"},
    };
    for (const auto& [file, message] : beyond) {
        const ticket::ReadResult refused = readPlugin(file, QString());
        // Stops the test before front() is called on a list that would be empty if the file were
        // accepted.
        ASSERT_FALSE(refused.ok()) << message;
        EXPECT_TRUE(refused.errors.front().message.contains(QString::fromUtf8(message)))
            << refused.errors.front().message.toStdString();
    }
}

TEST(PluginReader, EveryFaultIsReportedInFileOrder)
{
    const QByteArray file =
        kHead +
        "[[element]]\ntype = \"text\"\nbox = [0, 0, 10, 10]\ntext = \"a\"\nsize = 1\nbold = \"yes\"\nzoom = 2\n";
    const ticket::ReadResult result = readPlugin(file, QString());
    // Has to end the test on a wrong count, because the lines below index the list up to 2.
    ASSERT_EQ(result.errors.size(), 3u);
    // The form is file, line and column separated by colons, as compilers print it, so that
    // editors can jump to the place. The 1 stands at column 8 of "size = 1".
    EXPECT_EQ(ticket::formatError(QStringLiteral("t.4sp"), result.errors[0]),
              QStringLiteral("t.4sp:12:8: error: element 1: \"size\" must be a whole number from 6 to 400, not 1"));
    EXPECT_EQ(result.errors[1].line, 13);
    EXPECT_EQ(result.errors[2].line, 14);
    EXPECT_TRUE(result.errors[2].message.contains(QStringLiteral("unknown key \"zoom\"")));
}

TEST(PluginReader, ByteOrderMarkAndMinimalFileAreAccepted)
{
    const QByteArray file = kHead + "[[element]]\ntype = \"text\"\nbox = [0, 0, 10, 10]\ntext = \"整理券\"\n";
    // The second round puts the three bytes of the UTF-8 byte order mark in front. They must be
    // skipped, or the file would no longer begin with "format = 1".
    for (const QByteArray& bytes : {file, "\xEF\xBB\xBF" + file}) {
        const ticket::ReadResult result = readPlugin(bytes, QString());
        // The list may be empty even when the read failed, so it is checked before its first
        // message is taken.
        ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0].message.toStdString());
        EXPECT_EQ(result.plugin->size, QSize(100, 50));
        ASSERT_EQ(result.plugin->elements.size(), 1u);
        // std::get throws if the element is not a text, which also fails the test. The comparison
        // shows that UTF-8 inside quotes arrives whole.
        EXPECT_EQ(std::get<ticket::Text>(result.plugin->elements[0].shape).text, QStringLiteral("整理券"));
    }
}

}  // namespace
