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
    // A reader on the MeCab dictionary in folder (which must be a UTF-8
    // dictionary); nullptr when it cannot be loaded.
    static std::unique_ptr<JapaneseReader> open(const QString& folder);
    // Whether folder holds a dictionary that open() would try.
    static bool hasDictionary(const QString& folder);
    ~JapaneseReader();
    JapaneseReader(const JapaneseReader&) = delete;
    JapaneseReader& operator=(const JapaneseReader&) = delete;

    // The phrases of text in katakana (and untouched Latin words), none
    // empty. Not to be called from two threads at once.
    QStringList phrases(const QString& text) const;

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

// The UTF-8 IPA dictionary folders to try, in order: the one that the
// system's mecabrc names, then the usual place of mecab-ipadic-utf8.
QStringList mecabDictionaryCandidates();

// The katakana of how a word is written: hiragana become katakana, ヶ
// becomes ガ, katakana and ー stay, everything else is dropped.
QString writtenKana(QStringView word);

// The Japanese names of Latin letters (JR ジェーアール), case ignored.
QString letterNames(QStringView letters);

}  // namespace speech
