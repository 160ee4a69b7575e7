// The import dialog driven as an operator does, on the sample feed, with
// the user's data folder in a temporary folder.
#include "opendata/FeedImportDialog.h"
#include "tests/opendata/OpenDataFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tools/hy3/GtfsCommand.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Clicks through the import dialog: a feed is opened through a chooser or openFeed, boards are
// picked, and the import button starts the work. The import goes on after that click returns, so a
// test calls waitForImport before it reads the results column, the status text, the choice and the
// files written. The fixture supplies its own data folder and answers the file choosers. Feeds
// with faulty fares are copies of the sample with one line of fare_rules.txt replaced.
const QStringList kRouteFiles = {QStringLiteral("%1.hy3"), QStringLiteral("%1.csv"), QStringLiteral("%1tp.csv")};

// A file that cannot be opened reads as empty, so a comparison of contents does not prove that a
// file exists; the test using it checks the folder's listing first.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Joins the columns in front of Result with bars, which lets one string check the number, name,
// direction, headsign, stops and first departure of a row. It relies on Result coming after them
// in the dialog's column order.
QString rowText(const FeedImportDialog& dialog, int row)
{
    QStringList cells;
    for (int c = 0; c < FeedImportDialog::Result; ++c)
        cells << dialog.routesList->topLevelItem(row)->text(c);
    return cells.join(u'|');
}

QString resultOf(const FeedImportDialog& dialog, int row)
{
    return dialog.routesList->topLevelItem(row)->text(FeedImportDialog::Result);
}

class FeedImportDialogTest : public ::testing::Test {
protected:
    // Declared before dialog, so the temporary data folder and the scripted choosers are in place
    // when the dialog is built and are removed after it.
    TempDataHome data;
    ScriptedDialogs choosers;
    FeedImportDialog dialog;
};

}  // namespace

TEST_F(FeedImportDialogTest, AChosenFolderListsItsBoards)
{
    choosers.onFolder = [](const QString&) { return kSampleFeed; };
    dialog.chooseFolderButton->click();

    EXPECT_EQ(dialog.feedPathField->text(), kSampleFeed);
    ASSERT_EQ(dialog.routesList->topLevelItemCount(), 3);
    EXPECT_EQ(rowText(dialog, 0), QStringLiteral("25|25 青葉台駅 - 海浜水族館|0|海浜水族館|12|07:00"));
    // Route 25 runs in two directions. The first keeps the route's own number, and the second gets
    // the first free one from 1000.
    EXPECT_EQ(rowText(dialog, 1), QStringLiteral("1000|25 青葉台駅 - 海浜水族館|1|青葉台駅|12|08:00"));
    EXPECT_EQ(rowText(dialog, 2), QStringLiteral("26|26 本町 - 北埠頭（港町経由）|0|北埠頭|5|10:00"));
    EXPECT_FALSE(dialog.importButton->isEnabled()) << "nothing picked yet";
    dialog.selectAllButton->click();
    EXPECT_TRUE(dialog.importButton->isEnabled());
}

TEST_F(FeedImportDialogTest, APickedBoardIsImportedIntoTheFeedsFolderAsHy3WouldMakeIt)
{
    dialog.openFeed(kSampleFeed);
    // Boards are picked by their number, not by their row: 1000 is the second row.
    pick(dialog, {1000});
    dialog.importButton->click();
    ASSERT_TRUE(waitForImport(dialog));

    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "nothing refused: the dialog closes itself";
    const QString folder = data.routes(QStringLiteral("gtfs-sample"));
    ASSERT_TRUE(dialog.choice());
    EXPECT_EQ(dialog.choice()->folder, folder);
    EXPECT_EQ(dialog.choice()->route, 1000);
    // The exact listing also shows that boards not picked left nothing here. readings.csv is the
    // one file without a board number.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({QStringLiteral("1000.csv"), QStringLiteral("1000.hy3"), QStringLiteral("1000tp.csv"),
                           QStringLiteral("1000tt.csv"), QStringLiteral("readings.csv")}));

    // The tool makes the same files of the same trip.
    QTemporaryDir tool;
    std::ostringstream out, err;
    // Board 1000 is direction 1 of route 25, listed from trip 2502. The tool is given that trip
    // and the number explicitly, because the route id alone would not lead to 1000.
    ASSERT_EQ(runFromGtfs({kSampleFeed, QStringLiteral("--route"), QStringLiteral("25"), QStringLiteral("--trip"),
                           QStringLiteral("2502"), QStringLiteral("--number"), QStringLiteral("1000"),
                           QStringLiteral("-o"), tool.path()},
                          out, err),
              0)
        << err.str();
    for (const QString& name : {QStringLiteral("1000.hy3"), QStringLiteral("1000tp.csv"), QStringLiteral("1000tt.csv"),
                                QStringLiteral("readings.csv")})
        EXPECT_EQ(contents(QDir(folder).filePath(name)), contents(tool.filePath(name))) << name.toStdString();
}

