/*
 * Turns a text into the phrases the voice is given, with MeCab as the source of pronunciations.
 * phrases() cuts the text into pieces whose kana is settled and pieces for MeCab; the latter are
 * normalised, have their numbers masked, are cut at phrase breaks and go run by run through
 * runReading(). The readings of the masked numbers travel beside the text as a list with one
 * running index, so words have to be read in text order. Runs share one tagger and one lattice,
 * and open() hands out a reader only after a probe sentence has been read as expected.
 */
#include "platform/JapaneseReading.h"

#include "platform/BracketRemark.h"
#include "platform/NumberReading.h"
#include "platform/Readings.h"
#include "platform/RubyText.h"
#include "platform/SafeWrite.h"
#include "platform/SpeechLibraries.h"
#include "platform/WordRules.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace speech {
namespace {

// Indexed by the distance from A, so the order of the alphabet matters: J is 9 and finds the tenth
// name, ジェー.
constexpr std::array<QStringView, 26> kLetterNames{
    u"エー",   u"ビー",   u"シー", u"ディー", u"イー",       u"エフ",     u"ジー", u"エイチ", u"アイ",
    u"ジェー", u"ケー",   u"エル", u"エム",   u"エヌ",       u"オー",     u"ピー", u"キュー", u"アール",
    u"エス",   u"ティー", u"ユー", u"ブイ",   u"ダブリュー", u"エックス", u"ワイ", u"ゼット"};

// After normalisation (full-width forms become ASCII), the characters that
// end a phrase.
constexpr QStringView kPhraseBreaks = u"、。,.!?;:()[]{}「」『』【】〈〉《》〔〕\"";

// MeCab's feature field that holds the pronunciation.
constexpr int kPronunciationField = 8;

bool isLatin(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
// ASCII digits are enough here, since phrases() normalises before it masks: a full-width ３ has
// become 3 by then.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBreak(QChar c) { return kPhraseBreaks.contains(c) || c == u'\n' || c == u'\r'; }

// The pronunciation MeCab gives a node, empty when the dictionary has none.
QString pronunciationOf(const MeCab::Node& node)
{
    const QStringList fields = QString::fromUtf8(node.feature).split(u',');
    // The ninth field has index 8, so at least nine fields are needed. An entry may have fewer,
    // and "*" stands for a field without a value; both count as no pronunciation.
    if (fields.size() <= kPronunciationField || fields[kPronunciationField] == u"*")
        return {};
    return fields[kPronunciationField];
}

// The value of "dicdir" in a mecabrc file, empty when there is none.
QString dicdirOf(const QString& rcFile)
{
    // Opened without blocking, and only a plain file of a mecabrc's size.
    constexpr qint64 kLargestRcFile = 1 << 20;
    const safefile::FileRead read = safefile::readFile(rcFile, kLargestRcFile);
    constexpr QByteArrayView kKey("dicdir");
    for (const QByteArray& line : read.bytes.split('\n')) {
        // "dicdir = value", blanks allowed around each part.
        const QByteArray entry = line.trimmed();
        if (!entry.startsWith(kKey))
            continue;
        const QByteArray rest = entry.sliced(kKey.size()).trimmed();
        // The "=" has to follow the key directly or after blanks. A line "dicdirs = x" passes the
        // test above, but its rest starts with "s" and is passed over. The first line that fits
        // decides.
        if (rest.startsWith('='))
            return QString::fromUtf8(rest.sliced(1).trimmed());
    }
    return {};
}

// A blank between words, never two.
void appendBlank(QString& phrase)
{
    if (!phrase.isEmpty() && !phrase.endsWith(u' '))
        phrase += u' ';
}

bool isLowerLatin(QChar c) { return c >= u'a' && c <= u'z'; }
bool allLatin(QStringView word) { return !word.isEmpty() && std::all_of(word.begin(), word.end(), isLatin); }

// The text with every number replaced by the digit 1, so that MeCab still
// sees a number before a counter (3丁目 サンチョーメ, not ヒノトメ), and the
// readings of those numbers in order.
struct MaskedNumbers {
    QString text;
    QStringList readings;
};

// Keeps one digit in the text for each entry in readings, in the same order. 3丁目10番 becomes 1丁目1番
// with the readings of 3 and 10, and wordOf() later pairs them again by counting digits.
MaskedNumbers maskNumbers(const QString& text)
{
    MaskedNumbers masked;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            masked.text += text[i++];
            continue;
        }
        const NumberAt number = numberAt(QStringView(text).sliced(i));
        masked.text += u'1';
        masked.readings << number.reading;
        // Steps over the whole number, separators included. The length must be at least 1 at a
        // digit, or the loop would not move on.
        i += number.length;
    }
    return masked;
}

