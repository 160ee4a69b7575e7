// The digit cell's formatting over any value (empty, 16- or 32-bit,
// double with any bits, text) and any settings, and the cell drawing it.
// The text lit is at most as long as the cell, blank in its shifted
// positions at the right and, without a zero fill, the end of the value's
// own text (or a zero mode's "0"); the cell's own text is the same
// for its settings as they stand after the setters' limits.
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "support/FuzzInput.h"
#include "widgets/DegitFormat.h"
#include "widgets/Q_Degit.h"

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

void checkText(const QVariant& value, const DegitFormat& format)
{
    const QString text = degitDisplayText(value, format);
    const int keta = std::max<int>(format.keta, 0);
    FUZZ_CHECK(text.size() <= keta, QStringLiteral("%1 for %2 positions").arg(text).arg(keta));
    const int shifted = std::min<int>(std::max<int>(format.shift, 0), keta);
    FUZZ_CHECK(text.right(shifted) == QString(shifted, u' ') && text.size() >= shifted, text);
    // Without a zero fill the text is the value's own, or a zero mode's "0".
    if (format.fillZero > 0)
        return;
    const QString shown = text.left(text.size() - shifted);
    const QString own = degitValueText(value);
    FUZZ_CHECK(shown.isEmpty() || own.endsWith(shown) || shown == u"0",
               QStringLiteral("\"%1\" from \"%2\"").arg(shown, own));
}

Q_Degit& theCell()
{
    fuzzenv::ensureGuiApp();
    static Q_Degit* cell = new Q_Degit;
    return *cell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    DegitFormat format{input.i16(), input.i16(), input.i16(), input.i16()};
    const int16_t degitSize = input.i16();
    const QVariant value = valueOf(input);
    checkText(value, format);

    Q_Degit& cell = theCell();
    cell.setKeta(format.keta);
    cell.setDegitSize(degitSize);
    cell.setZeroMode(format.zeroMode);
    cell.setFillZero(format.fillZero);
    cell.setShift(format.shift);
    cell.setValue(value);
    const DegitFormat limited{cell.ZeroMode(), cell.FillZero(), cell.Shift(), cell.Keta()};
    FUZZ_CHECK(cell.DisplayText() == degitDisplayText(value, limited));
    FUZZ_CHECK(cell.Keta() >= 1 && cell.Keta() <= 15 && cell.ZeroMode() <= 3);
    cell.grab();
    return 0;
}
