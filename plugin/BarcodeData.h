#pragma once
// The data a barcode carries, built from the ticket's values as the plug-in's
// barcode mode says:
//   sequential       every (route, stop) pair has its own number:
//                    (route - 1) * stops + (stop - first stop) + 1, written
//                    in as many digits as the largest such number needs;
//   route+direction  the route in as many digits as the highest route, a
//                    direction digit (0 outbound, 1 a return trip: a route
//                    above the return offset, which is taken off), and the
//                    stop in as many digits as the last stop.
// A route or stop outside the plug-in's ranges cannot be encoded.
#include "plugin/TicketPlugin.h"

#include <optional>

namespace ticket {

int decimalDigits(qint64 value);

// The digits a field is written in when a data part gives no width.
int naturalDigits(DataField field, const TicketPlugin& plugin);

struct BarcodeData {
    std::optional<QString> text;  // the characters to encode
    QString problem;              // why there are none
};

BarcodeData barcodeData(const TicketPlugin& plugin, const Barcode& barcode, const TicketValues& values);

// Data of the same length and kind as any the barcode can carry, to check
// at reading time that the symbology can encode it and that it fits.
QString sampleData(const TicketPlugin& plugin, const Barcode& barcode);

// The data with the NW-7 start and stop characters around it, as encoded.
QString symbolText(const Barcode& barcode, const QString& data);

}  // namespace ticket
