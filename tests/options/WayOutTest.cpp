// The ways out of the options dialog: OK applies what was changed;
// キャンセル, Esc and the close box discard every change made since the
// dialog was shown, so the board and its options stay as they were and the
// next show shows the old values.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/ControlPanel.h"
#include "platform/Files.h"
#include "platform/Grab.h"
#include "settings/OptionsDialog.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"
#include "widgets/DisplayWindow.h"
#include "widgets/StopNameStrip.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class OptionsWayOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setProgramBaseName(QStringLiteral("742"));
        startBoard();
    }
    void TearDown() override { files::setProgramBaseName(QString()); }

    OptionsDialog& dialog() { return board::optionsDialog(); }
    QLineEdit* fareFolder() { return dialog().controls().folderPathEdits[OptionsDialog::kFareFolder]; }
    ColorButton* stripBack() { return dialog().controls().stripColorButtons[OptionsDialog::kStripBackColor]; }
    int32_t shownStripBack() { return board::displayWindow().stopNameStrip->backColor(); }

    // Shows the dialog and changes a folder and the strip's colour in it.
    void showAndChange()
    {
        dialog().show();
        fareFolder()->setText(QStringLiteral("/新しい運賃"));
        stripBack()->setBackColor(0x00123456);
    }

    FakeTime time;
    ScriptedMsgBox boxes;
    BoardApp app{makeControlPanel};
};

TEST_F(OptionsWayOut, DiscardingLeavesTheOptionsAndTheBoardAsTheyWere)
{
    struct WayOut {
        const char* what;
        std::function<void(OptionsDialog&)> leave;
    };
    const WayOut waysOut[] = {
        {"キャンセル", [](OptionsDialog& d) { QTest::mouseClick(d.controls().cancelButton, Qt::LeftButton); }},
        {"Esc",
         [](OptionsDialog& d) {
             QTest::keyClick(d.controls().folderPathEdits[OptionsDialog::kFareFolder], Qt::Key_Escape);
         }},
        {"the close box", [](OptionsDialog& d) { d.close(); }},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.what);
        const Options before = board::options();
        const int32_t stripBefore = shownStripBack();
        showAndChange();

        way.leave(dialog());

        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(board::options(), before);
        EXPECT_EQ(shownStripBack(), stripBefore);
        dialog().show();
        EXPECT_EQ(fareFolder()->text(), before.folders[Options::kFareFolder]);
        EXPECT_EQ(stripBack()->backColor(), before.stripBackColor);
        dialog().hide();
    }
    EXPECT_TRUE(boxes.calls.isEmpty());
}

TEST_F(OptionsWayOut, OkAppliesTheChangesAndTheNextShowKeepsThem)
{
    const Options before = board::options();
    showAndChange();
    EXPECT_EQ(board::options(), before) << "the dialog edits a copy";
    QTest::mouseClick(dialog().controls().okButton, Qt::LeftButton);

    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(board::options().folders[Options::kFareFolder], QStringLiteral("/新しい運賃"));
    EXPECT_EQ(board::options().stripBackColor, 0x00123456);
    EXPECT_EQ(shownStripBack(), 0x00123456);
    dialog().show();
    EXPECT_EQ(fareFolder()->text(), QStringLiteral("/新しい運賃"));
    // A キャンセル now goes back to what OK kept.
    stripBack()->setBackColor(0x00654321);
    QTest::mouseClick(dialog().controls().cancelButton, Qt::LeftButton);
    EXPECT_EQ(board::options().stripBackColor, 0x00123456);
}

// A plug-in chosen and then discarded: the page and the control panel's
// preview show the plug-in of before again, and none when there was none.
TEST_F(OptionsWayOut, DiscardedPluginGivesWayToTheOldOne)
{
    const QString barcode = QStringLiteral(FB_SOURCE_DIR "/data/plugins/barcode/barcode.4sp");
    const QString plain = QStringLiteral(FB_SOURCE_DIR "/data/plugins/plain/plain.4sp");
    ScriptedDialogs dialogs;
    const auto choose = [&](const QString& path) {
        dialogs.onFile = [path](const QList<FileFilter>&, const QString&) { return path; };
        dialog().choosePlugin();
    };
    const auto shown = [&] {
        return std::pair(dialog().controls().pluginNotesText->toPlainText(),
                         board::controlPanel().companyCombo->count());
    };

    dialog().show();
    choose(plain);
    QTest::mouseClick(dialog().controls().cancelButton, Qt::LeftButton);
    EXPECT_TRUE(dialog().controls().pluginPathEdit->text().isEmpty());
    EXPECT_EQ(dialog().controls().pluginCapabilitiesList->count(), 0);
    EXPECT_TRUE(dialog().controls().pluginNotesText->toPlainText().isEmpty());

    dialog().show();
    choose(barcode);
    QTest::mouseClick(dialog().controls().okButton, Qt::LeftButton);
    const auto withBarcode = shown();
    dialog().show();
    choose(plain);
    ASSERT_NE(shown(), withBarcode);
    QTest::mouseClick(dialog().controls().cancelButton, Qt::LeftButton);
    EXPECT_EQ(board::options().pluginFile, barcode);
    EXPECT_EQ(dialog().controls().pluginPathEdit->text(), barcode);
    EXPECT_EQ(shown(), withBarcode);
    EXPECT_TRUE(boxes.calls.isEmpty());
}

// The buttons at the bottom right, OK first, both whole inside the window
// and below the pages; a picture of it beside the test program.
TEST_F(OptionsWayOut, CancelSitsBesideOk)
{
    const QRect ok = dialog().controls().okButton->geometry();
    const QRect cancel = dialog().controls().cancelButton->geometry();
    EXPECT_EQ(cancel.size(), ok.size());
    EXPECT_EQ(cancel.top(), ok.top());
    EXPECT_GT(cancel.left(), ok.right());
    EXPECT_LT(cancel.left() - ok.right(), 12);
    EXPECT_TRUE(dialog().rect().contains(cancel));
    for (QWidget* page : dialog().controls().pages)
        EXPECT_FALSE(page->geometry().intersects(cancel) || page->geometry().intersects(ok));
    EXPECT_TRUE(grabToPng(&dialog(), QStringLiteral(FB_BINARY_DIR "/options-way-out.png")));
}

}  // namespace
