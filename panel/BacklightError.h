#pragma once
// The error box of the backlight: a panel picture that could not be chosen,
// tested or loaded.
#include <QString>

// "エラーです。", two line breaks, "エラーコード：" and the number, then the
// explanation of the number (nothing for a number without one).
QString backlightErrorText(int number);

// Shows that text in a box titled "エラー" with the critical icon and OK.
void showBacklightError(int number);
