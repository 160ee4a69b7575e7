#pragma once
// What a digit cell shows for a value: the zero display mode, the zero fill
// and the shift applied to a copy of the value, cut to the cell's positions.
// The value is a variant as assigned to the cell: empty, a number (16-bit,
// 32-bit or double) or a text.
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

struct CellFormat {
    int16_t zeroMode = 0;    // 0..3; any other value leaves the value unchanged
    int16_t fillZero = 0;    // minimum digit count; 0 (or less) = no fill
    int16_t shift = 0;       // blank positions kept at the right end
    int16_t digitCount = 4;  // number of positions
};

// The number a value reads as: a number is itself, a text that reads as a
// decimal number (blanks around it allowed) is that number; an empty
// variant, the empty text and any other text read as no number.
std::optional<double> cellNumber(const QVariant& value);

// The value's text as the cell formats it: integers in decimal, doubles
// with up to 15 significant digits, texts as they are, empty as "".
QString cellValueText(const QVariant& value);

// The text lit on the cell, at most keta characters, right-aligned on the
// row; "" lights nothing and a blank lights nothing at its position.
QString cellDisplayText(const QVariant& value, const CellFormat& format);
