/*
 * Joins pairs of description and pattern into one string with embedded NULs; the public functions
 * differ only in the pairs they list. Callers must go by the QString's length, as the text does
 * not end at its first NUL.
 */
#include "settings/ChooserFilters.h"

#include <QStringList>

namespace chooser {
namespace {

QString nulSeparated(const QStringList& parts)
{
    QString text;
    for (const QString& part : parts)
        text += part + QChar(u'\0');
    // The last part already brought its own NUL, so this one makes the closing pair.
    return text + QChar(u'\0');
}

}  // namespace

QString soundFilter()
{
    return nulSeparated({QStringLiteral("Waveサウンド(*.wav)"), QStringLiteral("*.wav"),
                         QStringLiteral("MP3サウンド(*.mp3)"), QStringLiteral("*.mp3"),
                         QStringLiteral("MIDIシーケンス(*.mid)"), QStringLiteral("*.mid")});
}

QString pictureFilter()
{
    return nulSeparated({QStringLiteral("ビットマップ(*.bmp)"), QStringLiteral("*.bmp"),
                         QStringLiteral("GIF画像(*.gif)"), QStringLiteral("*.gif"), QStringLiteral("JPEG画像(*.jpg)"),
                         QStringLiteral("*.jpg")});
}

QString pluginFilter() { return nulSeparated({QStringLiteral("整理券プラグイン(*.4SP)"), QStringLiteral("*.4SP")}); }

}  // namespace chooser
