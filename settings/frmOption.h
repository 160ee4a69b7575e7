#pragma once
// frmOption: the options dialog (オプション).
#include <QWidget>

class frmOption : public QWidget {
    Q_OBJECT
public:
    explicit frmOption(QWidget* parent = nullptr);
};
