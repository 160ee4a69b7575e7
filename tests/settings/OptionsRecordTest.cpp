// The options to and from the settings record's sections 1 to 6, where the
// stored values say more than a plain choice: a group of option buttons
// reads as the dialog's buttons would take the stored values, and a grayed
// check box or an empty list is written back as it was stored.
#include "settings/OptionsRecord.h"
#include "platform/VbError.h"
#include "settings/SettingsRecord.h"
#include "tests/settings/ChangedSettings.h"
#include "tests/support/RaisedError.h"

#include <gtest/gtest.h>

namespace {

Options read(const SettingsRecord& record)
{
    Options options;
    readFoldersAndPanel(record, options);
    readDigits(record, options);
    readStripSoundsAndTicket(record, options);
    return options;
}

TEST(OptionsRecord, ButtonGroupsReadAsTheButtonsTakeTheirValuesInTurn)
{
    struct Case {
        int16_t eachPrint, routeSet, fixed;
        std::optional<TicketDate> read;
        int16_t writtenEachPrint, writtenRouteSet, writtenFixed;
    };
    const Case cases[] = {
        {0, 0, 0, std::nullopt, 0, 0, 0},  // none selected
        {-1, 0, 0, TicketDate::EachPrint, -1, 0, 0},
        {0, 1, 0, TicketDate::RouteSet, 0, -1, 0},    // any nonzero value selects
        {-1, -1, 0, TicketDate::RouteSet, 0, -1, 0},  // the later one deselects the earlier
        {-1, 0, -1, TicketDate::Fixed, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SettingsRecord r = changedSettings();
        r.ticketInfo.dateEachPrint = c.eachPrint;
        r.ticketInfo.dateRouteSet = c.routeSet;
        r.ticketInfo.dateFixed = c.fixed;
        const Options options = read(r);
        EXPECT_EQ(options.ticketDate, c.read) << c.eachPrint << c.routeSet << c.fixed;
        const TicketInfo written = withOptions(SettingsRecord{}, options).ticketInfo;
        EXPECT_EQ(written.dateEachPrint, c.writtenEachPrint);
        EXPECT_EQ(written.dateRouteSet, c.writtenRouteSet);
        EXPECT_EQ(written.dateFixed, c.writtenFixed);
    }
}

TEST(OptionsRecord, GrayedChecksAndEmptyListsKeepTheirStoredValues)
{
    SettingsRecord r = changedSettings();
    r.stopNameStripInfo.fontBold = 2;
    r.stopNameStripInfo.fontMode = -1;
    const Options options = read(r);
    EXPECT_EQ(options.stripBold, Qt::PartiallyChecked);
    EXPECT_EQ(options.stripFont, std::nullopt);
    EXPECT_EQ(withOptions(SettingsRecord{}, options).stopNameStripInfo, r.stopNameStripInfo);

    // Items run from -1 (none) to the last of the list.
    r.stopNameStripInfo.fontMode = Options::kStripFonts - 1;
    EXPECT_EQ(read(r).stripFont, Options::kStripFonts - 1);
    r.stopNameStripInfo.fontMode = Options::kStripFonts;
    EXPECT_EQ(raisedError([&] { read(r); }).number(), vberr::InvalidPropertyValue);
}

}  // namespace
