#include "tools/tape/ReadingCommand.h"

#include "tools/tape/LineReading.h"
#include "tools/tape/TapeCommands.h"
#include "tools/tape/TapeOutput.h"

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

}  // namespace

int runReading(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (!args.isEmpty())
        throw UsageError{QStringLiteral("reading takes no argument '") + args.front() + u'\''};
    const std::unique_ptr<LineReading> reading = LineReading::open();
    if (!reading) {
        print(err, kNoDictionary);
        return tapeexit::Invalid;
    }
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