TEST_F(FeedImportDialogTest, ARefusedBoardIsShownWithItsReasonAndTheOthersAreImported)
{
    QTemporaryDir feeds;
    // Route 26 loses its only fare rule.
    const QString feed =
        copyOfSample(feeds, QStringLiteral("no-fare"), QStringLiteral("fare_rules.txt"), "F200,26,,,\r\n", "");
    dialog.openFeed(feed);
    dialog.selectAllButton->click();
    dialog.importButton->click();
    ASSERT_TRUE(waitForImport(dialog));

    EXPECT_NE(dialog.result(), QDialog::Accepted) << "stays open for the reason to be read";
    // The fare rule taken out belongs to route 26 alone, so boards 25 and 1000 are imported and
    // only the third row is refused.
    EXPECT_EQ(resultOf(dialog, 0), QStringLiteral("読み込みました"));
    EXPECT_EQ(resultOf(dialog, 1), QStringLiteral("読み込みました"));
    const QString refused = resultOf(dialog, 2);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("読み込めません: ")) && refused.contains(QStringLiteral("fare")))
        << refused.toStdString();
    // The counts come first, 2 imported and 1 refused, and then a line with the refused board and
    // its reason.
    EXPECT_TRUE(dialog.statusLabel->text().startsWith(
        QStringLiteral("2 件を読み込み、1 件は読み込めませんでした。\n系統 26: stops.txt: error: line 14")))
        << dialog.statusLabel->text().toStdString();
    const QDir folder(data.routes(QStringLiteral("no-fare")));
    EXPECT_FALSE(folder.exists(QStringLiteral("26.hy3")));
    // One refusal does not cancel the choice; it falls on a board that was imported.
    ASSERT_TRUE(dialog.choice());
    EXPECT_EQ(dialog.choice()->route, 25) << "the first picked board that was imported";
}

