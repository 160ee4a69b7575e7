// What the board shows for a stop: fares from the starting section, the
// late-night doubling, the information digits and the display clear.
#include "RouteFixture.h"

#include "core/BoardComposition.h"
#include "panel/GraphicalButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTimer>

namespace {

// The exception is exactly -1, not negative fares in general: -5 becomes -10. 16383 gives 32766,
// which still fits a short, while 16384 gives 32768 and has to come back as an int.
TEST(LateNight, DoublesEverythingButMinusOne)
{
    struct Case {
        int16_t fare;
        bool night;
        QVariant shown;
    };
    const Case cases[] = {
        {230, false, QVariant::fromValue<short>(230)},
        {230, true, QVariant::fromValue<short>(460)},
        {-1, true, QVariant::fromValue<short>(-1)},
        {0, true, QVariant::fromValue<short>(0)},
        {-5, true, QVariant::fromValue<short>(-10)},
        {16383, true, QVariant::fromValue<short>(32766)},
        // Beyond 16 bits the true double is shown, not a wrapped one.
        {16384, true, QVariant::fromValue(32768)},
        {-16385, true, QVariant::fromValue(-32770)},
    };
    for (const Case& c : cases) {
        const QVariant v = board::fareCellValue(c.fare, c.night);
        // QVariant's == converts between number types, so a short and an int of equal value would
        // pass it. The type is compared separately for that reason.
        EXPECT_EQ(v.metaType(), c.shown.metaType()) << c.fare;
        EXPECT_EQ(v, c.shown) << c.fare;
    }
}

// Puts route 12 on the board from section 1 with a specially prepared stop 7. The tests then
// change options or switches and redraw with board::showStop, which counts stops from 1, while
// currentIndex counts from 0.
class Composition : public RouteFixture {
protected:
    void SetUp() override
    {
        std::vector<TestStop> stops = plainStops(8);
        stops[6].columns[0] = -1;      // stop 7, cell 1
        stops[6].columns[11] = 16384;  // stop 7, cell 12
        // plainStops fills only kFareCells columns, so the row is widened before index 149 is
        // written. The fares already there are kept.
        stops[6].columns.resize(150, 0);
        stops[6].columns[149] = 42;  // stop 7, column 150
        // Differs from the stop's order number 7, so the two information digits can be told apart.
        stops[6].ticket = 17;
        writeRoute(12, stops);
        // The leading zero shows whether the route digit gives the text as entered or the number
        // 12.
        setRoute(QStringLiteral("012"), QStringLiteral("1"));
        position().currentIndex = 6;  // stop 7
    }

    // The switch and the cell of information digit info (0 stop order,
    // 1 ticket, 2 route, 3 data column).
    static Qt::CheckState& shown(Options& o, int info)
    {
        // The order has to match the one in cellOf and the numbers 0 to 3 used by the tests. info
        // is not checked against the range.
        Qt::CheckState* switches[] = {&o.stopOrderShown, &o.ticketNoShown, &o.routeNoShown, &o.columnShown};
        return *switches[info];
    }
    static ListChoice& cellOf(Options& o, int info)
    {
        ListChoice* cells[] = {&o.stopOrderCell, &o.ticketNoCell, &o.routeNoCell, &o.columnCell};
        return *cells[info];
    }

