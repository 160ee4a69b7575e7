#include "tools/hy3/GtfsCsv.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

QByteArrayView trimBlanks(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

GtfsCsv::GtfsCsv(QString file, QByteArray text) : file_(std::move(file)), text_(std::move(text))
{
    if (text_.startsWith("\xEF\xBB\xBF"))
        pos_ = 3;
    if (!readRecord())
        return;
    for (int c = 0; c < static_cast<int>(fields_.size()); ++c) {
        const QString name = field(c);
        const auto earlier = header_.indexOf(name);
        if (!name.isEmpty() && earlier >= 0)
            refuse(file_, QStringLiteral("line %1: column %2 is named twice (fields %3 and %4)")
                              .arg(QString::number(line_), name, QString::number(earlier + 1), QString::number(c + 1)));
        header_.append(name);
    }
}

int GtfsCsv::column(const QString& name) const { return static_cast<int>(header_.indexOf(name)); }

int GtfsCsv::requiredColumn(const QString& name) const
{
    const int c = column(name);
    if (c < 0)
        refuse(file_, QStringLiteral("line 1: no column ") + name);
    return c;
}

bool GtfsCsv::next() { return readRecord(); }

QString GtfsCsv::field(int column) const
{
    if (column < 0 || column >= static_cast<int>(fields_.size()))
        return {};
    const Span& span = fields_[column];
    QByteArrayView bytes = trimBlanks(QByteArrayView(text_).sliced(span.begin, span.end - span.begin));
    QByteArray unquoted;
    if (span.quoted && bytes.contains('"')) {
        unquoted = bytes.toByteArray().replace("\"\"", "\"");
        bytes = unquoted;
    }
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // Checked whole: a decoder fed the field alone would keep a sequence cut
    // off at its end for more input and drop it without an error.
    if (!bytes.isValidUtf8())
        fail(column, QStringLiteral("not UTF-8 text"));
    // A byte-order mark that starts a field is left over from files joined
    // together: dropped with the blanks around it, so that the field reads
    // as the same text without it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    qsizetype start = 0;
    while (start < text.size() && (text.at(start) == QChar(0xFEFF) || isBlank(text.at(start).toLatin1())))
        ++start;
    return start == 0 ? text : text.sliced(start);
}

void GtfsCsv::fail(int column, const QString& message) const
{
    const QString name = column >= 0 && column < header_.size() ? header_.at(column) : QString::number(column + 1);
    refuse(file_, fieldPlace(line_, name) + QStringLiteral(": ") + message);
}

void GtfsCsv::checkKept(size_t kept, size_t most, const QString& what) const
{
    if (kept >= most)
        refuse(file_, QStringLiteral("line %1: more than %2 %3; refused")
                          .arg(QString::number(line_), QString::number(most), what));
}

void GtfsCsv::failSyntax(int fieldNo, const QString& message) const { fail(fieldNo - 1, message); }

// Reads the record at pos_, skipping blank lines; false at the end.
bool GtfsCsv::readRecord()
{
    while (pos_ < text_.size()) {
        line_ = physicalLine_;
        fields_.clear();
        for (int fieldNo = 1;; ++fieldNo) {
            fields_.push_back(readField(fieldNo));
            if (pos_ >= text_.size() || text_.at(pos_) != ',')
                break;
            ++pos_;
        }
        endOfLine();
        const Span& only = fields_.front();
        const bool blank = fields_.size() == 1 && !only.quoted &&
                           trimBlanks(QByteArrayView(text_).sliced(only.begin, only.end - only.begin)).isEmpty();
        if (blank)
            continue;
        // Read by position, a record of more or fewer fields than the header
        // would give its fields to the wrong columns.
        if (!header_.isEmpty() && fields_.size() != size_t(header_.size()))
            refuse(file_,
                   QStringLiteral("line %1: %2 fields, but the header names %3 columns")
                       .arg(QString::number(line_), QString::number(fields_.size()), QString::number(header_.size())));
        return true;
    }
    fields_.clear();
    return false;
}

GtfsCsv::Span GtfsCsv::readField(int fieldNo)
{
    qsizetype start = pos_;
    while (start < text_.size() && isBlank(text_.at(start)))
        ++start;
    if (start < text_.size() && text_.at(start) == '"') {
        pos_ = start;
        return readQuoted(fieldNo);
    }
    const qsizetype begin = pos_;
    while (pos_ < text_.size() && !endsField(text_.at(pos_)))
        ++pos_;
    return {begin, pos_, false};
}

// pos_ is on the opening quote; afterwards it is on what follows the field.
GtfsCsv::Span GtfsCsv::readQuoted(int fieldNo)
{
    const qsizetype begin = ++pos_;
    while (true) {
        if (pos_ >= text_.size())
            failSyntax(fieldNo, QStringLiteral("the quoted field is not closed"));
        const char c = text_.at(pos_++);
        if (c == '\n')
            ++physicalLine_;
        if (c != '"')
            continue;
        if (pos_ < text_.size() && text_.at(pos_) == '"') {
            ++pos_;
            continue;
        }
        const qsizetype end = pos_ - 1;
        while (pos_ < text_.size() && isBlank(text_.at(pos_)))
            ++pos_;
        if (pos_ < text_.size() && !endsField(text_.at(pos_)))
            failSyntax(fieldNo, QStringLiteral("text after the closing quote"));
        return {begin, end, true};
    }
}

// Consumes the line end at pos_: CR LF, LF or a lone CR.
void GtfsCsv::endOfLine()
{
    if (pos_ < text_.size() && text_.at(pos_) == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_.at(pos_) == '\n')
        ++pos_;
    ++physicalLine_;
}
