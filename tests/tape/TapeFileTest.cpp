// The broadcast data file: its lines and fields, and every fault it can hold.
#include "sound/TapeFile.h"
#include "platform/Cp932.h"
#include "platform/VbError.h"
#include "tests/support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using tape::parseTapeLine;
using tape::tapeLines;

// Runs read and gives the number of the VbError it throws, or 0 when it returns normally, so one
// comparison covers both the fault and its absence. An exception of another type passes through
// and fails the test by itself.
int faultOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(TapeFile, Fields)
{
    // The flags are int16_t, the width the parser stores, so the last two rows can test both ends
    // of the range.
    struct Case {
        const char* line;
        const char* text;
        int16_t step, sound;
    };
    // Blanks around a bare field are dropped, but those inside a quotation stay. A quotation mark
    // in the middle of bare text is an ordinary character. An empty number field reads as 0, so
    // ",," is a whole line, and a number may itself be quoted or carry a sign.
    const Case cases[] = {
        {"次は、柚子木です。,1,0", "次は、柚子木です。", 1, 0},
        {"\"次は、睦月台です。 Next stop, Mutsukidai.\",1,1", "次は、睦月台です。 Next stop, Mutsukidai.", 1, 1},
        {"  空白は落ちる \t, 0 ,\t3 ", "空白は落ちる", 0, 3},
        {"\" 引用の中の空白 \" ,1,2", " 引用の中の空白 ", 1, 2},
        {"途中の\"引用符,1,2", "途中の\"引用符", 1, 2},
        {",,", "", 0, 0},
        {"\"\",\"1\",-32768", "", 1, -32768},
        {"a,+32767,-0", "a", 32767, 0},
    };
    for (const Case& c : cases) {
        // The literals here are UTF-8 while the parser takes code page 932 bytes, so each line is
        // encoded first and the text is compared after decoding.
        const QByteArray bytes = cp932::encode(QString::fromUtf8(c.line));
        const tape::TapeLine line = parseTapeLine(bytes);
        EXPECT_EQ(line.text, QString::fromUtf8(c.text)) << c.line;
        EXPECT_EQ(line.stepFlag, c.step) << c.line;
        EXPECT_EQ(line.soundFlag, c.sound) << c.line;
    }
}

// Each fault of a line, and the field it names (0: the line as a whole).
TEST(TapeFile, FaultsOfALine)
{
    struct Case {
        QByteArray line;
        int fault;
        int field;
    };
    // A number must be a plain whole number: "1.0" and a lone "-" are mismatches, while 32768, one
    // past the largest int16_t, and the twenty-digit number are overflows. A wrong count of fields
    // is a fault of the whole line, and a trailing comma counts as opening a fourth field.
    const Case cases[] = {
        {"\"cut off, inside the quotation,1,0", vberr::InputPastEnd, 1},
        {"text,\"1,0", vberr::InputPastEnd, 2},
        {"text,one,0", vberr::TypeMismatch, 2},
        {"text,1.0,0", vberr::TypeMismatch, 2},
        {"text,-,0", vberr::TypeMismatch, 2},
        {"text,0,x", vberr::TypeMismatch, 3},
        {"text,32768,0", vberr::Overflow, 2},
        {"text,1,-99999999999999999999", vberr::Overflow, 3},
        {"text,1", vberr::TypeMismatch, 0},
        {"text,1,0,", vberr::TypeMismatch, 0},
        {"text", vberr::TypeMismatch, 0},
        {"", vberr::TypeMismatch, 0},
        {"\"quoted\"tail,1,0", vberr::TypeMismatch, 1},
        {"\"quoted\"1,0", vberr::TypeMismatch, 1},  // would be three fields, the flag lost
        {"\"quoted\" x ,1,0", vberr::TypeMismatch, 1},
        {"\x81\x20,1,0", vberr::TypeMismatch, 1},  // not code page 932
        {"\xFF,1,0", vberr::TypeMismatch, 1},
    };
    for (const Case& c : cases) {
        // Each line is parsed twice, first for the fault number and then for the field. Should the
        // second parse not throw, its checks are skipped, but then the first has already reported
        // 0 instead of the fault.
        EXPECT_EQ(faultOf([&] { parseTapeLine(c.line); }), c.fault) << c.line.toStdString();
        try {
            parseTapeLine(c.line);
        } catch (const tape::TapeFault& fault) {
            EXPECT_EQ(fault.field(), c.field) << c.line.toStdString();
            EXPECT_FALSE(fault.reason().isEmpty()) << c.line.toStdString();
        }
    }
}

