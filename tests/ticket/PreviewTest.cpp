// The ticket preview on the control panel: redrawn by every showStop and
// at no other time, white when switched off, the values and dates handed
// to the plug-in, the pop-up menu and the copy to the clipboard, and the
// hint where to choose a plug-in while none is chosen.
#include "companion/plugin/PluginFile.h"
#include "companion/plugin/TicketRenderer.h"
#include "panel/ModalShow.h"
#include "tests/routeset/RouteFixture.h"
#include "tests/support/RecordingTicketPlugin.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace {

// Follows a ticket from the panel's controls to the plug-in and back into the preview box.
// TicketPreview writes route 12, selects the barcode plug-in and records the draw calls; the tests
// set the route, step through its stops or change options, then compare the recorded values and
// the picture in the box. Two switches must be told apart: previewOn changes the option that lets
// tickets be drawn, while the panel's previewSwitch opens the box to view. A route set or a step
// is needed before a changed option shows in a ticket.
const QString kBarcode = QStringLiteral(FB_SOURCE_DIR "/data/plugins/barcode/barcode.4sp");

// Five stops; stop k issues ticket 20 + k, so that a stop number handed as
// the ticket number (or back) shows.
std::vector<TestStop> stopsWithTheirOwnTickets()
{
    std::vector<TestStop> stops = plainStops(5);
    // The addition yields an int, hence the cast back. Stop 2 with ticket 2 gets 22, so the two
    // numbers can't be mistaken for each other in a draw call.
    for (TestStop& stop : stops)
        stop.ticket = static_cast<int16_t>(stop.ticket + 20);
    return stops;
}

class TicketPreview : public RouteFixture {
protected:
    // The recorder is a member, so it is already there when this body runs. Both calls for the
    // plug-in are needed: the option holds the path the preview draws with, and offerPlugin gives
    // the box the plug-in's size, 232 by 116.
    TicketPreview()
    {
        writeRoute(12, stopsWithTheirOwnTickets());
        changeOptions([](Options& o) { o.pluginFile = kBarcode; });
        optionsDialog().offerPlugin(kBarcode);
    }

    OptionsDialog& optionsDialog() { return app.optionsDialog(); }
    // Changes the option and no more. Switching it on draws nothing by itself, so tests expect the
    // first draw from the setRoute that follows.
    void previewOn(bool on)
    {
        changeOptions([on](Options& o) { o.ticketPreviewUsed = on ? Qt::Checked : Qt::Unchecked; });
    }
    // Cuts the box's image to the box's size, so that it can be compared with a picture of just
    // that size.
    QImage picture()
    {
        return controlPanel().previewBox->image().copy(QRect(QPoint(0, 0), controlPanel().previewBox->size()));
    }

