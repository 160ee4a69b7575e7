// The options dialog's page 整理券プレビュー: choosing and clearing a plug-in,
// what offerPlugin shows and where, the preview switch and the fixed date.
#include "companion/plugin/PluginFile.h"
#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "settings/OptionsDialog.h"
#include "tests/support/FakeTime.h"
#include "tests/support/RecordingTicketPlugin.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempFolder.h"
#include "tests/ticket/TenLines.h"
#include "ticket/PluginSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Drives the options dialog of a complete BoardApp and reads the results from the dialog's widgets
// and from the control panel, where a plug-in also sets the preview box size and the company
// names. The fixture replaces the clock, the choosers and the message boxes, so no test waits for
// a user. Tests either go through choosePlugin, with the chooser's answer scripted, or give a path
// straight to offerPlugin. Two plug-in files from the source tree supply real contents, and
// RecordingTicketPlugin is used where a test must set or count what the plug-in is asked.
const QString kBarcode = QStringLiteral(FB_SOURCE_DIR "/data/plugins/barcode/barcode.4sp");
const QString kPlain = QStringLiteral(FB_SOURCE_DIR "/data/plugins/plain/plain.4sp");

// Gives the texts from top to bottom, so that a test can compare a whole list, order included, in
// one step.
QStringList items(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

QStringList items(const QComboBox* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->itemText(i));
    return names;
}

class PluginPage : public ::testing::Test {
protected:
    OptionsDialog& optionsDialog() { return app.optionsDialog(); }
    ControlPanel& controlPanel() { return board::controlPanel(); }

    // "..." with the file dialog answering path.
    void choose(const QString& path)
    {
        // The path is captured by value because the handler stays in dialogs after this method
        // returns. It goes on answering later choosers until another one is set.
        dialogs.onFile = [path](const QList<FileFilter>&, const QString&) { return path; };
        optionsDialog().choosePlugin();
    }

    FakeTime time;
    ScriptedDialogs dialogs;
    ScriptedMsgBox boxes;
    BoardApp app{makeControlPanel};
};

TEST_F(PluginPage, ChoosingAPluginShowsItsLinesNotesSizeAndCompanies)
{
    QList<FileFilter> filters;
    QString title;
    dialogs.onFile = [&](const QList<FileFilter>& f, const QString& t) {
        filters = f;
        title = t;
        return kBarcode;
    };
    // A leftover name, to show that choosing a plug-in replaces the company list: afterwards it
    // must hold the three new names and nothing else.
    controlPanel().companyCombo->addItem(QStringLiteral("前のプラグインの社名"));
    optionsDialog().choosePlugin();

    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters[0].description, QStringLiteral("整理券プラグイン(*.4SP)"));
    EXPECT_EQ(filters[0].pattern, QStringLiteral("*.4SP"));
    EXPECT_EQ(title, QStringLiteral("プラグインの選択"));
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_EQ(optionsDialog().controls().pluginPathEdit->text(), kBarcode);
    EXPECT_EQ(items(optionsDialog().controls().pluginCapabilitiesList), tenLines());
    // Compared with the notes read directly from the same file, so the test need not repeat their
    // text.
    EXPECT_EQ(optionsDialog().controls().pluginNotesText->toPlainText(),
              ticket::readPluginFile(kBarcode).plugin->notes);
    EXPECT_EQ(controlPanel().previewBox->size(), QSize(232, 116));
    EXPECT_EQ(items(controlPanel().companyCombo), QStringList({QStringLiteral("ひばり交通"), QStringLiteral("汐見バス"),
                                                               QStringLiteral("雲雀観光自動車")}));
    // Qt makes the first item added to an empty combo box the current one. Filling the list must
    // not choose a company for the user, so the index has to be -1 again.
    EXPECT_EQ(controlPanel().companyCombo->currentIndex(), -1);
}

