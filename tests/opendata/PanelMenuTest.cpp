// The control panel's context menu and its entry オープンデータから路線を読み込む...:
// the boards imported become this run's folders and the picked one is set
// as if typed on the keypad.
#include "core/RunFolders.h"
#include "panel/ModalShow.h"
#include "tests/opendata/OpenDataFixture.h"
#include "tests/routeset/RouteFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

namespace {

// Drives the control panel's context menu, first by a right-click event sent to the panel and then
// by filling a menu directly and triggering its import entry. The fixture answers the modal import
// dialog with a callback that opens a feed and either imports a board or rejects the dialog. The
// tests then read the folders in use, the position and the recorded sounds. A temporary data home
// lasts as long as each test, so imported routes land there.
const QString kEntry = QStringLiteral("オープンデータから路線を読み込む...");

// Gives null when no action carries the text, so callers assert on the result before they use it.
QAction* entryOf(const QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == kEntry)
            return action;
    }
    return nullptr;
}

class PanelMenu : public RouteFixture {
protected:
    void SetUp() override
    {
        controlPanel().load();
        controlPanel().show();
    }
    // The handler is set through a free function and would outlive the test, so it is cleared
    // before the next one.
    void TearDown() override { setModalShowHandler(nullptr); }

    // Chooses the entry, the dialog answered by answer.
    void importWith(std::function<void(FeedImportDialog&)> answer)
    {
        // The cast to a reference throws std::bad_cast if some other window is shown modally, so a
        // wrong dialog cannot pass unnoticed.
        setModalShowHandler([answer](QWidget& window) { answer(dynamic_cast<FeedImportDialog&>(window)); });
        QMenu menu;
        controlPanel().fillContextMenu(menu);
        ASSERT_TRUE(entryOf(menu));
        entryOf(menu)->trigger();
    }

    TempDataHome data;
};

}  // namespace

TEST_F(PanelMenu, ARightClickOnThePanelsBackgroundOpensTheMenu)
{
    // The assertion below proves that no child covers this point two pixels above the bottom, so
    // the event is meant for the panel itself.
    const QPoint background(kFareCells, ControlPanel::kClientHeight - 2);
    ASSERT_EQ(controlPanel().childAt(background), nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, background, controlPanel().mapToGlobal(background));
    QApplication::sendEvent(&controlPanel(), &click);

    const QList<QMenu*> menus = controlPanel().findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    const auto shown = std::find_if(menus.begin(), menus.end(), [](QMenu* m) { return m->isVisible(); });
    ASSERT_NE(shown, menus.end());
    EXPECT_TRUE(entryOf(**shown));
    (*shown)->close();
}

TEST_F(PanelMenu, AnImportedBoardIsSetFromTheFeedsFolderAsIfTyped)
{
    changeOptions([&](Options& o) { o.resetSound = sound.file(QStringLiteral("click.wav")); });
    importWith([](FeedImportDialog& dialog) {
        dialog.openFeed(kSampleFeed);
        pick(dialog, {1000});
        // The import goes on after the click, so the callback waits; returning at once would close
        // the dialog's turn before any board was ready.
        dialog.importButton->click();
        EXPECT_TRUE(waitForImport(dialog));
    });

    const QString folder = data.routes(QStringLiteral("gtfs-sample"));
    // folderInUse ends its path with a separator, which data.routes leaves off.
    EXPECT_EQ(folderInUse(Options::kFareFolder), folder + QDir::separator());
    EXPECT_EQ(folderInUse(Options::kBroadcastFolder), folder + QDir::separator());
    EXPECT_EQ(board::options().folders[Options::kFareFolder], fares.path()) << "the options keep their own";
    EXPECT_EQ(controlPanel().routeField->text(), QStringLiteral("1000"));
    // One key before the number, four digits and one key after it make 1 + 4 + 1 = 6 plays.
    EXPECT_EQ(sound.plays().size(), 6) << "系統 1 0 0 0 区間, each with its click";
    EXPECT_EQ(position().recordCount, 12);
    ASSERT_FALSE(table().stops.empty());
    EXPECT_EQ(table().stops.front().name, QStringLiteral("海浜水族館")) << "direction 1 starts at the far end";
    EXPECT_TRUE(displayWindow().isEnabled());
    EXPECT_TRUE(boxes.calls.isEmpty());
}

TEST_F(PanelMenu, ADialogClosedWithoutAnImportChangesNothing)
{
    importWith([](FeedImportDialog& dialog) {
        dialog.openFeed(kSampleFeed);
        dialog.reject();
    });
    EXPECT_EQ(folderInUse(Options::kFareFolder), fares.path() + QDir::separator());
    EXPECT_EQ(position().recordCount, 0);
    EXPECT_TRUE(sound.plays().isEmpty());
}
