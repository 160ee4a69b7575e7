#pragma once
// The reading step of the speech engine: Japanese text becomes katakana that
// the voice can speak. MeCab with the IPA dictionary splits the text into
// words and gives each its pronunciation (the pronunciation field, not the
// reading: the particles は and へ are spoken ワ and エ, 東京 トーキョー). Numbers
// are read by NumberReading, an all-capital Latin word by its letter names
// (JR ジェーアール); a word with small letters stays as it is, for the voice to
// speak it in its own way. A word that the dictionary does not know keeps
// the kana of how it is written (hiragana as katakana, ヶ as ガ); anything else
// in it is dropped.
//
// Punctuation and brackets end a phrase; the voice speaks phrase by phrase.
#include "platform/Readings.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace MeCab {
class Model;
class Tagger;
class Lattice;
}  // namespace MeCab

namespace speech {

class JapaneseReader {
public:
    // A reader on the MeCab dictionary in folder, which must be a UTF-8
    // dictionary with the IPA dictionary's features (the pronunciation in
    // the ninth field: a probe word is read to check it, so UniDic, whose
    // fields differ, is refused); nullptr when it cannot be loaded.
    static std::unique_ptr<JapaneseReader> open(const QString& folder);
    // Whether folder holds a dictionary that open() would try.
    static bool hasDictionary(const QString& folder);
    ~JapaneseReader();
    JapaneseReader(const JapaneseReader&) = delete;
    JapaneseReader& operator=(const JapaneseReader&) = delete;

    // The phrases of text in katakana (and untouched Latin words), none
    // empty: a trailing remark in brackets dropped (BracketRemark.h), ruby
    // readings in the text (RubyText.h), then the
    // readings' written forms (Readings.h), then MeCab for the rest. Not
    // to be called from two threads at once.
    QStringList phrases(const QString& text, const Readings& readings = {}) const;

private:
    JapaneseReader(std::unique_ptr<MeCab::Model> model, std::unique_ptr<MeCab::Tagger> tagger,
                   std::unique_ptr<MeCab::Lattice> lattice);
    // The reading of a run of text without phrase breaks whose numbers are
    // masked; numbers holds their readings, nextNumber the first unused.
    QString runReading(const QString& run, const QStringList& numbers, qsizetype& nextNumber) const;

    std::unique_ptr<MeCab::Model> model;
    std::unique_ptr<MeCab::Tagger> tagger;
    std::unique_ptr<MeCab::Lattice> lattice;
};

// The dictionary folders to try, in order: the place of mecab-ipadic-utf8
// first, whatever dictionary the system's mecabrc names (Debian points it
// at the installed dictionary of highest priority, UniDic or the NAIST
// dictionary when present), then the one that $MECABRC or /etc/mecabrc
// names, which open() takes only if it has the IPA features.
QStringList mecabDictionaryCandidates();

// A reader on the first of mecabDictionaryCandidates() that loads; nullptr
// when none does. With the readings the program uses,
//   const ReadingsSet set = loadReadings(readingsFilesFor(tapeFolder));
//   spokenKana(reader->phrases(text, set.readings))
// is the kana the engine speaks for text.
std::unique_ptr<JapaneseReader> openInstalledReader();

// The phrases as one line, separated by a blank: what the voice is given.
QString spokenKana(const QStringList& phrases);

// The katakana of how a word is written: hiragana become katakana, ヶ
// becomes ガ, katakana and ー stay, everything else is dropped.
QString writtenKana(QStringView word);

// The Japanese names of Latin letters (JR ジェーアール), case ignored.
QString letterNames(QStringView letters);

}  // namespace speech
