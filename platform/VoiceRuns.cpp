/*
 * Splits a line into Japanese and English runs and turns the Japanese ones into phrases. voiceRuns
 * first masks ruby notation, then scans for stretches of unmasked ASCII; one that passes isEnglish
 * closes the Japanese text gathered before it. spokenPhrases sends the Japanese runs through the
 * reader and passes English ones on whole.
 */
#include "platform/VoiceRuns.h"

#include "platform/JapaneseReading.h"

#include <algorithm>

namespace speech {
namespace {

bool isAscii(QChar c) { return c >= u' ' && c <= u'~'; }
bool isLatinLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Whether an ASCII stretch is English: two words of letters at least, one
// with a small letter.
bool isEnglish(QStringView stretch)
{
    int words = 0;
    bool small = false;
    for (qsizetype i = 0; i < stretch.size(); ++i) {
        if (!isLatinLetter(stretch[i]))
            continue;
        // A word starts at a letter with no letter before it: "NHK FM" has two words but no small
        // letter, so it is not English, while "Next stop" is.
        if (i == 0 || !isLatinLetter(stretch[i - 1]))
            ++words;
        small = small || (stretch[i] >= u'a' && stretch[i] <= u'z');
    }
    return words >= 2 && small;
}

bool isRubyStart(QChar c) { return c == u'｜' || c == u'|'; }

// Which characters belong to ruby notation that pairs: from ｜ (or |) to
// the 》 after its 《, and every 《...》. Unpaired marks are plain text.
QList<bool> rubyMask(const QString& text)
{
    QList<bool> mask(text.size(), false);
    const auto markUpTo = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i <= to; ++i)
            mask[i] = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isRubyStart(text[i]) && text[i] != u'《')
            continue;
        // In ｜JR Bus《じぇい》 the start is at 0, 《 at 7 and 》 at 11, so 0 to 11 are marked and the
        // scan goes on at 12.
        const qsizetype open = text[i] == u'《' ? i : text.indexOf(u'《', i + 1);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'》', open + 1);
        if (close < 0)
            continue;
        markUpTo(i, close);
        i = close;
    }
    return mask;
}

void append(QList<VoiceRun>& runs, Language language, QStringView text)
{
    // Blank pieces vanish here, such as the empty Japanese before a line that opens in English.
    const QStringView trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        runs.append({language, trimmed.toString()});
}

}  // namespace

QList<VoiceRun> voiceRuns(const QString& text)
{
    QList<VoiceRun> runs;
    const QList<bool> ruby = rubyMask(text);
    const auto plainAscii = [&](qsizetype at) { return isAscii(text[at]) && !ruby[at]; };
    qsizetype japaneseStart = 0;
    qsizetype i = 0;
    // japaneseStart moves only past English, so a short stretch like "JR" stays joined to the
    // Japanese around it. In 次はThe next stop。 the English spans 2 to 14; 次は goes out before it,
    // and 。 from 15 on is the last run.
    while (i < text.size()) {
        if (!plainAscii(i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && plainAscii(end))
            ++end;
        const QStringView stretch = QStringView(text).sliced(i, end - i);
        if (isEnglish(stretch)) {
            append(runs, Language::Japanese, QStringView(text).sliced(japaneseStart, i - japaneseStart));
            append(runs, Language::English, stretch);
            japaneseStart = end;
        }
        i = end;
    }
    append(runs, Language::Japanese, QStringView(text).sliced(japaneseStart));
    return runs;
}

QList<VoiceRun> spokenPhrases(const JapaneseReader& reader, const QString& text, const Readings& readings)
{
    QList<VoiceRun> phrases;
    for (const VoiceRun& run : voiceRuns(text)) {
        if (run.language == Language::English) {
            phrases.append(run);
            continue;
        }
        for (const QString& phrase : reader.phrases(run.text, readings))
            phrases.append({Language::Japanese, phrase});
    }
    return phrases;
}

}  // namespace speech
