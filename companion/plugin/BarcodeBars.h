#pragma once
// A linear barcode as its bars, encoded by zint: which modules are dark, in
// module units, without quiet zones.
#include "companion/plugin/TicketPlugin.h"

#include <QString>
#include <optional>
#include <vector>

namespace ticket {

struct Bar {
    int start = 0;  // first module
    int width = 0;  // modules
};

struct Bars {
    int modules = 0;  // the symbol's width
    std::vector<Bar> bars;
};

struct EncodedBars {
    std::optional<Bars> bars;
    QString problem;  // zint's reason when the data cannot be encoded, or that zint cannot be loaded
};

// Encodes text (ASCII; NW-7 with its start and stop characters). ITF takes
// an even number of digits: an odd number is refused, not padded.
EncodedBars encodeBars(Symbology symbology, const QString& text);

}  // namespace ticket
