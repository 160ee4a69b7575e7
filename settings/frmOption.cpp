#include "settings/frmOption.h"

frmOption::frmOption(QWidget* parent) : QWidget(parent) {}
