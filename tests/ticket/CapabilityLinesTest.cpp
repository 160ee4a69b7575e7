// The plug-in's capability lines of the options dialog, and the date and
// time texts handed to the plug-in.
#include "ticket/CapabilityLines.h"
#include "tests/ticket/TenLines.h"
#include "ticket/TicketDates.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts made from what a plug-in reports about itself, and the date and time texts a
// ticket is drawn with. The plug-in built here can do everything, and the tests take abilities
// away or change them to see which lines follow. The date checks put today, a kept date and a
// fixed date side by side, so that the result shows which one was used.
PluginInfo barcodePlugin()
{
    PluginInfo info;
    info.previewWidth = 300;
    info.previewHeight = 120;
    info.prints = {true, true, true, true};
    info.barcodes = ticket::BarcodeScheme{ticket::BarcodeMode::Sequential, 2, 30, 1, 99};
    info.companyCount = 3;
    return info;
}

TEST(CapabilityLines, TenLinesForABarcodePlugin) { EXPECT_EQ(capabilityLines(barcodePlugin()), tenLines()); }

TEST(CapabilityLines, SixLinesWithoutBarcodes)
{
    PluginInfo info = barcodePlugin();
    // Without a barcode scheme the four lines that detail it drop out, so ten lines become six.
    // The line saying whether barcodes are printed stays, as does the company line, which says no
    // for a count of 0.
    info.barcodes.reset();
    info.prints.time = false;
    info.companyCount = 0;
    EXPECT_EQ(capabilityLines(info),
              QStringList({QStringLiteral("日付の印字 ---> 可能"), QStringLiteral("時刻の印字 ---> 不可"),
                           QStringLiteral("系統番号の印字 ---> 可能"), QStringLiteral("停名の印字 ---> 可能"),
                           QStringLiteral("バーコード印字 ---> 不可"), QStringLiteral("社名切り替え:---> 不可")}));

    // The full plug-in is taken again because the scheme was reset above, and writing through an
    // empty optional is undefined.
    info = barcodePlugin();
    info.barcodes->mode = ticket::BarcodeMode::RouteDirection;
    EXPECT_EQ(capabilityLines(info).at(6), QStringLiteral("バーコード系統方式 ---> 系統番号＋往復フラグ"));
}

TEST(TicketDates, FormsAndTheThreeChoices)
{
    using namespace ticketdate;
    // The system form puts the month first with hyphens, the fixed form the year first with
    // slashes. Single digits are padded in both.
    EXPECT_EQ(systemDateText(QDate(2008, 3, 5)), QStringLiteral("03-05-2008"));
    EXPECT_EQ(timeText(QTime(14, 7, 9)), QStringLiteral("14:07:09"));
    EXPECT_EQ(timeText(QTime(0, 0, 0)), QStringLiteral("00:00:00"));
    EXPECT_EQ(fixedDateText(2008, 3, 5), QStringLiteral("2008/03/05"));

    const QDate today(2009, 12, 31);
    const QString fixed = QStringLiteral("2008/03/05");
    EXPECT_EQ(routeSetDate(Choice::EachPrint, today, fixed), QStringLiteral("12-31-2009"));
    EXPECT_EQ(routeSetDate(Choice::KeptFromRouteSet, today, fixed), QStringLiteral("12-31-2009"));
    EXPECT_EQ(routeSetDate(Choice::Fixed, today, fixed), fixed);
    // One day before today, so a result of 12-30 can only come from the kept text.
    const QString kept = QStringLiteral("12-30-2009");
    EXPECT_EQ(drawingDate(Choice::EachPrint, today, kept, fixed), QStringLiteral("12-31-2009"));
    EXPECT_EQ(drawingDate(Choice::KeptFromRouteSet, today, kept, fixed), kept);
    EXPECT_EQ(drawingDate(Choice::Fixed, today, kept, fixed), fixed);
}

}  // namespace
