// The real companion dialogs, built and driven offscreen, and the library
// calls that run them modally.
#include "companion/ColorChooser.h"
#include "companion/CompanionLibrary.h"
#include "companion/DateDialog.h"
#include "companion/DigitSettingsDialog.h"
#include "companion/FileChoosers.h"
#include "companion/VersionBox.h"
#include "platform/Colors.h"
#include "tests/companion/ModalDriver.h"
#include "tests/support/FakeTime.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

TEST(DigitSettingsDialog, RangesFollowTheDigitCount)
{
    struct Case {
        int16_t digitCount;
        int shiftMax, fillMax;
    };
    // With n digits the shift may reach n - 1 and the zero fill n, so 4 digits give 3 and 4. A
    // count of 0 must give 0 for both, not a shift limit of -1.
    for (const Case c : {Case{4, 3, 4}, Case{1, 0, 1}, Case{15, 14, 15}, Case{0, 0, 0}}) {
        DigitSettingsDialog dialog(nullptr, c.digitCount, {0, 0, 0});
        EXPECT_EQ(dialog.shiftSpinBox->minimum(), 0);
        EXPECT_EQ(dialog.shiftSpinBox->maximum(), c.shiftMax) << c.digitCount;
        EXPECT_EQ(dialog.fillZeroSpinBox->minimum(), 0);
        EXPECT_EQ(dialog.fillZeroSpinBox->maximum(), c.fillMax) << c.digitCount;
    }
}

TEST(DigitSettingsDialog, PassesBackEditsOnlyWhenConfirmed)
{
    DigitSettingsDialog dialog(nullptr, 4, {1, 2, 3});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("デジタル数字の設定"));
    EXPECT_TRUE(dialog.zeroModeButtons[1]->isChecked());
    EXPECT_EQ(dialog.shiftSpinBox->value(), 2);
    EXPECT_EQ(dialog.fillZeroSpinBox->value(), 3);

    // These edits stay in the widgets through both halves below. Only the dialog's result decides
    // whether passedBack() reads them or returns the starting 1, 2, 3.
    dialog.zeroModeButtons[3]->setChecked(true);
    dialog.shiftSpinBox->setValue(9);  // beyond the range: held at 3
    dialog.fillZeroSpinBox->setValue(0);

    dialog.reject();
    DigitSettings back = dialog.passedBack();
    EXPECT_EQ(back.zeroMode, 1);
    EXPECT_EQ(back.shift, 2);
    EXPECT_EQ(back.fillZero, 3);

    // Accepting after the rejection works on the same widgets, so the held shift of 3 now comes
    // back instead of the starting 2.
    dialog.accept();
    back = dialog.passedBack();
    EXPECT_EQ(back.zeroMode, 3);
    EXPECT_EQ(back.shift, 3);
    EXPECT_EQ(back.fillZero, 0);
}

TEST(DigitSettingsDialog, UnknownZeroModeStaysUnlessChosen)
{
    // Mode 7 matches none of the buttons, so none is checked. Confirming in that state must hand 7
    // back rather than replace it with a default.
    DigitSettingsDialog dialog(nullptr, 4, {7, 0, 0});
    for (QRadioButton* option : dialog.zeroModeButtons)
        EXPECT_FALSE(option->isChecked());
    dialog.accept();
    EXPECT_EQ(dialog.passedBack().zeroMode, 7);
}

TEST(DigitSettingsDialog, CallRunsTheDialogModally)
{
    int16_t zeroMode = 0, shift = 0, fillZero = 0;
    // The action has to be armed before the call, because the call blocks in the dialog's own
    // event loop and the polling timer fires from there. The cast is unchecked: it relies on this
    // dialog being the modal one that shows.
    whenModalShows([](QDialog& d) {
        auto& dialog = static_cast<DigitSettingsDialog&>(d);
        dialog.zeroModeButtons[2]->setChecked(true);
        dialog.fillZeroSpinBox->setValue(2);
        dialog.okButton->click();
    });
    // 1 reports a confirmed dialog and 0 a cancelled one. The three references are both the
    // starting values and the place where confirmed edits arrive.
    EXPECT_EQ(runDigitSettingsDialog(nullptr, 4, zeroMode, shift, fillZero), 1);
    EXPECT_EQ(zeroMode, 2);
    EXPECT_EQ(fillZero, 2);

    whenModalShows([](QDialog& d) {
        auto& dialog = static_cast<DigitSettingsDialog&>(d);
        // Picking another mode before cancelling gives the dialog an edit to discard; without it
        // the unchanged 2 below would prove nothing.
        dialog.zeroModeButtons[0]->setChecked(true);
        dialog.cancelButton->click();
    });
    EXPECT_EQ(runDigitSettingsDialog(nullptr, 4, zeroMode, shift, fillZero), 0);
    EXPECT_EQ(zeroMode, 2) << "cancel passes the values back unchanged";
    EXPECT_EQ(fillZero, 2);
}

