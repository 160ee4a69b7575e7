#pragma once
// frmCtl: the operator's control panel (集中操作盤).
#include <QWidget>

class frmCtl : public QWidget {
    Q_OBJECT
public:
    explicit frmCtl(QWidget* parent = nullptr);
};
