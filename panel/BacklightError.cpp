/*
 * Builds the backlight's error text from an error number and shows it in a message box.
 */
#include "panel/BacklightError.h"

#include "platform/MessageBox.h"
#include "platform/VbError.h"

#include <array>
#include <initializer_list>

namespace {

struct Explanation {
    std::initializer_list<int> numbers;
    const char* text;
};

// One explanation serves several numbers. The search in explanation() takes the first row that
// holds the number, so a number should stand in one row only.
const std::array kExplanations{
    Explanation{{vberr::OutOfMemory, vberr::OutOfStack, vberr::Internal},
                "　内部的なエラーです。テムリへ報告してください。エラー場所：frmCtl.Option4_Click()"},
    Explanation{{vberr::FileNotFound, vberr::PathFileAccess, vberr::PathNotFound},
                "　画像ファイルが見つからないか、指定している場所が不正です。"},
    Explanation{{vberr::DeviceIo, vberr::DeviceUnavailable}, "　デバイスエラーもしくは準備が出来ていません。"},
    Explanation{{vberr::InvalidPicture}, "　指定した画像の内容が不正です。この部分では扱えません。"},
};

QString explanation(int number)
{
    for (const Explanation& e : kExplanations) {
        for (int n : e.numbers) {
            if (n == number)
                return QString::fromUtf8(e.text);
        }
    }
    // An empty text adds nothing after the code, so the message for an unlisted number simply ends
    // with that number.
    return QString();
}

}  // namespace

QString backlightErrorText(int number)
{
    return QStringLiteral("エラーです。\r\n\r\nエラーコード：") + QString::number(number) + explanation(number);
}

void showBacklightError(int number)
{
    showMessageBox(backlightErrorText(number), msgbox::Icon::Critical, QStringLiteral("エラー"));
}
