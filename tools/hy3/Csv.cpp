#include "tools/hy3/Csv.h"

namespace csv {
namespace {

// Only ASCII blanks are trimmed: an ideographic space can belong to a name.
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Reads a quoted field starting at the opening quote; pos ends after the
// closing quote. Returns false when the line ends first.
bool readQuoted(const QString& line, qsizetype& pos, QString& field)
{
    ++pos;
    while (pos < line.size()) {
        const QChar c = line.at(pos++);
        if (c != u'"') {
            field.append(c);
        } else if (pos < line.size() && line.at(pos) == u'"') {
            field.append(u'"');
            ++pos;
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

SplitLine splitLine(const QString& line)
{
    SplitLine out;
    qsizetype pos = 0;
    while (true) {
        const int fieldNo = static_cast<int>(out.fields.size()) + 1;
        while (pos < line.size() && isBlank(line.at(pos)))
            ++pos;
        QString field;
        if (pos < line.size() && line.at(pos) == u'"') {
            if (!readQuoted(line, pos, field)) {
                out.error = QStringLiteral("the quoted field is not closed");
                out.errorField = fieldNo;
                return out;
            }
            while (pos < line.size() && isBlank(line.at(pos)))
                ++pos;
            if (pos < line.size() && line.at(pos) != u',') {
                out.error = QStringLiteral("text after the closing quote");
                out.errorField = fieldNo;
                return out;
            }
        } else {
            const qsizetype comma = line.indexOf(u',', pos);
            const qsizetype end = comma < 0 ? line.size() : comma;
            field = trimBlanks(line.mid(pos, end - pos));
            pos = end;
        }
        out.fields.append(field);
        if (pos >= line.size())
            return out;
        ++pos;  // the comma
    }
}

QString quote(const QString& field)
{
    const bool plain = !field.isEmpty() && !field.contains(u',') && !field.contains(u'"') &&
                       !field.startsWith(u'#') && trimBlanks(field) == field;
    if (plain)
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace csv
