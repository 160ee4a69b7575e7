#pragma once
// The reading the speech engine speaks for a line, as the tool shows it:
// the phrases (katakana, and English runs as written) in order, separated
// by a space, with the readings of the readings files applied as the
// program applies them. The one place where the tool calls the engine's
// reading step.
#include "platform/Readings.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace speech {
class JapaneseReader;
}

class LineReading {
public:
    // On the dictionary the program uses, with the readings of files (a
    // later file's entries win; missing files are left out); nullptr when
    // no dictionary loads.
    static std::unique_ptr<LineReading> open(const QStringList& readingsFiles);
    ~LineReading();
    LineReading(const LineReading&) = delete;
    LineReading& operator=(const LineReading&) = delete;

    QString of(const QString& line) const;

    // The bad lines and refused files of the readings files.
    const QList<speech::ReadingsProblem>& problems() const { return readings_.problems; }

private:
    LineReading(std::unique_ptr<speech::JapaneseReader> reader, speech::ReadingsSet readings);
    std::unique_ptr<speech::JapaneseReader> reader_;
    speech::ReadingsSet readings_;
};

// What the tool says when open() fails.
inline const QString kNoDictionary =
    QStringLiteral("tape: no MeCab dictionary to read with (the package mecab-ipadic-utf8 has one)\n");

// The readings' problems as the tool tells them, one line each.
QString problemLines(const LineReading& reading);
