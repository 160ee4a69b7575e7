/*
 * Works out what readings.csv should hold after an import and returns it as a whole new file text;
 * nothing is written here. The names already in the file are collected first, then the route's
 * stops are walked in order and a line is made for each name that is new and has a reading of its
 * own. The result is the old text followed by the new lines, so a file that cannot be read in full
 * has to be refused rather than replaced.
 */
#include "tools/hy3/GtfsReadingsCsv.h"

#include "platform/SafeWrite.h"
#include "tools/hy3/GtfsError.h"

#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace {

// It holds a comma itself; the leading # is what keeps namesIn from taking it for a reading.
const QString kHeader = QStringLiteral("# 表記,読み: readings of names for the speech of the tape in this folder\n");

// The file's text as it is, empty when there is none.
QString existingText(const QString& path)
{
    // exists() follows links, so a link to nothing looks absent; the second test sends it on to
    // readFile instead of treating it as no file.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    const safefile::FileRead read = safefile::readFile(path, kLargestReadingsFile);
    if (read.failure)
        refuse(path,
               safefile::reason(*read.failure, safefile::Language::English) + QStringLiteral("; it is left as it is"));
    // The decoder converts when its result becomes a QString, so hasError() means something only
    // after the next line.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(read.bytes);
    if (utf8.hasError())
        refuse(path, QStringLiteral("not UTF-8; it is left as it is"));
    return text;
}

// The names the file gives a reading: the text before the first comma of
// each line that is no comment.
QSet<QString> namesIn(const QString& text)
{
    QSet<QString> names;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        // Spaces around the name do not count: " A , a" gives the name "A". A line that has no
        // comma, or starts with one, gives no name.
        const QStringView trimmed = line.trimmed();
        const qsizetype comma = trimmed.indexOf(u',');
        if (!trimmed.startsWith(u'#') && comma > 0)
            names.insert(trimmed.first(comma).trimmed().toString());
    }
    return names;
}

// Keeps to what namesIn can read back. A name "A,B" would be found again as "A", and one starting
// with # not at all, so its line would be added anew at each import.
bool canBeName(const QString& name) { return !name.isEmpty() && !name.contains(u',') && !name.startsWith(u'#'); }

}  // namespace

ReadingsUpdate readingsUpdate(const QDir& folder, const ImportedRoute& route)
{
    const QString path = folder.filePath(kReadingsFileName);
    const QString text = existingText(path);
    const QSet<QString> inFile = namesIn(text);
    QSet<QString> adding;
    QString added;
    ReadingsUpdate update;
    for (size_t k = 0; k < route.stops.size(); ++k) {
        // Trimmed as namesIn trims, or a name with a stray space would not be found in the file.
        const QString name = route.stops[k].name.trimmed();
        const QString reading = route.spoken.value(qsizetype(k)).trimmed();
        // A reading equal to the name is the fallback for a stop without one, and tells the speech
        // nothing.
        if (!canBeName(name) || reading.isEmpty() || reading == name)
            continue;
        if (inFile.contains(name)) {
            ++update.alreadyThere;
            continue;
        }
        if (adding.contains(name))
            continue;  // a stop the trip calls at twice
        adding.insert(name);
        added += name + u',' + reading + u'\n';
        ++update.added;
    }
    if (update.added == 0)
        return update;
    // A last line without a line break gets one first: "A,a" and the new "B,b" would otherwise run
    // together as "A,aB,b".
    const QString start = text.isEmpty() ? kHeader : text.endsWith(u'\n') ? text : text + u'\n';
    update.file = OutputFile{path, (start + added).toUtf8()};
    return update;
}

QString readingsSummary(const ReadingsUpdate& update)
{
    return kReadingsFileName + QStringLiteral(": %1 reading(s) added, %2 name(s) already there\n")
                                   .arg(QString::number(update.added), QString::number(update.alreadyThere));
}
