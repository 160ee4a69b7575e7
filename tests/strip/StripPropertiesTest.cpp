// The strip's properties: change reports, what an assignment erases or
// resizes, and the persisted entries with their defaults.
#include "StripDots.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// Exercises the strip's setters, getters and property-bag round trip on strips built fresh inside
// each test, so no state passes from one test to the next. Setters are judged by the
// propertyChanged signal they send, by what remains of the drawn dots and by the size of the
// frame. Persistence is a separate path: writeProperties leaves out values equal to their default,
// and readProperties fills another strip without sending the signal. Some checks depend on order,
// because a later step reads pixels in a colour set earlier.
TEST(StripProperties, DefaultsOfANewInstance)
{
    StopNameStrip strip;
    EXPECT_EQ(strip.backColor(), 0x00808080);
    // Red sits in the lowest byte: 0x0000BEFF is red 0xFF, green 0xBE, blue 0.
    EXPECT_EQ(strip.foreColor(), 0x0000BEFF);
    EXPECT_EQ(strip.speed(), 5);
    EXPECT_EQ(strip.scrollStartWait(), 1500);
    EXPECT_EQ(strip.layoutMode(), StopNameStrip::LayoutMode::Even);
    EXPECT_EQ(strip.appearance(), StopNameStrip::Appearance::Sunken);
    EXPECT_EQ(strip.fontMode(), StopNameStrip::FontMode::Gothic);
    EXPECT_FALSE(strip.fontBold());
    EXPECT_EQ(strip.frame()->size(), QSize(37, 196));
    EXPECT_EQ(strip.stripImage().size(), QSize(37, 192));
    EXPECT_FALSE(strip.isScrolling());
}

TEST(StripProperties, EveryAssignmentIsReported)
{
    StopNameStrip strip;
    QSignalSpy changes(&strip, &StopNameStrip::propertyChanged);
    const std::pair<const char*, std::function<void()>> assignments[] = {
        {"BackColor", [&] { strip.setBackColor(0x00808080); }},  // also the same value
        {"ForeColor", [&] { strip.setForeColor(0x000000FF); }},
        {"Speed", [&] { strip.setSpeed(30); }},
        {"ScrollStartWait", [&] { strip.setScrollStartWait(100); }},
        {"Mode", [&] { strip.setLayoutMode(StopNameStrip::LayoutMode::TwoCloser); }},
        {"Appearance", [&] { strip.setAppearance(StopNameStrip::Appearance::Flat); }},
        {"FontMode", [&] { strip.setFontMode(StopNameStrip::FontMode::KanjiMinchoRestGothic); }},
        {"FontBold", [&] { strip.setFontBold(true); }},
    };
    for (const auto& [name, assign] : assignments) {
        // Clearing the spy first makes the count below belong to this assignment alone.
        changes.clear();
        assign();
        // Must be an ASSERT: with no signal recorded, changes[0] below would index an empty list.
        ASSERT_EQ(changes.size(), 1) << name;
        EXPECT_EQ(changes[0][0].toString(), QString::fromLatin1(name));
    }
    EXPECT_EQ(strip.foreColor(), 0x000000FF);
    EXPECT_EQ(strip.speed(), 30);
    EXPECT_EQ(strip.scrollStartWait(), 100);
    EXPECT_EQ(strip.layoutMode(), StopNameStrip::LayoutMode::TwoCloser);
    EXPECT_EQ(strip.fontMode(), StopNameStrip::FontMode::KanjiMinchoRestGothic);
    EXPECT_TRUE(strip.fontBold());
}

TEST(StripProperties, ColoursAndAppearanceEraseTheStrip)
{
    StopNameStrip strip;
    // The order matters: the Appearance pass expects the (0, 0, 64) background left by the
    // BackColor pass. It also assigns the default Sunken again, so an unchanged value must still
    // erase.
    const std::pair<const char*, std::function<void()>> erasing[] = {
        {"BackColor", [&] { strip.setBackColor(rgbValue(0, 0, 64)); }},
        {"Appearance", [&] { strip.setAppearance(StopNameStrip::Appearance::Sunken); }},
    };
    for (const auto& [name, assign] : erasing) {
        strip.showName(QStringLiteral("駅"));
        // Without dots here, the emptiness check after the assignment would prove nothing.
        ASSERT_FALSE(litDots(strip).isEmpty());
        assign();
        EXPECT_TRUE(litDots(strip).isEmpty()) << name;
        EXPECT_EQ(strip.stripImage().pixel(0, 0), qRgb(0, 0, 64)) << name;
    }
    // The dot colour applies from the next name on.
    strip.showName(QStringLiteral("駅"));
    strip.setForeColor(rgbValue(0, 255, 0));
    // litDots looks for the current dot colour, now green, so dots still in the old colour do not
    // count.
    EXPECT_TRUE(litDots(strip).isEmpty());
    strip.showName(QStringLiteral("駅"));
    EXPECT_FALSE(litDots(strip).isEmpty());
}

