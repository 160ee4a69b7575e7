// A parsed command line put into effect: folders read for this run only,
// a route typed on the keypad right after start-up.
#include "app/RunRequestApply.h"
#include "core/RunFolders.h"
#include "tests/routeset/RouteFixture.h"

#include <QDir>
#include <QTest>

namespace {

class RunRequestApply : public RouteFixture {
protected:
    void SetUp() override
    {
        controlPanel().load();
        controlPanel().show();
        // The options' own folder holds no route 12; the run's folder does.
        changeOptions([&](Options& o) { o.folders = {saved.path(), saved.path()}; });
        writeRoute(12, plainStops(5));
    }

    // Lets the start-up's queued work run.
    static void runEventLoop() { QTest::qWait(1); }

    QString withSeparator(const QString& folder) { return folder + QDir::separator(); }

    QTemporaryDir saved;
};

}  // namespace

TEST_F(RunRequestApply, TheRouteIsTypedAndSetFromTheRunFolder)
{
    changeOptions([&](Options& o) { o.resetSound = sound.file(QStringLiteral("click.wav")); });
    applyRunRequest({fares.path(), {}, StartRoute{QStringLiteral("012"), QStringLiteral("3")}});
    EXPECT_EQ(position().recordCount, 0) << "set once the event loop runs";
    runEventLoop();

    EXPECT_EQ(controlPanel().routeField->text(), QStringLiteral("012"));
    EXPECT_EQ(controlPanel().sectionField->text(), QStringLiteral("3"));
    EXPECT_EQ(position().recordCount, 5);
    EXPECT_EQ(position().currentIndex, 2);
    EXPECT_EQ(sound.plays().size(), 6) << "系統 0 1 2 区間 3, each with its click";
    EXPECT_TRUE(boxes.calls.isEmpty());
    // The options keep their own folder: that is what the settings save.
    EXPECT_EQ(board::options().folders[Options::kFareFolder], saved.path());
}

TEST_F(RunRequestApply, RunFoldersGiveWayWhenTheOptionsChange)
{
    QTemporaryDir tape;
    applyRunRequest({fares.path(), tape.path(), std::nullopt});
    runEventLoop();
    EXPECT_EQ(position().recordCount, 0) << "no route given, none set";
    EXPECT_EQ(folderInUse(Options::kFareFolder), withSeparator(fares.path()));
    EXPECT_EQ(folderInUse(Options::kBroadcastFolder), withSeparator(tape.path()));

    changeOptions([](Options& o) { o.folders[Options::kFareFolder] = QStringLiteral("/chosen/by/the/user"); });
    EXPECT_EQ(folderInUse(Options::kFareFolder), QStringLiteral("/chosen/by/the/user") + QDir::separator());
    EXPECT_EQ(folderInUse(Options::kBroadcastFolder), withSeparator(tape.path()));
}

TEST_F(RunRequestApply, WithoutFoldersTheOptionsAreRead)
{
    applyRunRequest({});
    runEventLoop();
    EXPECT_EQ(folderInUse(Options::kFareFolder), withSeparator(saved.path()));
    changeOptions([](Options& o) { o.folders[Options::kFareFolder].clear(); });
    EXPECT_EQ(folderInUse(Options::kFareFolder), QString()) << "empty: the working folder";
}
