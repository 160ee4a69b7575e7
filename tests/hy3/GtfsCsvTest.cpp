// GTFS tables as CSV: the RFC 4180 forms, columns by name, and refusals
// that name the line and field.
#include "tools/hy3/GtfsCsv.h"

#include <gtest/gtest.h>

namespace {

// Every record of text as the named columns give it, "|" between fields.
QStringList records(const QByteArray& text, const QStringList& columns, bool required = false)
{
    // The name given here is the one that the expected refusals begin with.
    GtfsCsv table(QStringLiteral("t.txt"), text);
    std::vector<int> index;
    // A missing column is refused when required; otherwise it reads as an empty field.
    for (const QString& c : columns)
        index.push_back(required ? table.requiredColumn(c) : table.column(c));
    QStringList out;
    while (table.next()) {
        QStringList fields;
        for (int i : index)
            fields.append(table.field(i));
        out.append(QString::number(table.line()) + u':' + fields.join(u'|'));
    }
    return out;
}

// The message of the refusal, or an empty string when the whole table is read without one, so a
// wrongly accepted text shows up as a mismatch with the expected message.
QString refusal(const QByteArray& text, const QStringList& columns)
{
    try {
        // Reads through to the last record, since a fault may lie in any of them; the records
        // themselves are dropped.
        records(text, columns, true);
    } catch (const GtfsError& e) {
        return e.text();
    }
    return {};
}

}  // namespace

TEST(GtfsCsv, ReadsTheFormsOfRfc4180)
{
    struct Case {
        const char* what;
        QByteArray text;
        QStringList expected;
    };
    const QStringList ab = {QStringLiteral("a"), QStringLiteral("b")};
    const Case cases[] = {
        {"LF", "a,b\n1,2\n3,4\n", {"2:1|2", "3:3|4"}},
        {"CR LF, no end at the last line", "a,b\r\n1,2\r\n3,4", {"2:1|2", "3:3|4"}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a,b\n1,2\n",
         {"2:1|2"}},
        {"columns in another order, extra ones ignored", "x,b,y,a\n9,2,8,1\n", {"2:1|2"}},
        {"quoted comma and doubled quote", "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n", {"2:x, y|say \"hi\""}},
        {"line break inside quotes counts lines", "a,b\n\"two\r\nlines\",2\n5,6\n", {"2:two\r\nlines|2", "4:5|6"}},
        {"blank lines skipped", "a,b\n\n1,2\n   \n\r\n3,4\n", {"3:1|2", "6:3|4"}},
        {"surrounding blanks dropped", "a , b\n 1 ,\t\"2\" \n", {"2:1|2"}},
        {"empty quoted field", "a,b\n\"\",2\n", {"2:|2"}},
        {"UTF-8 text", "a,b\n寿町3丁目,JR駅前\n", {"2:寿町3丁目|JR駅前"}},
        // Left over from files joined together, the mark is no part of the field.
        {"byte-order mark starting a field dropped", "a,b\n\xEF\xBB\xBF 1,\"\xEF\xBB\xBF\"\n", {"2:1|"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records(c.text, ab), c.expected) << c.what;
    // A column nobody has reads as empty.
    EXPECT_EQ(records("a\n1\n", {QStringLiteral("a"), QStringLiteral("z")}), QStringList{"2:1|"});
}

TEST(GtfsCsv, RefusalsNameFileLineAndField)
{
    struct Case {
        QByteArray text;
        const char* message;
    };
    // An unclosed quote is reported at the line where its record starts, although the field runs
    // on to the end of the text. The bytes e3 81 are the first two of a three-byte UTF-8
    // character, cut short once by a comma and once by the end of the text. Field positions in
    // messages count from 1.
    const Case cases[] = {
        {"a,b\n1,2\n3,\"open\n4,5\n", "t.txt: error: line 3, field b: the quoted field is not closed"},
        {"a,b\n1,\"x\"y\n", "t.txt: error: line 2, field b: text after the closing quote"},
        {"a,b\n1,2\n\xff,2\n", "t.txt: error: line 3, field a: not UTF-8 text"},
        {"a,b\n\xe3\x81,2\n", "t.txt: error: line 2, field a: not UTF-8 text"},
        {"a,b\n1,\xe3\x81", "t.txt: error: line 2, field b: not UTF-8 text"},
        {"a\n1\n", "t.txt: error: line 1: no column b"},
        // Read by position, such records would give fields to the wrong columns.
        {"a,b\n1,2\n3\n", "t.txt: error: line 3: 1 fields, but the header names 2 columns"},
        {"a,b\n1,2,3,4\n", "t.txt: error: line 2: 4 fields, but the header names 2 columns"},
        {"a,b,a\n1,2,3\n", "t.txt: error: line 1: column a is named twice (fields 1 and 3)"},
        {"", "t.txt: error: line 1: no column a"},
    };
    // Both columns are required, and a is looked up first, so the empty text is refused for a and
    // the one-column table for b.
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.text, {QStringLiteral("a"), QStringLiteral("b")}), QString::fromUtf8(c.message));
}
