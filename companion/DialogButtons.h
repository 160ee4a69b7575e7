#pragma once
// The button row of the companion dialogs: "OK" (the default button,
// accepts) and, where the dialog can be cancelled, "キャンセル" (rejects).
class QDialog;
class QWidget;
class QPushButton;

struct DialogButtons {
    QWidget* row;  // the button box, to add to the layout
    QPushButton* ok;
    QPushButton* cancel;  // nullptr for an OK-only row
};

DialogButtons makeOkCancel(QDialog* dialog);
DialogButtons makeOkOnly(QDialog* dialog);
