// The ticket-number labels above the fare cells, the start-up defaults and
// the blanking of the cells.
#include "core/BoardApp.h"
#include "core/BoardDefaults.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsHost.h"
#include "tests/support/ScriptedMsgBox.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Checks the captions and fonts that writeTicketNumberLabels gives the labels, the digits from
// ticketNumberText, what applyDefaults sets and what blankFareCells leaves behind. The fixture
// creates the application and then reads the widgets of its display window directly. A test first
// puts the widgets in a known state, calls the function and reads them back. Some tests call the
// writer twice, because a call can leave labels as the previous one wrote them.
const QString NumeralFace = QStringLiteral("Q_NumC1");
const QString WordFace = QStringLiteral("ＭＳ Ｐゴシック");

class TicketNumberLabels : public ::testing::Test {
protected:
    // Label k counts from 1, as the numbering modes do.
    QLabel*& label(int k) { return displayWindow.ticketNumberLabels[k - 1]; }
    QString caption(int k) { return label(k)->text(); }
    QString face(int k) { return label(k)->font().family(); }

    // Declared before displayWindow: members are initialised in this order, so the application
    // exists when board::displayWindow() is called.
    BoardApp app;
    DisplayWindow& displayWindow = board::displayWindow();
};

// One call and its expected result. The captions are UTF-8; numeralFace tells whether label 1 gets
// the numeral font or, when it holds a word or nothing, the word font.
struct NumberingCase {
    int mode;
    bool zero;
    const char* label1;
    const char* label2;
    const char* label10;
    const char* label72;
    bool numeralFace;
};

// Mode x zero switch -> labels 1, 2, 10 and 72, and label 1's face.
constexpr NumberingCase numberingCases[] = {
    {0, false, "１", "２", "１０", "７２", true},       {0, true, "０１", "０２", "１０", "７２", true},
    {1, false, "０", "１", "９", "７１", true},         {1, true, "００", "０１", "０９", "７１", true},
    {2, false, "な し", "１", "９", "７１", false},     {3, false, "な し", "２", "１０", "７２", false},
    {3, true, "な し", "０２", "１０", "７２", false},  {4, false, "無 券", "１", "９", "７１", false},
    {5, false, "無 券", "２", "１０", "７２", false},   {6, false, "券なし", "１", "９", "７１", false},
    {7, false, "券なし", "２", "１０", "７２", false},  {8, false, "券無し", "１", "９", "７１", false},
    {9, true, "券無し", "０２", "１０", "７２", false}, {10, true, "", "０１", "０９", "７１", false},
    {11, false, "", "２", "１０", "７２", false},
};

TEST_F(TicketNumberLabels, EveryModeWithAndWithoutZero)
{
    for (const NumberingCase& c : numberingCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " zero " << c.zero);
        // Start from other captions so that every checked label is written.
        for (QLabel* label : displayWindow.ticketNumberLabels)
            label->setText(QStringLiteral("x"));
        // Mode 1 counts from zero, so label 10 shows ９, or ０９ with the zero switch. Mode 2 counts
        // the same way but puts a word on label 1, while mode 3 has the word and leaves label 2 at
        // ２.
        writeTicketNumberLabels(c.mode, c.zero);
        EXPECT_EQ(caption(1), QString::fromUtf8(c.label1));
        EXPECT_EQ(caption(2), QString::fromUtf8(c.label2));
        EXPECT_EQ(caption(10), QString::fromUtf8(c.label10));
        EXPECT_EQ(caption(72), QString::fromUtf8(c.label72));
        EXPECT_EQ(face(1), c.numeralFace ? NumeralFace : WordFace);
        // Label 2 holds a number in each row of the table, so its font does not depend on the
        // mode.
        EXPECT_EQ(face(2), NumeralFace);
    }
}

TEST_F(TicketNumberLabels, ModeOutsideTheListOnlyTouchesLabelOne)
{
    writeTicketNumberLabels(3, false);
    writeTicketNumberLabels(-1, false);  // nothing selected in the list
    // Only the font of label 1 changes here: the word written by mode 3 stays, now in the numeral
    // face.
    EXPECT_EQ(face(1), NumeralFace);
    EXPECT_EQ(caption(1), QStringLiteral("な し"));
    EXPECT_EQ(caption(2), QStringLiteral("２"));

    writeTicketNumberLabels(1, false);
    // One past the last mode of the table. Label 1 is emptied and gets the word face, while labels
    // 2 and 72 keep the １ and ７１ of mode 1.
    writeTicketNumberLabels(12, false);
    EXPECT_EQ(face(1), WordFace);
    EXPECT_EQ(caption(1), QString());
    EXPECT_EQ(caption(2), QStringLiteral("１"));
    EXPECT_EQ(caption(72), QStringLiteral("７１"));
}

