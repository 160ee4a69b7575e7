#include "platform/RubyText.h"

#include <algorithm>

namespace speech {
namespace {

constexpr QChar kOpen = u'《';
constexpr QChar kClose = u'》';

bool isBar(QChar c) { return c == u'｜' || c == u'|'; }

// Kanji and the marks that stand in runs of kanji in names (々 〆 ヶ ヵ 〇).
bool isKanji(QChar c)
{
    return c.script() == QChar::Script_Han || c == u'々' || c == u'〆' || c == u'ヶ' || c == u'ヵ' || c == u'〇';
}

bool isKanaChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'ぁ' && u <= u'ゖ') || u == u'ゝ' || u == u'ゞ' || (u >= u'ァ' && u <= u'ヺ') || u == u'ー' ||
           u == u'ヽ' || u == u'ヾ' || u == u'・' || u == u' ' || u == u'　';
}

// Appends a piece, joining it to the last one when both are text.
void append(QList<SpokenPiece>& pieces, SpokenPiece piece)
{
    if (piece.text.isEmpty())
        return;
    if (!piece.kana && !pieces.isEmpty() && !pieces.back().kana)
        pieces.back().text += piece.text;
    else
        pieces << std::move(piece);
}

// Where the text that a reading covers starts in pending: after the last
// bar, else at the run of kanji that ends pending; pending.size() when it
// covers nothing.
qsizetype coveredFrom(const QString& pending, qsizetype bar)
{
    if (bar >= 0)
        return bar + 1;
    qsizetype start = pending.size();
    while (start > 0 && isKanji(pending[start - 1]))
        --start;
    return start;
}

}  // namespace

bool isKanaReading(QStringView reading)
{
    return std::all_of(reading.begin(), reading.end(), isKanaChar) &&
           std::any_of(reading.begin(), reading.end(), [](QChar c) { return c != u' ' && c != u'　' && c != u'・'; });
}

QList<SpokenPiece> rubyPieces(const QString& text)
{
    QList<SpokenPiece> pieces;
    QString pending;     // text since the last reading
    qsizetype bar = -1;  // the last bar in pending, -1 when none
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const qsizetype close = c == kOpen ? text.indexOf(kClose, i + 1) : -1;
        const qsizetype reopen = c == kOpen ? text.indexOf(kOpen, i + 1) : -1;
        const bool paired = close > i + 1 && (reopen < 0 || reopen > close);
        const qsizetype from = paired ? coveredFrom(pending, bar) : pending.size();
        if (!paired || from == pending.size()) {
            if (isBar(c))
                bar = pending.size();
            pending += c;
            ++i;
            continue;
        }
        const QString reading = text.sliced(i + 1, close - i - 1);
        pending.truncate(bar >= 0 ? bar : from);
        append(pieces, {pending, false});
        append(pieces, {reading, isKanaReading(reading)});
        pending.clear();
        bar = -1;
        i = close + 1;
    }
    append(pieces, {pending, false});
    return pieces;
}

}  // namespace speech
