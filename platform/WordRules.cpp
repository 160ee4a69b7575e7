#include "platform/WordRules.h"

#include <array>

namespace speech {
namespace {

// How a counter changes the number before it and itself.
enum class SoundChange {
    None,         // 番 号 番線: 1番 イチバン
    ChSokuon,     // 丁目 丁: 1 8 10 end in ッ (イッチョーメ)
    KSokuon,      // 区: 1 6 8 10 end in ッ (イック, ロック)
    HonCounting,  // 本: ッポン after 1 6 8 10, ボン after 3
    KaiCounting,  // 階: ッカイ after 1 6 8 10, ガイ after 3
};

struct Counter {
    QStringView surface;
    SoundChange change;
};

constexpr std::array<Counter, 13> kCounters{{
    {u"丁目", SoundChange::ChSokuon},
    {u"丁", SoundChange::ChSokuon},
    {u"区", SoundChange::KSokuon},
    {u"本", SoundChange::HonCounting},
    {u"階", SoundChange::KaiCounting},
    {u"番", SoundChange::None},
    {u"番線", SoundChange::None},
    {u"番地", SoundChange::None},
    {u"号", SoundChange::None},
    {u"号線", SoundChange::None},
    {u"号車", SoundChange::None},
    {u"番町", SoundChange::None},
    {u"地割", SoundChange::None},
}};

const Counter* counterOf(const Word& word)
{
    for (const Counter& counter : kCounters) {
        if (word.surface == counter.surface)
            return &counter;
    }
    return nullptr;
}

bool isNumber(const Word& word) { return word.partOfSpeech.startsWith(QStringLiteral("名詞,数")); }

// The number's reading with its last sound cut short (イチ イッ, ハチ ハッ,
// ジュウ ジュッ, and ロク ロッ where the counter makes it so); unchanged
// when it does not end in one of them.
QString withSokuon(const QString& number, bool six)
{
    struct Ending {
        QStringView full;
        QStringView cut;
    };
    const Ending endings[] = {
        {u"イチ", u"イッ"}, {u"ハチ", u"ハッ"}, {u"ジュウ", u"ジュッ"}, {u"ジュー", u"ジュッ"}, {u"ロク", u"ロッ"}};
    for (const Ending& ending : endings) {
        if (ending.full == u"ロク" && !six)
            continue;
        if (number.endsWith(ending.full))
            return number.chopped(ending.full.size()) + ending.cut.toString();
    }
    return number;
}

bool endsCut(const QString& reading) { return reading.endsWith(u'ッ'); }

// Applies the counter's sound change to the number before it and to itself.
void countWith(const Counter& counter, Word& number, Word& word)
{
    switch (counter.change) {
    case SoundChange::None:
        return;
    case SoundChange::ChSokuon:
        number.pronunciation = withSokuon(number.pronunciation, false);
        return;
    case SoundChange::KSokuon:
        number.pronunciation = withSokuon(number.pronunciation, true);
        return;
    case SoundChange::HonCounting:
    case SoundChange::KaiCounting: {
        const bool hon = counter.change == SoundChange::HonCounting;
        number.pronunciation = withSokuon(number.pronunciation, true);
        if (endsCut(number.pronunciation))
            word.pronunciation = hon ? QStringLiteral("ポン") : QStringLiteral("カイ");
        else if (number.pronunciation.endsWith(QStringLiteral("サン")))
            word.pronunciation = hon ? QStringLiteral("ボン") : QStringLiteral("ガイ");
        return;
    }
    }
}

// 橋, 寺, 丁 and 通り after a word of the name, read as in place names.
void readPlaceSuffix(const Word& before, Word& word)
{
    if (before.pronunciation.isEmpty() || isNumber(before))
        return;
    if (word.surface == u"橋" && word.pronunciation == u"キョー")
        word.pronunciation = before.pronunciation.endsWith(u'ノ') ? QStringLiteral("ハシ") : QStringLiteral("バシ");
    else if (word.surface == u"寺" && word.pronunciation == u"テラ")
        word.pronunciation = QStringLiteral("ジ");
    else if (word.surface == u"丁")
        word.pronunciation = QStringLiteral("チョー");
    else if (word.surface == u"通り" && word.pronunciation == u"トーリ")
        word.pronunciation = QStringLiteral("ドーリ");
}

}  // namespace

void applyWordRules(QList<Word>& words)
{
    for (qsizetype i = 1; i < words.size(); ++i) {
        Word& word = words[i];
        Word& before = words[i - 1];
        if (const Counter* counter = counterOf(word); counter && isNumber(before))
            countWith(*counter, before, word);
        else
            readPlaceSuffix(before, word);
    }
}

}  // namespace speech
