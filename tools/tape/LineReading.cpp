#include "tools/tape/LineReading.h"

#include "platform/JapaneseReading.h"
#include "platform/VoiceRuns.h"

#include <QStringList>

std::unique_ptr<LineReading> LineReading::open()
{
    for (const QString& folder : speech::mecabDictionaryCandidates()) {
        if (auto reader = speech::JapaneseReader::open(folder))
            return std::unique_ptr<LineReading>(new LineReading(std::move(reader)));
    }
    return nullptr;
}

LineReading::LineReading(std::unique_ptr<speech::JapaneseReader> reader) : reader_(std::move(reader)) {}

LineReading::~LineReading() = default;

QString LineReading::of(const QString& line) const
{
    QStringList phrases;
    for (const speech::VoiceRun& phrase : speech::spokenPhrases(*reader_, line))
        phrases << phrase.text;
    return phrases.join(u' ');
}
