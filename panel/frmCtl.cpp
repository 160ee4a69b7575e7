#include "panel/frmCtl.h"

frmCtl::frmCtl(QWidget* parent) : QWidget(parent) {}
