/*
 * Prepares the start-up look of the display window: blank fare cells, numbered ticket labels,
 * default ticket-number options and one panel picture shared by the backlight states. A numbering
 * mode passes from writeTicketNumberLabels through writeLabels and writeNumbers, and
 * ticketNumberText turns each number into the caption. Nothing is kept here between calls; the
 * window and the options come from the application object each time.
 */
#include "core/BoardDefaults.h"

#include "core/BoardApp.h"
#include "platform/MessageBox.h"
#include "platform/VbError.h"
#include "settings/Options.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"

#include <QLabel>

namespace {

// The word on label 1 for each pair of word modes (2-3, 4-5, .. 10-11).
constexpr const char* kFirstLabelWords[] = {"な し", "無 券", "券なし", "券無し", ""};

constexpr const char* kNumeralFace = "Q_NumC1";
constexpr const char* kWordFace = "ＭＳ Ｐゴシック";

// number: 1 for the label over the first fare cell.
QLabel* ticketNumberLabel(int number)
{
    QLabel* label = board::displayWindow().ticketNumberLabels.at(number - 1);
    if (!label)
        throw VbError(vberr::SubscriptOutOfRange);
    return label;
}

void setFace(QLabel* label, const char* face)
{
    // Changing a copy of the label's own font keeps its size and weight; only the family is
    // replaced.
    QFont font = label->font();
    font.setFamily(QString::fromUtf8(face));
    label->setFont(font);
}

// The number label n + offset gets for n = first .. last.
void writeNumbers(int first, int last, int offset, int valueOffset, bool zero)
{
    // Mode 3 passes 1, 71, 1, 1: n = 1 puts 2 on label 2, and n = 71 puts 72 on label 72.
    for (int n = first; n <= last; ++n)
        ticketNumberLabel(n + offset)->setText(ticketNumberText(n + valueOffset, zero));
}

void writeLabels(int mode, bool zero)
{
    QLabel* first = ticketNumberLabel(1);
    if (mode < 2) {
        setFace(first, kNumeralFace);
    } else {
        setFace(first, kWordFace);
        // Integer division gives both modes of a pair the same word: 4 and 5 both reach index 1.
        // Mode 11 reaches index 4, the last entry, so the bound keeps the index inside the table.
        first->setText(mode <= 11 ? QString::fromUtf8(kFirstLabelWords[(mode - 2) / 2]) : QString());
    }

    if (mode == 0)
        writeNumbers(1, kFareCells, 0, 0, zero);
    else if (mode == 1)
        writeNumbers(0, kFareCells - 1, 1, 0, zero);
    else if (mode >= 2 && mode <= 11)
        writeNumbers(1, kFareCells - 1, 1, mode % 2, zero);
}

void showNumberingError(int number, const QString& description)
{
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    showMessageBox(QStringLiteral("エラーです！") + crlf2 + QStringLiteral("コード：") + QString::number(number) +
                       crlf2 + QStringLiteral("内容：") + description + crlf2 +
                       QStringLiteral("モジュール：IniIO-SeirikenNumSet( )"),
                   msgbox::Icon::Critical, QStringLiteral("エラー！"));
}

}  // namespace

QString ticketNumberText(int number, bool zero)
{
    QString text = QString::number(number);
    if (zero)
        text = text.rightJustified(2, u'0');
    // Only ASCII digits are shifted, so '5' becomes U+FF15 and a minus sign would stay as it is.
    for (QChar& c : text)
        if (c >= u'0' && c <= u'9')
            c = QChar(c.unicode() - u'0' + 0xFF10);
    return text;
}

void blankFareCells()
{
    for (FareCell* cell : board::displayWindow().fareCells)
        cell->blank();
}

void writeTicketNumberLabels(int mode, bool zero)
{
    try {
        writeLabels(mode, zero);
    } catch (const VbError& e) {
        showNumberingError(e.number(), e.description());
    } catch (const std::exception& e) {
        showNumberingError(vberr::Internal, QString::fromLocal8Bit(e.what()));
    }
}

void applyDefaults()
{
    // Only two fields are copied into the current options, so the other options keep their values.
    const Options defaults;
    Options options = board::options();
    options.ticketNumbersShown = defaults.ticketNumbersShown;
    options.ticketNumberColors = defaults.ticketNumberColors;
    board::setOptions(options);

    writeTicketNumberLabels(0, false);

    DisplayWindow& form = board::displayWindow();
    const QPixmap builtIn = form.panelPictures[backlight::kOff]->pixmap();
    form.setBackgroundPicture(builtIn);
    form.panelPictures[backlight::kOn1]->setPixmap(builtIn);
    form.panelPictures[backlight::kOn2]->setPixmap(builtIn);
}