// The feature fields of a node.
QStringList featuresOf(const MeCab::Node& node) { return QString::fromUtf8(node.feature).split(u','); }

QString partOfSpeechOf(const QStringList& features) { return features.mid(0, 3).join(u','); }

// One of MeCab's words: numbers are the readings of the masked numbers,
// nextNumber the first not yet used.
Word wordOf(const MeCab::Node& node, const QStringList& numbers, qsizetype& nextNumber)
{
    const QStringList features = featuresOf(node);
    // The surface is not NUL-ended: it points into the sentence, and length counts its bytes, not
    // its characters.
    Word word{QString::fromUtf8(node.surface, int(node.length)), {}, partOfSpeechOf(features)};
    // rlength also counts the blanks before the word and length does not, so a difference means
    // that the text had a blank there.
    word.blankBefore = node.rlength > node.length;
    if (allLatin(word.surface)) {
        // One small letter is enough to keep the word: "Suica" stays, "JR" becomes ジェーアール.
        word.keptAsWritten = std::any_of(word.surface.begin(), word.surface.end(), isLowerLatin);
        word.pronunciation = word.keptAsWritten ? word.surface : letterNames(word.surface);
        return word;
    }
    // Tested before the dictionary's pronunciation is used, because that would be the reading of
    // the mask 1 and not of the number it stands for.
    if (std::any_of(word.surface.begin(), word.surface.end(), isDigit)) {
        // A word may join the digit with other characters, so it is read character by character.
        // value() gives an empty text instead of failing when the index is past the end of the
        // list.
        for (const QChar c : word.surface)
            word.pronunciation += isDigit(c) ? numbers.value(nextNumber++) : writtenKana(QStringView(&c, 1));
        return word;
    }
    const QString pronunciation = pronunciationOf(node);
    word.pronunciation = writtenKana(pronunciation.isEmpty() ? word.surface : pronunciation);
    return word;
}

// Whether the dictionary gives the pronunciation where the IPA dictionary
// does: 東京へ must read トーキョー and エ from the ninth field.
bool hasIpaFeatures(MeCab::Tagger& tagger, MeCab::Lattice& lattice)
{
    const QByteArray probe = QStringLiteral("東京へ").toUtf8();
    lattice.set_sentence(probe.constData(), size_t(probe.size()));
    if (!tagger.parse(&lattice))
        return false;
    QStringList read;
    for (const MeCab::Node* node = lattice.bos_node(); node; node = node->next) {
        if (node->stat != MECAB_BOS_NODE && node->stat != MECAB_EOS_NODE)
            read << pronunciationOf(*node);
    }
    // Both the split into two words and the two pronunciations must agree, so one comparison tests
    // the dictionary's words and its field layout.
    return read == QStringList{QStringLiteral("トーキョー"), QStringLiteral("エ")};
}

// Appends a word to the phrase.
void appendWord(const Word& word, QString& phrase)
{
    if (word.blankBefore)
        appendBlank(phrase);
    if (word.keptAsWritten) {
        // Blanks on both sides keep Latin letters and kana apart: Suicaで becomes "Suica デ". One
        // left over at the end of a run is trimmed by runReading().
        appendBlank(phrase);
        phrase += word.pronunciation;
        appendBlank(phrase);
        return;
    }
    phrase += word.pronunciation;
}

}  // namespace

QString writtenKana(QStringView word)
{
    QString out;
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        // Hiragana and katakana stand in the same order in Unicode, 0x60 apart: か (U+304B) becomes
        // カ (U+30AB). The iteration marks below have the same distance.
        if (u >= u'ぁ' && u <= u'ゖ')
            out += QChar(char16_t(u + (u'ァ' - u'ぁ')));
        else if (u == u'ゝ' || u == u'ゞ')
            out += QChar(char16_t(u + (u'ヽ' - u'ゝ')));
        else if (u == u'ヶ' || u == u'ヵ')
            out += u'ガ';  // 雲雀ヶ原, as in place names
        else if ((u >= u'ァ' && u <= u'ヺ') || u == u'ー' || u == u'ヽ' || u == u'ヾ')
            out += c;
    }
    return out;
}

QString letterNames(QStringView letters)
{
    QString out;
    for (const QChar c : letters) {
        if (isLatin(c))
            out += kLetterNames[size_t(c.toUpper().unicode() - u'A')];
    }
    return out;
}

QStringList mecabDictionaryCandidates()
{
    QStringList folders{QStringLiteral("/var/lib/mecab/dic/ipadic-utf8")};
    for (const QString& rc : {qEnvironmentVariable("MECABRC"), QStringLiteral("/etc/mecabrc")}) {
        const QString folder = rc.isEmpty() ? QString() : dicdirOf(rc);
        if (!folder.isEmpty())
            folders << folder;
    }
    // Keeps the first of equal folders, so the order stays and a folder that mecabrc names again
    // is not loaded twice.
    folders.removeDuplicates();
    return folders;
}

