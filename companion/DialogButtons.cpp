/*
 * Builds one button box for both kinds of row and ties its signals to the dialog's accept and
 * reject, so the dialog's result tells which button closed it. The box has no parent until the
 * caller adds it to a layout.
 */
#include "companion/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

DialogButtons makeRow(QDialog* dialog, bool withCancel)
{
    auto* row = new QDialogButtonBox;
    QPushButton* ok = row->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        withCancel ? row->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole) : nullptr;
    ok->setDefault(true);
    QObject::connect(row, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(row, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return {row, ok, cancel};
}

}  // namespace

DialogButtons makeOkCancel(QDialog* dialog) { return makeRow(dialog, true); }
DialogButtons makeOkOnly(QDialog* dialog) { return makeRow(dialog, false); }
