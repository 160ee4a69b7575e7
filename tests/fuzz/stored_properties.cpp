// The persisted-property tables of the digit cell and the stop-name strip
// over any bag: entries under the tables' names (in any letter case) and
// others, holding values of any type and range. Reading such a bag and
// drawing the control afterwards works; what the control then writes reads
// into a fresh control that writes the very same entries; every number it
// writes fits its field.
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "support/FuzzInput.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QColor>
#include <cmath>
#include <cstring>

namespace {

const char* const kFareCellNames[] = {"BaseForeColor", "DegitForeColor", "FillZero", "ZeroMode", "Shift",    "Keta",
                                      "DegitSize",     "DegitStyle",     "Value",    "UserSet",  "BackColor"};
const char* const kStripNames[] = {"BackColor", "ForeColor",  "Speed",    "ScrollStartWait",
                                   "Mode",      "Appearance", "FontMode", "FontBold"};

QString nameOf(FuzzInput& input)
{
    const int pick = input.choice(int(std::size(kFareCellNames) + std::size(kStripNames)) + 1);
    QString name;
    if (pick < int(std::size(kFareCellNames)))
        name = QString::fromLatin1(kFareCellNames[pick]);
    else if (pick < int(std::size(kFareCellNames) + std::size(kStripNames)))
        name = QString::fromLatin1(kStripNames[pick - std::size(kFareCellNames)]);
    else
        name = QString::fromUtf8(input.shortBytes());
    return input.flag() ? name.toLower() : name;
}

QVariant valueOf(FuzzInput& input)
{
    switch (input.choice(9)) {
    case 0:
        return QVariant();
    case 1:
        return QVariant::fromValue<short>(input.i16());
    case 2:
        return QVariant(static_cast<int>(input.u32()));
    case 3:
        return QVariant(static_cast<qlonglong>(input.u32()) << 31 | input.u32());
    case 4:
        return QVariant(input.flag());
    case 5: {
        const quint64 bits = input.u32() | quint64(input.u32()) << 32;
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return QVariant(d);
    }
    case 6:
        return QVariant(QString::fromUtf8(input.shortBytes()));
    case 7:
        return QVariant(input.shortBytes());
    default:
        return QVariant(QColor(QRgb(input.u32())));
    }
}

PropertyBag bagOf(FuzzInput& input)
{
    PropertyBag bag;
    while (!input.empty()) {
        const QString name = nameOf(input);
        bag.write(name, valueOf(input), QVariant());
    }
    return bag;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType())
        return false;
    if (a.typeId() == QMetaType::Double && std::isnan(a.toDouble()))
        return std::isnan(b.toDouble());
    return a == b;
}

// The entries the control wrote, as a fresh control reads and writes them.
template <typename Control, size_t N>
void checkWrittenBack(const Control& control, const char* const (&names)[N])
{
    PropertyBag written;
    control.writeProperties(written);
    Control fresh;
    fresh.readProperties(written);
    PropertyBag again;
    fresh.writeProperties(again);
    FUZZ_CHECK(again.size() == written.size());
    const QVariant absent = QStringLiteral("(absent)");
    for (const char* name : names) {
        const QString key = QString::fromLatin1(name);
        const QVariant value = written.read(key, absent);
        FUZZ_CHECK(sameValue(again.read(key, absent), value), key);
        const bool number = value.typeId() == QMetaType::Short || value.typeId() == QMetaType::Int;
        const bool flag = value.typeId() == QMetaType::Bool;
        FUZZ_CHECK(value == absent || number || flag || key == u"Value", key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzenv::ensureGuiApp();
    FuzzInput input(data, size);
    const PropertyBag bag = bagOf(input);

    FareCell cell;
    cell.readProperties(bag);
    cell.displayText();
    cell.grab();
    cell.setValue(cell.value());
    cell.setDigitSize(cell.digitSize());
    checkWrittenBack(cell, kFareCellNames);

    StopNameStrip strip;
    strip.readProperties(bag);
    strip.showName(QStringLiteral("駅前"));
    strip.grab();
    checkWrittenBack(strip, kStripNames);
    return 0;
}
