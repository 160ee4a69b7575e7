/*
 * Collects the tape's lines in one string and encodes it once at the end.
 */
#include "tools/hy3/BroadcastData.h"

#include "platform/Cp932.h"

namespace {

QString tapeLine(const QString& text, bool step)
{
    const QString field = text.contains(u',') ? u'"' + text + u'"' : text;
    return field + (step ? QStringLiteral(",1,0\r\n") : QStringLiteral(",0,0\r\n"));
}

}  // namespace

QByteArray broadcastData(const QStringList& spoken, const QStringList& english)
{
    const auto withEnglish = [&](const QString& japanese, qsizetype stop) {
        // value() gives an empty string past the end, so an empty or short list simply adds no
        // English.
        const QString after = english.value(stop);
        return after.isEmpty() ? japanese : japanese + u' ' + after;
    };
    QString text;
    const qsizetype last = spoken.size() - 1;
    // Indexes count from 0: with three stops last is 2, so only stop index 1 gets the plain line.
    for (qsizetype next = 1; next < last; ++next)
        text +=
            tapeLine(withEnglish(QStringLiteral("次は、") + spoken.at(next) + QStringLiteral("です。"), next), true);
    text +=
        tapeLine(withEnglish(QStringLiteral("次は、終点、") + spoken.at(last) + QStringLiteral("です。"), last), true);
    text += tapeLine(
        QStringLiteral("ご乗車ありがとうございました。") + spoken.at(last) + QStringLiteral("、終点です。"), false);
    return cp932::encode(text);
}
