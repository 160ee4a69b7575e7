/*
 * Takes a tape file from disk to parsed lines in three steps: the bounded bytes, views of the
 * lines in them, and the three fields of one line as a TapeLine. The line and field views point
 * into the caller's bytes, which must stay alive and unchanged while they are used; the parsed
 * line holds its own text. The checks here report by throwing a TapeFault, so a caller gets a
 * whole result or none.
 */
#include "sound/TapeFile.h"

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/SafeWrite.h"
#include "platform/VbError.h"

#include <limits>

namespace tape {
namespace {

constexpr int kFields = 3;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

QByteArrayView trimmedBlanks(QByteArrayView field)
{
    qsizetype first = 0;
    qsizetype last = field.size();
    while (first < last && isBlank(field[first]))
        ++first;
    while (last > first && isBlank(field[last - 1]))
        --last;
    return field.sliced(first, last - first);
}

bool isBlankLine(QByteArrayView line) { return trimmedBlanks(line).isEmpty(); }

// The fields of a line. Code page 932 puts no comma, quotation mark, blank
// or line end into the second byte of a character, so the bytes can be split
// before they are decoded.
QList<QByteArrayView> splitFields(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    qsizetype pos = 0;
    for (;;) {
        const int field = int(fields.size()) + 1;
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        if (pos < line.size() && line[pos] == '"') {
            // The next quotation mark closes the field, as there is no escape for one inside it:
            // "a""b" gives the field a and then fails on the mark that follows.
            const qsizetype close = line.indexOf('"', pos + 1);
            if (close < 0)
                throw TapeFault(vberr::InputPastEnd, field, QStringLiteral("the quotation is not closed on its line"));
            fields << line.sliced(pos + 1, close - pos - 1);
            pos = close + 1;
            while (pos < line.size() && isBlank(line[pos]))
                ++pos;
            if (pos < line.size() && line[pos] != ',')
                throw TapeFault(vberr::TypeMismatch, field, QStringLiteral("text follows the closing quotation mark"));
        } else {
            qsizetype comma = line.indexOf(',', pos);
            if (comma < 0)
                comma = line.size();
            fields << trimmedBlanks(line.sliced(pos, comma - pos));
            pos = comma;
        }
        // Tested before the comma is stepped over, so a comma at the very end still adds an empty
        // field: a,1, has three fields and the last reads as 0, while a,1 has two and is refused
        // by parseTapeLine.
        if (pos >= line.size())
            return fields;
        ++pos;  // the comma: another field follows, empty at the end of the line
    }
}

[[noreturn]] void refuseFlag(int number, int field, QByteArrayView digits, const char* why)
{
    // Latin-1 gives every byte a character, so a flag made of odd bytes can be quoted without
    // decoding it.
    throw TapeFault(number, field, u'\'' + QString::fromLatin1(digits) + QStringLiteral("' ") + QLatin1String(why));
}

// field: 2 or 3, for the faults.
int16_t flagOf(QByteArrayView text, int field)
{
    const QByteArrayView digits = trimmedBlanks(text);
    if (digits.isEmpty())
        return 0;
    qsizetype i = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    if (i == digits.size())
        refuseFlag(vberr::TypeMismatch, field, digits, "is no whole number");
    qint64 value = 0;
    for (; i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            refuseFlag(vberr::TypeMismatch, field, digits, "is no whole number");
        // Capped at 1048576 after each digit, so a long run of digits cannot overflow qint64, yet
        // the value stays far outside 16 bits and the range check below still refuses it.
        value = std::min<qint64>(value * 10 + (digits[i] - '0'), qint64(1) << 20);
    }
    // The sign is applied before the range check, which lets -32768 pass although 32768 is
    // refused.
    if (digits[0] == '-')
        value = -value;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        refuseFlag(vberr::Overflow, field, digits, "does not fit 16 bits (-32768 to 32767)");
    return int16_t(value);
}

}  // namespace

QByteArray readTapeFile(const QString& path)
{
    const QString found = files::findFile(path);
    if (found.isEmpty())
        throw TapeFault(vberr::FileNotFound, 0, QStringLiteral("no such regular file"));
    // Opened without blocking and only as a regular file, read within the bound.
    const safefile::FileRead read = safefile::readFile(found, kMaxFileBytes);
    if (read.failure)
        throw TapeFault(read.failure->fault == safefile::Fault::TooLarge ? vberr::OutOfMemory : vberr::PathFileAccess,
                        0, safefile::reason(*read.failure, safefile::Language::English));
    return read.bytes;
}

QList<QByteArrayView> tapeLines(QByteArrayView data)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && !isLineEnd(data[end]))
            ++end;
        // A line of exactly 8192 bytes passes. The lines gathered so far, plus one, give this
        // line's number in the file, since blank lines are gathered too.
        if (end - start > kMaxLineBytes)
            throw TapeFault(vberr::OutOfMemory, 0,
                            QStringLiteral("longer than %1 bytes").arg(QString::number(kMaxLineBytes)),
                            int(lines.size()) + 1);
        lines << data.sliced(start, end - start);
        // Takes CR LF as one end; otherwise the LF would end a second, empty line and shift every
        // later tape position.
        if (end + 1 < data.size() && data[end] == '\r' && data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    // A blank line between others stays: it keeps the numbering, and parseTapeLine refuses it
    // because it splits into one field.
    while (!lines.isEmpty() && isBlankLine(lines.last()))
        lines.removeLast();
    return lines;
}

std::optional<PreSound> TapeLine::preSound() const
{
    switch (soundFlag) {
    case 1:
        return PreSound::First;
    case 2:
        return PreSound::Second;
    case 3:
        return PreSound::Third;
    default:
        return std::nullopt;
    }
}

TapeLine parseTapeLine(QByteArrayView line)
{
    const QList<QByteArrayView> fields = splitFields(line);
    if (fields.size() != kFields)
        throw TapeFault(
            vberr::TypeMismatch, 0,
            QStringLiteral("%1 field(s), not %2").arg(QString::number(fields.size()), QString::number(kFields)));
    TapeLine parsed;
    bool decoded = false;
    parsed.text = cp932::decode(fields[0].toByteArray(), &decoded);
    if (!decoded)
        throw TapeFault(vberr::TypeMismatch, 1, QStringLiteral("the text is not code page 932 (Shift-JIS)"));
    parsed.stepFlag = flagOf(fields[1], 2);
    parsed.soundFlag = flagOf(fields[2], 3);
    return parsed;
}

}  // namespace tape
