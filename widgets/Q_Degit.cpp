#include "widgets/Q_Degit.h"

#include "platform/PropertyBag.h"

#include <QPainter>

// Interim implementation so the header links; being replaced.
Q_Degit::Q_Degit(QWidget* parent) : QWidget(parent) {}
bool Q_Degit::UserSet() const { return userSet_; }
void Q_Degit::setUserSet(bool v) { userSet_ = v; }
int32_t Q_Degit::BaseForeColor() const { return baseForeColor_; }
void Q_Degit::setBaseForeColor(int32_t v) { baseForeColor_ = v; }
int32_t Q_Degit::DegitForeColor() const { return degitForeColor_; }
void Q_Degit::setDegitForeColor(int32_t v) { degitForeColor_ = v; }
int32_t Q_Degit::BackColor() const { return backColor_; }
void Q_Degit::setBackColor(int32_t v) { backColor_ = v; }
int16_t Q_Degit::FillZero() const { return fillZero_; }
void Q_Degit::setFillZero(int16_t v) { fillZero_ = v; }
int16_t Q_Degit::ZeroMode() const { return zeroMode_; }
void Q_Degit::setZeroMode(int16_t v) { zeroMode_ = v; }
int16_t Q_Degit::Shift() const { return shift_; }
void Q_Degit::setShift(int16_t v) { shift_ = v; }
int16_t Q_Degit::Keta() const { return keta_; }
void Q_Degit::setKeta(int16_t v) { keta_ = v; }
int16_t Q_Degit::DegitSize() const { return degitSize_; }
void Q_Degit::setDegitSize(int16_t v) { degitSize_ = v; }
int16_t Q_Degit::DegitStyle() const { return degitStyle_; }
void Q_Degit::setDegitStyle(int16_t v) { degitStyle_ = v; }
QVariant Q_Degit::Value() const { return value_; }
void Q_Degit::setValue(const QVariant& v) { value_ = v; }
int32_t Q_Degit::CharExtra() const { return charExtra_; }
bool Q_Degit::DegitBold() const { return degitBold_; }
void Q_Degit::ResetDegit(bool) {}
int32_t Q_Degit::ShowSetDlg() { return 0; }
void Q_Degit::ReadProperties(const PropertyBag&) {}
void Q_Degit::WriteProperties(PropertyBag&) const {}
QString Q_Degit::DisplayText() const { return {}; }
void Q_Degit::paintEvent(QPaintEvent*) {}
void Q_Degit::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }
void Q_Degit::DrawDegit(const QVariant&, int32_t, int32_t) {}
void Q_Degit::Redraw() {}
void Q_Degit::ResizeToKeta() {}
