#pragma once
// The version box: the program's version text (CR LF line breaks) with an
// OK button.
#include <QDialog>

class QLabel;
class QPushButton;

class VersionBox : public QDialog {
    Q_OBJECT
public:
    VersionBox(QWidget* owner, const QString& text);

    QLabel* textLabel = nullptr;
    QPushButton* okButton = nullptr;
};
