#pragma once
// A fare table as a readable text: each stop's number, ticket number and
// name, then its columns in rows of 12 like the board's cells, up to the
// last column that is not 0.
#include "core/StopRecord.h"

#include <QString>
#include <vector>

QString formatTable(const std::vector<StopRecord>& stops);