TEST_F(TicketNumberLabels, WordModeBackToNumbers)
{
    // Mode 4 leaves label 1 in the word face and label 72 at ７１, so going back to mode 0 has to
    // rewrite both the font and the numbers.
    writeTicketNumberLabels(4, false);
    writeTicketNumberLabels(0, false);
    EXPECT_EQ(face(1), NumeralFace);
    EXPECT_EQ(caption(1), QStringLiteral("１"));
    EXPECT_EQ(caption(72), QStringLiteral("７２"));
}

TEST_F(TicketNumberLabels, FailureShowsItsBoxAndKeepsWhatWasWritten)
{
    ScriptedMsgBox boxes;
    writeTicketNumberLabels(1, false);
    // A missing label stops the writing half-way.
    QLabel* missing = label(40);
    // label() returns a reference to the window's own array slot, so this clears the slot and not
    // a copy; the widget itself lives on in missing.
    label(40) = nullptr;

    writeTicketNumberLabels(0, false);
    // Put back before the first ASSERT, which would leave the test with the slot still null.
    label(40) = missing;

    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].title, QStringLiteral("エラー！"));
    EXPECT_EQ(boxes.calls[0].style, msgbox::Icon::Critical);
    EXPECT_EQ(boxes.calls[0].prompt,
              QStringLiteral("エラーです！\r\n\r\nコード：9\r\n\r\n内容：インデックスが有効範囲にありません。"
                             "\r\n\r\nモジュール：IniIO-SeirikenNumSet( )"));
    // Labels are written in ascending order. Label 39 already has its mode 0 number, while label
    // 41 was not reached and still shows 41 - 1 = 40.
    EXPECT_EQ(caption(39), QStringLiteral("３９"));
    EXPECT_EQ(caption(41), QStringLiteral("４０"));  // still mode 1
}

TEST(NumberText, FullWidthDigits)
{
    // The switch pads to two digits: 5 becomes ０５, while 12 already has two and stays as it is.
    EXPECT_EQ(ticketNumberText(5, false), QStringLiteral("５"));
    EXPECT_EQ(ticketNumberText(5, true), QStringLiteral("０５"));
    EXPECT_EQ(ticketNumberText(12, true), QStringLiteral("１２"));
    EXPECT_EQ(ticketNumberText(0, false), QStringLiteral("０"));
}

TEST_F(TicketNumberLabels, DefaultsShowNumbersColoursAndTheBuiltInPanel)
{
    OptionsDialog& options = board::optionsDialog();
    // Captions and pictures are emptied first, so that what is found afterwards was put there by
    // applyDefaults. The kOff picture is left alone, as it serves as the reference below.
    for (QLabel* label : displayWindow.ticketNumberLabels)
        label->setText(QString());
    displayWindow.setBackgroundPicture(QPixmap());
    displayWindow.panelPictures[backlight::kOn1]->setPixmap(QPixmap());
    displayWindow.panelPictures[backlight::kOn2]->setPixmap(QPixmap());

    applyDefaults();

    EXPECT_EQ(options.controls().ticketNumbersSwitch->checkState(), Qt::Checked);
    EXPECT_TRUE(options.controls().ticketNumbersFrame->isEnabled());
    EXPECT_EQ(options.controls().ticketNumberColorButtons[backlight::kOff]->backColor(), 0x00FFFFFF);
    EXPECT_EQ(options.controls().ticketNumberColorButtons[backlight::kOn1]->backColor(), 0x00C0FFC0);
    EXPECT_EQ(options.controls().ticketNumberColorButtons[backlight::kOn2]->backColor(), 0x00C0FFC0);
    // The default numbering is that of mode 0 without the zero: label k shows k.
    for (int k = 1; k <= kFareCells; ++k)
        EXPECT_EQ(caption(k), ticketNumberText(k, false));
    EXPECT_EQ(face(1), NumeralFace);

    const QImage builtIn = displayWindow.panelPictures[backlight::kOff]->pixmap().toImage();
    // Without this check, null images would compare equal below and the test would pass with no
    // picture at all.
    ASSERT_FALSE(builtIn.isNull());
    EXPECT_EQ(displayWindow.backgroundPicture().toImage(), builtIn);
    EXPECT_EQ(displayWindow.panelPictures[backlight::kOn1]->pixmap().toImage(), builtIn);
    EXPECT_EQ(displayWindow.panelPictures[backlight::kOn2]->pixmap().toImage(), builtIn);
}

TEST_F(TicketNumberLabels, BlankFareCellsBlanksEveryCell)
{
    // Each cell gets a value first, so that an empty text afterwards comes from the blanking and
    // not from a cell that was never filled.
    for (FareCell* cell : displayWindow.fareCells)
        cell->setValue(QVariant::fromValue<short>(230));

    blankFareCells();

    // The text is trimmed, so a cell that shows nothing but spaces counts as blank.
    for (const FareCell* cell : displayWindow.fareCells)
        EXPECT_EQ(cell->displayText().trimmed(), QString()) << qPrintable(cell->objectName());
}

}  // namespace
