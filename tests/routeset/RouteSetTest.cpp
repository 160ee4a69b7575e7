// Setting a route and stepping through it: the entry rules, the checks on
// the table's count, the rejection paths and the step sounds.
#include "RouteFixture.h"

#include "core/BoardComposition.h"
#include "panel/GraphicalButton.h"
#include "platform/VbError.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Compared as a whole with the prompt of the box, so the line break \r\n and the spaces count.
const QString TooManySections =
    QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

// The same entry is read by two rules. An empty or zero entry gives section 1 but route "0", and
// 301 is capped to section 300 but stays route "301". Leading zeros are dropped by both.
TEST(RouteEntry, SectionAndRouteNumberRules)
{
    struct Case {
        const char* text;
        int section;
        const char* route;
    };
    const Case cases[] = {
        {"000", 1, "0"},     {"", 1, "0"},        {"003", 3, "3"},     {"3", 3, "3"},
        {"300", 300, "300"}, {"301", 300, "301"}, {"999", 300, "999"}, {"00012", 12, "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(routeset::startSection(QString::fromUtf8(c.text)), c.section) << c.text;
        EXPECT_EQ(routeset::routeNumber(QString::fromUtf8(c.text)), QString::fromUtf8(c.route)) << c.text;
    }
}

class RouteSet : public RouteFixture {};

TEST_F(RouteSet, CountAgainstSectionAcceptsOrSaysWhy)
{
    struct Case {
        // The count written at the head of the file, kept apart from stopsInFile so that a row can
        // claim a count such as -3 with no records behind it.
        int16_t count;
        int stopsInFile;
        const char* section;
        QString message;  // empty: accepted
    };
    const QString indexError = VbError(vberr::SubscriptOutOfRange).description();
    // The section must be smaller than the count: with 5 records section 4 is accepted and 5
    // refused, so a file with one record cannot be set at all. Section 999 is capped to 300 and
    // passes with 301 records, the most the table takes. 302 records give the index error whatever
    // the section.
    const Case cases[] = {
        {0, 0, "1", QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...")},
        {1, 1, "1", TooManySections},
        {5, 5, "4", QString()},
        {5, 5, "5", TooManySections},
        {-3, 0, "1", TooManySections},
        {301, 301, "999", QString()},
        {302, 302, "1", indexError},
    };
    // A route number of its own for each row, so no row reads the file of an earlier one.
    int route = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        writeRoute(route, c.count, plainStops(c.stopsInFile));
        // The record of boxes runs on over the rows; without this the count of 1 below would
        // include earlier refusals.
        boxes.calls.clear();
        setRoute(QString::number(route), QString::fromUtf8(c.section));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.calls.isEmpty());
            EXPECT_EQ(position().recordCount, c.count);
        } else {
            ASSERT_EQ(boxes.calls.size(), 1);
            EXPECT_EQ(boxes.calls[0].prompt, c.message);
            EXPECT_EQ(boxes.calls[0].style, msgbox::Buttons::Ok);
            EXPECT_EQ(boxes.calls[0].title, appTitle());
        }
        ++route;
    }
}

TEST_F(RouteSet, AcceptedRouteRunsTheLampTestThenShowsTheStartingStop)
{
    writeRoute(12, plainStops(5));
    QStringList lampCells;
    // The lit cells can be seen only during the lamp test's sleep, since the fares are drawn over
    // them afterwards. Sleeps of other lengths are passed over.
    time.onSleep = [&](int ms) {
        if (ms == routeset::kLampTestMs)
            lampCells << cell(1) << cell(71);
    };
    setRoute(QStringLiteral("00012"), QStringLiteral("3"));

    // Two entries in total, so the lamp test slept exactly once.
    EXPECT_EQ(lampCells, (QStringList{"8888", "8888"}));
    EXPECT_TRUE(time.sleeps.contains(routeset::kLampTestMs));
    // The entry is kept as typed, although its number 12 names the file that was read.
    EXPECT_EQ(position().routeText, QStringLiteral("00012"));
    EXPECT_EQ(position().startSection, 3);
    // Section 3 is the third stop, index 2.
    EXPECT_EQ(position().currentIndex, 2);
    EXPECT_EQ(table().stops[2].name, QStringLiteral("停留所3"));
    // Cells below the section keep the zero of the route set; from it on,
    // the fares of stop 3.
    EXPECT_EQ(cell(1), QString());
    // Cell 1 shows blank text while cell 2 is seen to hold a short 0: the zero is kept as a value
    // but not drawn.
    EXPECT_EQ(fareCell(2)->value(), QVariant::fromValue<short>(0));
    EXPECT_EQ(cell(3), QStringLiteral("303"));
    EXPECT_EQ(cell(71), QStringLiteral("371"));
    EXPECT_EQ(displayWindow().stopNameStrip->stripImage(), stripOf(QStringLiteral("停留所3")));
    EXPECT_TRUE(controlPanel().stepBackButton->isEnabled());
    EXPECT_TRUE(controlPanel().stepForwardButton->isEnabled());
    EXPECT_TRUE(controlPanel().displayClearSwitch->isEnabled());
}