TEST_F(PluginPage, WhatTheLibraryReportsIsShownAsTheLinesSay)
{
    RecordingTicketPlugin calls;
    // The braces set all that is not named below to false or empty, so the time, the route number
    // and the barcodes are reported as not available.
    PluginInfo info{};
    info.previewWidth = 300;
    info.previewHeight = 120;
    info.prints.date = true;
    info.prints.stopName = true;
    info.companyCount = 0;
    calls.scriptedInfo = info;
    // Makes sure that the box is hidden at this point: its new size of 300 by 120 has to be set
    // all the same.
    ASSERT_FALSE(controlPanel().previewSwitch->isChecked()) << "the panel is narrow: the box is out of sight";

    EXPECT_TRUE(optionsDialog().offerPlugin(QStringLiteral("/plugins/何か.4SP")));
    EXPECT_EQ(items(optionsDialog().controls().pluginCapabilitiesList),
              QStringList({QStringLiteral("日付の印字 ---> 可能"), QStringLiteral("時刻の印字 ---> 不可"),
                           QStringLiteral("系統番号の印字 ---> 不可"), QStringLiteral("停名の印字 ---> 可能"),
                           QStringLiteral("バーコード印字 ---> 不可"), QStringLiteral("社名切り替え:---> 不可")}));
    EXPECT_EQ(controlPanel().previewBox->size(), QSize(300, 120));
    EXPECT_EQ(controlPanel().companyCombo->count(), 0);
    EXPECT_TRUE(calls.companyPaths.empty()) << "no company list to fill";
    // The notes are asked for once, while a company count of 0 means that the company list isn't
    // asked for at all.
    ASSERT_EQ(calls.commentPaths.size(), 1u);
    // 何 is 89 BD and か is 82 A9 in this code page. The path was given as a QString, so it is
    // converted on its way to the plug-in.
    EXPECT_EQ(calls.infoPaths.at(0), QByteArray("/plugins/\x89\xbd\x82\xa9.4SP")) << "the path in code page 932";
}

TEST_F(PluginPage, NotAPluginShowsTheErrorBoxAndKeepsWhatWasShown)
{
    // A good plug-in is loaded first, so that there is something on the page which a failed choice
    // could spoil.
    choose(kBarcode);
    const QStringList lines = items(optionsDialog().controls().pluginCapabilitiesList);
    const QString notes = optionsDialog().controls().pluginNotesText->toPlainText();
    const int companies = controlPanel().companyCombo->count();
    ASSERT_GT(companies, 0);
    // The company list is left out of this comparison because the two cases differ there.
    // Cancelling keeps its names, while a refused file has already emptied it; the path, the
    // lines, the notes and the box size change just for an accepted plug-in.
    const auto expectShownAsBefore = [&](const char* what) {
        EXPECT_EQ(optionsDialog().controls().pluginPathEdit->text(), kBarcode) << what;
        EXPECT_EQ(items(optionsDialog().controls().pluginCapabilitiesList), lines) << what;
        EXPECT_EQ(optionsDialog().controls().pluginNotesText->toPlainText(), notes) << what;
        EXPECT_EQ(controlPanel().previewBox->size(), QSize(232, 116)) << what;
    };

    // A cancelled chooser changes nothing and shows no box.
    choose(QString());
    EXPECT_TRUE(boxes.calls.isEmpty());
    expectShownAsBefore("cancelled");
    EXPECT_EQ(controlPanel().companyCombo->count(), companies) << "cancelled";

    TempFolder dir;
    // The file exists and can be read but holds a single setting, so it is refused for its
    // contents.
    choose(dir.write("broken.4sp", "format = 1\n"));
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("プラグインロードエラー"));
    EXPECT_EQ(boxes.calls[0].style, msgbox::Icon::Critical);
    expectShownAsBefore("refused");
    EXPECT_EQ(controlPanel().companyCombo->count(), 0) << "emptied before the plug-in was asked";
}

TEST_F(PluginPage, AnEmptyPathAsksNothing)
{
    // The false returned below would not tell a refusal from a path never asked about; the
    // recorder shows that no call was made.
    RecordingTicketPlugin calls;
    EXPECT_FALSE(optionsDialog().offerPlugin(QString()));
    EXPECT_TRUE(calls.infoPaths.empty());
}

TEST_F(PluginPage, ClearingEmptiesThePageButNotThePanel)
{
    choose(kBarcode);
    optionsDialog().clearPlugin();
    EXPECT_TRUE(optionsDialog().controls().pluginPathEdit->text().isEmpty());
    EXPECT_EQ(optionsDialog().controls().pluginCapabilitiesList->count(), 0);
    EXPECT_TRUE(optionsDialog().controls().pluginNotesText->toPlainText().isEmpty());
    // Clearing touches the dialog's path, lines and notes. The panel keeps the size and the three
    // names of the old plug-in until another one is chosen, which is what the next step checks.
    EXPECT_EQ(controlPanel().previewBox->size(), QSize(232, 116));
    EXPECT_EQ(controlPanel().companyCombo->count(), 3);

    choose(kPlain);  // no companies: the list stays empty
    // Both values replace those left by the barcode plug-in: 232 by 116 becomes 220 by 93, and
    // three names become none.
    EXPECT_EQ(controlPanel().previewBox->size(), QSize(220, 93));
    EXPECT_EQ(controlPanel().companyCombo->count(), 0);
    EXPECT_EQ(optionsDialog().controls().pluginCapabilitiesList->count(), 6);
}

