// ResetDegit and ShowSetDlg.
#include "DegitProbe.h"
#include "tests/support/ScriptedDialogs.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Collects property names in the order they were reported, which lets the reset test check the
// sequence of assignments as well as the final state. ResetDegit goes through the setters,
// suspending and then restoring the settings around a new value, while ShowSetDlg takes over the
// dialog's values without reports. Both leave a drawn result that the probe can read.
QStringList reportedNames(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& args : spy)
        names.append(args[0].toString());
    return names;
}
}  // namespace

TEST(DegitReset, LightsEveryPositionWithTheShiftSuspended)
{
    Q_Degit cell;
    cell.setShift(1);
    cell.setFillZero(3);
    cell.setZeroMode(2);
    QSignalSpy reports(&cell, &Q_Degit::PropertyChanged);

    cell.ResetDegit(true);

    EXPECT_EQ(probe::read(cell), QStringLiteral("8888"));
    EXPECT_EQ(cell.Value(), QVariant(QStringLiteral("8888")));
    EXPECT_EQ(cell.Shift(), 1);
    EXPECT_EQ(cell.FillZero(), 3);
    EXPECT_EQ(cell.ZeroMode(), 2);
    // The first three reports come from clearing the settings, then the value is drawn, then the
    // three are restored. Restoring does not redraw, so all four eights stay lit.
    EXPECT_EQ(reportedNames(reports),
              QStringList({"Shift", "ZeroMode", "FillZero", "Value", "Shift", "ZeroMode", "FillZero"}));
    // A later redraw formats the stored text with the restored settings.
    cell.setDegitForeColor(cell.DegitForeColor());
    // With shift 1 back in force, the stored 8888 loses its first digit and leaves the last
    // position blank.
    EXPECT_EQ(probe::read(cell), QStringLiteral("888 "));
}

TEST(DegitReset, BlanksWithZeroModeZero)
{
    Q_Degit cell;
    cell.setZeroMode(1);
    cell.setValue(QVariant::fromValue<short>(5));
    cell.ResetDegit(false);
    // The earlier mode 1 would show 0 for empty text, so the blank proves that mode 0 was in force
    // during the drawing.
    EXPECT_EQ(probe::read(cell), QStringLiteral("    "));
    EXPECT_EQ(cell.Value().typeId(), QMetaType::QString);
    EXPECT_TRUE(cell.Value().toString().isEmpty());
    EXPECT_EQ(cell.ZeroMode(), 1);
    // Redrawn with zero mode 1, the empty text shows 0.
    cell.setBaseForeColor(cell.BaseForeColor());
    EXPECT_EQ(probe::read(cell), QStringLiteral("   0"));
}

TEST(DegitSetDialog, KeepsWhatTheDialogPassesBackWhateverTheResult)
{
    // Neither 0 for cancel nor the unusual 2 may discard the values: the cell adopts them without
    // looking at the result.
    for (int32_t result : {1, 0, 2}) {
        ScriptedDialogs dialogs;
        Q_Degit cell;
        cell.setKeta(4);
        cell.setZeroMode(1);
        cell.setShift(2);
        cell.setFillZero(3);
        cell.setValue(QVariant::fromValue<short>(5));
        int16_t seenKeta = 0, seenZero = 0, seenShift = 0, seenFill = 0;
        dialogs.onDigits = [&](int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero) {
            seenKeta = keta, seenZero = zeroMode, seenShift = shift, seenFill = fillZero;
            zeroMode = 7;  // kept as passed back: no limits
            shift = 1;
            fillZero = 2;
            return result;
        };
        QSignalSpy reports(&cell, &Q_Degit::PropertyChanged);

        EXPECT_EQ(cell.ShowSetDlg(), result);

        EXPECT_EQ(dialogs.calls, 1);
        EXPECT_EQ(seenKeta, 4);
        EXPECT_EQ(seenZero, 1);
        EXPECT_EQ(seenShift, 2);
        EXPECT_EQ(seenFill, 3);
        EXPECT_EQ(cell.ZeroMode(), 7) << result;
        EXPECT_EQ(cell.Shift(), 1) << result;
        EXPECT_EQ(cell.FillZero(), 2) << result;
        EXPECT_TRUE(reports.isEmpty()) << "no change reported";
        // Fill 2 turns 5 into 05, and shift 1 moves it one position left of the edge. The
        // out-of-range mode 7 does not alter a 5.
        EXPECT_EQ(probe::read(cell), QStringLiteral(" 05 ")) << "redrawn with the new settings";
    }
}
