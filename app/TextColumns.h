#pragma once
// Text laid out in columns for a terminal, where a full-width character
// (kanji, kana, full-width forms) takes two columns and the rest one.
#include <QList>
#include <QString>

// The columns a terminal gives the text.
int displayWidth(const QString& text);

struct ColumnRow {
    QString term;         // the left column: an option and its value
    QString description;  // the right column, wrapped to the width
};

// The rows with every description starting in the same column, two spaces
// after the widest term, indented by two; descriptions wrap to lines of at
// most width columns and continue under their start. A term too wide to
// leave room for its description stands on a line of its own.
QString formatColumns(const QList<ColumnRow>& rows, int width = 80);