    // cell counts from 1, as in fareCell, and is stored as a list row counting from 0. The other
    // information digits keep their settings, so repeated calls can put several on one cell.
    void enable(int info, int cell)
    {
        changeOptions([&](Options& o) {
            shown(o, info) = Qt::Checked;
            cellOf(o, info) = cell - 1;
        });
    }
};

TEST_F(Composition, LateNightSwitchIsReadAtTheRedraw)
{
    controlPanel().lateNightSwitch->setChecked(true);
    board::showStop(7);
    EXPECT_EQ(cell(1), QStringLiteral("-1"));
    // Stop 7 has fare 702 in cell 2, and 2 × 702 = 1404. The -1 in cell 1 stays undoubled.
    EXPECT_EQ(cell(2), QStringLiteral("1404"));
    EXPECT_EQ(fareCell(12)->value(), QVariant::fromValue(32768));
    EXPECT_EQ(cell(12), QStringLiteral("2768"));  // four positions show the last four digits
}

TEST_F(Composition, InformationDigitsOnOneCellLaterOneWins)
{
    struct Case {
        std::vector<int> on;  // 0 stop order, 1 ticket, 2 route, 3 data column
        QVariant shown;
    };
    // The last row switches the data column on before the stop order and still shows 42: the kind
    // of digit decides which one wins, not the order of switching on.
    const Case cases[] = {
        {{0}, QVariant::fromValue<short>(7)},     {{0, 1}, QVariant::fromValue<short>(17)},
        {{0, 1, 2}, QStringLiteral("012")},       {{0, 1, 2, 3}, QVariant::fromValue<short>(42)},
        {{3, 0}, QVariant::fromValue<short>(42)},
    };
    changeOptions([](Options& o) { o.column = 149; });  // column 150
    for (const Case& c : cases) {
        // Options persist from row to row, so the digits of the previous row are switched off
        // first.
        changeOptions([](Options& o) {
            for (int i = 0; i < 4; ++i)
                shown(o, i) = Qt::Unchecked;
        });
        for (int info : c.on)
            enable(info, 30);
        board::showStop(7);
        // Without an information digit, cell 30 would hold the fare 730.
        EXPECT_EQ(fareCell(30)->value(), c.shown) << c.on.size();
    }
}

TEST_F(Composition, StopOrderCountsFromZeroWhenAsked)
{
    enable(0, 1);
    changeOptions([](Options& o) { o.stopOrderFromZero = Qt::Checked; });
    board::showStop(1);
    // The stop order replaces the fare 101 that cell 1 would otherwise hold; stop 1 counts as 0
    // here and as 1 below.
    EXPECT_EQ(fareCell(1)->value(), QVariant::fromValue<short>(0));
    changeOptions([](Options& o) { o.stopOrderFromZero = Qt::Unchecked; });
    board::showStop(1);
    EXPECT_EQ(fareCell(1)->value(), QVariant::fromValue<short>(1));
}

TEST_F(Composition, CellsBelowTheStartingSectionAreNotWritten)
{
    // The route from SetUp has 8 stops, too few for a start at section 10.
    writeRoute(13, plainStops(12));
    setRoute(QStringLiteral("13"), QStringLiteral("10"));
    enable(1, 3);
    board::showStop(11);
    // Cell 2 lies below section 10 and keeps the zero from the route set. Cell 3 lies below it
    // too, but the ticket digit is still written there.
    EXPECT_EQ(fareCell(2)->value(), QVariant::fromValue<short>(0));
    EXPECT_EQ(cell(3), QStringLiteral("11"));
    changeOptions([](Options& o) { o.ticketNoShown = Qt::Unchecked; });
    board::showStop(12);
    // Stop 12 has ticket 12, so 11 can only be left over from the redraw of stop 11.
    EXPECT_EQ(cell(3), QStringLiteral("11"));  // keeps its last value
    // The first cell written for section 10: 100 × 12 + 10.
    EXPECT_EQ(cell(10), QStringLiteral("1210"));
}

TEST_F(Composition, DisplayClearBlanksAndLocksRestoreRedraws)
{
    board::showStop(7);
    board::clearDisplay();
    for (int k : {1, 2, 71})
        EXPECT_EQ(cell(k), QString()) << k;
    EXPECT_EQ(displayWindow().stopNameStrip->stripImage(), stripOf(QString()));
    EXPECT_FALSE(displayWindow().clockTimer->isActive());
    for (QWidget* w : std::initializer_list<QWidget*>{controlPanel().digitListsFrame, controlPanel().keypadFrame,
                                                      controlPanel().stepBackButton, controlPanel().stepForwardButton,
                                                      controlPanel().scrollSettingsFrame, controlPanel().tapeGroup})
        EXPECT_FALSE(w->isEnabled());

    controlPanel().lateNightSwitch->setChecked(true);  // taken into account by the restore
    board::restoreDisplay();
    // 1404 instead of 702 shows that the restore composes the stop anew with the current switches
    // and does not put back remembered texts.
    EXPECT_EQ(cell(2), QStringLiteral("1404"));
    EXPECT_EQ(displayWindow().stopNameStrip->stripImage(), stripOf(QStringLiteral("停留所7")));
    EXPECT_TRUE(controlPanel().stepForwardButton->isEnabled());
    EXPECT_TRUE(controlPanel().scrollSettingsFrame->isEnabled());
    EXPECT_FALSE(displayWindow().clockTimer->isActive());  // the clock is hidden
}

}  // namespace
