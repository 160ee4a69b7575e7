// What a ticket prints from the board's values: numbers, dates and times in
// the forms a plug-in asks for, and the data of its barcodes.
#include "companion/plugin/BarcodeData.h"
#include "companion/plugin/FieldText.h"

#include <gtest/gtest.h>

namespace {

using namespace ticket;

TEST(TicketFields, NumbersDatesAndTimesInTheirForms)
{
    // The pair is the least width and whether zeros fill it; otherwise spaces do. A longer number
    // is never cut, and a minus sign takes one of the places, so −5 in three places is -05.
    EXPECT_EQ(formatNumber(7, {3, true}), QStringLiteral("007"));
    EXPECT_EQ(formatNumber(7, {3, false}), QStringLiteral("  7"));
    EXPECT_EQ(formatNumber(1234, {3, true}), QStringLiteral("1234"));
    EXPECT_EQ(formatNumber(-5, {3, true}), QStringLiteral("-05"));
    EXPECT_EQ(formatNumber(12, {}), QStringLiteral("12"));
    // Only the digits change; the colon keeps its half width.
    EXPECT_EQ(fullWidthDigits(QStringLiteral("12:05")), QStringLiteral("１２:０５"));

    struct DateCase {
        const char* given;
        DateForm form;
        const char* printed;
    };
    // A dashed date is read month first and a slashed one year first, so 03-05-2008 and 2008/03/05
    // are the same day. Text that is no date, such as month 13, is printed as it was given.
    const DateCase dates[] = {
        {"03-05-2008", DateForm::AsGiven, "03-05-2008"}, {"03-05-2008", DateForm::Slashed, "2008/03/05"},
        {"03-05-2008", DateForm::Dotted, "08.03.05"},    {"03-05-2008", DateForm::Kanji, "2008年3月5日"},
        {"2008/03/05", DateForm::MonthDay, "3月5日"},    {"2008/12/31", DateForm::Dotted, "08.12.31"},
        {"13-45-2008", DateForm::Kanji, "13-45-2008"},   {"明日", DateForm::Slashed, "明日"},
    };
    for (const DateCase& d : dates)
        EXPECT_EQ(formatDate(QString::fromUtf8(d.given), d.form), QString::fromUtf8(d.printed)) << d.given;
    EXPECT_EQ(formatTime(QStringLiteral("14:07:09"), TimeForm::HourMinute), QStringLiteral("14:07"));
    EXPECT_EQ(formatTime(QStringLiteral("14:07:09"), TimeForm::AsGiven), QStringLiteral("14:07:09"));
    EXPECT_EQ(formatTime(QStringLiteral("2pm"), TimeForm::HourMinute), QStringLiteral("2pm"));
}

TEST(TicketFields, TextElementsTakePrefixSuffixAndTheCompany)
{
    TicketPlugin plugin;
    plugin.companies = {QStringLiteral("ひばり交通"), QStringLiteral("汐見バス")};
    // The numbers are route, ticket, stop and company, in that order.
    const TicketValues values{QStringLiteral("駅前"), {}, {}, 12, 7, 3, -1};
    Text text;
    text.field = Field::TicketNo;
    text.suffix = QStringLiteral("番");
    text.fullWidth = true;
    text.number = {2, true};
    // The number is padded first, then widened, and the suffix comes last: 7, 07, ０７, ０７番.
    EXPECT_EQ(elementText(text, plugin, values), QStringLiteral("０７番"));
    // A fresh element, as the suffix and digit settings from above would otherwise carry over to
    // the company name.
    text = Text{};
    text.field = Field::Company;
    EXPECT_EQ(elementText(text, plugin, values), QStringLiteral("ひばり交通"));
    // Company numbers count from 0, so 1 is the second name. The −1 in values above gave the
    // first.
    EXPECT_EQ(elementText(text, plugin, TicketValues{{}, {}, {}, 0, 0, 0, 1}), QStringLiteral("汐見バス"));
    // Without a field the element prints its fixed text.
    text.field.reset();
    text.text = QStringLiteral("整理券");
    EXPECT_EQ(elementText(text, plugin, values), QStringLiteral("整理券"));
}

TEST(TicketFields, BarcodeDataByModeAndItsLimits)
{
    TicketPlugin plugin;
    // After the mode come count, route_max, first stop, last stop and return offset. Routes 1 to
    // 50 are outbound and 101 to 150 the way back.
    plugin.barcodes = BarcodeScheme{BarcodeMode::RouteDirection, 1, 50, 1, 60, 100};
    Barcode code;
    code.data = {{DataField::Code, 0, {}}};
    Barcode ticketAndCompany;
    ticketAndCompany.data = {
        {DataField::TicketNo, 0, {}}, {std::nullopt, 0, QStringLiteral("-")}, {DataField::Company, 0, {}}};
    plugin.companies = {QStringLiteral("a"), QStringLiteral("b")};

    struct Case {
        const Barcode* barcode;
        int32_t route;
        int stop;
        int ticketNo;
        const char* data;  // nullptr: not encodable
    };
    // The code is two digits of route, one of direction and two of stop: 101 − 100 = 1 on the way
    // back at stop 60 gives 01 1 60. Routes 51 to 100 lie between the two ranges and have no code.
    // The ticket number takes three digits, so 1000 does not fit; route and stop 0 do no harm
    // where the code is not part of the data.
    const Case cases[] = {
        {&code, 1, 1, 1, "01001"},
        {&code, 50, 60, 1, "50060"},
        {&code, 101, 60, 1, "01160"},
        {&code, 150, 1, 1, "50101"},
        {&code, 51, 1, 1, nullptr},
        {&code, 100, 1, 1, nullptr},
        {&code, 151, 1, 1, nullptr},
        {&code, 0, 1, 1, nullptr},
        {&code, 12, 0, 1, nullptr},
        {&code, 12, 61, 1, nullptr},
        {&ticketAndCompany, 0, 0, 7, "007-1"},
        {&ticketAndCompany, 0, 0, 1000, nullptr},
        {&ticketAndCompany, 0, 0, -1, nullptr},
    };
    for (const Case& c : cases) {
        const BarcodeData data = barcodeData(plugin, *c.barcode, {{}, {}, {}, c.route, c.ticketNo, c.stop, -1});
        if (c.data)
            EXPECT_EQ(data.text, QString::fromUtf8(c.data)) << c.route << "/" << c.stop << "/" << c.ticketNo;
        else
            EXPECT_FALSE(data.text.has_value()) << c.route << "/" << c.stop << "/" << c.ticketNo;
    }

    // A return offset equal to route_max: route route_max is still outbound.
    plugin.barcodes = BarcodeScheme{BarcodeMode::RouteDirection, 1, 50, 1, 60, 50};
    EXPECT_EQ(barcodeData(plugin, code, {{}, {}, {}, 50, 0, 1, -1}).text, QStringLiteral("50001"));
    // 51 − 50 = 1, so this is route 1 on the way back.
    EXPECT_EQ(barcodeData(plugin, code, {{}, {}, {}, 51, 0, 1, -1}).text, QStringLiteral("01101"));
    EXPECT_EQ(barcodeData(plugin, code, {{}, {}, {}, 100, 0, 1, -1}).text, QStringLiteral("50101"));

    plugin.barcodes = BarcodeScheme{BarcodeMode::Sequential, 1, 30, 1, 99, 0};
    // Sequential codes number the stops route after route: (30 − 1) × 99 + 99 = 2970, and below (2
    // − 1) × 99 + 1 = 100, filled up to four digits.
    EXPECT_EQ(barcodeData(plugin, code, {{}, {}, {}, 30, 0, 99, -1}).text, QStringLiteral("2970"));
    EXPECT_EQ(barcodeData(plugin, code, {{}, {}, {}, 2, 0, 1, -1}).text, QStringLiteral("0100"));
}

}  // namespace
