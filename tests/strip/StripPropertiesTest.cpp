// The strip's properties: change reports, what an assignment erases or
// resizes, and the persisted entries with their defaults.
#include "StripDots.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(StripProperties, DefaultsOfANewInstance)
{
    StopNameStrip ctl;
    EXPECT_EQ(ctl.backColor(), 0x00808080);
    EXPECT_EQ(ctl.foreColor(), 0x0000BEFF);
    EXPECT_EQ(ctl.speed(), 5);
    EXPECT_EQ(ctl.scrollStartWait(), 1500);
    EXPECT_EQ(ctl.layoutMode(), StopNameStrip::LayoutMode::Even);
    EXPECT_EQ(ctl.appearance(), StopNameStrip::Appearance::Sunken);
    EXPECT_EQ(ctl.fontMode(), StopNameStrip::FontMode::Gothic);
    EXPECT_FALSE(ctl.fontBold());
    EXPECT_EQ(ctl.frame()->size(), QSize(37, 196));
    EXPECT_EQ(ctl.stripImage().size(), QSize(37, 192));
    EXPECT_FALSE(ctl.isScrolling());
}

TEST(StripProperties, EveryAssignmentIsReported)
{
    StopNameStrip ctl;
    QSignalSpy changes(&ctl, &StopNameStrip::propertyChanged);
    const std::pair<const char*, std::function<void()>> assignments[] = {
        {"BackColor", [&] { ctl.setBackColor(0x00808080); }},  // also the same value
        {"ForeColor", [&] { ctl.setForeColor(0x000000FF); }},
        {"Speed", [&] { ctl.setSpeed(30); }},
        {"ScrollStartWait", [&] { ctl.setScrollStartWait(100); }},
        {"Mode", [&] { ctl.setLayoutMode(StopNameStrip::LayoutMode::TwoCloser); }},
        {"Appearance", [&] { ctl.setAppearance(StopNameStrip::Appearance::Flat); }},
        {"FontMode", [&] { ctl.setFontMode(StopNameStrip::FontMode::KanjiMinchoRestGothic); }},
        {"FontBold", [&] { ctl.setFontBold(true); }},
    };
    for (const auto& [name, assign] : assignments) {
        changes.clear();
        assign();
        ASSERT_EQ(changes.size(), 1) << name;
        EXPECT_EQ(changes[0][0].toString(), QString::fromLatin1(name));
    }
    EXPECT_EQ(ctl.foreColor(), 0x000000FF);
    EXPECT_EQ(ctl.speed(), 30);
    EXPECT_EQ(ctl.scrollStartWait(), 100);
    EXPECT_EQ(ctl.layoutMode(), StopNameStrip::LayoutMode::TwoCloser);
    EXPECT_EQ(ctl.fontMode(), StopNameStrip::FontMode::KanjiMinchoRestGothic);
    EXPECT_TRUE(ctl.fontBold());
}

TEST(StripProperties, ColoursAndAppearanceEraseTheStrip)
{
    StopNameStrip ctl;
    const std::pair<const char*, std::function<void()>> erasing[] = {
        {"BackColor", [&] { ctl.setBackColor(rgbValue(0, 0, 64)); }},
        {"Appearance", [&] { ctl.setAppearance(StopNameStrip::Appearance::Sunken); }},
    };
    for (const auto& [name, assign] : erasing) {
        ctl.showName(QStringLiteral("駅"));
        ASSERT_FALSE(litDots(ctl).isEmpty());
        assign();
        EXPECT_TRUE(litDots(ctl).isEmpty()) << name;
        EXPECT_EQ(ctl.stripImage().pixel(0, 0), qRgb(0, 0, 64)) << name;
    }
    // The dot colour applies from the next name on.
    ctl.showName(QStringLiteral("駅"));
    ctl.setForeColor(rgbValue(0, 255, 0));
    EXPECT_TRUE(litDots(ctl).isEmpty());
    ctl.showName(QStringLiteral("駅"));
    EXPECT_FALSE(litDots(ctl).isEmpty());
}

TEST(StripProperties, AppearanceSizesTheFrame)
{
    StopNameStrip ctl;
    ctl.setAppearance(StopNameStrip::Appearance::Flat);
    EXPECT_EQ(ctl.frame()->size(), QSize(35, 185));
    ctl.setAppearance(StopNameStrip::Appearance::Sunken);
    EXPECT_EQ(ctl.frame()->size(), QSize(37, 195));
    ctl.setAppearance(StopNameStrip::Appearance::Flat);
    // A flat single-line border: the strip starts one pixel in.
    ctl.setBackColor(rgbValue(0, 0, 255));
    const QImage shot = ctl.frame()->grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(1, 1), qRgb(0, 0, 255));
}

TEST(StripProperties, PersistedWithDefaultsLeftOut)
{
    StopNameStrip ctl;
    PropertyBag defaults;
    ctl.writeProperties(defaults);
    EXPECT_TRUE(defaults.isEmpty());

    ctl.setBackColor(0x00112233);
    ctl.setForeColor(0x00445566);
    ctl.setSpeed(40);
    ctl.setScrollStartWait(300);
    ctl.setLayoutMode(StopNameStrip::LayoutMode::TwoCloser);
    ctl.setAppearance(StopNameStrip::Appearance::Flat);
    ctl.setFontMode(StopNameStrip::FontMode::AlphanumericsGothicRestMincho);
    ctl.setFontBold(true);
    PropertyBag bag;
    ctl.writeProperties(bag);
    EXPECT_EQ(bag.size(), 8);

    StopNameStrip restored;
    QSignalSpy changes(&restored, &StopNameStrip::propertyChanged);
    restored.readProperties(bag);
    EXPECT_EQ(restored.backColor(), 0x00112233);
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
    StopNameStrip ctl;
    ctl.readProperties(bag);
    EXPECT_EQ(ctl.speed(), 32767);
    EXPECT_EQ(ctl.fontMode(), StopNameStrip::FontMode::Gothic);
}
