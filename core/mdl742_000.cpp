/*
 * Sets the board's start-up look: dim fare cells, ticket-number labels and default pictures. The
 * label helpers throw VbError when a label is missing, and SeirikenNumSet turns that into an error
 * box. ApplyDefaults calls SeirikenNumSet too, so a label failure there still lets the pictures be
 * set.
 */
#include "core/mdl742_000.h"

#include "core/BoardApp.h"
#include "platform/MsgBox.h"
#include "platform/VbError.h"
#include "settings/frmOption.h"
#include "widgets/Backlight.h"
#include "widgets/Form1.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The word on label 1 for each pair of word modes (2-3, 4-5, .. 10-11).
constexpr const char* kFirstLabelWords[] = {"な し", "無 券", "券なし", "券無し", ""};

constexpr const char* kNumeralFace = "Q_NumC1";
constexpr const char* kWordFace = "ＭＳ Ｐゴシック";

// A null entry becomes a VbError here, so callers can use the result unchecked.
QLabel* seiriLabel(int Index)
{
    QLabel* label = board::form1().lblSeiriNum.at(Index);
    if (!label)
        throw VbError(vberr::SubscriptOutOfRange);
    return label;
}

void setFace(QLabel* label, const char* face)
{
    QFont font = label->font();
    font.setFamily(QString::fromUtf8(face));
    label->setFont(font);
}

// The number label n + offset gets for n = first .. last.
void writeNumbers(int first, int last, int offset, int valueOffset, bool zero)
{
    for (int n = first; n <= last; ++n)
        seiriLabel(n + offset)->setText(SeirikenNumberText(n + valueOffset, zero));
}

void writeLabels(int16_t mode, bool zero)
{
    QLabel* first = seiriLabel(1);
    if (mode < 2) {
        setFace(first, kNumeralFace);
    } else {
        setFace(first, kWordFace);
        // Integer division maps two modes to one word: 2 and 3 give index 0, 10 and 11 give index
        // 4, the empty word. The test against 11 keeps the index inside the table.
        first->setText(mode <= 11 ? QString::fromUtf8(kFirstLabelWords[(mode - 2) / 2]) : QString());
    }

    // With mode 3, n = 1 writes 1 + 1 = 2 on label 2 and n = 71 writes 72 on label 72; mode 2 has
    // valueOffset 0 and writes 1 to 71 on the same labels.
    if (mode == 0)
        writeNumbers(1, kFareCells, 0, 0, zero);
    else if (mode == 1)
        writeNumbers(0, kFareCells - 1, 1, 0, zero);
    else if (mode >= 2 && mode <= 11)
        writeNumbers(1, kFareCells - 1, 1, mode % 2, zero);
}

void showNumSetError(int number, const QString& description)
{
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    MsgBox(QStringLiteral("エラーです！") + crlf2 + QStringLiteral("コード：") + QString::number(number) + crlf2 +
               QStringLiteral("内容：") + description + crlf2 + QStringLiteral("モジュール：IniIO-SeirikenNumSet( )"),
           msgbox::Critical, QStringLiteral("エラー！"));
}

}  // namespace

QString SeirikenNumberText(int number, bool zero)
{
    QString text = QString::number(number);
    if (zero)
        text = text.rightJustified(2, u'0');
    // Runs after the padding so that the added zero is widened too. 0xFF10 is the full-width zero:
    // '7' is 7 above u'0' and becomes 0xFF17.
    for (QChar& c : text)
        if (c >= u'0' && c <= u'9')
            c = QChar(c.unicode() - u'0' + 0xFF10);
    return text;
}

void ResetAllDegits()
{
    for (Q_Degit* cell : board::form1().fareCells())
        cell->ResetDegit(false);
}

void SeirikenNumSet(int16_t mode, int16_t zeroSwitch)
{
    try {
        writeLabels(mode, zeroSwitch != 0);
    } catch (const VbError& e) {
        showNumSetError(e.number(), e.description());
    } catch (const std::exception& e) {
        // Other standard exceptions bring no error number, so they are shown under Internal with
        // their own text.
        showNumSetError(vberr::Internal, QString::fromLocal8Bit(e.what()));
    }
}

void ApplyDefaults()
{
    frmOption& option = board::option();
    option.Check1->setCheckState(Qt::Checked);
    frmOption::setButtonColor(option.Command5[backlight::kOff], 0x00FFFFFF);
    frmOption::setButtonColor(option.Command5[backlight::kOn1], 0x00C0FFC0);
    frmOption::setButtonColor(option.Command5[backlight::kOn2], 0x00C0FFC0);

    SeirikenNumSet(0, 0);

    Form1& form = board::form1();
    // Slot kOff is the source and must already hold its picture when this runs.
    const QPixmap builtIn = form.imgRes[backlight::kOff]->pixmap();
    form.setPicture(builtIn);
    form.imgRes[backlight::kOn1]->setPixmap(builtIn);
    form.imgRes[backlight::kOn2]->setPixmap(builtIn);
}
