// The folder, sound and picture choosers, the colour buttons and opening a
// folder, with the companion dialogs answered by script.
#include "core/BoardApp.h"
#include "platform/Colors.h"
#include "platform/FolderOpener.h"
#include "platform/Grab.h"
#include "settings/ChooserFilters.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsRecord.h"
#include "tests/support/RecordingFolderOpener.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/TempFolder.h"
#include "widgets/Backlight.h"
#include "widgets/FareCell.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Tests the options dialog's choosers, colour buttons and folder buttons with the companion
// dialogs replaced by callbacks. A test sets the callback for a kind of dialog, clicks or calls
// the chooser, and reads the text box or button colour; an empty string or nullopt plays a cancel.
// Opening a folder is checked through a recording opener and, in the last test, through Qt's own
// URL handling, where UrlRecorder receives the URL. UrlRecorder uses Q_OBJECT inside a source
// file, which is why the moc output is included at the end.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Qt calls this slot by its name, so it must match the "open" given to setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }
};

class Choosers : public ::testing::Test {
protected:
    BoardApp app;
    ScriptedDialogs dialogs;
    // Refers to the dialog reached through board, so app has to be declared above it.
    OptionsDialog& dialog = board::optionsDialog();
};

// The order counts: the tests compare description and pattern position by position with what the
// chooser was offered.
const QList<FileFilter> soundFilters = {
    {"Waveサウンド(*.wav)", "*.wav"}, {"MP3サウンド(*.mp3)", "*.mp3"}, {"MIDIシーケンス(*.mid)", "*.mid"}};
const QList<FileFilter> pictureFilters = {
    {"ビットマップ(*.bmp)", "*.bmp"}, {"GIF画像(*.gif)", "*.gif"}, {"JPEG画像(*.jpg)", "*.jpg"}};

// Turns the pairs into description, pattern, description and so on, so that two filter lists
// compare as plain strings and a mismatch prints readably.
QStringList flat(const QList<FileFilter>& filters)
{
    QStringList parts;
    for (const FileFilter& f : filters)
        parts << f.description << f.pattern;
    return parts;
}

TEST(ChooserFilterText, ExactWithSevenNuls)
{
    // The nul is added as a QChar between the pieces, because one inside a plain C string would
    // end the string there.
    const QChar nul(u'\0');
    const QString sound = QStringLiteral("Waveサウンド(*.wav)") + nul + "*.wav" + nul + "MP3サウンド(*.mp3)" + nul +
                          "*.mp3" + nul + "MIDIシーケンス(*.mid)" + nul + "*.mid" + nul + nul;
    const QString picture = QStringLiteral("ビットマップ(*.bmp)") + nul + "*.bmp" + nul + "GIF画像(*.gif)" + nul +
                            "*.gif" + nul + "JPEG画像(*.jpg)" + nul + "*.jpg" + nul + nul;
    EXPECT_EQ(chooser::soundFilter(), sound);
    EXPECT_EQ(chooser::pictureFilter(), picture);
    // Three pairs give six nuls, one after each text, and the closing one makes seven.
    EXPECT_EQ(chooser::soundFilter().count(nul), 7);
}

TEST_F(Choosers, FolderChooserFillsItsTextBoxUnlessCancelled)
{
    QStringList prompts;
    QString answer;
    // The callback captures answer by reference, so changing the variable between clicks changes
    // what the next dialog returns.
    dialogs.onFolder = [&](const QString& prompt) {
        prompts.append(prompt);
        return answer;
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        dialog.controls().folderPathEdits[i]->setText(QStringLiteral("/old"));
        // An empty answer stands for a cancelled dialog, which must leave the old path in the box.
        answer.clear();
        QTest::mouseClick(dialog.controls().folderChooserButtons[i], Qt::LeftButton);
        EXPECT_EQ(dialog.controls().folderPathEdits[i]->text(), QStringLiteral("/old"));
        answer = QStringLiteral("/data/運賃/");
        QTest::mouseClick(dialog.controls().folderChooserButtons[i], Qt::LeftButton);
        EXPECT_EQ(dialog.controls().folderPathEdits[i]->text(), QStringLiteral("/data/運賃/"));
    }
    // Two folders with a cancelled and an accepted click each make 2 x 2 = 4 prompts.
    EXPECT_EQ(prompts, QStringList(4, QStringLiteral("フォルダーを選択してください")));
    // Called only after the prompts are compared, since it asks through the same callback and
    // would add a fifth.
    EXPECT_EQ(dialog.askForFolder(), QStringLiteral("/data/運賃/"));
}

// Describes one kind of file chooser, so that sounds and pictures run through the same loop: click
// opens the chooser for an index, and box finds the text box it has to fill.
struct FileChooserCase {
    const char* name;
    std::function<void(OptionsDialog&, int)> click;
    std::function<QLineEdit*(OptionsDialog&, int)> box;
    // The sounds leave out 2, because soundPathEdits holds a null pointer there.
    std::vector<int> indices;
    QList<FileFilter> filters;
    QString title;
};

