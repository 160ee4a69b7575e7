/*
 * Edits a cell's zero mode, shift and zero fill in one form. The constructor fills the widgets
 * from the initial values and also keeps a copy of them. After the dialog closes, passedBack reads
 * the widgets if it was accepted and returns the copy otherwise, so cancelling changes nothing.
 */
#include "companion/DigitSettingsDialog.h"

#include "companion/DialogButtons.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by zero mode: the order here decides which value a button stands for.
const char16_t* const zeroModeCaptions[] = {
    u"0は表示しない",
    u"0を表示する",
    u"-1を0と表示し、0は表示しない",
    u"-1と0を0と表示する",
};

// The spin box clamps the value to its range: with 4 digits, a shift of 7 opens as 3, and OK then
// passes back 3.
QSpinBox* rangeBox(int maximum, int value)
{
    auto* box = new QSpinBox;
    box->setRange(0, std::max(maximum, 0));
    box->setValue(value);
    return box;
}

}  // namespace

DigitSettingsDialog::DigitSettingsDialog(QWidget* owner, int16_t digitCount, const DigitSettings& initial)
    : QDialog(owner), initial_(initial)
{
    setWindowTitle(QStringLiteral("デジタル数字の設定"));

    auto* zeroGroup = new QGroupBox(QStringLiteral("0と-1の表示"));
    auto* zeroLayout = new QVBoxLayout(zeroGroup);
    for (int mode = 0; mode < int(zeroModeButtons.size()); ++mode) {
        zeroModeButtons[mode] = new QRadioButton(QString::fromUtf16(zeroModeCaptions[mode]));
        zeroModeButtons[mode]->setChecked(mode == initial.zeroMode);  // none checked for an unknown mode
        // The buttons share the group box as parent, which makes them exclude one another.
        zeroLayout->addWidget(zeroModeButtons[mode]);
    }

    shiftSpinBox = rangeBox(digitCount - 1, initial.shift);
    fillZeroSpinBox = rangeBox(digitCount, initial.fillZero);
    auto* numbers = new QFormLayout;
    numbers->addRow(QStringLiteral("桁数："), new QLabel(QString::number(digitCount)));
    numbers->addRow(QStringLiteral("右端の空白桁数（シフト）："), shiftSpinBox);
    numbers->addRow(QStringLiteral("0で埋める桁数（0は埋めない）："), fillZeroSpinBox);

    const DialogButtons buttons = makeOkCancel(this);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zeroGroup);
    layout->addLayout(numbers);
    layout->addWidget(buttons.row);
}

int16_t DigitSettingsDialog::checkedZeroMode() const
{
    for (int mode = 0; mode < int(zeroModeButtons.size()); ++mode) {
        if (zeroModeButtons[mode]->isChecked())
            return int16_t(mode);
    }
    // Reached when the initial mode was outside 0 to 3 and no button was picked; OK then keeps
    // that mode.
    return initial_.zeroMode;
}

DigitSettings DigitSettingsDialog::passedBack() const
{
    if (result() != QDialog::Accepted)
        return initial_;
    return {checkedZeroMode(), int16_t(shiftSpinBox->value()), int16_t(fillZeroSpinBox->value())};
}
