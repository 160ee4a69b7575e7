#include "tools/tape/ReadingCommand.h"

#include "platform/Readings.h"
#include "tools/tape/LineReading.h"
#include "tools/tape/TapeCommands.h"
#include "tools/tape/TapeOutput.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <istream>
#include <string>

namespace {

struct InputLine {
    std::string bytes;
    bool tooLong = false;
};

// The next line of in, without its end (LF or CR LF); false at the end of
// the input. A line longer than the limit keeps only its start.
bool nextLine(std::istream& in, InputLine& line)
{
    line = {};
    std::streambuf& buffer = *in.rdbuf();
    for (int c = buffer.sbumpc();; c = buffer.sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return !line.bytes.empty() || line.tooLong;
        }
        if (c == '\n')
            break;
        if (line.bytes.size() < kLongestInputLine)
            line.bytes.push_back(char(c));
        else
            line.tooLong = true;
    }
    if (!line.bytes.empty() && line.bytes.back() == '\r')
        line.bytes.pop_back();
    return true;
}

// The text of a line; empty with a message when it cannot be read.
std::optional<QString> textOf(const InputLine& line, int number, std::ostream& err)
{
    const QString place = QStringLiteral("tape: standard input line ") + QString::number(number) + QStringLiteral(": ");
    if (line.tooLong) {
        print(err, place + QStringLiteral("longer than %1 bytes\n").arg(kLongestInputLine));
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(line.bytes.data(), qsizetype(line.bytes.size())));
    if (utf8.hasError()) {
        print(err, place + QStringLiteral("not UTF-8\n"));
        return std::nullopt;
    }
    return text;
}

// The file --readings names, empty when none does.
QString addedReadings(const QStringList& args)
{
    QString file;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] != u"--readings")
            throw UsageError{QStringLiteral("reading takes no argument '") + args[i] + u'\''};
        if (!file.isEmpty())
            throw UsageError{QStringLiteral("reading: --readings given twice")};
        if (i + 1 == args.size() || args[i + 1].isEmpty())
            throw UsageError{QStringLiteral("reading: --readings needs a file")};
        file = args[++i];
    }
    return file;
}

}  // namespace

int runReading(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const QString added = addedReadings(args);
    if (!added.isEmpty() && !QFileInfo::exists(added)) {
        print(err, QStringLiteral("tape: ") + added + QStringLiteral(": no such readings file\n"));
        return tapeexit::Invalid;
    }
    // The settings folder's file, as the program reads it, then the added one.
    QStringList files = speech::readingsFilesFor(QString());
    if (!added.isEmpty())
        files << added;
    const std::unique_ptr<LineReading> reading = LineReading::open(files);
    if (!reading) {
        print(err, kNoDictionary);
        return tapeexit::Invalid;
    }
    print(err, problemLines(*reading));
    int status = tapeexit::Ok;
    InputLine line;
    for (int number = 1; nextLine(in, line); ++number) {
        const std::optional<QString> text = textOf(line, number, err);
        if (!text)
            status = tapeexit::Invalid;
        print(out, (text ? reading->of(*text) : QString()) + u'\n');
    }
    out.flush();
    return status;
}
