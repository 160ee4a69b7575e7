// The GTFS table reader. Over any text it either refuses with a message
// naming the table or gives records on growing lines, fields without
// surrounding blanks and header columns found by name. A table written
// from any fields as RFC 4180 CSV (every field quoted, CR LF or LF line
// ends) reads back the same fields.
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"
#include "tools/hy3/GtfsCsv.h"

#include <QStringList>
#include <vector>

namespace {

constexpr int kMostColumns = 64;
constexpr int kMostRecords = 2000;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool hasSurroundingBlanks(const QString& field)
{
    return !field.isEmpty() && (isBlank(field.front()) || isBlank(field.back()));
}

void readAnyText(const QByteArray& text)
{
    try {
        GtfsCsv table(QStringLiteral("t.txt"), text);
        const int columns = std::min<int>(int(text.count(',')) + 1, kMostColumns);
        // Before the first next() the header is the current record.
        for (int c = 0; c < columns; ++c) {
            const QString name = table.field(c);
            FUZZ_CHECK(!hasSurroundingBlanks(name));
            if (!name.isEmpty())
                FUZZ_CHECK(table.column(name) >= 0 && table.column(name) <= c);
        }
        int lastLine = 0;
        for (int r = 0; r < kMostRecords && table.next(); ++r) {
            FUZZ_CHECK(table.line() > lastLine);
            lastLine = table.line();
            for (int c = 0; c < columns; ++c)
                FUZZ_CHECK(!hasSurroundingBlanks(table.field(c)));
        }
    } catch (const GtfsError& e) {
        FUZZ_CHECK(e.file == QStringLiteral("t.txt") && !e.detail.isEmpty());
    }
}

// As a field reads: without surrounding blanks, nor a byte-order mark
// among the blanks before it.
QString trimmedBlanks(QString field)
{
    while (!field.isEmpty() && (isBlank(field.front()) || field.front() == QChar(0xFEFF)))
        field.remove(0, 1);
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    return field;
}

QByteArray rfc4180Field(const QString& field)
{
    QByteArray bytes = field.toUtf8();
    return '"' + bytes.replace("\"", "\"\"") + '"';
}

// Records of fields cut from bytes: 0x1E ends a record, 0x1F a field;
// each has as many fields as the header names, as a table must.
std::vector<QStringList> recordsOf(const QByteArray& bytes)
{
    std::vector<QStringList> records;
    for (const QByteArray& record : bytes.split(0x1E).mid(0, kMostRecords)) {
        QStringList fields;
        for (const QByteArray& field : record.split(0x1F))
            fields.append(QString::fromUtf8(field));
        fields = fields.mid(0, kMostColumns);
        while (fields.size() < kMostColumns)
            fields.append(QString());
        records.push_back(fields);
    }
    return records;
}

void readWrittenTable(const std::vector<QStringList>& records, bool crlf)
{
    QByteArray text = "c0";
    for (int c = 1; c < kMostColumns; ++c)
        text += ",c" + QByteArray::number(c);
    for (const QStringList& record : records) {
        text += crlf ? "\r\n" : "\n";
        QByteArrayList fields;
        for (const QString& field : record)
            fields.append(rfc4180Field(field));
        text += fields.join(',');
    }
    GtfsCsv table(QStringLiteral("t.txt"), text);
    std::vector<int> columns;
    for (int c = 0; c < kMostColumns; ++c)
        columns.push_back(table.requiredColumn(QStringLiteral("c%1").arg(c)));
    for (const QStringList& record : records) {
        FUZZ_CHECK(table.next());
        for (int c = 0; c < kMostColumns; ++c) {
            const QString expected = trimmedBlanks(record[c]);
            FUZZ_CHECK(table.field(columns[size_t(c)]) == expected,
                       QStringLiteral("line %1, column %2").arg(table.line()).arg(c));
        }
    }
    FUZZ_CHECK(!table.next());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool crlf = input.flag();
    const QByteArray text = input.rest();
    readAnyText(text);
    readWrittenTable(recordsOf(text), crlf);
    return 0;
}
