#include "tools/hy3/RouteCsv.h"

#include "platform/Cp932.h"
#include "tools/hy3/Csv.h"

#include <QRegularExpression>
#include <limits>

namespace {

constexpr int kMaxFields = 2 + fare::kColumns;
constexpr int kMaxErrors = 20;              // further errors are not worth reading
constexpr qsizetype kLongestName = 0xFFFF;  // bytes; the name length field is 16 bits

QString fieldLabel(int field)
{
    if (field == 1)
        return QStringLiteral("field 1 (stop name)");
    if (field == 2)
        return QStringLiteral("field 2 (ticket number)");
    return QStringLiteral("field %1 (column %2)").arg(field).arg(field - 2);
}

// The lines of a CSV text, taken one at a time from the text itself (a list
// of them would cost many times the text when the lines are short), each
// decoded on its own so that a bad byte is reported on its line.
class LineSource {
public:
    explicit LineSource(QByteArrayView text) : text_(text)
    {
        if (text_.startsWith("\xEF\xBB\xBF"))
            text_ = text_.sliced(3);
        QByteArrayView line;
        while (firstNonUtf8Line_ == 0 && next(line)) {
            if (!line.isValidUtf8())
                firstNonUtf8Line_ = lineNumber_;
        }
        pos_ = 0;
        lineNumber_ = 0;
    }

    // The next line without its line end; false after the last.
    bool next(QByteArrayView& line)
    {
        if (pos_ >= text_.size())
            return false;
        qsizetype end = text_.indexOf('\n', pos_);
        if (end < 0)
            end = text_.size();
        line = text_.sliced(pos_, end - pos_);
        if (line.endsWith('\r'))
            line.chop(1);
        pos_ = end + 1;
        ++lineNumber_;
        return true;
    }

    // The 1-based number of the line next() gave last.
    int lineNumber() const { return lineNumber_; }

    // 0 for a UTF-8 text, else the first line that is not UTF-8.
    int firstNonUtf8Line() const { return firstNonUtf8Line_; }

    bool decode(QByteArrayView bytes, QString& line) const
    {
        if (firstNonUtf8Line_ == 0) {
            line = QString::fromUtf8(bytes);
            return true;
        }
        bool ok = false;
        line = cp932::decode(bytes.toByteArray(), &ok);
        return ok;
    }

private:
    QByteArrayView text_;
    qsizetype pos_ = 0;
    int lineNumber_ = 0;
    int firstNonUtf8Line_ = 0;
};

// Collects the errors and warnings of one line.
class LineFindings {
public:
    LineFindings(Diagnostics& d, int line) : d_(d), line_(line) {}

    void add(const QString& message)
    {
        d_.errors.append(QStringLiteral("line %1: %2").arg(QString::number(line_), message));
    }
    void add(int field, const QString& message) { d_.errors.append(at(field, message)); }
    void warn(int field, const QString& message) { d_.warnings.append(at(field, message)); }

private:
    QString at(int field, const QString& message) const
    {
        return QStringLiteral("line %1, %2: %3").arg(QString::number(line_), fieldLabel(field), message);
    }

    Diagnostics& d_;
    int line_;
};

// What code page 932 makes of a name's characters: the first one it cannot
// hold, and those it writes as the bytes of another character, which is
// what the board reads back (〜 as those of ～, ¥ as those of \).
struct NameCharacters {
    QString unencodable;
    QStringList changes;  // each as: "〜" becomes "～"
};

NameCharacters checkCharacters(const QString& name)
{
    NameCharacters out;
    for (qsizetype i = 0, length = 0; i < name.size(); i += length) {
        length = cp932::characterLength(name, i);
        const QString character = name.mid(i, length);
        bool ok = false;
        const QString back = cp932::decode(cp932::encode(character, &ok));
        if (!ok) {
            out.unencodable = character;
            return out;
        }
        const QString change = QStringLiteral("\"%1\" becomes \"%2\"").arg(character, back);
        if (back != character && !out.changes.contains(change))
            out.changes.append(change);
    }
    return out;
}

// The stop gets the name as the board will read it back.
void readName(const QString& name, StopRecord& stop, LineFindings& findings)
{
    // Each character takes at least one byte: a name of more characters is
    // refused before they are looked at one by one.
    if (name.size() > kLongestName) {
        findings.add(1, QStringLiteral("the name is longer than 65535 bytes"));
        return;
    }
    const NameCharacters characters = checkCharacters(name);
    if (!characters.unencodable.isEmpty()) {
        findings.add(1, QStringLiteral("\"%1\" cannot be written in Shift-JIS (CP932)").arg(characters.unencodable));
        return;
    }
    const QByteArray bytes = cp932::encode(name);
    if (bytes.size() > kLongestName) {
        findings.add(1, QStringLiteral("the name is longer than 65535 bytes"));
        return;
    }
    stop.name = cp932::decode(bytes);
    if (!characters.changes.isEmpty())
        findings.warn(1, QStringLiteral("%1 in Shift-JIS (CP932): the board shows \"%2\"")
                             .arg(characters.changes.join(QStringLiteral(", ")), stop.name));
}

// A 16-bit number; an empty field is 0 where allowEmpty.
bool readNumber(const QString& text, int field, bool allowEmpty, int16_t& value, LineFindings& findings)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (text.isEmpty() && allowEmpty) {
        value = 0;
        return true;
    }
    if (text.isEmpty()) {
        findings.add(field, QStringLiteral("empty; a number is needed"));
        return false;
    }
    if (!wholeNumber.match(text).hasMatch()) {
        findings.add(field, QStringLiteral("\"%1\" is not a whole number").arg(text));
        return false;
    }
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
        findings.add(field, QStringLiteral("%1 is outside the 16-bit range -32768 to 32767").arg(text));
        return false;
    }
    value = static_cast<int16_t>(v);
    return true;
}

