// The tape tool as an author runs it: readings of lines on standard input
// (with a readings file of the author's), a broadcast data file checked as
// the board reads it (with its folder's readings, and the fault of a broken
// one, with line and field), speech into a WAV file, the command line.
#include "platform/Cp932.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/TempFolder.h"
#include "tools/tape/TapeCommands.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs the tape command line inside the test process, through runTape with string streams in place
// of the standard ones, and compares exit status, output and error text. The tests go through
// runTool, which takes the arguments from the command word on and, where a command reads standard
// input, the bytes to feed it. Files a command needs or writes lie in a TempFolder that the test
// makes first. Expected statuses are 0 for a finished run, 1 for faulty input or files and 2 for a
// wrong command line.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// The input passes as raw bytes with its length, so bytes that are not valid UTF-8 reach the tool
// unchanged. What the tool writes is decoded as UTF-8 before it is compared.
ToolRun runTool(const QStringList& args, const QByteArray& input = {})
{
    std::istringstream in(input.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = runTape(args, in, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

TEST(TapeTool, ReadingGivesOneLineOfKanaForEachLine)
{
    // Five input lines, each with its own trap: Japanese punctuation, an empty line, a line ending
    // in CR LF, a number with its counter word, and Japanese followed by English with no newline
    // at the end of the input.
    const ToolRun run =
        runTool({QStringLiteral("reading")}, QStringLiteral("次は、市民センターです。\n\nJR駅前\r\n3番線\n"
                                                            "次は、本町です。 The next stop is Honmachi.")
                                                 .toUtf8());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The empty line stays as an empty output line, the CR is gone, and the unterminated last line
    // still gets its newline. Output line n therefore belongs to input line n. English words pass
    // through as written.
    EXPECT_EQ(run.out, QStringLiteral("ツギワ シミンセンターデス\n\nジェーアールエキマエ\nサンバンセン\n"
                                      "ツギワ ホンマチデス The next stop is Honmachi.\n"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(TapeTool, ReadingNamesALineItCannotReadAndGoesOn)
{
    const ToolRun run =
        runTool({QStringLiteral("reading")}, "本町\n\xFF\xFE broken\n" + QByteArray(70 * 1024, 'a') + "\n市民\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QStringLiteral("ホンマチ\n\n\nシミン\n"));
    EXPECT_TRUE(run.err.contains(QStringLiteral("standard input line 2: not UTF-8"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("standard input line 3: longer than"))) << run.err.toStdString();
}

TEST(TapeTool, ReadingAppliesTheReadingsFileItIsGiven)
{
    TempFolder dir;
    // A comment, a good entry, a line without a comma and another good entry. The last one proves
    // that loading goes on after the bad line. The readings are given in hiragana and come out in
    // katakana.
    const QString readings =
        dir.write(QStringLiteral("mine.csv"),
                  QStringLiteral("# mine\n本町,ほんちょう\nno comma\n七戸十和田駅,しちのへとわだえき\n").toUtf8());
    // The third line carries its own reading between 《 and 》, with ｜ marking where the text it
    // belongs to starts. Just that reading may come out, as ミサワ, without the marks or the kanji.
    const QByteArray input = QStringLiteral("次は、本町です。\n七戸十和田駅\n｜三沢《みさわ》\n").toUtf8();
    const ToolRun run = runTool({QStringLiteral("reading"), QStringLiteral("--readings"), readings}, input);
    // A bad line in the readings file is reported but leaves the status at 0, unlike a bad line of
    // the input itself.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("ツギワ ホンチョウデス\nシチノヘトワダエキ\nミサワ\n"));
    // The bad line is named and left out; the others are used.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tape: ") + readings + QStringLiteral(":3: ")))
        << run.err.toStdString();
    // One newline means one message: the comment line of the readings file must not be reported as
    // a fault.
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();

    // The counter-check: the same input without the option must not give this reading, or the run
    // above would prove nothing about the file.
    const ToolRun without = runTool({QStringLiteral("reading")}, input);
    EXPECT_EQ(without.status, 0);
    EXPECT_FALSE(without.out.contains(QStringLiteral("シチノヘ"))) << without.out.toStdString();

    const QString missing = dir.path(QStringLiteral("none.csv"));
    // Naming a readings file that does not exist ends the command before it puts out a reading,
    // rather than going on without the file.
    const ToolRun none = runTool({QStringLiteral("reading"), QStringLiteral("--readings"), missing}, input);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, QStringLiteral("tape: ") + missing + QStringLiteral(": no such readings file\n"));
    EXPECT_TRUE(none.out.isEmpty());
}

TEST(TapeTool, CheckPrintsEachLineAsTheBoardReadsIt)
{
    TempFolder dir;
    // The second record has a quoted text, whose quotes must not show in the output. The record of
    // two bare commas is a real one with empty fields, which count as an empty text, step 0 and
    // sound 0; the blank line after it is no record and prints nothing.
    dir.write(QStringLiteral("12Tp.csv"),
              cp932::encode(QStringLiteral("次は、本町です。,1,0\r\n"
                                           "\"次は、終点、市民センターです。 The next stop is "
                                           "Shimin Center.\",1,2\r\n"
                                           ",,\r\n\r\n")));
    // Found under another letter case, as the board finds it.
    const ToolRun run = runTool({QStringLiteral("check"), dir.path(QStringLiteral("12tp.csv"))});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("1: step 1, sound 0: ツギワ ホンマチデス\n"
                                      "2: step 1, sound 2: ツギワ シューテン シミンセンターデス The next stop is "
                                      "Shimin Center.\n"
                                      "3: step 0, sound 0: \n"));

    // The tape folder's readings file applies, as on the board.
    dir.write(QStringLiteral("readings.csv"), QStringLiteral("本町,ほんちょう\n").toUtf8());
    // The readings file is written after the first check on purpose, since that one expects ホンマチ.
    // The same tape now gives ホンチョウ without an option naming the file.
    const ToolRun withReadings = runTool({QStringLiteral("check"), dir.path(QStringLiteral("12tp.csv"))});
    EXPECT_EQ(withReadings.status, 0) << withReadings.err.toStdString();
    EXPECT_TRUE(withReadings.out.startsWith(QStringLiteral("1: step 1, sound 0: ツギワ ホンチョウデス\n")))
        << withReadings.out.toStdString();
}

TEST(TapeTool, CheckNamesTheLineAndFieldOfEachFault)
{
    TempFolder dir;
    // One good record, then one for each kind of fault: a word where a number belongs, a missing
    // field, and 70000, which is above 32767, the largest 16-bit value.
    const QString broken = dir.write(QStringLiteral("13tp.csv"),
                                     cp932::encode(QStringLiteral("次は、本町です。,1,0\r\n"
                                                                  "次は、市民センターです。,one,0\r\n"
                                                                  "次は、終点です。,1\r\n"
                                                                  "ご乗車ありがとうございました。,0,70000\r\n")));
    const ToolRun run = runTool({QStringLiteral("check"), broken});
    EXPECT_EQ(run.status, 1);
    // The good record is still printed and faulty ones leave no line here, so standard output
    // holds nothing but what could be read.
    EXPECT_EQ(run.out, QStringLiteral("1: step 1, sound 0: ツギワ ホンマチデス\n"));
    const QStringList faults = run.err.split(u'\n', Qt::SkipEmptyParts);
    // Three faults and one closing summary make four lines. This is an ASSERT because the indexes
    // below would run past the end of a shorter list.
    ASSERT_EQ(faults.size(), 4) << run.err.toStdString();
    EXPECT_EQ(faults[0], broken + QStringLiteral(": line 2, field 2 (step flag): 'one' is no whole number (error 13)"));
    EXPECT_EQ(faults[1], broken + QStringLiteral(": line 3: 2 field(s), not 3 (error 13)"));
    EXPECT_EQ(faults[2], broken + QStringLiteral(": line 4, field 3 (sound flag): '70000' does not fit 16 bits "
                                                 "(-32768 to 32767) (error 6)"));
    EXPECT_EQ(faults[3], broken + QStringLiteral(": 3 faulty line(s); the board does not load this tape"));
}

TEST(TapeTool, CheckRefusesAFileTheBoardCannotLoad)
{
    TempFolder dir;
    // Two blank lines hold no record, so this file counts as empty although it has bytes in it. In
    // the cases below, a folder gets the same message as a missing file.
    const QString empty = dir.write(QStringLiteral("14tp.csv"), "\r\n\r\n");
    const QString missing = dir.path(QStringLiteral("15tp.csv"));
    const struct {
        QString file;
        QString fault;
    } cases[] = {
        {empty, QStringLiteral(": no lines; the board does not load an empty tape (error 9)\n")},
        {missing, QStringLiteral(": no such regular file (error 53)\n")},
        {dir.path(), QStringLiteral(": no such regular file (error 53)\n")},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool({QStringLiteral("check"), c.file});
        EXPECT_EQ(run.status, 1) << c.file.toStdString();
        EXPECT_EQ(run.err, c.file + c.fault);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// Reads a little-endian number at a byte offset, which need not be aligned. Nothing checks the
// range: the caller must know that at + sizeof(Number) lies within the bytes. Number has to be
// named in the call, as it can't be deduced from the arguments.
template <typename Number>
Number little(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<Number>(bytes.constData() + at);
}

TEST(TapeTool, SayWritesTheSpeechIntoAWaveFile)
{
    TempFolder dir;
    const QString wave = dir.path(QStringLiteral("line.wav"));
    const ToolRun run =
        runTool({QStringLiteral("say"), QStringLiteral("次は、本町です。"), QStringLiteral("-o"), wave});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(wave);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The header takes 44 bytes, so more than 44 means that there are samples too. It also guards
    // the fixed offsets read below, the last of which ends at byte 44.
    ASSERT_GT(bytes.size(), 44);
    EXPECT_EQ(bytes.first(4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together. The data size
    // at offset 40 likewise leaves out the whole 44-byte header.
    EXPECT_EQ(little<uint32_t>(bytes, 4), uint32_t(bytes.size() - 8));
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(little<uint32_t>(bytes, 16), 16u);
    EXPECT_EQ(little<uint16_t>(bytes, 20), 1);  // PCM
    EXPECT_EQ(little<uint16_t>(bytes, 22), 1);  // mono
    const uint32_t rate = little<uint32_t>(bytes, 24);
    EXPECT_EQ(rate, 22050u);
    // Bytes per second: 22050 samples of 2 bytes on one channel make 44100. The next two fields, 2
    // bytes per sample frame and 16 bits per sample, have to agree with it.
    EXPECT_EQ(little<uint32_t>(bytes, 28), rate * 2);
    EXPECT_EQ(little<uint16_t>(bytes, 32), 2);
    EXPECT_EQ(little<uint16_t>(bytes, 34), 16);
    EXPECT_EQ(bytes.mid(36, 4), "data");
    EXPECT_EQ(little<uint32_t>(bytes, 40), uint32_t(bytes.size() - 44));
    // Eight morae: between half a second and three seconds.
    const double seconds = double(bytes.size() - 44) / 2 / rate;
    // At 44100 bytes a second these bounds mean more than 22050 and fewer than 132300 bytes of
    // samples. They are wide because the exact length is the engine's affair.
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 3.0);

    // English after it makes it longer, by about the length of the English.
    const ToolRun both = runTool({QStringLiteral("say"), QStringLiteral("次は、本町です。"),
                                  QStringLiteral("The next stop is Honmachi."), QStringLiteral("-o"), wave});
    ASSERT_EQ(both.status, 0) << both.err.toStdString();
    // The second run wrote over the same path, so the size is asked afresh. The rate is still the
    // one read from the first file, which holds as long as both runs use one format.
    const double bothSeconds = double(QFileInfo(wave).size() - 44) / 2 / rate;
    EXPECT_GT(bothSeconds, seconds + 0.8);
    EXPECT_LT(bothSeconds, seconds + 4.0);
}

TEST(TapeTool, SayTellsWhyAFileWasNotWritten)
{
    TempFolder dir;
    // The target is an existing folder, which can't be opened as a file to write.
    const ToolRun run = runTool({QStringLiteral("say"), QStringLiteral("本町"), QStringLiteral("-o"), dir.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tape: ") + dir.path() + QStringLiteral(": cannot write: ")))
        << run.err.toStdString();
    // The failed run must not leave a partial or temporary file behind in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(TapeTool, CommandLine)
{
    // Wrong command lines, each with the status and the beginning of its message; the rest of the
    // message is left open except for its last line, checked in the loop.
    const struct {
        QStringList args;
        int status;
        const char* start;
    } cases[] = {
        {{}, 2, "tape: a command is needed"},
        {{"play"}, 2, "tape: unknown command 'play'"},
        {{"reading", "extra"}, 2, "tape: reading takes no argument 'extra'"},
        {{"say"}, 2, "tape: say needs a text to speak"},
        {{"say", "本町", "-o"}, 2, "tape: say: -o needs a file name"},
        {{"say", "本町", "-o", "a.wav", "-o", "b.wav"}, 2, "tape: say: -o given twice"},
        {{"reading", "--readings"}, 2, "tape: reading: --readings needs a file"},
        {{"reading", "--readings", "a.csv", "--readings", "b.csv"}, 2, "tape: reading: --readings given twice"},
        {{"check"}, 2, "tape: check takes one broadcast data file, got 0"},
        {{"check", "a", "b"}, 2, "tape: check takes one broadcast data file, got 2"},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.start))) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("Try 'tape --help'.\n"))) << run.err.toStdString();
    }
    // Asking for help or the version is no error: the text goes to standard output and the status
    // is 0.
    const ToolRun help = runTool({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tape COMMAND")));
    const ToolRun version = runTool({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("tape ")));
}

}  // namespace
