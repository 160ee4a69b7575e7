/*
 * Builds a box of fixed size with a selectable text label above an OK button.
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
    lblText = new QLabel(lines);
    // Plain text is set explicitly because Qt's automatic detection could take text with angle
    // brackets for markup.
    lblText->setTextFormat(Qt::PlainText);
    lblText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblText->setMargin(8);

    const DialogButtons buttons = makeOkOnly(this);
    cmdOK = buttons.ok;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblText);
    layout->addWidget(buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