TEST_F(RouteSet, ListEntryJoinsTheSelectedDigits)
{
    writeRoute(12, plainStops(5));
    // One row per list, most significant digit first; the row number is the digit. The lists join
    // to "00012" for the route and "003" for the section.
    const int route[] = {0, 0, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        controlPanel().routeDigitLists[i]->setCurrentRow(route[i]);
    const int section[] = {0, 0, 3};
    for (int i = 0; i < 3; ++i)
        controlPanel().sectionDigitLists[i]->setCurrentRow(section[i]);
    controlPanel().setRoute(ControlPanel::Entry::DigitLists);
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_EQ(position().routeText, QStringLiteral("00012"));
    EXPECT_EQ(position().currentIndex, 2);

    // A digit whose selection was taken away (Ctrl+click) counts as 0, as
    // the list no longer shows it chosen.
    controlPanel().sectionDigitLists[2]->item(3)->setSelected(false);
    // The current row stays at 3 after the selection is gone. Reading currentRow would give
    // section 3 again; going by the selection gives "000", which counts as section 1.
    ASSERT_EQ(controlPanel().sectionDigitLists[2]->currentRow(), 3);
    controlPanel().setRoute(ControlPanel::Entry::DigitLists);
    EXPECT_EQ(position().startSection, 1);
}

TEST_F(RouteSet, MissingFileIsReportedAfterTheRouteSetSoundStarted)
{
    changeOptions([&](Options& o) { o.routeSetSound = sound.file(QStringLiteral("set.wav")); });
    setRoute(QStringLiteral("77"), QStringLiteral("1"));
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("指定した系統のデータがありません..."));
    // The play command was sent although the file is missing, so the sound starts before the
    // outcome of the reading is known.
    EXPECT_EQ(sound.plays(), QStringList{QStringLiteral("play 742S1 from 0")});
    EXPECT_FALSE(QFile::exists(fares.filePath("77.hy3")));  // never created
}

TEST_F(RouteSet, RejectedRouteKeepsTheTableCountAndStop)
{
    writeRoute(1, plainStops(4));
    setRoute(QStringLiteral("1"), QStringLiteral("1"));
    // Moves to index 1, so that a rejected set which went back to the start of the route would be
    // noticed.
    routeset::stepForward();
    // A copy, not a reference, so later changes to the table cannot change what it is compared
    // with.
    const auto stopsBefore = table().stops;
    const QImage strip = displayWindow().stopNameStrip->stripImage();

    // A section beyond the table, a cut-off file, a file of 302 records.
    writeRoute(2, plainStops(2));
    QByteArray cut = hy3Bytes(3, plainStops(3));
    // Takes 50 columns off the last record while the head still promises 3 records, so the fault
    // appears only after two good ones have been read.
    cut.chop(100);
    writeFile(QStringLiteral("3.hy3"), cut);
    writeRoute(4, plainStops(302));
    const struct {
        const char* route;
        const char* section;
    } rejected[] = {{"2", "5"}, {"3", "1"}, {"4", "1"}};
    for (const auto& r : rejected) {
        SCOPED_TRACE(r.route);
        boxes.calls.clear();
        fareCell(9)->setValue(QStringLiteral("1"));  // marks a cell no redraw may touch
        setRoute(QString::fromUtf8(r.route), QString::fromUtf8(r.section));
        EXPECT_EQ(boxes.calls.size(), 1);
        // The new file must not reach the table before it has passed its checks: the cut-off file
        // holds two whole records, and neither may show up here.
        EXPECT_EQ(table().stops, stopsBefore);
        EXPECT_EQ(position().recordCount, 4);
        EXPECT_EQ(position().currentIndex, 1);
        EXPECT_EQ(displayWindow().stopNameStrip->stripImage(), strip);
        EXPECT_EQ(cell(9), QStringLiteral("1"));
        // The entry itself is taken over.
        EXPECT_EQ(position().routeText, QString::fromUtf8(r.route));
    }
    // The section is taken over with the entry as well: the 5 of the first rejected row has given
    // way to the 1 of the later ones.
    EXPECT_EQ(position().startSection, 1);
    // Stepping goes on over the old table.
    routeset::stepForward();
    EXPECT_EQ(position().currentIndex, 2);
    // Stop 3 of route 1, 100 × 3 + 5; the redraw also replaces whatever the cell held before.
    EXPECT_EQ(cell(5), QStringLiteral("305"));
}

