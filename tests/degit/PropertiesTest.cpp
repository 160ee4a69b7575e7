// Property assignments: limits, replacements, change reports and sizing.
#include "DegitProbe.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

// Checks the state a new cell starts with and what each property setter makes of good and bad
// input. Setters correct a value, store it and report the property's name through PropertyChanged;
// the digit count also steers the limits of other properties and, with the size class, the
// widget's own size. Tests use fresh cells, so the starting point is the set of defaults checked
// here.
TEST(DegitProperties, NewCellHasTheDefaults)
{
    Q_Degit cell;
    EXPECT_TRUE(cell.UserSet());
    EXPECT_EQ(cell.BaseForeColor(), 0x00969696);
    EXPECT_EQ(cell.DegitForeColor(), 0x0072D2F8);
    EXPECT_EQ(cell.BackColor(), 0x00808080);
    EXPECT_EQ(cell.FillZero(), 0);
    EXPECT_EQ(cell.ZeroMode(), 0);
    EXPECT_EQ(cell.Shift(), 0);
    EXPECT_EQ(cell.Keta(), 4);
    EXPECT_EQ(cell.DegitSize(), 0);
    EXPECT_EQ(cell.DegitStyle(), 0);
    EXPECT_EQ(cell.Value().typeId(), QMetaType::Short);
    EXPECT_EQ(cell.Value().toInt(), 0);
    // Our system answers as a current NT system: no extra spacing, bold.
    EXPECT_EQ(cell.CharExtra(), 0);
    EXPECT_TRUE(cell.DegitBold());
    EXPECT_EQ(cell.size(), QSize(4 * 13, 20));
    // Nothing drawn yet: the surface is the background only.
    const QImage image = grabWidget(&cell);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x80, 0x80, 0x80));
}

TEST(DegitProperties, AssignmentsApplyTheirLimitsAndReportTheChange)
{
    struct Case {
        const char* property;
        std::function<void(Q_Degit&)> assign;
        std::function<int(const Q_Degit&)> read;
        int stored;
    };
    // Bad input is handled in different ways. Shift and FillZero move to the nearest limit, so
    // with 4 digits 9 becomes 3 and 6 becomes 4. ZeroMode, Keta and DegitSize fall back to their
    // defaults, so 16 digits become 4, not 15. DegitStyle keeps even an unlisted 9.
    const Case cases[] = {
        {"ZeroMode", [](Q_Degit& d) { d.setZeroMode(7); }, [](const Q_Degit& d) { return d.ZeroMode(); }, 0},
        {"ZeroMode", [](Q_Degit& d) { d.setZeroMode(4); }, [](const Q_Degit& d) { return d.ZeroMode(); }, 0},
        {"ZeroMode", [](Q_Degit& d) { d.setZeroMode(3); }, [](const Q_Degit& d) { return d.ZeroMode(); }, 3},
        {"Shift", [](Q_Degit& d) { d.setShift(9); }, [](const Q_Degit& d) { return d.Shift(); }, 3},
        {"Shift", [](Q_Degit& d) { d.setShift(-2); }, [](const Q_Degit& d) { return d.Shift(); }, 0},
        {"FillZero", [](Q_Degit& d) { d.setFillZero(6); }, [](const Q_Degit& d) { return d.FillZero(); }, 4},
        {"FillZero", [](Q_Degit& d) { d.setFillZero(2); }, [](const Q_Degit& d) { return d.FillZero(); }, 2},
        {"Keta", [](Q_Degit& d) { d.setKeta(0); }, [](const Q_Degit& d) { return d.Keta(); }, 4},
        {"Keta", [](Q_Degit& d) { d.setKeta(16); }, [](const Q_Degit& d) { return d.Keta(); }, 4},
        {"Keta", [](Q_Degit& d) { d.setKeta(15); }, [](const Q_Degit& d) { return d.Keta(); }, 15},
        {"DegitSize", [](Q_Degit& d) { d.setDegitSize(5); }, [](const Q_Degit& d) { return d.DegitSize(); }, 0},
        {"DegitSize", [](Q_Degit& d) { d.setDegitSize(-1); }, [](const Q_Degit& d) { return d.DegitSize(); }, 0},
        {"DegitStyle", [](Q_Degit& d) { d.setDegitStyle(9); }, [](const Q_Degit& d) { return d.DegitStyle(); }, 9},
        {"UserSet", [](Q_Degit& d) { d.setUserSet(false); }, [](const Q_Degit& d) { return int(d.UserSet()); }, 0},
        {"BackColor", [](Q_Degit& d) { d.setBackColor(0x123456); }, [](const Q_Degit& d) { return d.BackColor(); },
         0x123456},
    };
    for (const Case& c : cases) {
        Q_Degit cell;
        QSignalSpy reports(&cell, &Q_Degit::PropertyChanged);
        c.assign(cell);
        EXPECT_EQ(c.read(cell), c.stored) << c.property;
        // Exactly one report is due even when the stored value ends up unchanged, as with ZeroMode
        // 7 on a cell already at 0. It is an ASSERT because the next line reads the first report.
        ASSERT_EQ(reports.size(), 1) << c.property;
        EXPECT_EQ(reports[0][0].toString(), QString::fromLatin1(c.property));
    }
}

TEST(DegitProperties, LimitsFollowTheCurrentDigitCount)
{
    Q_Degit cell;
    // Lowering the count first makes the later limits 1 and 2 rather than the 3 and 4 of a default
    // cell.
    cell.setKeta(2);
    cell.setShift(5);
    cell.setFillZero(5);
    EXPECT_EQ(cell.Shift(), 1);
    EXPECT_EQ(cell.FillZero(), 2);
}

TEST(DegitProperties, CellSizesItselfFromDigitCountAndSizeClass)
{
    struct Case {
        int16_t size, keta;
        QSize expected;
    };
    // The width is the digit count times the position width of 13, 17, 19 or 11 pixels for sizes 0
    // to 3, so size 2 with 3 digits gives 57. Size 7 falls back to size 0, hence 2 times 13 is 26.
    const Case cases[] = {
        {0, 4, {52, 20}}, {1, 4, {68, 26}}, {2, 3, {57, 29}}, {3, 5, {55, 15}}, {7, 2, {26, 20}},
    };
    for (const Case& c : cases) {
        Q_Degit cell;
        cell.setDegitSize(c.size);
        cell.setKeta(c.keta);
        EXPECT_EQ(cell.size(), c.expected) << c.size << "/" << c.keta;
    }
}

TEST(DegitProperties, DoubleClickRaisesDblClick)
{
    Q_Degit cell;
    QSignalSpy clicks(&cell, &Q_Degit::DblClick);
    QTest::mouseDClick(&cell, Qt::LeftButton, {}, QPoint(5, 5));
    // QTest also sends the ordinary press and release that come with a double click; those must
    // not raise the signal a second time.
    EXPECT_EQ(clicks.size(), 1);
}
