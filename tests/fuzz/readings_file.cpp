// The readings file over any bytes, and its readings applied to a text:
// every kept entry has a form and a kana reading, every problem names a
// line of the file (or the whole file, which then gives no entries), and
// applying the readings to a text with ruby marks gives no empty piece.
#include "platform/Readings.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString text = QString::fromUtf8(input.bytes(input.choice(64)));
    const QByteArray file = input.rest();
    const speech::ReadingsLoad load = speech::parseReadings(file, QStringLiteral("r.csv"));
    const qsizetype lines = file.count('\n') + 1;
    for (const speech::ReadingEntry& entry : load.entries)
        FUZZ_CHECK(!entry.written.isEmpty() && speech::isKanaReading(entry.reading), entry.written);
    for (const speech::ReadingsProblem& problem : load.problems)
        FUZZ_CHECK(problem.line >= 0 && problem.line <= lines && !problem.reason.isEmpty(), problem.message());
    FUZZ_CHECK(!load.refused || (load.entries.isEmpty() && load.readings.isEmpty()));

    const QList<speech::SpokenPiece> pieces = load.readings.applied(speech::rubyPieces(text));
    for (const speech::SpokenPiece& piece : pieces)
        FUZZ_CHECK(!piece.text.isEmpty());
    return 0;
}