// Each switch lets one kind of refused route in, with its warning shown.
TEST_F(FeedImportDialogTest, TheFareSwitchesAcceptWhatTheyNameWithAWarning)
{
    QTemporaryDir feeds;
    struct Case {
        QString name;
        QByteArray to;  // in place of route 26's only fare rule
        // A pointer to member, so that the same row of the table can reach its switch in each new
        // dialog.
        QCheckBox* FeedImportDialog::*accepting;
        QString warning;  // a part of it
    };
    const Case cases[] = {
        {QStringLiteral("no-fare"), "", &FeedImportDialog::missingFareZeroSwitch, QStringLiteral("have no fare")},
        {QStringLiteral("two-fares"), "F200,26,,,\r\nF230,26,,,\r\n", &FeedImportDialog::duplicateLowestSwitch,
         QStringLiteral("the lowest was taken")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString feed = copyOfSample(feeds, c.name, QStringLiteral("fare_rules.txt"), "F200,26,,,\r\n", c.to);
        // Each feed is imported with its switch off and then on. The refusal in the first pass
        // shows that it is the switch, and not the feed, that lets the board in.
        for (const bool accepted : {false, true}) {
            // A new dialog per pass keeps the switch and the results of the pass before out of
            // this one.
            FeedImportDialog fresh;
            fresh.openFeed(feed);
            (fresh.*c.accepting)->setChecked(accepted);
            pick(fresh, {26});
            fresh.importButton->click();
            ASSERT_TRUE(waitForImport(fresh));
            const QString result = resultOf(fresh, 2);
            // Comparing with accepted covers both passes in one line: the warning must be there
            // with the switch on and absent with it off.
            EXPECT_EQ(result.startsWith(QStringLiteral("読み込みました（警告: ")) && result.contains(c.warning),
                      accepted)
                << result.toStdString();
            EXPECT_EQ(result.startsWith(QStringLiteral("読み込めません: ")), !accepted) << result.toStdString();
        }
    }
}

TEST_F(FeedImportDialogTest, ACancelStopsBetweenBoardsAndLeavesEachWholeOrAbsent)
{
    dialog.openFeed(kSampleFeed);
    dialog.selectAllButton->click();
    dialog.importButton->click();
    EXPECT_TRUE(dialog.importing());
    EXPECT_TRUE(dialog.progressBar->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.progressBar->maximum(), 3);
    EXPECT_FALSE(dialog.closeButton->isEnabled());
    // How many boards are finished when the cancel takes effect is not fixed, so the checks below
    // hold for any number of them, none included.
    dialog.cancelButton->click();
    ASSERT_TRUE(waitForImport(dialog));

    EXPECT_FALSE(dialog.choice()) << "a cancel sets no route";
    EXPECT_TRUE(dialog.statusLabel->text().startsWith(QStringLiteral("中止しました")));
    const QDir folder(data.routes(QStringLiteral("gtfs-sample")));
    QStringList whole;
    for (const FeedRoute& board : dialog.boards()) {
        QStringList present;
        // A finished board has its three files, say 25.hy3, 25.csv and 25tp.csv. One or two of
        // them would mean that the cancel cut a board in half.
        for (const QString& file : kRouteFiles) {
            if (folder.exists(file.arg(board.number)))
                present << file.arg(board.number);
        }
        EXPECT_TRUE(present.isEmpty() || present.size() == kRouteFiles.size()) << present.join(u' ').toStdString();
        whole += present;
    }
    // entryList returns names in sorted order, so the names collected board by board are sorted to
    // match.
    whole.sort();
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed. The
    // exact match also means that a cancelled import leaves no readings.csv.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), whole) << "no temporary file is left";
}

TEST_F(FeedImportDialogTest, AFeedThatCannotBeReadIsNamedWithItsReason)
{
    QTemporaryDir empty;
    // The chooser answers with a path inside an empty folder, so the zip it names does not exist.
    choosers.onFile = [&](const QList<FileFilter>&, const QString&) { return empty.filePath(QStringLiteral("x.zip")); };
    dialog.chooseZipButton->click();

    EXPECT_EQ(dialog.routesList->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog.statusLabel->text().startsWith(QStringLiteral("フィードを読めません: ")))
        << dialog.statusLabel->text().toStdString();
    // Nothing is listed, so there is nothing to select.
    EXPECT_FALSE(dialog.selectAllButton->isEnabled());
}

TEST_F(FeedImportDialogTest, AFileWhereTheRoutesFolderGoesStopsTheImport)
{
    // Only the parent folder is made. A plain file then takes the name that the feed's own folder
    // needs, so that folder cannot be created.
    QDir().mkpath(data.folder.filePath(QStringLiteral("rumitora/routes")));
    QFile blocker(data.routes(QStringLiteral("gtfs-sample")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialog.openFeed(kSampleFeed);
    pick(dialog, {25});
    dialog.importButton->click();

    // Checked without waiting: the folder is needed before any board is imported, so the failure
    // is known by the time the click returns.
    EXPECT_FALSE(dialog.importing());
    EXPECT_TRUE(dialog.statusLabel->text().startsWith(QStringLiteral("路線のフォルダを作れません")));
    EXPECT_FALSE(dialog.choice());
}
