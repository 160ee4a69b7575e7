#pragma once
// The stops' English names (translations.txt in language en), for tape
// lines that say the next stop in English after the Japanese:
//   次は、本町です。 The next stop is Honmachi.
#include "tools/hy3/GtfsFeed.h"
#include "tools/hy3/GtfsImport.h"

#include <QStringList>

struct EnglishNames {
    QStringList names;  // for each stop of the route in order; empty where it has none
    int missing = 0;    // stops without a name the tape can say
    QStringList warnings;
};

// A name that the broadcast data cannot hold (not Shift-JIS, a double
// quote, a line break) counts as none, with a warning naming its line.
EnglishNames englishNames(const GtfsFeed& feed, const ImportedRoute& route);

// For each stop, the English the tape lines that announce it say after
// the Japanese ("The next stop is Honmachi."), empty where it has no name.
QStringList nextStopLines(const EnglishNames& english);

// What from-gtfs --english tells: how many stops had an English name.
QString englishSummary(const EnglishNames& english);