std::unique_ptr<JapaneseReader> openInstalledReader()
{
    for (const QString& folder : mecabDictionaryCandidates()) {
        if (auto reader = JapaneseReader::open(folder))
            return reader;
    }
    return nullptr;
}

bool JapaneseReader::hasDictionary(const QString& folder)
{
    return QFileInfo(folder + QStringLiteral("/sys.dic")).isFile();
}

std::unique_ptr<JapaneseReader> JapaneseReader::open(const QString& folder)
{
    const speechlib::Mecab* lib = speechlib::mecab();
    if (!lib || !hasDictionary(folder))
        return nullptr;
    // No mecabrc of the user's or the system's: only this dictionary.
    const QByteArray arguments = "-r /dev/null -d " + QFile::encodeName(folder);
    std::unique_ptr<MeCab::Model> model(lib->createModel(arguments.constData()));
    // The nodes are read as UTF-8, so another encoding would give garbage. "UTF-8" and "utf8" both
    // compare equal after the change.
    if (!model || !model->dictionary_info() ||
        QByteArray(model->dictionary_info()->charset).toLower().replace('-', "") != "utf8")
        return nullptr;
    std::unique_ptr<MeCab::Tagger> tagger(model->createTagger());
    std::unique_ptr<MeCab::Lattice> lattice(model->createLattice());
    if (!tagger || !lattice || !hasIpaFeatures(*tagger, *lattice))
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<JapaneseReader>(new JapaneseReader(std::move(model), std::move(tagger), std::move(lattice)));
}

JapaneseReader::JapaneseReader(std::unique_ptr<MeCab::Model> model, std::unique_ptr<MeCab::Tagger> tagger,
                               std::unique_ptr<MeCab::Lattice> lattice)
    : model(std::move(model)), tagger(std::move(tagger)), lattice(std::move(lattice))
{}

// Defined here because the header only declares the MeCab classes, and deleting them needs their
// full types. Members go in reverse order, so the model outlives the tagger and lattice made from
// it.
JapaneseReader::~JapaneseReader() = default;

QString JapaneseReader::runReading(const QString& run, const QStringList& numbers, qsizetype& nextNumber) const
{
    // Must live until the nodes have been walked, since their surfaces point into these bytes.
    const QByteArray bytes = run.toUtf8();
    lattice->set_sentence(bytes.constData(), size_t(bytes.size()));
    if (!tagger->parse(lattice.get()))
        return writtenKana(run);
    QList<Word> words;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat != MECAB_BOS_NODE && node->stat != MECAB_EOS_NODE)
            words << wordOf(*node, numbers, nextNumber);
    }
    applyWordRules(words);
    QString phrase;
    for (const Word& word : words)
        appendWord(word, phrase);
    return phrase.trimmed();
}

QStringList JapaneseReader::phrases(const QString& text, const Readings& readings) const
{
    QStringList phrases;
    QString phrase;
    const auto endPhrase = [&] {
        phrase = phrase.trimmed();
        if (!phrase.isEmpty())
            phrases << phrase;
        phrase.clear();
    };
    for (const SpokenPiece& piece : readings.applied(rubyPieces(withoutTrailingRemark(text)))) {
        // Settled kana joins the phrase without ending it, so a word with a given reading in
        // mid-sentence does not cause a pause.
        if (piece.kana) {
            phrase += writtenKana(piece.text);
            continue;
        }
        // Numbers first: their separators (10:30, 1,000, 1.5) break no phrase.
        const MaskedNumbers masked = maskNumbers(piece.text.normalized(QString::NormalizationForm_KC));
        // Starts again with each piece, whose readings are its own, but runs on across breaks: in
        // 3丁目、10番 the second run takes the second reading.
        qsizetype nextNumber = 0;
        qsizetype start = 0;
        // After a break at the very end, start equals the size and one empty run follows, which
        // adds nothing; the next start is past the size and ends the loop.
        while (start <= masked.text.size()) {
            qsizetype end = start;
            while (end < masked.text.size() && !isBreak(masked.text[end]))
                ++end;
            phrase += runReading(masked.text.sliced(start, end - start), masked.readings, nextNumber);
            // Reaching the end of the piece is no break: the next piece goes on with the same
            // phrase.
            if (end < masked.text.size())
                endPhrase();
            start = end + 1;
        }
    }
    endPhrase();
    return phrases;
}

QString spokenKana(const QStringList& phrases) { return phrases.join(u' '); }

}  // namespace speech
