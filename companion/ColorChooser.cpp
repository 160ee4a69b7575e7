#include "companion/ColorChooser.h"

#include "platform/Colors.h"

namespace {
constexpr int kDialogSlots = 16;
}

std::unique_ptr<QColorDialog> makeColorDialog(QWidget* owner, int32_t color, const CustomColors& table)
{
    // Qt keeps the custom colours for the whole program; load the caller's.
    for (int i = 0; i < kDialogSlots; ++i)
        QColorDialog::setCustomColor(i, toQColor(table[i]));
    auto dialog = std::make_unique<QColorDialog>(toQColor(color), owner);
    dialog->setWindowTitle(QStringLiteral("色の設定"));
    // Qt's own dialog: the one with the custom colour slots on every platform.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    return dialog;
}

std::optional<int32_t> takeChosenColor(const QColorDialog& dialog, CustomColors& table)
{
    for (int i = 0; i < kDialogSlots; ++i)
        table[i] = fromQColor(QColorDialog::customColor(i));
    if (dialog.result() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.currentColor());
}