TEST(StripProperties, AppearanceSizesTheFrame)
{
    StopNameStrip strip;
    strip.setAppearance(StopNameStrip::Appearance::Flat);
    EXPECT_EQ(strip.frame()->size(), QSize(35, 185));
    strip.setAppearance(StopNameStrip::Appearance::Sunken);
    // One row less than the 196 of a new instance, although Sunken is the default: assigning the
    // appearance resizes the frame.
    EXPECT_EQ(strip.frame()->size(), QSize(37, 195));
    strip.setAppearance(StopNameStrip::Appearance::Flat);
    // A flat single-line border: the strip starts one pixel in.
    strip.setBackColor(rgbValue(0, 0, 255));
    const QImage shot = strip.frame()->grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(1, 1), qRgb(0, 0, 255));
}

TEST(StripProperties, PersistedWithDefaultsLeftOut)
{
    StopNameStrip strip;
    PropertyBag defaults;
    strip.writeProperties(defaults);
    EXPECT_TRUE(defaults.isEmpty());

    strip.setBackColor(0x00112233);
    strip.setForeColor(0x00445566);
    strip.setSpeed(40);
    strip.setScrollStartWait(300);
    strip.setLayoutMode(StopNameStrip::LayoutMode::TwoCloser);
    strip.setAppearance(StopNameStrip::Appearance::Flat);
    strip.setFontMode(StopNameStrip::FontMode::AlphanumericsGothicRestMincho);
    strip.setFontBold(true);
    PropertyBag bag;
    strip.writeProperties(bag);
    // Eight properties were moved off their defaults, so eight entries are written.
    EXPECT_EQ(bag.size(), 8);

    StopNameStrip restored;
    // Attached before the read, so a signal sent while loading would be caught.
    QSignalSpy changes(&restored, &StopNameStrip::propertyChanged);
    restored.readProperties(bag);
    EXPECT_EQ(restored.backColor(), 0x00112233);
    // Loading repaints the background too: 0x00112233 gives red 0x33, green 0x22, blue 0x11.
    EXPECT_EQ(restored.stripImage().pixel(0, 0), qRgb(0x33, 0x22, 0x11));
    EXPECT_EQ(restored.foreColor(), 0x00445566);
    EXPECT_EQ(restored.speed(), 40);
    EXPECT_EQ(restored.scrollStartWait(), 300);
    EXPECT_EQ(restored.layoutMode(), StopNameStrip::LayoutMode::TwoCloser);
    EXPECT_EQ(restored.appearance(), StopNameStrip::Appearance::Flat);
    EXPECT_EQ(restored.frame()->size(), QSize(37, 196));  // the border style only
    EXPECT_EQ(restored.fontMode(), StopNameStrip::FontMode::AlphanumericsGothicRestMincho);
    EXPECT_TRUE(restored.fontBold());
    EXPECT_TRUE(changes.isEmpty());

    // Entries are found whatever their case; a missing entry is the default.
    PropertyBag some;
    some.write(QStringLiteral("speed"), 12, 5);
    StopNameStrip other;
    // Moved off its default first, so that Even afterwards shows the missing entry resets the
    // property instead of leaving it alone.
    other.setLayoutMode(StopNameStrip::LayoutMode::TwoCloser);
    other.readProperties(some);
    EXPECT_EQ(other.speed(), 12);
    EXPECT_EQ(other.layoutMode(), StopNameStrip::LayoutMode::Even);
}

TEST(StripProperties, DamagedEntriesStayInRange)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Speed"), 100000, 5);
    bag.write(QStringLiteral("FontMode"), QStringLiteral("x"), 0);
    StopNameStrip strip;
    strip.readProperties(bag);
    // 100000 is clamped to the signed 16-bit maximum; plain truncation would give -31072.
    EXPECT_EQ(strip.speed(), 32767);
    // Text that is not a number falls back to the default mode.
    EXPECT_EQ(strip.fontMode(), StopNameStrip::FontMode::Gothic);
}