TEST_F(Choosers, FileChoosersFillTheirTextBoxUnlessCancelled)
{
    const std::vector<FileChooserCase> cases = {
        {"sound",
         [](OptionsDialog& d, int i) { d.chooseSound(i); },
         [](OptionsDialog& d, int i) { return d.controls().soundPathEdits[i]; },
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10},
         soundFilters,
         QStringLiteral("サウンドの選択")},
        {"picture",
         [](OptionsDialog& d, int i) { d.choosePanelPicture(i); },
         [](OptionsDialog& d, int i) { return d.controls().panelPathEdits[i]; },
         {0, 1, 2},
         pictureFilters,
         QStringLiteral("パネル画像の選択")},
    };
    for (const FileChooserCase& c : cases) {
        for (int i : c.indices) {
            SCOPED_TRACE(testing::Message() << c.name << " " << i);
            QLineEdit* box = c.box(dialog, i);
            box->setText(QStringLiteral("old.wav"));
            QList<FileFilter> seenFilters;
            QString seenTitle, answer;
            // Set anew for every index, because the callback writes to variables that live for one
            // pass of the loop only.
            dialogs.onFile = [&](const QList<FileFilter>& filters, const QString& title) {
                seenFilters = filters;
                seenTitle = title;
                return answer;
            };
            // answer is still empty, so this first click is a cancel. The filters and title are
            // recorded all the same and are checked from it.
            c.click(dialog, i);
            EXPECT_EQ(box->text(), QStringLiteral("old.wav"));
            EXPECT_EQ(flat(seenFilters), flat(c.filters));
            EXPECT_EQ(seenTitle, c.title);
            answer = QStringLiteral("/snd/ピンポン.wav");
            c.click(dialog, i);
            EXPECT_EQ(box->text(), answer);
        }
    }
}

TEST_F(Choosers, SoundButtonsOpenTheChooserForTheirOwnBox)
{
    dialogs.onFile = [](const QList<FileFilter>&, const QString&) { return QStringLiteral("/snd/a.wav"); };
    // The dialog is shown and its sounds page brought forward first, so that the click goes to a
    // button the user could reach.
    dialog.show();
    dialog.controls().pageButtons[OptionsDialog::kSoundsPage]->setChecked(true);
    QTest::mouseClick(dialog.controls().soundChooserButtons[1], Qt::LeftButton);
    // Button 1 belongs to the reset sound. The box of the route set sound is checked too, to catch
    // a button that fills its neighbour.
    EXPECT_EQ(dialog.controls().soundPathEdits[OptionsDialog::kResetSound]->text(), QStringLiteral("/snd/a.wav"));
    EXPECT_EQ(dialog.controls().soundPathEdits[OptionsDialog::kRouteSetSound]->text(), QString());
    dialog.hide();
}

TEST_F(Choosers, ColourButtonsKeepTheirColourWhenCancelled)
{
    // No button has -1 as its colour, so a chooser that does not open is noticed at the first
    // button.
    int32_t offered = -1;
    bool confirm = false;
    dialogs.onColor = [&](int32_t color, CustomColors& table) -> std::optional<int32_t> {
        offered = color;
        table[3] = 0x00123456;  // the chooser keeps a custom colour
        if (confirm)
            return 0x00FF0000;
        return std::nullopt;
    };
    dialog.controls().ticketNumbersSwitch->setCheckState(Qt::Checked);  // enables the label colours
    for (ColorButton* button : {dialog.controls().ticketNumberColorButtons[backlight::kOff],
                                dialog.controls().ticketNumberColorButtons[backlight::kOn2],
                                dialog.controls().stripColorButtons[OptionsDialog::kStripCharColor]}) {
        const int32_t before = button->backColor();
        confirm = false;
        QTest::mouseClick(button, Qt::LeftButton);
        // The chooser has to start from the colour that the button shows at that moment.
        EXPECT_EQ(offered, before);
        EXPECT_EQ(button->backColor(), before);
        confirm = true;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(button->backColor(), 0x00FF0000);
    }
    // The callback wrote into the table it was handed, and the entry is found in the settings
    // record, so custom colours are kept apart from the chosen colour.
    EXPECT_EQ(board::settingsRecord().customColors[3], 0x00123456);
}

