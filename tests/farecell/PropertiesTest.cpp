// Property assignments: limits, replacements, change reports and sizing.
#include "FareCellProbe.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {
// A zero mode by its stored number, known or not.
FareCell::ZeroMode zeroMode(int16_t number) { return static_cast<FareCell::ZeroMode>(number); }
}  // namespace

// These defaults matter beyond a new cell, because writeProperties() leaves out entries that equal
// them.
TEST(FareCellProperties, NewCellHasTheDefaults)
{
    FareCell cell;
    EXPECT_TRUE(cell.userSettable());
    EXPECT_EQ(cell.baseColor(), 0x00969696);
    EXPECT_EQ(cell.litColor(), 0x0072D2F8);
    EXPECT_EQ(cell.backColor(), 0x00808080);
    EXPECT_EQ(cell.fillZero(), 0);
    EXPECT_EQ(cell.zeroMode(), FareCell::ZeroMode::HideZero);
    EXPECT_EQ(cell.shift(), 0);
    EXPECT_EQ(cell.digitCount(), 4);
    EXPECT_EQ(cell.digitSize(), 0);
    EXPECT_EQ(cell.digitStyle(), FareCell::DigitStyle::Slanted);
    EXPECT_EQ(cell.value().typeId(), QMetaType::Short);
    EXPECT_EQ(cell.value().toInt(), 0);
    // Our system answers as a current NT system: no extra spacing, bold.
    EXPECT_EQ(cell.charExtra(), 0);
    EXPECT_TRUE(cell.digitBold());
    // Four positions of 13 x 20 pixels, the box of size class 0.
    EXPECT_EQ(cell.size(), QSize(4 * 13, 20));
    // Nothing drawn yet: the surface is the background only.
    const QImage image = grabWidget(&cell);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x80, 0x80, 0x80));
}

// Properties treat bad input in different ways. Shift and zero fill are held to the nearest limit:
// with 4 positions a shift of 9 becomes 3 and a fill of 6 becomes 4. An unknown zero mode or size
// class becomes 0, and a digit count of 0 or 16 becomes 4. An unknown style is kept as it is. The
// change is reported once in each case, even where the stored result equals the value before.
TEST(FareCellProperties, AssignmentsApplyTheirLimitsAndReportTheChange)
{
    struct Case {
        // The name the signal must carry, spelled as in the stored entries.
        const char* property;
        std::function<void(FareCell&)> assign;
        // Reads the property back as an int, so that enums, flags and colours fit in one table.
        std::function<int(const FareCell&)> read;
        int stored;
    };
    const Case cases[] = {
        {"ZeroMode", [](FareCell& d) { d.setZeroMode(zeroMode(7)); },
         [](const FareCell& d) { return int(d.zeroMode()); }, 0},
        {"ZeroMode", [](FareCell& d) { d.setZeroMode(zeroMode(4)); },
         [](const FareCell& d) { return int(d.zeroMode()); }, 0},
        {"ZeroMode", [](FareCell& d) { d.setZeroMode(zeroMode(3)); },
         [](const FareCell& d) { return int(d.zeroMode()); }, 3},
        {"Shift", [](FareCell& d) { d.setShift(9); }, [](const FareCell& d) { return d.shift(); }, 3},
        {"Shift", [](FareCell& d) { d.setShift(-2); }, [](const FareCell& d) { return d.shift(); }, 0},
        {"FillZero", [](FareCell& d) { d.setFillZero(6); }, [](const FareCell& d) { return d.fillZero(); }, 4},
        {"FillZero", [](FareCell& d) { d.setFillZero(2); }, [](const FareCell& d) { return d.fillZero(); }, 2},
        {"Keta", [](FareCell& d) { d.setDigitCount(0); }, [](const FareCell& d) { return d.digitCount(); }, 4},
        {"Keta", [](FareCell& d) { d.setDigitCount(16); }, [](const FareCell& d) { return d.digitCount(); }, 4},
        {"Keta", [](FareCell& d) { d.setDigitCount(15); }, [](const FareCell& d) { return d.digitCount(); }, 15},
        {"DegitSize", [](FareCell& d) { d.setDigitSize(5); }, [](const FareCell& d) { return d.digitSize(); }, 0},
        {"DegitSize", [](FareCell& d) { d.setDigitSize(-1); }, [](const FareCell& d) { return d.digitSize(); }, 0},
        {"DegitStyle", [](FareCell& d) { d.setDigitStyle(FareCell::DigitStyle(9)); },
         [](const FareCell& d) { return int(d.digitStyle()); }, 9},
        {"UserSet", [](FareCell& d) { d.setUserSettable(false); },
         [](const FareCell& d) { return int(d.userSettable()); }, 0},
        {"BackColor", [](FareCell& d) { d.setBackColor(0x123456); }, [](const FareCell& d) { return d.backColor(); },
         0x123456},
    };
    // A new cell for each case keeps an earlier digit count from changing the limits of a later
    // one.
    for (const Case& c : cases) {
        FareCell cell;
        QSignalSpy reports(&cell, &FareCell::propertyChanged);
        c.assign(cell);
        EXPECT_EQ(c.read(cell), c.stored) << c.property;
        // Must be an ASSERT, because the next line takes the first report and there would be none
        // to take.
        ASSERT_EQ(reports.size(), 1) << c.property;
        EXPECT_EQ(reports[0][0].toString(), QString::fromLatin1(c.property));
    }
}

// The shift may be at most one less than the digit count, so at least one position still shows
// part of the number, while the fill may cover all positions. With 2 positions the limits are 1
// and 2.
TEST(FareCellProperties, LimitsFollowTheCurrentDigitCount)
{
    FareCell cell;
    cell.setDigitCount(2);
    cell.setShift(5);
    cell.setFillZero(5);
    EXPECT_EQ(cell.shift(), 1);
    EXPECT_EQ(cell.fillZero(), 2);
}

// The width is the digit count times the width of one position, and the height depends on the size
// class alone. Class 2 has positions of 19 x 29, so 3 of them need 57 x 29. Class 7 is unknown and
// falls back to class 0, giving 2 * 13 = 26 by 20.
TEST(FareCellProperties, CellSizesItselfFromDigitCountAndSizeClass)
{
    struct Case {
        int16_t size, digitCount;
        QSize expected;
    };
    const Case cases[] = {
        {0, 4, {52, 20}}, {1, 4, {68, 26}}, {2, 3, {57, 29}}, {3, 5, {55, 15}}, {7, 2, {26, 20}},
    };
    for (const Case& c : cases) {
        FareCell cell;
        // Both setters change the size, so the second must work with the size class left by the
        // first.
        cell.setDigitSize(c.size);
        cell.setDigitCount(c.digitCount);
        EXPECT_EQ(cell.size(), c.expected) << c.size << "/" << c.digitCount;
    }
}

TEST(FareCellProperties, DoubleClickRaisesDoubleClicked)
{
    FareCell cell;
    QSignalSpy clicks(&cell, &FareCell::doubleClicked);
    // The point lies inside the 52 x 20 pixels of a new cell, and the event goes straight to the
    // cell without it being shown.
    QTest::mouseDClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.size(), 1);
}
