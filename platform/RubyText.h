#pragma once
// Readings written in the text, in the ruby notation of Japanese e-text:
// ｜七戸十和田駅《しちのへとわだえき》 (the reading covers the text from ｜ to
// 《) and 七戸《しちのへ》中央 (without ｜, the reading covers the run of kanji
// just before 《). The reading is spoken in place of what it covers; the
// text in 《》 is never read as text. Marks that do not pair (a 《 without
// its 》, a reading with nothing to cover, an empty 《》, a ｜ with no 《
// after it) are left in the text as they are, which reads them as plain
// text. The half-width | counts as ｜.
#include <QList>
#include <QString>

namespace speech {

// A piece of the text to speak: text still to be read, or kana given by a
// reading (ruby or the readings file) that is spoken as written.
struct SpokenPiece {
    QString text;
    bool kana = false;

    bool operator==(const SpokenPiece&) const = default;
};

// Whether a reading holds only kana (hiragana, katakana, ー, ・ and blanks)
// and at least one of them: only such a reading is spoken as written.
bool isKanaReading(QStringView reading);

// The text cut into its readings and the text between them; a reading that
// is not all kana (isKanaReading) becomes text to read. Neighbouring text
// pieces are joined; no piece is empty.
QList<SpokenPiece> rubyPieces(const QString& text);

}  // namespace speech