TEST_F(Choosers, DigitColourUpdatesThePreviewAtOnce)
{
    dialogs.onColor = [](int32_t, CustomColors&) { return 0x000000FF; };
    // Index 1 is the unlit colour, which the preview cell holds as its base colour.
    dialog.chooseDigitColor(1);
    EXPECT_EQ(dialog.controls().digitColorButtons[OptionsDialog::kUnlitColor]->backColor(), 0x000000FF);
    EXPECT_EQ(dialog.controls().colorPreviewCell->baseColor(), 0x000000FF);
    EXPECT_EQ(dialog.controls().colorPreviewCell->backColor(),
              dialog.controls().digitColorButtons[OptionsDialog::kCellBackColor]->backColor());
    EXPECT_EQ(dialog.controls().colorPreviewCell->litColor(),
              dialog.controls().digitColorButtons[OptionsDialog::kLitColor]->backColor());

    // Even a cancelled choice copies all three colours to the preview.
    dialog.controls().colorPreviewCell->setBackColor(0);
    // Without a callback the choice counts as cancelled. The preview's back colour was spoiled
    // just before, so its return shows that a choice for index 2 copies the other colours as well.
    dialogs.onColor = nullptr;
    dialog.chooseDigitColor(2);
    EXPECT_EQ(dialog.controls().colorPreviewCell->backColor(),
              dialog.controls().digitColorButtons[OptionsDialog::kCellBackColor]->backColor());
}

TEST_F(Choosers, ColourButtonShowsItsExactColour)
{
    ColorButton* button = dialog.controls().stripColorButtons[OptionsDialog::kStripCharColor];
    button->setBackColor(0x0033CC99);
    const QImage picture = grabWidget(button);
    // The colour 0x0033CC99 has red 99, green CC and blue 33; toQColor puts them into Qt's order
    // before the pixel in the middle of the button is compared.
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), toQColor(0x0033CC99).rgb());
    EXPECT_EQ(OptionsDialog::buttonColor(button), 0x0033CC99);
    EXPECT_EQ(OptionsDialog::buttonColor(dialog.controls().okButton), 0);  // not a colour button
}

TEST_F(Choosers, OpensTheFolderOfItsTextBoxInTheFileManagerOrSaysWhyNot)
{
    TempFolder data;
    const QString tape = data.path(QStringLiteral("放送"));
    ASSERT_TRUE(QDir().mkpath(tape));
    // An existing path that is not a folder, which must be reported in the same words as a missing
    // one.
    const QString notAFolder = data.write(QStringLiteral("12.hy3"), "x");
    struct Case {
        const char* what;
        int button;
        QString folder;
        bool managerOpens;
        // What the file manager was asked to open, whether or not it managed to. In the last case
        // the request is made and refused, so this holds the folder and message is set too.
        QStringList opened;
        QString message;  // the box's text, empty for none
    };
    const Case cases[] = {
        {"a folder", OptionsDialog::kBroadcastFolder, tape, true, {tape}, {}},
        {"the fare folder", OptionsDialog::kFareFolder, data.path(), true, {data.path()}, {}},
        {"none named",
         OptionsDialog::kFareFolder,
         {},
         true,
         {},
         QStringLiteral("フォルダが指定されていません。\n参照ボタンでフォルダを選んでください。")},
        {"only blanks",
         OptionsDialog::kFareFolder,
         QStringLiteral("  "),
         true,
         {},
         QStringLiteral("フォルダが指定されていません。\n参照ボタンでフォルダを選んでください。")},
        {"missing",
         OptionsDialog::kBroadcastFolder,
         data.path(QStringLiteral("無い")),
         true,
         {},
         QStringLiteral("フォルダ「%1」が見つかりません。").arg(data.path(QStringLiteral("無い")))},
        {"a file",
         OptionsDialog::kFareFolder,
         notAFolder,
         true,
         {},
         QStringLiteral("フォルダ「%1」が見つかりません。").arg(notAFolder)},
        {"no file manager",
         OptionsDialog::kBroadcastFolder,
         tape,
         false,
         {tape},
         QStringLiteral("フォルダ「%1」を開けませんでした。\nフォルダを開くファイルマネージャが見つかりません。")
             .arg(tape)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh recorder and message box for each case, so that calls from an earlier case are
        // not counted.
        RecordingFolderOpener fileManager;
        fileManager.opens = c.managerOpens;
        ScriptedMsgBox boxes;
        dialog.controls().folderPathEdits[c.button]->setText(c.folder);
        QTest::mouseClick(dialog.controls().folderOpenButtons[c.button], Qt::LeftButton);
        EXPECT_EQ(fileManager.opened, c.opened);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.calls.isEmpty());
            continue;
        }
        // Stops the test when the number of boxes is wrong, since the lines below read the first
        // one.
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_EQ(boxes.calls[0].prompt, c.message);
        EXPECT_EQ(boxes.calls[0].style.icon, msgbox::Icon::Exclamation);
    }
}

// No recording opener exists here, so the call takes the default way through QDesktopServices.
TEST(FolderOpener, OpensThroughTheDesktopsUrlHandlerWhenNotReplaced)
{
    UrlRecorder recorder;
    // Takes over the file scheme, so the URL goes to the recorder and no window opens on the
    // desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    EXPECT_TRUE(platform::openFolderInFileManager(QStringLiteral("/data/tape")));
    // Removed before the assertion, which may leave the test early; the recorder is a local object
    // and must not stay registered after it is gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(QStringLiteral("/data/tape")));
}

}  // namespace

#include "ChooserTest.moc"
