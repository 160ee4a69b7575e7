#pragma once
// A line as the voices speak it: Japanese by the Japanese voice, a run of
// English in it (次は、本町です。 The next stop is Honmachi.) by the English
// voice, in the order of the line. A run of English is a stretch of plain
// ASCII that holds at least two words of Latin letters, one of them with a
// small letter; anything shorter (JR, 3番線, NHK) stays in the Japanese,
// whose reading step reads letters and numbers itself, and so does ASCII
// inside ruby notation (｜JR Bus《じぇいあーるばす》).
#include "platform/Readings.h"

#include <QList>
#include <QString>

namespace speech {

class JapaneseReader;

enum class Language { Japanese, English };

struct VoiceRun {
    Language language = Language::Japanese;
    QString text;

    bool operator==(const VoiceRun&) const = default;
};

// The runs of text in order, none empty or blank; English runs without the
// blanks around them.
QList<VoiceRun> voiceRuns(const QString& text);

// What the voices speak for text, phrase by phrase in order: the Japanese
// runs as reader's katakana phrases with the readings, each English run as
// one phrase as it is written. Not to be called from two threads at once
// (the reader's rule).
QList<VoiceRun> spokenPhrases(const JapaneseReader& reader, const QString& text, const Readings& readings = {});

}  // namespace speech
