// The digit cell's formatting over any value (empty, 16- or 32-bit,
// double with any bits, text) and any settings, and the cell drawing it.
// The text lit is at most as long as the cell, blank in its shifted
// positions at the right and, without a zero fill, the end of the value's
// own text (or a zero mode's "0"); the cell's own text is the same
// for its settings as they stand after the setters' limits.
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "support/FuzzInput.h"
#include "widgets/CellFormat.h"
#include "widgets/FareCell.h"

#include <cstring>

namespace {

enum class ValueKind { Empty, Short, Int, Double, Text, Utf16Text };

QVariant valueOf(FuzzInput& input)
{
    switch (static_cast<ValueKind>(input.choice(6))) {
    case ValueKind::Empty:
        return QVariant();
    case ValueKind::Short:
        return QVariant::fromValue<short>(input.i16());
    case ValueKind::Int:
        return QVariant(static_cast<int>(input.u32()));
    case ValueKind::Double: {
        const quint64 bits = input.u32() | quint64(input.u32()) << 32;
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return QVariant(d);
    }
    case ValueKind::Text:
        return QVariant(QString::fromUtf8(input.rest()));
    case ValueKind::Utf16Text:
        return QVariant(FuzzInput::utf16Units(input.rest()));
    }
    return {};
}

void checkText(const QVariant& value, const CellFormat& format)
{
    const QString text = cellDisplayText(value, format);
    const int positions = std::max<int>(format.digitCount, 0);
    FUZZ_CHECK(text.size() <= positions, QStringLiteral("%1 for %2 positions").arg(text).arg(positions));
    const int shifted = std::min<int>(std::max<int>(format.shift, 0), positions);
    FUZZ_CHECK(text.right(shifted) == QString(shifted, u' ') && text.size() >= shifted, text);
    // Without a zero fill the text is the value's own, or a zero mode's "0".
    if (format.fillZero > 0)
        return;
    const QString shown = text.left(text.size() - shifted);
    const QString own = cellValueText(value);
    FUZZ_CHECK(shown.isEmpty() || own.endsWith(shown) || shown == u"0",
               QStringLiteral("\"%1\" from \"%2\"").arg(shown, own));
}

FareCell& theCell()
{
    fuzzenv::ensureGuiApp();
    static FareCell* cell = new FareCell;
    return *cell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    CellFormat format{static_cast<CellFormat::ZeroMode>(input.i16()), input.i16(), input.i16(), input.i16()};
    const int16_t digitSize = input.i16();
    const QVariant value = valueOf(input);
    checkText(value, format);

    FareCell& cell = theCell();
    cell.setDigitCount(format.digitCount);
    cell.setDigitSize(digitSize);
    cell.setZeroMode(format.zeroMode);
    cell.setFillZero(format.fillZero);
    cell.setShift(format.shift);
    cell.setValue(value);
    const CellFormat limited{cell.zeroMode(), cell.fillZero(), cell.shift(), cell.digitCount()};
    FUZZ_CHECK(cell.displayText() == cellDisplayText(value, limited));
    FUZZ_CHECK(cell.digitCount() >= 1 && cell.digitCount() <= 15 &&
               static_cast<int16_t>(cell.zeroMode()) < CellFormat::kZeroModes);
    cell.grab();
    return 0;
}
