/*
 * Reads a timetable file into a list of stops whose times do not run backwards, or throws a
 * TimetableError that says where it failed. readTimetable fetches the bytes; parseTimetable splits
 * them into lines, checks the header and turns each later line into a stop through stopOfLine.
 * Reading ends at the first fault, so a caller gets a whole timetable or none.
 */
#include "remote/Timetable.h"

#include "platform/Files.h"
#include "platform/SafeWrite.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

const QString kHeader = QStringLiteral("stop,arrival,departure");

[[noreturn]] void refuse(const QString& file, int line, const QString& what)
{
    throw TimetableError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what));
}

// The fields of one CSV line: commas separate, a field in double quotes
// may hold commas and "" for a quote. Empty when the quotes do not close.
std::optional<QStringList> csvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // The field "A ""B"", C" is read as A "B", C: ++i skips the second quote of a pair,
            // and the comma is kept as text.
            if (c != u'"')
                field += c;
            else if (i + 1 < line.size() && line.at(i + 1) == u'"')
                field += line.at(++i);
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // No comma follows the last field, so it is added here; "A,," therefore yields three fields,
    // two of them empty.
    fields << field;
    return fields;
}

int timeField(const QString& file, int line, const QString& column, const QString& text)
{
    if (text.isEmpty())
        refuse(file, line, QStringLiteral("%1 の時刻がありません").arg(column));
    const int seconds = parseGtfsTime(text);
    if (seconds < 0)
        refuse(file, line, QStringLiteral("%1 の時刻 \"%2\" は H:MM:SS の形ではありません").arg(column, text));
    return seconds;
}

TimetableStop stopOfLine(const QString& file, int line, const QString& text)
{
    const std::optional<QStringList> fields = csvFields(text);
    if (!fields)
        refuse(file, line, QStringLiteral("引用符が閉じていません"));
    if (fields->size() != 3)
        refuse(file, line,
               QStringLiteral("停留所名・到着・発車の 3 項目が必要です（%1 項目あります）").arg(fields->size()));
    TimetableStop stop;
    stop.name = fields->at(0).trimmed();
    stop.arrivalSeconds = timeField(file, line, QStringLiteral("到着"), fields->at(1).trimmed());
    stop.departureSeconds = timeField(file, line, QStringLiteral("発車"), fields->at(2).trimmed());
    if (stop.departureSeconds < stop.arrivalSeconds)
        refuse(file, line,
               QStringLiteral("発車 %1 が到着 %2 より前です")
                   .arg(gtfsTimeText(stop.departureSeconds), gtfsTimeText(stop.arrivalSeconds)));
    return stop;
}

// The file's lines, each without its line end and checked to be UTF-8.
QStringList textLines(const QByteArray& bytes, const QString& file)
{
    // Lines are cut before quotes are looked at, so a quoted field cannot run over a line end.
    QList<QByteArray> raw = (bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes).split('\n');
    // A newline at the end of the file leaves an empty last piece that is not a line.
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    QStringList lines;
    for (QByteArray& line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        QString text = QString::fromUtf8(line);
        // fromUtf8 puts U+FFFD in place of bad bytes, so encoding the text again gives other bytes
        // than were read.
        if (text.toUtf8() != line)
            refuse(file, int(lines.size()) + 1, QStringLiteral("UTF-8 の文字でない部分があります"));
        lines << text;
    }
    return lines;
}

// For faults of the file as a whole, which have no line number to report.
[[noreturn]] void refuseFile(const QString& path, const QString& what)
{
    throw TimetableError(QStringLiteral("%1: %2").arg(path, what));
}

// The file's bytes, opened without blocking (a named pipe that was put in
// the file's place is refused, not waited on) and read only when it is a
// plain file of at most the bound (platform/SafeWrite).
QByteArray readTimetableBytes(const QString& path)
{
    const safefile::FileRead read = safefile::readFile(path, kMaxTimetableBytes);
    if (!read.failure)
        return read.bytes;
    // refuseFile does not return, so its cases need no break; a system fault leaves the switch for
    // the reason text below.
    switch (read.failure->fault) {
    case safefile::Fault::NotRegularFile:
        refuseFile(path, QStringLiteral("ファイルではありません"));
    case safefile::Fault::TooLarge:
        refuseFile(path, QStringLiteral("時刻表として大きすぎます（%1 バイトまで）").arg(kMaxTimetableBytes));
    case safefile::Fault::System:
        break;
    }
    refuseFile(path, safefile::reason(*read.failure, safefile::Language::Japanese));
}

}  // namespace

TimetableError::TimetableError(const QString& message) : std::runtime_error(message.toStdString()) {}

// Gives seconds counted from 0:00:00, or -1 for text of another form. Hours may pass 23, as GTFS
// has it for trips after midnight, and reach 99 with two digits.
int parseGtfsTime(const QString& text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[0].size() > 2 || parts[1].size() != 2 || parts[2].size() != 2)
        return -1;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        // Checked digit by digit because toInt would also take a sign, as in "+5".
        for (const QChar c : parts[i]) {
            if (c < u'0' || c > u'9')
                return -1;
        }
        values[i] = parts[i].toInt();
    }
    if (values[1] > 59 || values[2] > 59)
        return -1;
    // "25:10:00" gives 25 * 3600 + 10 * 60 + 0 = 90600.
    return values[0] * 3600 + values[1] * 60 + values[2];
}

// The way back from parseGtfsTime: 90600 gives 25, 1510 % 60 = 10 and 0, so "25:10:00". The hour
// is not padded, so "08:05:00" comes back as "8:05:00".
QString gtfsTimeText(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

Timetable parseTimetable(const QByteArray& bytes, const QString& file)
{
    const QStringList lines = textLines(bytes, file);
    if (lines.isEmpty() || lines.first().trimmed() != kHeader)
        refuse(file, 1, QStringLiteral("1 行目は見出し \"%1\" でなければなりません").arg(kHeader));
    Timetable timetable;
    for (int i = 1; i < lines.size(); ++i) {
        const int line = i + 1;
        if (lines[i].trimmed().isEmpty())
            refuse(file, line, QStringLiteral("空の行があります"));
        TimetableStop stop = stopOfLine(file, line, lines[i]);
        // With the check inside stopOfLine this keeps the times of the whole list in order;
        // arriving in the very second of the previous departure is allowed.
        if (!timetable.stops.empty() && stop.arrivalSeconds < timetable.stops.back().departureSeconds)
            refuse(file, line,
                   QStringLiteral("到着 %1 が前の停留所の発車 %2 より前です")
                       .arg(gtfsTimeText(stop.arrivalSeconds), gtfsTimeText(timetable.stops.back().departureSeconds)));
        timetable.stops.push_back(std::move(stop));
    }
    if (timetable.stops.size() < 2)
        refuse(file, int(lines.size()), QStringLiteral("停留所が 2 つ以上必要です"));
    return timetable;
}

QString timetablePath(const QString& fareFolder, const QString& route)
{
    const QString path = files::withSeparator(fareFolder) + route + QStringLiteral("tt.csv");
    // When nothing is found the plain path is returned, so readTimetable can name the expected
    // file, such as 12tt.csv for route 12.
    const QString found = files::findFile(path);
    return found.isEmpty() ? path : found;
}

Timetable readTimetable(const QString& path)
{
    // A missing file gets its own message here; one that vanishes after this check is still
    // refused in readTimetableBytes.
    if (!QFileInfo::exists(path))
        throw TimetableError(QStringLiteral("%1: 時刻表がありません").arg(path));
    return parseTimetable(readTimetableBytes(path), path);
}
