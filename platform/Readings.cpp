/*
 * Turns lines of written form and kana reading into a lookup table and replaces matching stretches
 * of text by their readings. Bytes enter through parseReadings, which gathers good entries and
 * problems side by side; loadReadings merges the tables of several files, a later file winning.
 * Readings::applied then walks the pieces that are not yet kana and asks matchAt at each position.
 * Table keys and searched text go through the same normalisation, without which they would not
 * meet.
 */
#include "platform/Readings.h"

#include <QStringDecoder>
#include <algorithm>

namespace speech {
namespace {

// NFKC folds width variants: full-width ＡＢＣ and plain ABC become one form.
QString normalised(const QString& text) { return text.normalized(QString::NormalizationForm_KC); }

// The field without blanks around it and without the quotes a spreadsheet
// may put around it.
QString fieldValue(QStringView field)
{
    QStringView value = field.trimmed();
    // A lone quote is both front and back; the size check keeps it from being sliced to length -1.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.sliced(1, value.size() - 2).trimmed();
    return value.toString();
}

// The reason a line of entry text is bad, empty when it is good.
QString lineProblem(const QStringList& fields)
{
    if (fields.size() < 2)
        return QStringLiteral("カンマがありません（表記,読み と書きます）");
    if (fields.size() > 2)
        return QStringLiteral("カンマが多すぎます（表記,読み の二つだけです）");
    return entryProblem({fieldValue(fields[0]), fieldValue(fields[1])});
}

}  // namespace

QString entryProblem(const ReadingEntry& entry)
{
    if (entry.written.trimmed().isEmpty())
        return QStringLiteral("表記が空です");
    if (entry.reading.trimmed().isEmpty())
        return QStringLiteral("読みが空です");
    // Fields split from a line hold no comma; this catches entries made otherwise, which would
    // split wrongly when read back from readingsFileText.
    if (entry.written.contains(u',') || entry.reading.contains(u','))
        return QStringLiteral("表記にも読みにもカンマは書けません");
    if (!isKanaReading(entry.reading.trimmed()))
        return QStringLiteral("読みはかなで書きます: %1").arg(entry.reading);
    return {};
}

ReadingsSet loadReadings(const QStringList& files)
{
    ReadingsSet set;
    for (const QString& file : files) {
        const ReadingsLoad load = loadReadingsFile(file);
        set.readings.addAll(load.readings);
        set.problems << load.problems;
    }
    return set;
}

void Readings::add(const QString& written, const QString& reading)
{
    const QString form = normalised(written);
    if (form.isEmpty())
        return;
    // Lengths are kept longest first, so matchAt can stop at its first hit: with forms of 2 and 4
    // characters, 4 is tried first.
    if (!byForm.contains(form)) {
        QList<qsizetype>& lengths = formLengths[form[0]];
        if (!lengths.contains(form.size())) {
            lengths << form.size();
            std::sort(lengths.begin(), lengths.end(), std::greater<>());
        }
    }
    // A repeated form takes the newest reading.
    byForm.insert(form, reading);
}

void Readings::addAll(const Readings& other)
{
    for (auto it = other.byForm.cbegin(); it != other.byForm.cend(); ++it)
        add(it.key(), it.value());
}

// Gives the number of characters matched, 0 for none, and sets reading only on a match. The caller
// keeps at inside text.
qsizetype Readings::matchAt(QStringView text, qsizetype at, QString& reading) const
{
    const auto lengths = formLengths.constFind(text[at]);
    if (lengths == formLengths.cend())
        return 0;
    for (const qsizetype length : *lengths) {
        if (at + length > text.size())
            continue;
        const auto found = byForm.constFind(text.sliced(at, length).toString());
        if (found != byForm.cend()) {
            reading = *found;
            return length;
        }
    }
    return 0;
}

// One piece may become several: with 東京 listed, 東京駅 gives a kana piece and then 駅. Unmatched text
// comes out normalised, unless the table is empty.
QList<SpokenPiece> Readings::applied(const QList<SpokenPiece>& pieces) const
{
    if (isEmpty())
        return pieces;
    QList<SpokenPiece> out;
    for (const SpokenPiece& piece : pieces) {
        if (piece.kana) {
            out << piece;
            continue;
        }
        const QString text = normalised(piece.text);
        QString plain;
        qsizetype at = 0;
        while (at < text.size()) {
            QString reading;
            const qsizetype length = matchAt(text, at, reading);
            if (length == 0) {
                plain += text[at++];
                continue;
            }
            // The text gathered before the match goes out first, which keeps the spoken order.
            if (!plain.isEmpty())
                out << SpokenPiece{std::exchange(plain, {}), false};
            out << SpokenPiece{reading, true};
            at += length;
        }
        if (!plain.isEmpty())
            out << SpokenPiece{plain, false};
    }
    return out;
}

QString ReadingsProblem::message() const
{
    // Lines count from 1, so 0 marks a problem that belongs to no line.
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason)
                    : QStringLiteral("%1: %2").arg(file, reason);
}

ReadingsLoad parseReadings(const QByteArray& bytes, const QString& file)
{
    ReadingsLoad load;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        QByteArray bytesOfLine = lines[i];
        if (i == 0 && bytesOfLine.startsWith("\xEF\xBB\xBF"))
            bytesOfLine.remove(0, 3);
        // Stateless: a sequence cut off at the end of the line is an error too.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        // Decoding happens in the conversion to QString, so hasError is asked afterwards. Trimming
        // also drops the carriage return of a CRLF line.
        const QString line = QString(decoder(bytesOfLine)).trimmed();
        if (decoder.hasError()) {
            // One line that is not UTF-8 means the file is in another code.
            load = ReadingsLoad{};
            load.refused = true;
            load.problems << ReadingsProblem{file, number,
                                             QStringLiteral("UTF-8 ではありません。ファイル全体を使いません")};
            return load;
        }
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Quotes do not protect a comma: "a,b",c makes three fields and is reported.
        const QStringList fields = line.split(u',');
        const QString problem = lineProblem(fields);
        if (!problem.isEmpty()) {
            load.problems << ReadingsProblem{file, number, problem};
            continue;
        }
        const ReadingEntry entry{fieldValue(fields[0]), fieldValue(fields[1])};
        // The list keeps duplicates and the spelling as written, while the table holds one
        // normalised form each.
        load.entries << entry;
        load.readings.add(entry.written, entry.reading);
    }
    return load;
}

QByteArray readingsFileText(const QList<ReadingEntry>& entries)
{
    // The leading # makes parseReadings skip this heading.
    QByteArray text = "# 表記,読み\n";
    for (const ReadingEntry& entry : entries)
        text += (entry.written + u',' + entry.reading + u'\n').toUtf8();
    return text;
}

}  // namespace speech
