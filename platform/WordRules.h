#pragma once
// Rules that mend MeCab's reading of names, applied to the words of a run
// of text once MeCab has split it:
// - a number before a counter takes the counter's sound change (1丁目
//   イッチョーメ, 3本 サンボン, 6本 ロッポン, 一区 イック), whether the number
//   is written in digits or in kanji;
// - 橋, 寺, 丁 and 通り after a name are read as in place names (新行徳橋
//   シンギョートクバシ, 妙好寺 ミョーコージ, 虻川中丁 アブカワナカチョー,
//   泉ななかまど通り イズミナナカマドドーリ), where MeCab reads キョー, テラ,
//   テイ and トーリ.
// The dictionary's place readings are not preferred over its person-name
// readings: measured on real stop names that loses more than it wins (飯島
// ハシマ, 新井 ニイ, 田尻 タノシリ where the operators say イイジマ, アライ,
// タジリ).
#include <QList>
#include <QString>

namespace speech {

struct Word {
    QString surface;
    QString pronunciation;  // katakana; a Latin word with small letters as it is written
    QString partOfSpeech;   // MeCab's first three feature fields, "名詞,数,*"
    bool blankBefore = false;
    bool keptAsWritten = false;  // a Latin word for the voice to speak in its own way
};

// The words with the rules above applied.
void applyWordRules(QList<Word>& words);

}  // namespace speech
