// The persisted entries of a cell.
#include "DegitProbe.h"
#include "platform/PropertyBag.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Saves cells to a PropertyBag and loads them back, and also feeds in hand-written bags with odd
// names and extreme numbers. Saving leaves out entries equal to their defaults. Loading bypasses
// the property setters: it applies no digit limits, sends no reports and does not redraw, so
// drawing itself has to cope with whatever was stored.
QVariant i16(short v) { return QVariant::fromValue<short>(v); }
}  // namespace

TEST(DegitPersistence, DefaultsAreLeftOut)
{
    Q_Degit cell;
    PropertyBag bag;
    cell.WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
}

TEST(DegitPersistence, EveryEntryRoundTrips)
{
    Q_Degit saved;
    saved.setUserSet(false);
    saved.setBaseForeColor(0x010203);
    saved.setDegitForeColor(0x040506);
    // Must come before FillZero and Shift, whose limits follow the digit count; with the default
    // 4, the fill of 5 would be held to 4.
    saved.setKeta(6);
    saved.setFillZero(5);
    saved.setZeroMode(3);
    saved.setShift(2);
    saved.setDegitSize(2);
    saved.setDegitStyle(1);
    saved.setValue(QStringLiteral("12"));
    saved.setBackColor(0x070809);
    PropertyBag bag;
    saved.WriteProperties(bag);
    // Each of the eleven properties was given a non-default value, so none may be left out.
    EXPECT_EQ(bag.size(), 11);

    Q_Degit loaded;
    loaded.ReadProperties(bag);
    EXPECT_FALSE(loaded.UserSet());
    EXPECT_EQ(loaded.BaseForeColor(), 0x010203);
    EXPECT_EQ(loaded.DegitForeColor(), 0x040506);
    EXPECT_EQ(loaded.Keta(), 6);
    EXPECT_EQ(loaded.FillZero(), 5);
    EXPECT_EQ(loaded.ZeroMode(), 3);
    EXPECT_EQ(loaded.Shift(), 2);
    EXPECT_EQ(loaded.DegitSize(), 2);
    EXPECT_EQ(loaded.DegitStyle(), 1);
    EXPECT_EQ(loaded.Value(), QVariant(QStringLiteral("12")));
    EXPECT_EQ(loaded.BackColor(), 0x070809);

    // The value keeps its type: a 32-bit 0 differs from the default 16-bit 0.
    Q_Degit wide;
    // A plain 0 is an int. Were it compared with the default by number alone, the entry would be
    // dropped and the type lost.
    wide.setValue(0);
    PropertyBag wideBag;
    wide.WriteProperties(wideBag);
    EXPECT_EQ(wideBag.ReadProperty(QStringLiteral("Value"), QVariant()).typeId(), QMetaType::Int);
}

TEST(DegitPersistence, ReadsLowerCaseNamesStraightIntoTheFields)
{
    PropertyBag bag;
    // 20 is above the setter's limit of 15 digits, and the shift of 30 below exceeds even 20
    // digits, so any limit applied on loading would show.
    bag.WriteProperty(QStringLiteral("keta"), i16(20), i16(4));
    bag.WriteProperty(QStringLiteral("shift"), i16(30), i16(0));
    bag.WriteProperty(QStringLiteral("value"), QStringLiteral("1"), i16(0));
    bag.WriteProperty(QStringLiteral("userset"), false, true);
    bag.WriteProperty(QStringLiteral("backcolor"), 0x00FF0000, 0x00808080);

    Q_Degit cell;
    const QSize before = cell.size();
    QSignalSpy reports(&cell, &Q_Degit::PropertyChanged);
    cell.ReadProperties(bag);

    EXPECT_EQ(cell.Keta(), 20) << "no limits on reading";
    EXPECT_EQ(cell.Shift(), 30);
    EXPECT_EQ(cell.Value(), QVariant(QStringLiteral("1")));
    EXPECT_FALSE(cell.UserSet());
    EXPECT_EQ(cell.BackColor(), 0x00FF0000);
    EXPECT_EQ(cell.size(), before) << "no resizing on reading";
    EXPECT_TRUE(reports.isEmpty());
    // No redraw: the surface is cleared to the new background, nothing lit.
    const QImage image = grabWidget(&cell);
    // Colours keep blue in the third byte, so 0x00FF0000 is pure blue. Sampling the middle row
    // crosses the places where digits would appear.
    for (int x = 0; x < image.width(); x += 3)
        EXPECT_EQ(image.pixelColor(x, image.height() / 2), QColor(0, 0, 0xFF)) << x;
}

TEST(DegitPersistence, OutOfRangeNumbersAreHeldToTheFieldsRange)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Shift"), 100000, i16(0));
    bag.WriteProperty(QStringLiteral("ZeroMode"), -100000, i16(0));
    // 2 to the power 40 has only zeros in its low 32 bits, so cutting it down would give 0 instead
    // of the field's maximum.
    bag.WriteProperty(QStringLiteral("BackColor"), qlonglong(1) << 40, 0x00808080);
    Q_Degit cell;
    cell.ReadProperties(bag);
    EXPECT_EQ(cell.Shift(), 32767);
    EXPECT_EQ(cell.ZeroMode(), -32768);
    EXPECT_EQ(cell.BackColor(), INT32_MAX);
}

TEST(DegitPersistence, DamagedStoredDigitCountsDrawSafely)
{
    // Covers a negative count, no positions and the largest 16-bit count, each with the largest
    // shift and fill.
    for (short keta : {short(-3), short(0), short(32767)}) {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("Keta"), i16(keta), i16(4));
        bag.WriteProperty(QStringLiteral("Shift"), i16(32767), i16(0));
        bag.WriteProperty(QStringLiteral("FillZero"), i16(32767), i16(0));
        Q_Degit cell;
        cell.ReadProperties(bag);
        cell.setValue(QVariant::fromValue<short>(-5));
        // The text never outgrows the digit count, and a negative count is treated as no
        // characters at all.
        EXPECT_LE(cell.DisplayText().size(), std::max<int>(keta, 0)) << keta;
        grabWidget(&cell);
    }
}
