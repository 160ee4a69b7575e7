/*
 * Checks the small helpers that the rest of the program stands on: numbered errors, message boxes,
 * sleeping, twips, file lookup, the property bag and window shapes. A ScriptedMsgBox or FakeTime
 * made at the start of a test answers the calls that would otherwise open a dialog or wait, and
 * records them for the checks. One timing test sleeps for real, since it is about what the event
 * loop does meanwhile. The file tests work in temporary folders, and no fixture is shared.
 */
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/PropertyBag.h"
#include "platform/Timing.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "platform/WindowShape.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(VbError, CarriesNumberAndJapaneseDescription)
{
    const VbError e(vberr::SubscriptOutOfRange);
    EXPECT_EQ(e.number(), 9);
    EXPECT_EQ(e.description(), QStringLiteral("インデックスが有効範囲にありません。"));
    EXPECT_EQ(VbError(62).description(), QStringLiteral("ファイルにこれ以上データがありません。"));
    // A description given to the constructor wins over the table's text, and a number outside the
    // table still gets some text.
    EXPECT_EQ(VbError(1234, QStringLiteral("独自")).description(), QStringLiteral("独自"));
    EXPECT_FALSE(vbErrorDescription(999).isEmpty());
}

TEST(MessageBox, DefaultsTitleAndReturnsScriptedAnswer)
{
    ScriptedMsgBox boxes(msgbox::Answer::No);
    EXPECT_EQ(showMessageBox(QStringLiteral("終了しますか？"), msgbox::Buttons::YesNo | msgbox::Icon::Question),
              msgbox::Answer::No);
    // The script's one answer comes back whatever buttons the box has, so even an Ok box returns
    // No here.
    EXPECT_EQ(showMessageBox(QStringLiteral("x"), msgbox::Buttons::Ok, QStringLiteral("エラー")), msgbox::Answer::No);
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("ルミトラDuz4"));
    EXPECT_EQ(boxes.calls[0].style, msgbox::Buttons::YesNo | msgbox::Icon::Question);
    EXPECT_EQ(boxes.calls[1].title, QStringLiteral("エラー"));
}

TEST(Timing, SleepGoesThroughTheTimeSource)
{
    FakeTime time;
    const qint64 start = platform::nowMs();
    platform::sleep(3000);
    platform::sleep(-5);
    // A negative time is passed on as 0, so the fake clock moves by 3000 + 0 ms.
    EXPECT_EQ(time.sleeps, (QList<int>{3000, 0}));
    EXPECT_EQ(platform::nowMs() - start, 3000);
}

