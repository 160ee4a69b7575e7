// A route's timetable (Ntt.csv) over any bytes: a taken one has two stops
// or more, each departing no earlier than it arrives and arriving no
// earlier than the stop before departs; a refusal names the file and a
// line of it, and is the only way a refusal comes.
#include "remote/Timetable.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const Timetable timetable = parseTimetable(text, QStringLiteral("12tt.csv"));
        FUZZ_CHECK(timetable.stops.size() >= 2);
        int departed = 0;
        for (const TimetableStop& stop : timetable.stops) {
            FUZZ_CHECK(stop.arrivalSeconds >= departed && stop.departureSeconds >= stop.arrivalSeconds, stop.name);
            departed = stop.departureSeconds;
        }
    } catch (const TimetableError& error) {
        const QString message = error.message();
        FUZZ_CHECK(message.startsWith(QStringLiteral("12tt.csv:")), message);
        bool numbered = false;
        const int line = message.section(u':', 1, 1).toInt(&numbered);
        FUZZ_CHECK(numbered && line >= 1 && line <= text.count('\n') + 1, message);
    }
    return 0;
}