// Only step flag 1 steps the board; sound flags 1, 2 and 3 choose the
// three pre-broadcast sounds, any other none.
TEST(TapeFile, WhatTheFlagsSay)
{
    using tape::PreSound;
    const std::tuple<int16_t, bool, std::optional<PreSound>> cases[] = {
        {0, false, std::nullopt},      {1, true, PreSound::First}, {2, false, PreSound::Second},
        {3, false, PreSound::Third},   {4, false, std::nullopt},   {-1, false, std::nullopt},
        {-32768, false, std::nullopt},
    };
    // Both flags get the same value, so one row checks both meanings: 2, for instance, chooses the
    // second sound yet leaves the board where it is.
    for (const auto& [flag, steps, sound] : cases) {
        tape::TapeLine line;
        line.stepFlag = flag;
        line.soundFlag = flag;
        EXPECT_EQ(line.steps(), steps) << flag;
        EXPECT_EQ(line.preSound(), sound) << flag;
    }
}

TEST(TapeFile, Lines)
{
    // Copies each line out as text while data is still alive, since the loop only holds views.
    // Latin-1 is enough because the samples are ASCII.
    const auto linesOf = [](const QByteArray& data) {
        QStringList out;
        for (const QByteArrayView line : tapeLines(data))
            out << QString::fromLatin1(line.toByteArray());
        return out;
    };
    EXPECT_EQ(linesOf("a,1,0\r\nb,0,0\r\n"), (QStringList{"a,1,0", "b,0,0"}));
    EXPECT_EQ(linesOf("a,1,0\r\nb,0,0"), (QStringList{"a,1,0", "b,0,0"}));
    // A lone \n, a lone \r and the pair \r\n each end one line. Blank lines at the end of the file
    // are dropped, also those holding only spaces.
    EXPECT_EQ(linesOf("a\nb\rc\r\n\r\n  \r\n"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(linesOf("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));  // a blank line inside counts
    EXPECT_TRUE(linesOf("").isEmpty());
    EXPECT_TRUE(linesOf("\r\n\r\n").isEmpty());
    // The limit itself is allowed: kMaxLineBytes bytes still make one line, as checked at the end,
    // and one byte more is a fault.
    EXPECT_EQ(faultOf([] { tapeLines(QByteArray(tape::kMaxLineBytes + 1, 'x')); }), vberr::OutOfMemory);
    try {
        tapeLines("a,1,0\r\n" + QByteArray(tape::kMaxLineBytes + 1, 'x'));
        ADD_FAILURE() << "a line too long was read";
    } catch (const tape::TapeFault& fault) {
        EXPECT_EQ(fault.line(), 2);
    }
    EXPECT_EQ(tapeLines(QByteArray(tape::kMaxLineBytes, 'x')).size(), 1);
}

TEST(TapeFile, ReadingTheFile)
{
    QTemporaryDir dir;
    // An ASSERT in a lambda leaves only the lambda, and needs it to return nothing.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("12Tp.csv"), "a,1,0\r\n");
    // Filled with line ends, so that no single line is too long and only the limit on the whole
    // file can be the cause.
    write(QStringLiteral("13tp.csv"), QByteArray(tape::kMaxFileBytes + 1, '\n'));
    // Written as 12Tp.csv and asked for as 12tp.csv: the name must be found whatever the case of
    // its T, also on a file system that tells the two apart.
    EXPECT_EQ(tape::readTapeFile(dir.filePath(QStringLiteral("12tp.csv"))), QByteArray("a,1,0\r\n"));
    EXPECT_EQ(faultOf([&] { tape::readTapeFile(dir.filePath(QStringLiteral("13tp.csv"))); }), vberr::OutOfMemory);
    EXPECT_EQ(faultOf([&] { tape::readTapeFile(dir.filePath(QStringLiteral("14tp.csv"))); }), vberr::FileNotFound);
}

}  // namespace
