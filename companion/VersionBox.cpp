/*
 * Builds a dialog showing a text as selectable lines above an OK button.
 */
#include "companion/VersionBox.h"

#include "companion/DialogButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VersionBox::VersionBox(QWidget* owner, const QString& text) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("バージョン情報"));

    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textLabel = new QLabel(lines);
    // Plain text keeps Qt from taking a "<" for markup.
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textLabel->setMargin(8);

    const DialogButtons buttons = makeOkOnly(this);
    okButton = buttons.ok;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(buttons.row);
    // The dialog stays at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
