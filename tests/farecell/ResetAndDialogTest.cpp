// Blanking and lighting a cell with its format set aside, and its digit dialog.
#include "FareCellProbe.h"
#include "tests/support/ScriptedDialogs.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// The signal's first argument is the property name. The list keeps the order of the reports, so a
// test can check the sequence as well as the names.
QStringList reportedNames(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& args : spy)
        names.append(args[0].toString());
    return names;
}
}  // namespace

// lightAllSegments() puts the three format settings aside, assigns "8888" and then restores them.
// With the shift of 1 still active the last position would stay dark. The restoring does not
// redraw, which is why the full row stays visible.
TEST(FareCellReset, LightsEveryPositionWithTheShiftSuspended)
{
    FareCell cell;
    cell.setShift(1);
    cell.setFillZero(3);
    cell.setZeroMode(FareCell::ZeroMode::HideZeroShowMinusOneAsZero);
    // Connected after the settings above, so that their reports are not counted.
    QSignalSpy reports(&cell, &FareCell::propertyChanged);

    cell.lightAllSegments();

    EXPECT_EQ(probe::read(cell), QStringLiteral("8888"));
    EXPECT_EQ(cell.value(), QVariant(QStringLiteral("8888")));
    EXPECT_EQ(cell.shift(), 1);
    EXPECT_EQ(cell.fillZero(), 3);
    EXPECT_EQ(cell.zeroMode(), FareCell::ZeroMode::HideZeroShowMinusOneAsZero);
    // Three reports for setting the format aside, one for the value, and three for restoring it in
    // the same order.
    EXPECT_EQ(reportedNames(reports),
              QStringList({"Shift", "ZeroMode", "FillZero", "Value", "Shift", "ZeroMode", "FillZero"}));
    // A later redraw formats the stored text with the restored settings.
    cell.setLitColor(cell.litColor());
    EXPECT_EQ(probe::read(cell), QStringLiteral("888 "));
}

// An empty text shows a 0 in zero mode 1, so blank() has to draw it in mode 0 and restore the mode
// afterwards.
TEST(FareCellReset, BlanksWithZeroModeZero)
{
    FareCell cell;
    cell.setZeroMode(FareCell::ZeroMode::ShowZero);
    cell.setValue(QVariant::fromValue<short>(5));
    cell.blank();
    EXPECT_EQ(probe::read(cell), QStringLiteral("    "));
    EXPECT_EQ(cell.value().typeId(), QMetaType::QString);
    EXPECT_TRUE(cell.value().toString().isEmpty());
    EXPECT_EQ(cell.zeroMode(), FareCell::ZeroMode::ShowZero);
    // Redrawn with zero mode 1, the empty text shows 0.
    cell.setBaseColor(cell.baseColor());
    EXPECT_EQ(probe::read(cell), QStringLiteral("   0"));
}

// Just a result of 1 makes runDigitDialog() return true, but the settings passed back are kept and
// drawn for 0 and 2 as well.
TEST(FareCellSettingsDialog, KeepsWhatTheDialogPassesBackWhateverTheResult)
{
    for (int32_t result : {1, 0, 2}) {
        ScriptedDialogs dialogs;
        FareCell cell;
        cell.setDigitCount(4);
        cell.setZeroMode(FareCell::ZeroMode::ShowZero);
        cell.setShift(2);
        cell.setFillZero(3);
        cell.setValue(QVariant::fromValue<short>(5));
        int16_t seenDigitCount = 0, seenZero = 0, seenShift = 0, seenFill = 0;
        dialogs.onDigits = [&](int16_t digitCount, int16_t& zeroMode, int16_t& shift, int16_t& fillZero) {
            // The settings arrive by reference and are overwritten below, so they are copied first
            // to check what the cell handed over.
            seenDigitCount = digitCount, seenZero = zeroMode, seenShift = shift, seenFill = fillZero;
            // setZeroMode() would turn 7 into 0, so finding 7 afterwards shows that the cell takes
            // it over without the setter.
            zeroMode = 7;  // kept as passed back: no limits
            shift = 1;
            fillZero = 2;
            return result;
        };
        QSignalSpy reports(&cell, &FareCell::propertyChanged);

        EXPECT_EQ(cell.runDigitDialog(), result == 1);

        EXPECT_EQ(dialogs.calls, 1);
        EXPECT_EQ(seenDigitCount, 4);
        EXPECT_EQ(seenZero, 1);
        EXPECT_EQ(seenShift, 2);
        EXPECT_EQ(seenFill, 3);
        EXPECT_EQ(static_cast<int16_t>(cell.zeroMode()), 7) << result;
        EXPECT_EQ(cell.shift(), 1) << result;
        EXPECT_EQ(cell.fillZero(), 2) << result;
        EXPECT_TRUE(reports.isEmpty()) << "no change reported";
        // The value 5 is filled to "05", the shift of 1 adds a blank on the right, and the result
        // is right-aligned in 4 positions.
        EXPECT_EQ(probe::read(cell), QStringLiteral(" 05 ")) << "redrawn with the new settings";
    }
}