TEST_F(RouteSet, SecondRouteSetStartsAtItsOwnSection)
{
    writeRoute(1, plainStops(6));
    writeRoute(2, plainStops(3));
    // Leaves the board at index 4, which lies outside the three stops of route 2, so the second
    // set must not keep the old position.
    setRoute(QStringLiteral("1"), QStringLiteral("5"));
    setRoute(QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_EQ(position().currentIndex, 1);
    EXPECT_EQ(position().recordCount, 3);
    // Index 3 is stop 4, which route 1 had and route 2 lacks.
    EXPECT_EQ(table().stops[3], StopRecord{});  // emptied beyond the new table
    // An accepted route set runs the lamp test again, also when a route is already on the board.
    EXPECT_EQ(std::count(time.sleeps.begin(), time.sleeps.end(), routeset::kLampTestMs), 2);
    EXPECT_EQ(cell(2), QStringLiteral("202"));
}

class Stepping : public RouteFixture {};

TEST_F(Stepping, EndsAndNoRouteDoNothingAtAll)
{
    changeOptions([&](Options& o) { o.stepSound = sound.file(QStringLiteral("step.wav")); });
    // With no records loaded there is no next stop, so the index stays at 0.
    routeset::stepForward();  // no route yet
    EXPECT_EQ(position().currentIndex, 0);

    writeRoute(5, plainStops(3));
    setRoute(QStringLiteral("5"), QStringLiteral("2"));
    // Drops the commands of the route set, so that the log holds those of the step alone.
    sound.commands.clear();
    routeset::stepForward();
    EXPECT_EQ(position().currentIndex, 2);
    EXPECT_EQ(sound.plays(), QStringList{QStringLiteral("play 742S2 from 0")});

    sound.commands.clear();
    // A mark that a redraw of stop 3 would replace with 305, so its survival shows that the cells
    // were not written.
    fareCell(5)->setValue(QStringLiteral("1"));
    routeset::stepForward();  // the terminal: nothing more
    EXPECT_EQ(position().currentIndex, 2);
    // Looks at the whole command log, not just the plays, so a step at the terminal may not even
    // open the sound.
    EXPECT_TRUE(sound.commands.isEmpty());
    EXPECT_EQ(cell(5), QStringLiteral("1"));

    // Back is bounded by stop 1, not by the starting section.
    routeset::stepBack();
    // From index 2 the two steps lead to 1 and then 0, one stop before the starting section 2.
    routeset::stepBack();
    EXPECT_EQ(position().currentIndex, 0);
    sound.commands.clear();
    fareCell(5)->setValue(QStringLiteral("1"));
    routeset::stepBack();
    EXPECT_EQ(position().currentIndex, 0);
    EXPECT_TRUE(sound.commands.isEmpty());
    EXPECT_EQ(cell(5), QStringLiteral("1"));
}

TEST_F(Stepping, SoundChosenByTheColumnValueOfTheStopReached)
{
    changeOptions([&](Options& o) {
        o.stepSoundRule = SoundRule::ByData;
        o.stepSoundColumn = 99;  // column 100
        // Values 1, 2 and 3 choose the first, second and third file; another value plays nothing.
        o.stepSoundsByValue = {sound.file("one.wav"), sound.file("two.wav"), sound.file("three.wav")};
    });

    std::vector<TestStop> stops = plainStops(6);
    // One value per stop. The first is not reached by a forward step, so the five steps meet 1, 2,
    // 3, 4 and 0.
    const int16_t selector[] = {0, 1, 2, 3, 4, 0};
    for (int r = 0; r < 6; ++r) {
        stops[r].columns.resize(150, 0);
        stops[r].columns[99] = selector[r];
    }
    writeRoute(8, stops);
    setRoute(QStringLiteral("8"), QStringLiteral("1"));
    QStringList opened;
    // Checks that the rule is set and that column 100 came through the file, so a failure below
    // points to the choice of the sound and not to its input.
    ASSERT_EQ(board::options().stepSoundRule, SoundRule::ByData);
    ASSERT_EQ(table().stops[1].columns[99], 1);
    for (int r = 2; r <= 6; ++r) {
        sound.commands.clear();
        routeset::stepForward();
        const QStringList opens = sound.commands.filter(QStringLiteral("open"));
        // Takes the path between the first pair of quotes in the open command and then its last
        // part, so /some/folder/one.wav gives one.wav. A step that opened nothing is noted as "-",
        // which keeps the list in line with the stops.
        opened << (opens.isEmpty() ? QStringLiteral("-") : opens[0].section(u'"', 1, 1).section(u'/', -1));
    }
    EXPECT_EQ(opened, (QStringList{"one.wav", "two.wav", "three.wav", "-", "-"}));
}

TEST_F(Stepping, SynchronousStepSoundWaits)
{
    changeOptions([&](Options& o) {
        o.stepSound = sound.file(QStringLiteral("step.wav"));
        o.stepPlayback = Playback::Sync;
    });
    writeRoute(5, plainStops(3));
    setRoute(QStringLiteral("5"), QStringLiteral("1"));
    sound.commands.clear();
    routeset::stepForward();
    // The wait at the end comes from Playback::Sync; without that setting the same step sends
    // "play 742S2 from 0".
    EXPECT_EQ(sound.plays(), QStringList{QStringLiteral("play 742S2 from 0 wait")});
}

}  // namespace
