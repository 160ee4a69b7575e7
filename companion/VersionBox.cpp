#include "companion/VersionBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VersionBox::VersionBox(QWidget* owner, const QString& text) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("バージョン情報"));

    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblText = new QLabel(lines);
    lblText->setTextFormat(Qt::PlainText);
    lblText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblText->setMargin(8);

    auto* buttons = new QDialogButtonBox;
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblText);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