TEST(VersionBox, ShowsTheTextLineByLine)
{
    // The text comes with CR LF line ends, and the label must hold bare LF. The call further down
    // is checked for the same conversion.
    VersionBox box(nullptr, QStringLiteral("ルミトラDuz4\r\nVersion 4.0.0"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.textLabel->text(), QStringLiteral("ルミトラDuz4\nVersion 4.0.0"));

    QString shown;
    whenModalShows([&](QDialog& d) {
        // The text is copied out while the box is open, since the box belongs to the call and
        // cannot be relied on after it returns.
        shown = static_cast<VersionBox&>(d).textLabel->text();
        static_cast<VersionBox&>(d).okButton->click();
    });
    runVersionBox(nullptr, QStringLiteral("路線①\r\n版"));
    EXPECT_EQ(shown, QStringLiteral("路線①\n版"));
}

TEST(DateDialog, AnswersTheConfirmedDate)
{
    QDate opened;
    whenModalShows([&](QDialog& d) {
        auto& dialog = static_cast<DateDialog&>(d);
        opened = dialog.selectedDate();
        // Leap year 2024 puts 29 February between the two dates, so the answer is plainly the new
        // selection and not the date the dialog opened on.
        dialog.calendar->setSelectedDate(QDate(2024, 3, 1));
        dialog.okButton->click();
    });
    EXPECT_EQ(runDateDialog(nullptr, QDate(2024, 2, 28)), QDate(2024, 3, 1));
    EXPECT_EQ(opened, QDate(2024, 2, 28)) << "opens on the date it is given";

    whenModalShows([](QDialog& d) {
        auto& dialog = static_cast<DateDialog&>(d);
        dialog.calendar->setSelectedDate(QDate(2030, 1, 1));
        dialog.cancelButton->click();
    });
    EXPECT_EQ(runDateDialog(nullptr, QDate(2024, 3, 1)), std::nullopt) << "cancel answers no date";
}

TEST(DateDialog, NoDateOpensOnToday)
{
    FakeTime time;
    // A fixed date far from the real one shows that the dialog asks the replaceable clock, and
    // keeps the result the same on any day.
    time.date = QDate(2031, 7, 9);
    QDate opened;
    whenModalShows([&](QDialog& d) {
        auto& dialog = static_cast<DateDialog&>(d);
        opened = dialog.selectedDate();
        dialog.cancelButton->click();
    });
    EXPECT_EQ(runDateDialog(nullptr), std::nullopt);
    EXPECT_EQ(opened, QDate(2031, 7, 9));
}

TEST(ColorChooser, KeepsTheCustomColoursAcrossCalls)
{
    CustomColors table{};
    // Each entry gets different red, green and blue parts, so a swapped channel or a shifted index
    // shows up. The table has 17 entries, but only indices 0 to 15 are compared with Qt's custom
    // colours.
    for (int i = 0; i < 17; ++i)
        table[i] = rgbValue(i, 2 * i, 3 * i);
    auto dialog = makeColorDialog(nullptr, rgbValue(0x12, 0x34, 0x56), table);
    EXPECT_EQ(dialog->currentColor(), QColor(0x12, 0x34, 0x56));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(fromQColor(QColorDialog::customColor(i)), table[i]) << i;

    // The user picks a colour and stores one more custom colour.
    dialog->setCurrentColor(QColor(0xF8, 0xD2, 0x72));
    // Custom colours are static in QColorDialog and shared by the whole process, so this stands
    // for the user storing one in slot 5. takeChosenColor() has to copy it back into the table.
    QColorDialog::setCustomColor(5, QColor(1, 2, 3));
    dialog->accept();
    // Red sits in the lowest byte: F8, D2, 72 for red, green, blue gives 0x0072D2F8.
    EXPECT_EQ(takeChosenColor(*dialog, table), 0x0072D2F8);
    EXPECT_EQ(table[5], rgbValue(1, 2, 3));
    EXPECT_EQ(table[4], rgbValue(4, 8, 12));
    EXPECT_EQ(table[16], rgbValue(16, 32, 48)) << "the 17th entry is kept";

    // Cancelled: no colour, the table still kept.
    const CustomColors before = table;
    whenModalShows([](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(Qt::red);
        d.reject();
    });
    EXPECT_EQ(runColorDialog(nullptr, 0x00112233, table), std::nullopt);
    EXPECT_EQ(table, before);
}

namespace {
// Creates an empty file, which the QFile destructor closes. A failed ASSERT here returns from this
// helper only; the calling test goes on with the failure recorded.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}
}  // namespace

TEST(FileChooser, FiltersFromThePairsMatchIgnoringCase)
{
    EXPECT_EQ(qtNameFilter({QStringLiteral("Waveサウンド(*.wav)"), QStringLiteral("*.wav")}),
              QStringLiteral("Waveサウンド(*.wav) (*.wav)"));
    // Semicolons become the spaces that Qt expects between patterns, and a space already after a
    // semicolon is not doubled. The description is kept even where it repeats the pattern, as
    // above.
    EXPECT_EQ(qtNameFilter({QStringLiteral("画像"), QStringLiteral("*.bmp;*.gif; *.jpg")}),
              QStringLiteral("画像 (*.bmp *.gif *.jpg)"));

    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("A.WAV")));
    touch(dir.filePath(QStringLiteral("b.txt")));
    touch(dir.filePath(QStringLiteral("c.wav")));
    auto dialog = makeOpenFileDialog(nullptr, {{QStringLiteral("Waveサウンド(*.wav)"), QStringLiteral("*.wav")}},
                                     QStringLiteral("サウンドの選択"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("サウンドの選択"));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // The spy must be listening before setDirectory(), or a folder that loads quickly could be
    // missed.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog->setDirectory(dir.path());
    // The model loads folders in the background, the start folder first.
    const auto folderLoaded = [&] {
        return std::any_of(loaded.begin(), loaded.end(),
                           [&](const QList<QVariant>& args) { return args[0].toString() == dir.path(); });
    };
    // A single wait could end on the signal for another folder, so the loop looks for this one by
    // path. It gives up after 50 waits of 100 ms, about five seconds.
    for (int waits = 0; !folderLoaded() && waits < 50; ++waits)
        loaded.wait(100);
    ASSERT_TRUE(folderLoaded());

    const QModelIndex folder = model->index(dir.path());
    QStringList listed;
    for (int row = 0; row < model->rowCount(folder); ++row) {
        const QModelIndex item = model->index(row, 0, folder);
        // A file dialog may show files that miss the filter as disabled instead of leaving them
        // out, so only enabled rows count as offered.
        if (model->flags(item) & Qt::ItemIsEnabled)
            listed.append(model->fileName(item));
    }
    // Sorting removes any dependence on the model's row order; upper case sorts before lower case
    // here.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"A.WAV", "c.wav"}));

    dialog->selectFile(QStringLiteral("A.WAV"));
    // accept() is protected in QFileDialog but public in QDialog, hence the cast; the virtual call
    // still reaches the override.
    static_cast<QDialog&>(*dialog).accept();  // the file dialog's own accept checks the file
    EXPECT_EQ(chosenPath(*dialog), QDir::toNativeSeparators(dir.filePath(QStringLiteral("A.WAV"))));
}

TEST(FileChooser, CancelGivesEmptyPath)
{
    whenModalShows([](QDialog& d) { d.reject(); });
    EXPECT_TRUE(runFileDialog(nullptr, {{QStringLiteral("Wave(*.wav)"), QStringLiteral("*.wav")}}, QStringLiteral("t"))
                    .isEmpty());
}

TEST(FolderChooser, ChoosesAFolderWithThePromptAsTitle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("音声")));
    const QString folder = dir.filePath(QStringLiteral("音声"));
    whenModalShows([&](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("フォルダを選択してください"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        // The dialog is moved into the folder without selecting anything in it, so accepting must
        // answer the folder it stands in.
        dialog.setDirectory(folder);
        d.accept();
    });
    const QString chosen = runFolderDialog(nullptr, QStringLiteral("フォルダを選択してください"));
    // Canonical paths are compared because the temporary folder may be reached through a link or
    // be written with other separators.
    EXPECT_EQ(QDir(chosen).canonicalPath(), QDir(folder).canonicalPath());

    whenModalShows([](QDialog& d) { d.reject(); });
    EXPECT_TRUE(runFolderDialog(nullptr, QStringLiteral("x")).isEmpty());
}
