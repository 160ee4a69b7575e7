#include "widgets/Form1.h"

// The full window is being built; this keeps the library linking meanwhile.
Form1::Form1(QWidget* parent) : QWidget(parent), Timer1(nullptr), Degit{}, TimeDegit{}, ChimeiCtl(nullptr), lblSeiriNum{}, imgRes{} {}
Form1::~Form1() = default;
QPixmap Form1::Picture() const { return picture_; }
void Form1::setPicture(const QPixmap& p) { picture_ = p; update(); }
void Form1::DeleteRgn() {}
void Form1::GetFormInfo() {}
void Form1::SetFormInfo() {}
void Form1::Timer1_Timer() {}
void Form1::Degit_DblClick(int) {}
void Form1::mousePressEvent(QMouseEvent*) {}
void Form1::mouseMoveEvent(QMouseEvent*) {}
void Form1::mouseReleaseEvent(QMouseEvent*) {}
void Form1::paintEvent(QPaintEvent*) {}
