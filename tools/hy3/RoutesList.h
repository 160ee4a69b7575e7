#pragma once
// routes.csv: what an import of a whole feed did with each board, for
// people and for scripts. UTF-8, a header line, then one line a board:
//   number,route_id,direction_id,trip_id,headsign,name,stops,result,message
// result is imported, warned or refused; message gives the warnings or
// the refusal, as hy3 from-gtfs for that one route would print them.
#include "tools/hy3/GtfsWholeFeed.h"

#include <QByteArray>

QByteArray routesList(const std::vector<BoardOutcome>& boards);

// "imported", "warned" or "refused".
QString resultName(BoardResult result);
