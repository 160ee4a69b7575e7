#pragma once
// The text of the settings' error boxes (saving and loading the settings
// file, applying the options).
#include <QString>

class VbError;

// "エラー Code:" and the number, CR LF, "内容:" and the description.
QString settingsErrorText(const VbError& error);
