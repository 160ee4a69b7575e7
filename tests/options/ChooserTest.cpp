// The folder, sound and picture choosers, the colour buttons and opening a
// folder, with the companion dialogs answered by script.
#include "core/BoardApp.h"
#include "platform/Colors.h"
#include "platform/Grab.h"
#include "settings/ChooserFilters.h"
#include "settings/SettingsRecord.h"
#include "settings/frmOption.h"
#include "tests/support/ScriptedDialogs.h"
#include "widgets/Backlight.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the system's file manager. QDesktopServices finds the handler by slot name, which
// is why the class needs Q_OBJECT and the moc include at the end of the file.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The scripted dialogs replace the folder, file and colour choosers, so no window waits for a
// user. A test sets the answer function it needs, and dialog is bound once the application exists.
class Choosers : public ::testing::Test {
protected:
    BoardApp app;
    ScriptedDialogs dialogs;
    frmOption& dialog = board::option();
};

// Expected descriptions and patterns in the order the chooser offers them. The order matters,
// because the lists are compared entry by entry.
const QList<FileFilter> soundFilters = {
    {"Waveサウンド(*.wav)", "*.wav"}, {"MP3サウンド(*.mp3)", "*.mp3"}, {"MIDIシーケンス(*.mid)", "*.mid"}};
const QList<FileFilter> pictureFilters = {
    {"ビットマップ(*.bmp)", "*.bmp"}, {"GIF画像(*.gif)", "*.gif"}, {"JPEG画像(*.jpg)", "*.jpg"}};

// Lays out description and pattern side by side, so two filter lists can be compared as plain text
// lists, order included.
QStringList flat(const QList<FileFilter>& filters)
{
    QStringList parts;
    for (const FileFilter& f : filters)
        parts << f.description << f.pattern;
    return parts;
}

// The filter text ends each description and each pattern with a NUL and adds one more to close the
// list: 3 x 2 + 1 = 7.
TEST(ChooserFilterText, ExactWithSevenNuls)
{
    // The NUL is joined on as a character, since one written inside a plain C string would end the
    // text there.
    const QChar nul(u'\0');
    const QString sound = QStringLiteral("Waveサウンド(*.wav)") + nul + "*.wav" + nul + "MP3サウンド(*.mp3)" + nul +
                          "*.mp3" + nul + "MIDIシーケンス(*.mid)" + nul + "*.mid" + nul + nul;
    const QString picture = QStringLiteral("ビットマップ(*.bmp)") + nul + "*.bmp" + nul + "GIF画像(*.gif)" + nul +
                            "*.gif" + nul + "JPEG画像(*.jpg)" + nul + "*.jpg" + nul + nul;
    EXPECT_EQ(chooser::soundFilter(), sound);
    EXPECT_EQ(chooser::pictureFilter(), picture);
    // The count is checked on its own because NULs are hard to see when two such texts are printed
    // as different.
    EXPECT_EQ(chooser::soundFilter().count(nul), 7);
}

TEST_F(Choosers, FolderChooserFillsItsTextBoxUnlessCancelled)
{
    QStringList prompts;
    // The script returns this variable by reference to its current value. Empty text stands for a
    // cancelled chooser.
    QString answer;
    dialogs.onFolder = [&](const QString& prompt) {
        prompts.append(prompt);
        return answer;
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        dialog.Text2[i]->setText(QStringLiteral("/old"));
        // The first pass leaves a path in answer, so it is emptied again to make the second box
        // start with a cancel as well.
        answer.clear();
        QTest::mouseClick(dialog.Command3[i], Qt::LeftButton);
        EXPECT_EQ(dialog.Text2[i]->text(), QStringLiteral("/old"));
        answer = QStringLiteral("/data/運賃/");
        QTest::mouseClick(dialog.Command3[i], Qt::LeftButton);
        EXPECT_EQ(dialog.Text2[i]->text(), QStringLiteral("/data/運賃/"));
    }
    // Two boxes with two clicks each make four prompts. Cancelled choosers count too.
    EXPECT_EQ(prompts, QStringList(4, QStringLiteral("フォルダーを選択してください")));
    // The chosen folder is returned, not the text passed in. This fifth prompt comes after the
    // prompt list has been checked.
    EXPECT_EQ(dialog.GetPathString(QStringLiteral("/ignored")), QStringLiteral("/data/運賃/"));
}

// Describes one kind of file chooser. The handler and the text box are given as functions because
// sounds and pictures use different members of the dialog, while the steps of the test are the
// same.
struct FileChooserCase {
    const char* name;
    std::function<void(frmOption&, int)> click;
    std::function<QLineEdit*(frmOption&, int)> box;
    std::vector<int> indices;
    QList<FileFilter> filters;
    QString title;
};

