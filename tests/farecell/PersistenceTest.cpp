// The persisted entries of a cell.
#include "FareCellProbe.h"
#include "platform/PropertyBag.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
QVariant i16(short v) { return QVariant::fromValue<short>(v); }
}  // namespace

// writeProperties() passes over entries that equal their defaults, so a new cell leaves the bag
// empty.
TEST(FareCellPersistence, DefaultsAreLeftOut)
{
    FareCell cell;
    PropertyBag bag;
    cell.writeProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
}

// Each property gets a value other than its default, as an entry left out would be missed by the
// count of 11 and could not prove that it was read back.
TEST(FareCellPersistence, EveryEntryRoundTrips)
{
    FareCell saved;
    saved.setUserSettable(false);
    saved.setBaseColor(0x010203);
    saved.setLitColor(0x040506);
    // Must come before the zero fill, whose upper limit is the digit count: with the default 4
    // positions a fill of 5 would be held to 4.
    saved.setDigitCount(6);
    saved.setFillZero(5);
    saved.setZeroMode(FareCell::ZeroMode::ShowZeroAndMinusOneAsZero);
    saved.setShift(2);
    saved.setDigitSize(2);
    saved.setDigitStyle(FareCell::DigitStyle::Upright);
    saved.setValue(QStringLiteral("12"));
    saved.setBackColor(0x070809);
    PropertyBag bag;
    saved.writeProperties(bag);
    EXPECT_EQ(bag.size(), 11);

    FareCell loaded;
    loaded.readProperties(bag);
    EXPECT_FALSE(loaded.userSettable());
    EXPECT_EQ(loaded.baseColor(), 0x010203);
    EXPECT_EQ(loaded.litColor(), 0x040506);
    EXPECT_EQ(loaded.digitCount(), 6);
    EXPECT_EQ(loaded.fillZero(), 5);
    EXPECT_EQ(loaded.zeroMode(), FareCell::ZeroMode::ShowZeroAndMinusOneAsZero);
    EXPECT_EQ(loaded.shift(), 2);
    EXPECT_EQ(loaded.digitSize(), 2);
    EXPECT_EQ(loaded.digitStyle(), FareCell::DigitStyle::Upright);
    EXPECT_EQ(loaded.value(), QVariant(QStringLiteral("12")));
    EXPECT_EQ(loaded.backColor(), 0x070809);

    // The value keeps its type: a 32-bit 0 differs from the default 16-bit 0.
    FareCell wide;
    wide.setValue(0);
    PropertyBag wideBag;
    wide.writeProperties(wideBag);
    // The fallback is an invalid QVariant, so a missing entry would not pass as a 32-bit integer.
    EXPECT_EQ(wideBag.read(QStringLiteral("Value"), QVariant()).typeId(), QMetaType::Int);
}

// Reading goes past the setters: 20 positions are kept although setDigitCount() accepts at most
// 15, the cell is not resized, and nothing is reported.
TEST(FareCellPersistence, ReadsLowerCaseNamesStraightIntoTheFields)
{
    PropertyBag bag;
    // The third argument is the default. An entry equal to it would be left out, so each value
    // here differs from its default.
    bag.write(QStringLiteral("keta"), i16(20), i16(4));
    bag.write(QStringLiteral("shift"), i16(30), i16(0));
    bag.write(QStringLiteral("value"), QStringLiteral("1"), i16(0));
    bag.write(QStringLiteral("userset"), false, true);
    bag.write(QStringLiteral("backcolor"), 0x00FF0000, 0x00808080);

    FareCell cell;
    const QSize before = cell.size();
    // The spy is set up before the reading so that a report made during it would be caught.
    QSignalSpy reports(&cell, &FareCell::propertyChanged);
    cell.readProperties(bag);

    EXPECT_EQ(cell.digitCount(), 20) << "no limits on reading";
    EXPECT_EQ(cell.shift(), 30);
    EXPECT_EQ(cell.value(), QVariant(QStringLiteral("1")));
    EXPECT_FALSE(cell.userSettable());
    EXPECT_EQ(cell.backColor(), 0x00FF0000);
    EXPECT_EQ(cell.size(), before) << "no resizing on reading";
    EXPECT_TRUE(reports.isEmpty());
    // No redraw: the surface is cleared to the new background, nothing lit.
    const QImage image = grabWidget(&cell);
    // Colours are stored with red in the lowest byte, so 0x00FF0000 is pure blue. Sampling across
    // the middle row would meet lit or dim segments if the reading had redrawn the cell.
    for (int x = 0; x < image.width(); x += 3)
        EXPECT_EQ(image.pixelColor(x, image.height() / 2), QColor(0, 0, 0xFF)) << x;
}

// Numbers too large for a field end at the nearest value it can hold instead of wrapping: 100000
// becomes 32767, where cutting it to 16 bits would give -31072.
TEST(FareCellPersistence, OutOfRangeNumbersAreHeldToTheFieldsRange)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Shift"), 100000, i16(0));
    bag.write(QStringLiteral("ZeroMode"), -100000, i16(0));
    // The cast comes before the shift because a 32-bit integer cannot be shifted by 40 places.
    bag.write(QStringLiteral("BackColor"), qlonglong(1) << 40, 0x00808080);
    FareCell cell;
    cell.readProperties(bag);
    EXPECT_EQ(cell.shift(), 32767);
    EXPECT_EQ(static_cast<int16_t>(cell.zeroMode()), -32768);
    EXPECT_EQ(cell.backColor(), INT32_MAX);
}

// The drawing's safety shows only under AddressSanitizer; the text's length is checked without it too.
TEST(FareCellPersistence, DamagedStoredDigitCountsDrawSafely)
{
    // Reading keeps these counts as they are, so the formatting has to cope with them. For -3 and
    // 0 the text must be empty; for 32767 it may have at most 32767 characters, even with fill and
    // shift just as large.
    for (short digitCount : {short(-3), short(0), short(32767)}) {
        PropertyBag bag;
        bag.write(QStringLiteral("Keta"), i16(digitCount), i16(4));
        bag.write(QStringLiteral("Shift"), i16(32767), i16(0));
        bag.write(QStringLiteral("FillZero"), i16(32767), i16(0));
        FareCell cell;
        cell.readProperties(bag);
        cell.setValue(QVariant::fromValue<short>(-5));
        EXPECT_LE(cell.displayText().size(), std::max<int>(digitCount, 0)) << digitCount;
        grabWidget(&cell);
    }
}
