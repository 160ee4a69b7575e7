#include "tools/hy3/Csv.h"

namespace csv {
namespace {

// Only ASCII blanks are trimmed: an ideographic space can belong to a name.
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

// Reads a quoted field starting at the opening quote; pos ends after the
// closing quote. The text goes to field unless it is null. Returns false
// when the line ends first.
bool readQuoted(QStringView line, qsizetype& pos, QString* field)
{
    ++pos;
    for (;;) {
        const qsizetype quote = line.indexOf(u'"', pos);
        if (quote < 0) {
            pos = line.size();
            return false;
        }
        if (field)
            field->append(line.sliced(pos, quote - pos));
        pos = quote + 1;
        if (pos >= line.size() || line.at(pos) != u'"')
            return true;
        if (field)
            field->append(u'"');
        ++pos;
    }
}

}  // namespace

SplitLine splitLine(const QString& line, qsizetype keep)
{
    SplitLine out;
    qsizetype pos = 0;
    while (true) {
        const int fieldNo = static_cast<int>(out.count) + 1;
        // A field past the kept ones is only walked over, never copied.
        const bool keeping = out.count < keep;
        while (pos < line.size() && isBlank(line.at(pos)))
            ++pos;
        QString field;
        if (pos < line.size() && line.at(pos) == u'"') {
            if (!readQuoted(line, pos, keeping ? &field : nullptr)) {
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
            if (keeping)
                field = trimBlanks(QStringView(line).sliced(pos, end - pos)).toString();
            pos = end;
        }
        if (keeping)
            out.fields.append(field);
        ++out.count;
        if (pos >= line.size())
            return out;
        ++pos;  // the comma
    }
}

QString quote(const QString& field)
{
    const bool plain = !field.isEmpty() && !field.contains(u',') && !field.contains(u'"') && !field.startsWith(u'#') &&
                       trimBlanks(field) == QStringView(field);
    if (plain)
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace csv
