/*
 * Pairs the installed Japanese reader with the loaded readings and turns a line into its spoken
 * phrases. open() is the way to get an object, and it gives one only when the reader opened, so
 * of() uses the reader without a test.
 */
#include "tools/tape/LineReading.h"

#include "platform/JapaneseReading.h"
#include "platform/VoiceRuns.h"

std::unique_ptr<LineReading> LineReading::open(const QStringList& readingsFiles)
{
    std::unique_ptr<speech::JapaneseReader> reader = speech::openInstalledReader();
    if (!reader)
        return nullptr;
    // The constructor is private, which std::make_unique cannot call, hence the plain new.
    return std::unique_ptr<LineReading>(new LineReading(std::move(reader), speech::loadReadings(readingsFiles)));
}

LineReading::LineReading(std::unique_ptr<speech::JapaneseReader> reader, speech::ReadingsSet readings)
    : reader_(std::move(reader)), readings_(std::move(readings))
{}

LineReading::~LineReading() = default;

QString LineReading::of(const QString& line) const
{
    QStringList phrases;
    for (const speech::VoiceRun& phrase : speech::spokenPhrases(*reader_, line, readings_.readings))
        phrases << phrase.text;
    return phrases.join(u' ');
}

QString problemLines(const LineReading& reading)
{
    QString lines;
    for (const speech::ReadingsProblem& problem : reading.problems())
        lines += QStringLiteral("tape: ") + problem.message() + u'\n';
    return lines;
}