TEST_F(PluginPage, ThePreviewSwitchShowsAndHidesTheFramesAndKeepsTheirContents)
{
    // Asks for the state relative to the dialog, since the dialog itself is never shown here and
    // isVisible would be false for whatever lies in it.
    const auto shown = [&](QGroupBox* frame) {
        return frame->isVisibleTo(&optionsDialog()) && frame->isEnabledTo(&optionsDialog());
    };
    // The page has to be brought to the front first: a frame on a page behind another is hidden
    // from the dialog whatever the switch says.
    optionsDialog().controls().pageButtons[OptionsDialog::kTicketPage]->setChecked(true);
    EXPECT_FALSE(shown(optionsDialog().controls().pluginFrame));
    EXPECT_FALSE(shown(optionsDialog().controls().ticketDateFrame));
    optionsDialog().controls().ticketPreviewSwitch->setChecked(true);
    EXPECT_TRUE(shown(optionsDialog().controls().pluginFrame));
    EXPECT_TRUE(shown(optionsDialog().controls().ticketDateFrame));

    // The page is filled before the frames are hidden, so that the checks after switching on again
    // can tell kept contents from reset ones.
    choose(kBarcode);
    optionsDialog().controls().ticketDateChoices[OptionsDialog::kDateFixed]->setChecked(true);
    optionsDialog().controls().ticketPreviewSwitch->setChecked(false);
    EXPECT_FALSE(optionsDialog().controls().pluginFrame->isVisibleTo(&optionsDialog()));
    EXPECT_FALSE(optionsDialog().controls().ticketDateFrame->isEnabledTo(&optionsDialog()));
    optionsDialog().controls().ticketPreviewSwitch->setCheckState(Qt::Checked);
    EXPECT_TRUE(shown(optionsDialog().controls().pluginFrame));
    EXPECT_EQ(optionsDialog().controls().pluginPathEdit->text(), kBarcode);
    EXPECT_EQ(optionsDialog().controls().pluginCapabilitiesList->count(), 10);
    EXPECT_TRUE(optionsDialog().controls().ticketDateChoices[OptionsDialog::kDateFixed]->isChecked());
}

TEST_F(PluginPage, TheFixedDateComesFromTheDateDialog)
{
    EXPECT_EQ(optionsDialog().controls().fixedDateLabel->text(), QStringLiteral("2031/05/17"))
        << "today, from the clock";
    // The scripted answer ignores the date it is offered. The label changes, but the choice among
    // the three date buttons stays on the first one.
    dialogs.onDate = [](const QDate&) { return QDate(2008, 3, 5); };
    optionsDialog().chooseFixedDate();
    EXPECT_EQ(optionsDialog().controls().fixedDateLabel->text(), QStringLiteral("2008/03/05"));
    EXPECT_TRUE(optionsDialog().controls().ticketDateChoices[OptionsDialog::kDateEachPrint]->isChecked())
        << "choosing a date selects nothing";

    // No value stands for a cancelled date dialog, which must leave the label at the date chosen
    // before.
    dialogs.onDate = [](const QDate&) { return std::nullopt; };
    optionsDialog().chooseFixedDate();
    EXPECT_EQ(optionsDialog().controls().fixedDateLabel->text(), QStringLiteral("2008/03/05"));
}

// Works on bare combo boxes without the app, to pin down what appendCompanies does by itself: it
// adds at the end and doesn't clear. Emptying the list is left to its caller.
TEST(PluginCompanies, AreAppendedAndKeepTheChoice)
{
    const QStringList names{QStringLiteral("ひばり交通"), QStringLiteral("汐見バス"), QStringLiteral("雲雀観光自動車")};
    QComboBox companies;
    // Being the first item, this name becomes the current one at once, which gives the test a
    // choice to keep.
    companies.addItem(QStringLiteral("前からの社名"));
    ticket::appendCompanies(companies, names);
    EXPECT_EQ(items(&companies), QStringList{QStringLiteral("前からの社名")} + names);
    EXPECT_EQ(companies.currentIndex(), 0) << "the name chosen before stays chosen";
    QComboBox empty;
    ticket::appendCompanies(empty, names);
    EXPECT_EQ(empty.count(), 3);
    EXPECT_EQ(empty.currentIndex(), -1) << "appending chooses no name";
}

}  // namespace