TEST_F(Choosers, FileChoosersFillTheirTextBoxUnlessCancelled)
{
    // Index 2 is missing from the sounds because the dialog has no text box or button there. A
    // call with it would have no box to fill.
    const std::vector<FileChooserCase> cases = {
        {"sound",
         [](frmOption& d, int i) { d.cmdSelectSound_Click(i); },
         [](frmOption& d, int i) { return d.txtSelectSound[i]; },
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10},
         soundFilters,
         QStringLiteral("サウンドの選択")},
        {"picture",
         [](frmOption& d, int i) { d.Command6_Click(i); },
         [](frmOption& d, int i) { return d.txtSelectPanel[i]; },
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
            // The script is set again for each box because it captures variables that live for one
            // pass of the loop.
            dialogs.onFile = [&](const QList<FileFilter>& filters, const QString& title) {
                seenFilters = filters;
                seenTitle = title;
                return answer;
            };
            // answer is still empty here, so this call is the cancelled one. The chooser has been
            // opened all the same, which lets the filters and title be checked.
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

// The test above calls the handlers directly. This one presses a real button, to check that it is
// connected with its own index.
TEST_F(Choosers, SoundButtonsOpenTheChooserForTheirOwnBox)
{
    dialogs.onFile = [](const QList<FileFilter>&, const QString&) { return QStringLiteral("/snd/a.wav"); };
    dialog.show();
    dialog.Option1[frmOption::kSoundsPage]->setChecked(true);
    QTest::mouseClick(dialog.cmdSelectSound[1], Qt::LeftButton);
    EXPECT_EQ(dialog.txtSelectSound[frmOption::kResetSound]->text(), QStringLiteral("/snd/a.wav"));
    // The neighbouring box must stay empty, which would fail if the buttons were numbered one off.
    EXPECT_EQ(dialog.txtSelectSound[frmOption::kRouteSetSound]->text(), QString());
    dialog.hide();
}

TEST_F(Choosers, ColourButtonsKeepTheirColourWhenCancelled)
{
    int32_t offered = -1;
    bool confirm = false;
    // The colour is passed in and out by reference: it arrives as the button's present colour, and
    // the chooser's change counts only when the script returns true.
    dialogs.onColor = [&](int32_t& color, CustomColors& table) {
        offered = color;
        table[3] = 0x00123456;  // the chooser keeps a custom colour
        if (confirm)
            color = 0x00FF0000;
        return confirm;
    };
    dialog.Check1->setCheckState(Qt::Checked);  // enables the label colours
    for (ColorButton* button : {dialog.Command5[backlight::kOff], dialog.Command5[backlight::kOn2],
                                dialog.Command9[frmOption::kStripCharColor]}) {
        // Read afresh for each button, as the chooser must be offered that button's own colour and
        // not the one chosen last.
        const int32_t before = button->BackColor();
        confirm = false;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(offered, before);
        // After a cancel the button has to keep this colour.
        EXPECT_EQ(button->BackColor(), before);
        confirm = true;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(button->BackColor(), 0x00FF0000);
    }
    // The table given to the chooser is kept in the settings, so a custom colour mixed for one
    // button is there for the next.
    EXPECT_EQ(board::settings().CustColors[3], 0x00123456);
}

TEST_F(Choosers, DigitColourUpdatesThePreviewAtOnce)
{
    dialogs.onColor = [](int32_t& color, CustomColors&) {
        color = 0x000000FF;
        return true;
    };
    // The handler is called with a bare index, and the next check ties index 1 to the colour of
    // unlit segments.
    dialog.Command8_Click(1);
    EXPECT_EQ(dialog.Command8[frmOption::kUnlitColor]->BackColor(), 0x000000FF);
    // The preview takes the new colour before OK is pressed. The two checks after it make sure
    // that the other colours come from their own buttons.
    EXPECT_EQ(dialog.Q_Degit1->BaseForeColor(), 0x000000FF);
    EXPECT_EQ(dialog.Q_Degit1->BackColor(), dialog.Command8[frmOption::kCellBackColor]->BackColor());
    EXPECT_EQ(dialog.Q_Degit1->DegitForeColor(), dialog.Command8[frmOption::kLitColor]->BackColor());

    // Even a cancelled choice copies all three colours to the preview.
    dialog.Q_Degit1->setBackColor(0);
    // With no script set, the colour chooser behaves as cancelled.
    dialogs.onColor = nullptr;
    dialog.Command8_Click(2);
    EXPECT_EQ(dialog.Q_Degit1->BackColor(), dialog.Command8[frmOption::kCellBackColor]->BackColor());
}

TEST_F(Choosers, ColourButtonShowsItsExactColour)
{
    ColorButton* button = dialog.Command9[frmOption::kStripCharColor];
    // The three bytes differ, so swapping red and blue would show: this value is blue 0x33, green
    // 0xCC and red 0x99.
    button->setBackColor(0x0033CC99);
    const QImage picture = grabWidget(button);
    // The pixel is taken from the middle, away from the button's border.
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), toQColor(0x0033CC99).rgb());
    EXPECT_EQ(frmOption::buttonColor(button), 0x0033CC99);
    // A plain button has no colour to report and yields 0, which is also the value of black.
    EXPECT_EQ(frmOption::buttonColor(dialog.Command4), 0);  // not a colour button
}

TEST_F(Choosers, OpensTheFolderOfItsTextBoxOnlyWhenNamed)
{
    UrlRecorder recorder;
    // Sends file addresses to the recorder, so the test opens no real folder window.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    dialog.Text2[frmOption::kBroadcastFolder]->setText(QStringLiteral("/data/tape"));
    // Index 1 opens the broadcast folder and index 0 the fare folder. The second box is emptied,
    // so its click must open nothing.
    dialog.Command10_Click(1);
    dialog.Text2[frmOption::kFareFolder]->clear();
    dialog.Command10_Click(0);
    // The handler is taken out before the checks, because a failing ASSERT would leave the test
    // while the recorder is still registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(QStringLiteral("/data/tape")));
}

}  // namespace

#include "ChooserTest.moc"
