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
    // How 0, -1 and the empty text show. Its number is what the settings
    // and the stored properties keep; a number outside the four leaves the
    // value as it is.
    enum class ZeroMode : int16_t {
        HideZero = 0,                    // 0 and "" light nothing
        ShowZero = 1,                    // 0 and "" show 0
        HideZeroShowMinusOneAsZero = 2,  // -1 shows 0, 0 lights nothing
        ShowZeroAndMinusOneAsZero = 3,   // -1, 0 and "" show 0
    };
    static constexpr int16_t kZeroModes = 4;

    ZeroMode zeroMode = ZeroMode::HideZero;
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

// The text lit on the cell, at most digitCount characters, right-aligned on the
// row; "" lights nothing and a blank lights nothing at its position.
QString cellDisplayText(const QVariant& value, const CellFormat& format);
