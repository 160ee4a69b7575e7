#pragma once
// The readings the user keeps: readings.csv, UTF-8, one "表記,読み" a line
// (the written form, a comma, its reading in kana), "#" starting a comment
// line, blank lines ignored. The settings folder holds one
// ($XDG_CONFIG_HOME/rumitora/readings.csv, else ~/.config/rumitora/), the
// route's tape folder may hold a second whose entries win.
//
// Before MeCab reads a text, every written form found in it is replaced by
// its reading, the longest form first at each place, so that 七戸十和田駅
// wins over 七戸 when both are listed. Forms and texts are compared in
// Unicode compatibility form (full-width ＪＲ is JR).
//
// A bad line (no comma, an empty form, a reading that is not kana, more
// than one comma) is skipped with a message naming the file and the line;
// the other lines are used, since each line stands on its own and one typo
// should not silence the rest. The whole file is refused, with a message,
// when it cannot be trusted as a whole: not UTF-8 (a file saved in
// Shift-JIS would give nonsense on every line), larger than kMaxReadingsBytes,
// or not a regular file (a FIFO or a device is refused without being read,
// so nothing blocks).
#include "platform/RubyText.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace speech {

// 10,000 entries take some 400 KB; a file beyond this is no readings list.
constexpr qint64 kMaxReadingsBytes = 4 * 1024 * 1024;

inline const QString kReadingsFileName = QStringLiteral("readings.csv");

struct ReadingEntry {
    QString written;
    QString reading;

    bool operator==(const ReadingEntry&) const = default;
};

class Readings {
public:
    // Adds an entry; one with the same written form is replaced.
    void add(const QString& written, const QString& reading);
    // Adds every entry of other, replacing those of the same form.
    void addAll(const Readings& other);
    bool isEmpty() const { return byForm.isEmpty(); }
    qsizetype size() const { return byForm.size(); }

    // The pieces with every written form in their text pieces replaced by
    // a kana piece of its reading, the longest form first at each place.
    QList<SpokenPiece> applied(const QList<SpokenPiece>& pieces) const;

private:
    // The longest form that starts at text[at], its length 0 when none.
    qsizetype matchAt(QStringView text, qsizetype at, QString& reading) const;

    QHash<QString, QString> byForm;              // normalised form -> reading
    QHash<QChar, QList<qsizetype>> formLengths;  // first character -> lengths of its forms, longest first
};

struct ReadingsProblem {
    QString file;
    int line = 0;  // 1-based; 0 when the problem is the whole file's
    QString reason;

    // "file:line: reason", or "file: reason" for the whole file.
    QString message() const;
};

struct ReadingsLoad {
    Readings readings;
    QList<ReadingEntry> entries;  // the good lines in file order
    QList<ReadingsProblem> problems;
    bool refused = false;  // the whole file was not used
};

// The entries of the text of a readings file (its bytes), with the bad
// lines as problems named by file.
ReadingsLoad parseReadings(const QByteArray& bytes, const QString& file);

// Why an entry cannot be kept (empty form or reading, a comma, a reading
// that is not kana); empty when it can.
QString entryProblem(const ReadingEntry& entry);

// The file's readings; a missing file gives no readings and no problem.
ReadingsLoad loadReadingsFile(const QString& path);

struct ReadingsSet {
    Readings readings;
    QList<ReadingsProblem> problems;
};

// The readings of the files, a later file's entries winning over an
// earlier one's; missing files are left out.
ReadingsSet loadReadings(const QStringList& files);

// The files the program reads for a route whose tape is in tapeFolder
// (empty: no route): the settings folder's, then the tape folder's.
QStringList readingsFilesFor(const QString& tapeFolder);

// The settings folder's readings.csv: $XDG_CONFIG_HOME/rumitora/ or
// ~/.config/rumitora/.
QString userReadingsPath();

// The text of a readings file: a line for each entry.
QByteArray readingsFileText(const QList<ReadingEntry>& entries);

// Writes the entries to path through a temporary file in the same folder,
// renamed over it once everything is written and synced; the old file
// stays as it was on any failure. Empty on success, else the reason.
QString saveReadingsFile(const QString& path, const QList<ReadingEntry>& entries);

}  // namespace speech
