#pragma once
// Writes stops in the .hy3 layout that the board reads (see
// core/FareTableFile.h): the count, then each record's name length, name in
// code page 932, ticket number and 150 columns, all little-endian.
#include "core/StopRecord.h"

#include <QByteArray>
#include <vector>

// Throws std::invalid_argument for what the layout cannot hold: more than
// 301 stops or a name that is not code page 932 or longer than 65535 bytes
// (readRouteCsv reports those first, with their line).
QByteArray writeHy3(const std::vector<StopRecord>& stops);