bool isSkipped(const QString& line) { return line.trimmed().isEmpty() || line.startsWith(u'#'); }

void readStop(const QStringList& fields, StopRecord& stop, LineFindings& findings)
{
    readName(fields.at(0), stop, findings);
    readNumber(fields.at(1), 2, false, stop.ticketNo, findings);
    for (int f = 3; f <= fields.size(); ++f)
        readNumber(fields.at(f - 1), f, true, stop.columns[f - 3], findings);
}

}  // namespace

RouteCsv readRouteCsv(const QByteArray& text)
{
    RouteCsv out;
    Diagnostics& d = out.diagnostics;
    LineSource source(text);
    // Said aloud, because a UTF-8 file with one damaged byte would otherwise
    // be read as Shift-JIS without a word.
    if (source.firstNonUtf8Line() > 0)
        d.warnings.append(QStringLiteral("line %1: not UTF-8, so the whole text is read as Shift-JIS (CP932)")
                              .arg(source.firstNonUtf8Line()));
    QByteArrayView bytes;
    while (d.errors.size() < kMaxErrors && source.next(bytes)) {
        LineFindings findings(d, source.lineNumber());
        QString line;
        if (!source.decode(bytes, line)) {
            findings.add(QStringLiteral("neither UTF-8 nor Shift-JIS (CP932) text"));
            continue;
        }
        if (isSkipped(line))
            continue;
        if (out.stops.size() == static_cast<size_t>(fare::kStops)) {
            findings.add(
                QStringLiteral("stop %1: a route holds at most %2 stops").arg(fare::kStops + 1).arg(fare::kStops));
            break;
        }
        // Fields past the most a stop has are counted, not kept: a line of
        // millions of commas costs no more than the line.
        const csv::SplitLine split = csv::splitLine(line, kMaxFields);
        if (!split.error.isEmpty()) {
            findings.add(split.errorField, split.error);
            continue;
        }
        if (split.count < 2) {
            findings.add(QStringLiteral("a stop needs at least a name and a ticket number"));
            continue;
        }
        if (split.count > kMaxFields) {
            findings.add(QStringLiteral("%1 fields; at most %2 (name, ticket number and %3 columns)")
                             .arg(split.count)
                             .arg(kMaxFields)
                             .arg(fare::kColumns));
            continue;
        }
        StopRecord stop;
        readStop(split.fields, stop, findings);
        out.stops.push_back(stop);
    }
    if (d.errors.size() >= kMaxErrors)
        d.errors.append(QStringLiteral("too many errors; the rest of the file was not checked"));
    if (d.ok() && out.stops.empty())
        d.errors.append(QStringLiteral("no stops: the board rejects a route without records"));
    if (d.ok() && out.stops.size() == 1)
        d.errors.append(QStringLiteral("only one stop (the terminal): the board cannot set any section on it"));
    return out;
}

QString writeRouteCsv(const std::vector<StopRecord>& stops, const QStringList& comments)
{
    QString text;
    for (const QString& comment : comments)
        text += QStringLiteral("# ") + comment + u'\n';
    for (const StopRecord& stop : stops) {
        int last = fare::kColumns;
        while (last > 0 && stop.columns[last - 1] == 0)
            --last;
        text += csv::quote(stop.name) + u',' + QString::number(stop.ticketNo);
        for (int k = 0; k < last; ++k)
            text += u',' + QString::number(stop.columns[k]);
        text += u'\n';
    }
    return text;
}