TEST(Timing, ARealSleepRunsNoHandlerButTheWindowsAreDrawn)
{
    // A window that needs drawing is drawn during the sleep (as one the
    // window system exposes is); a timer due meanwhile fires only after it.
    struct Counting : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(40, 30);
    window.show();
    // Lets the first paint happen before the count is taken, so that a later rise comes from
    // update() and the sleep.
    QCoreApplication::processEvents();
    const int before = window.paints;
    window.update();
    bool fired = false;
    // Due after 5 ms, well inside the 60 ms sleep, so a sleep that ran timers would set fired too
    // early.
    QTimer::singleShot(5, &window, [&] { fired = true; });
    platform::sleep(60);
    EXPECT_GT(window.paints, before);
    EXPECT_FALSE(fired);
    // The limit of 100 rounds makes a lost timer fail the test instead of looping without end.
    for (int i = 0; i < 100 && !fired; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(fired);
}

TEST(Twips, RoundToNearestPixel)
{
    // A pixel is 15 twips: 12270 / 15 = 818. Halves decide the rounding, so 7 (0.47) gives 0 and 8
    // (0.53) gives 1, with negative values mirrored.
    EXPECT_EQ(twipsToPx(12270), 818);
    EXPECT_EQ(twipsToPx(4335), 289);
    EXPECT_EQ(twipsToPx(7), 0);
    EXPECT_EQ(twipsToPx(8), 1);
    EXPECT_EQ(twipsToPx(-8), -1);
    EXPECT_EQ(pxToTwips(353), 5295);
    // At the ends of the range, adding half a pixel in 32 bits would overflow. 2147483647 / 15 is
    // 143165576.47 and rounds down; the lowest value gives -143165576.53 and rounds away from
    // zero.
    EXPECT_EQ(twipsToPx(INT32_MAX), 143165576);
    EXPECT_EQ(twipsToPx(INT32_MIN), -143165577);
}

TEST(Files, SeparatorAndCaseInsensitiveLookup)
{
    // An empty folder stays empty, since a separator alone would name the root folder.
    EXPECT_EQ(files::withSeparator(QString()), QString());
    EXPECT_EQ(files::withSeparator(QStringLiteral("a/")), QStringLiteral("a/"));
    EXPECT_EQ(files::withSeparator(QStringLiteral("a\\")), QStringLiteral("a\\"));
    EXPECT_EQ(files::withSeparator(QStringLiteral("a")), QStringLiteral("a/"));

    QTemporaryDir dir;
    QFile f(dir.filePath("12.HY3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(files::findFile(dir.filePath("12.HY3")), dir.filePath("12.HY3"));
    EXPECT_EQ(files::findFile(dir.filePath("12.hy3")), dir.filePath("12.HY3"));
    // A backslash counts as a separator too, and the path comes back with the name's real letter
    // case.
    EXPECT_EQ(files::findFile(dir.path() + "\\12.hy3"), dir.filePath("12.HY3"));
    EXPECT_FALSE(files::fileExists(dir.filePath("13.hy3")));
    EXPECT_TRUE(files::fileExists(dir.filePath("12.Hy3")));
    EXPECT_FALSE(files::fileExists(QString()));
    EXPECT_FALSE(files::fileExists(dir.path()));  // a folder is no file

    // A named pipe would block whoever opens it for reading.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("5.hy3")).constData(), 0600), 0);
    // The pipe is passed over both under its exact name and in the search that ignores case.
    EXPECT_EQ(files::findFile(dir.filePath("5.hy3")), QString());
    EXPECT_EQ(files::findFile(dir.filePath("5.HY3")), QString());
}

TEST(Files, ExistenceIgnoresLetterCase)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Light.BMP")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(files::fileExists(dir.filePath(QStringLiteral("light.bmp"))));
    EXPECT_FALSE(files::fileExists(dir.filePath(QStringLiteral("dark.bmp"))));
    EXPECT_FALSE(files::fileExists(dir.path()));
}

TEST(PropertyBag, DefaultsLeftOutAndNamesIgnoreCase)
{
    PropertyBag bag;
    // The third argument is the default: a value equal to it is not stored, and read() then
    // returns the default that its caller gives.
    bag.write("Keta", 4, 4);
    bag.write("Shift", 1, 0);
    EXPECT_FALSE(bag.contains("Keta"));
    EXPECT_EQ(bag.read("shift", 0).toInt(), 1);
    EXPECT_EQ(bag.read("keta", 4).toInt(), 4);
    // Writing the default also removes the value stored earlier under another letter case, which
    // leaves the bag empty.
    bag.write("SHIFT", 0, 0);
    EXPECT_TRUE(bag.isEmpty());
}

TEST(WindowShape, TheBoardsShapesAreWholeRectangles)
{
    // Corner ellipses of one and two pixels cut no pixel, as an aliased
    // fill of the rounded outline shows: the keys' and the display's shapes.
    EXPECT_EQ(roundedRectRegion(QRect(2, 2, 26, 23), QSize(2, 2)), QRegion(2, 2, 26, 23));
    EXPECT_EQ(roundedRectRegion(QRect(0, 0, 818, 289), QSize(1, 1)), QRegion(0, 0, 818, 289));
    EXPECT_TRUE(roundedRectRegion(QRect(5, 5, 0, 4), QSize(2, 2)).isEmpty());
}

TEST(WindowShape, RoundedRegionCutsOnlyCorners)
{
    const QRegion r = roundedRectRegion(QRect(2, 2, 26, 23), QSize(2, 2));
    EXPECT_EQ(r.boundingRect(), QRect(2, 2, 26, 23));
    EXPECT_TRUE(r.contains(QPoint(15, 2)));
    EXPECT_TRUE(r.contains(QPoint(2, 12)));
    EXPECT_FALSE(r.contains(QPoint(1, 1)));
    // The region starts at 2 and is 26 wide, so 27 is its last column and 28 the first outside.
    EXPECT_FALSE(r.contains(QPoint(28, 12)));

    const QRegion big = roundedRectRegion(QRect(0, 0, 100, 60), QSize(20, 20));
    EXPECT_FALSE(big.contains(QPoint(0, 0)));
    EXPECT_TRUE(big.contains(QPoint(10, 10)));

    QWidget w;
    w.resize(30, 30);
    setWindowShape(&w, r);
    EXPECT_EQ(w.mask(), r);
}
