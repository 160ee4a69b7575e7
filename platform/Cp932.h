#pragma once
// Code page 932 (Windows Shift-JIS), the encoding of every file, command
// string and library boundary of the board. Converted with iconv's "CP932"
// table, which matches Windows (① is 87 40).
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace cp932 {

// A character that code page 932 cannot hold becomes "?" and *ok is false.
QByteArray encode(const QString& text, bool* ok = nullptr);

// A byte sequence that is not valid code page 932 becomes "・" and *ok is
// false (as Windows' own conversion does).
QString decode(const QByteArray& bytes, bool* ok = nullptr);

// True when every character of text survives encode().
bool canEncode(const QString& text);

// The UTF-16 units of the character at i: 2 for a surrogate pair, else 1
// (a lone surrogate is a character of its own, which no code page holds).
qsizetype characterLength(QStringView text, qsizetype i);

}  // namespace cp932
