#pragma once
// One table of a GTFS feed (stops.txt, fare_rules.txt, ...) read the way
// GTFS writes CSV (RFC 4180): fields separated by commas, records ended by
// CR LF or LF; a field in double quotes may hold commas, line breaks and ""
// for one quote. A UTF-8 byte-order mark is skipped, blank lines are
// skipped. The first record names the columns: they are found by name, in
// any order, and columns nobody asks for are ignored; a header naming a
// column twice is refused, and so is a record whose count of fields is not
// the header's. A byte-order mark that starts a field is not part of it. Records are read one
// at a time from the text, so a large table costs no more than its bytes.
#include "tools/hy3/GtfsError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class GtfsCsv {
public:
    // file names the table in messages. A header that is not well formed
    // is refused.
    GtfsCsv(QString file, QByteArray text);

    const QString& file() const { return file_; }

    // The column with this header name, or -1.
    int column(const QString& name) const;
    // The column with this header name; a table without it is refused.
    int requiredColumn(const QString& name) const;

    // Moves to the next record; false after the last one. A record that is
    // not well formed is refused.
    bool next();
    // The line the current record starts on (1 is the header).
    int line() const { return line_; }

    // The field of the current record without surrounding blanks; empty
    // for column -1. Text that is not UTF-8 is refused.
    QString field(int column) const;

    // Refuses the current record: "<file>: error: line N, field NAME: message".
    [[noreturn]] void fail(int column, const QString& message) const;

    // Refuses the current record when kept records (say, trips) are already
    // most: a bound on what a table of short records can make a reader
    // hold, far above any real feed.
    void checkKept(size_t kept, size_t most, const QString& what) const;

private:
    struct Span {
        qsizetype begin = 0;
        qsizetype end = 0;
        bool quoted = false;  // "" inside stands for one quote
    };

    bool readRecord();
    Span readField(int fieldNo);
    Span readQuoted(int fieldNo);
    void endOfLine();
    [[noreturn]] void failSyntax(int fieldNo, const QString& message) const;

    QString file_;
    QByteArray text_;
    QStringList header_;
    std::vector<Span> fields_;
    qsizetype pos_ = 0;
    int physicalLine_ = 1;  // the line pos_ is on
    int line_ = 0;
};