    // The format matters as well as the colour, because QImages of different formats compare as
    // unequal. A new QImage has undefined pixels until it is filled.
    static QImage white(const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    RecordingTicketPlugin calls;
};

TEST_F(TicketPreview, SwitchedOffTheBoxIsWhiteAndThePluginIsNeverCalled)
{
    previewOn(true);
    setRoute(QStringLiteral("12"), QStringLiteral("1"));
    // One real drawing first: without it, the unchanged count and the white box further down would
    // prove nothing.
    ASSERT_EQ(calls.draws.size(), 1u);
    EXPECT_NE(picture(), white(QSize(232, 116)));

    previewOn(false);
    // Two stop changes with the preview off add no call, but they do wipe the ticket that was in
    // the box.
    controlPanel().stepForward();
    controlPanel().stepBack();
    EXPECT_EQ(calls.draws.size(), 1u);
    EXPECT_EQ(picture(), white(QSize(232, 116)));
}

TEST_F(TicketPreview, EveryShowStopDrawsTheStopAndNothingElseDoes)
{
    previewOn(true);
    // The clock is set before the route because the texts are made at the moment of drawing. The
    // date has the month first: 03-05-2008 is the fifth of March.
    time.date = QDate(2008, 3, 5);
    time.clock = QTime(14, 7, 9);
    // The leading zeros are dropped on the way: the plug-in gets route number 12. The start at
    // stop 2 keeps the stop number apart from a default of 1.
    setRoute(QStringLiteral("00012"), QStringLiteral("2"));
    ASSERT_EQ(calls.draws.size(), 1u);
    const RecordingTicketPlugin::Draw first = calls.draws[0];
    EXPECT_EQ(first.path, cp932::encode(kBarcode));
    EXPECT_EQ(first.stopName, cp932::encode(QStringLiteral("停留所2")));
    EXPECT_EQ(first.date, QByteArray("03-05-2008"));
    EXPECT_EQ(first.time, QByteArray("14:07:09"));
    EXPECT_EQ(first.routeNo, 12);
    EXPECT_EQ(first.ticketNo, 22);
    EXPECT_EQ(first.stopNo, 2);
    EXPECT_EQ(first.company, -1) << "no company chosen";

    const auto plugin = ticket::readPluginFile(kBarcode).plugin;
    // The same values in the order name, date, time, route, ticket, stop, company. Rendering them
    // directly gives the expected picture, so the test shows that the recorded call also reached
    // the box.
    const ticket::TicketValues values{
        QStringLiteral("停留所2"), QStringLiteral("03-05-2008"), QStringLiteral("14:07:09"), 12, 22, 2, -1};
    EXPECT_EQ(picture(), ticket::renderTicket(*plugin, values));

    controlPanel().companyCombo->setCurrentIndex(1);  // takes effect at the next stop change
    controlPanel().previewSwitch->setChecked(true);
    // Neither choosing a company nor opening the box draws. The company goes along with the next
    // stop, as draws[1] shows.
    EXPECT_EQ(calls.draws.size(), 1u);
    controlPanel().stepForward();
    ASSERT_EQ(calls.draws.size(), 2u);
    EXPECT_EQ(calls.draws[1].stopNo, 3);
    EXPECT_EQ(calls.draws[1].ticketNo, 23);
    EXPECT_EQ(calls.draws[1].company, 1);
    controlPanel().stepBack();
    controlPanel().displayClearSwitch->setChecked(true);   // display clear
    controlPanel().displayClearSwitch->setChecked(false);  // restore
    // The route set, the step forward and the step back make three; clearing the display and
    // restoring it add just one between them.
    ASSERT_EQ(calls.draws.size(), 4u);
    EXPECT_EQ(calls.draws[3].stopNo, 2);
}

TEST_F(TicketPreview, TheDateFollowsTheChoiceAcrossMidnight)
{
    previewOn(true);
    changeOptions([](Options& o) { o.fixedDate = QStringLiteral("2008/03/05"); });
    struct Case {
        TicketDate choice;
        const char* beforeMidnight;
        const char* afterMidnight;
    };
    const Case cases[] = {
        {TicketDate::EachPrint, "12-31-2009", "01-01-2010"},
        {TicketDate::RouteSet, "12-31-2009", "12-31-2009"},
        {TicketDate::Fixed, "2008/03/05", "2008/03/05"},
    };
    // For each choice the route is set one second before midnight and the next stop comes one
    // second after it. Drawing the date each time moves on to 01-01-2010, keeping it from the
    // route set stays at 12-31-2009, and the fixed text ignores the clock.
    for (const Case& c : cases) {
        changeOptions([&](Options& o) { o.ticketDate = c.choice; });
        time.date = QDate(2009, 12, 31);
        time.clock = QTime(23, 59, 59);
        // Emptied before the route is set, so that index 0 is this case's route set and index 1
        // its step.
        calls.draws.clear();
        setRoute(QStringLiteral("12"), QStringLiteral("1"));
        time.date = QDate(2010, 1, 1);
        time.clock = QTime(0, 0, 1);
        controlPanel().stepForward();
        ASSERT_EQ(calls.draws.size(), 2u);
        EXPECT_EQ(calls.draws[0].date, QByteArray(c.beforeMidnight)) << static_cast<int>(c.choice);
        EXPECT_EQ(calls.draws[1].date, QByteArray(c.afterMidnight)) << static_cast<int>(c.choice);
        EXPECT_EQ(calls.draws[1].time, QByteArray("00:00:01"));
    }
    // The date kept at a route set with the date fixed is the fixed one.
    changeOptions([](Options& o) { o.ticketDate = TicketDate::RouteSet; });
    // The last case left a route that was set under the fixed choice. With no new route set,
    // changing the choice brings up what was kept then, not the clock's date.
    controlPanel().stepForward();
    EXPECT_EQ(calls.draws.back().date, QByteArray("2008/03/05"));
}

TEST_F(TicketPreview, ThePluginMayChangeTheStopNameItTakesByReference)
{
    previewOn(true);
    // The new name, in code page 932, is taken back into the route table for the stop being drawn.
    // The next stop must keep its own name.
    calls.onDraw = [](QByteArray& stopName, QByteArray&) { stopName = cp932::encode(QStringLiteral("駅前")); };
    setRoute(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_EQ(table().stops[0].name, QStringLiteral("駅前"));
    EXPECT_EQ(table().stops[1].name, QStringLiteral("停留所2"));
}

TEST_F(TicketPreview, TheRightButtonOffersCopyWhichPutsThePictureOnTheClipboard)
{
    controlPanel().show();
    QTest::mouseClick(controlPanel().previewBox, Qt::LeftButton);
    EXPECT_FALSE(controlPanel().previewMenu->isVisible());
    QTest::mouseClick(controlPanel().previewBox, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(controlPanel().previewMenu->isVisible());
    ASSERT_EQ(controlPanel().previewMenu->actions().size(), 1);
    EXPECT_EQ(controlPanel().previewMenu->actions()[0]->text(), QStringLiteral("コピー(&C)"));
    // Closed by hand, so that the popup doesn't stay open over the steps that follow.
    controlPanel().previewMenu->hide();

    controlPanel().copyPreviewAction->trigger();  // never drawn: a white picture of the box's size
    // The clipboard may hand the image back in another format, and a comparison would then fail on
    // equal pixels; hence the conversion.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), white(QSize(232, 116)));

    previewOn(true);
    setRoute(QStringLiteral("12"), QStringLiteral("1"));
    controlPanel().copyPreviewAction->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture());
}

// The area of the picture that is not white, empty for a white picture.
QRect drawnArea(const QImage& image)
{
    // Starts as a null rectangle, and joining one with a pixel gives that pixel. Drawn pixels at
    // (3, 4) and (10, 6) would give an area from x 3 to 10 and y 4 to 6.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST_F(TicketPreview, WithNoPluginChosenTheBoxSaysWhereToChooseOne)
{
    changeOptions([](Options& o) { o.pluginFile.clear(); });
    controlPanel().show();
    // The hint appears on opening the box, before any route is set and without the preview option.
    controlPanel().previewSwitch->setChecked(true);
    const QImage hint = picture();
    const QRect drawn = drawnArea(hint);
    ASSERT_FALSE(drawn.isEmpty()) << "the opened box is not left empty";
    // The drawing has to keep 2 pixels clear on each side. In a box 232 wide that allows x 2 to
    // 229; text reaching the edge would suggest that it was cut off.
    EXPECT_TRUE(hint.rect().adjusted(2, 2, -2, -2).contains(drawn)) << "nothing cut at the edges";

    // Each stop redraws the box: still no plug-in, still the hint.
    previewOn(true);
    setRoute(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_EQ(picture(), hint);

    // With a plug-in chosen the box is the plug-in's alone.
    changeOptions([](Options& o) { o.pluginFile = kBarcode; });
    // Off, so that the step leaves a white box. A hint painted where a plug-in is chosen would
    // then stand out.
    previewOn(false);
    controlPanel().stepForward();
    EXPECT_EQ(picture(), white(hint.size()));
    // Closing and opening again goes through the place where the hint was painted at first; this
    // time it must leave the box alone.
    controlPanel().previewSwitch->setChecked(false);
    controlPanel().previewSwitch->setChecked(true);
    EXPECT_EQ(picture(), white(hint.size())) << "opening the box again keeps the plug-in's drawing";
}

TEST_F(TicketPreview, ChoosingOrClearingThePluginInTheSettingsRedrawsTheBox)
{
    previewOn(true);
    setRoute(QStringLiteral("12"), QStringLiteral("1"));
    controlPanel().previewSwitch->setChecked(true);
    ASSERT_FALSE(drawnArea(picture()).isEmpty());
    const QImage ticket = picture();

    // The settings dialog, closed with the plug-in cleared, then chosen again.
    const auto settingsWithPlugin = [&](const QString& plugin) {
        // The handler stands in for the user at the settings dialog: it changes the option and
        // returns, which ends the dialog. It refers to this call's plugin, so it is removed again
        // before the call returns.
        setModalShowHandler([&](QWidget&) { changeOptions([&](Options& o) { o.pluginFile = plugin; }); });
        QTest::mouseClick(controlPanel().settingsButton, Qt::LeftButton);
        setModalShowHandler(nullptr);
    };
    settingsWithPlugin(QString());
    const QImage hint = picture();
    EXPECT_NE(hint, ticket) << "the old plug-in's ticket is gone";
    EXPECT_FALSE(drawnArea(hint).isEmpty()) << "the hint shows";
    // Going through the settings again with nothing chosen must not disturb the hint.
    settingsWithPlugin(QString());
    EXPECT_EQ(picture(), hint);
    // Choosing a plug-in wipes the hint at once but doesn't draw a ticket; the step below is what
    // brings one.
    settingsWithPlugin(kBarcode);
    EXPECT_EQ(picture(), white(hint.size())) << "the new plug-in draws at the next stop";
    controlPanel().stepForward();
    EXPECT_FALSE(drawnArea(picture()).isEmpty());
}

}  // namespace
