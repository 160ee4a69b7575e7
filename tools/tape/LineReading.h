#pragma once
// The reading the speech engine speaks for a line, as the tool shows it:
// the phrases (katakana, and English runs as written) in order, separated
// by a space. The one place where the tool calls the engine's reading step.
#include <QString>
#include <memory>

namespace speech {
class JapaneseReader;
}

class LineReading {
public:
    // On the dictionary the program uses; nullptr when none loads.
    static std::unique_ptr<LineReading> open();
    ~LineReading();
    LineReading(const LineReading&) = delete;
    LineReading& operator=(const LineReading&) = delete;

    QString of(const QString& line) const;

private:
    explicit LineReading(std::unique_ptr<speech::JapaneseReader> reader);
    std::unique_ptr<speech::JapaneseReader> reader_;
};

// What the tool says when open() fails.
inline const QString kNoDictionary =
    QStringLiteral("tape: no MeCab dictionary to read with (the package mecab-ipadic-utf8 has one)\n");
