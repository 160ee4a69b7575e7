/*
 * Finds the Japanese text of an error number in a fixed table and builds VbError from it. The
 * exception carries the text twice, as a QString for the board's messages and as a std::string in
 * its base class.
 */
#include "platform/VbError.h"

#include <array>
#include <utility>

namespace {
struct Description {
    int number;
    const char* text;
};

constexpr std::array descriptions{
    Description{vberr::Overflow, "オーバーフローしました。"},
    Description{vberr::OutOfMemory, "メモリが不足しています。"},
    Description{vberr::SubscriptOutOfRange, "インデックスが有効範囲にありません。"},
    Description{vberr::TypeMismatch, "型が一致しません。"},
    Description{vberr::OutOfStack, "スタック領域が不足しています。"},
    Description{vberr::Internal, "内部エラーです。"},
    Description{vberr::BadFileNameOrNumber, "ファイル名または番号が不正です。"},
    Description{vberr::FileNotFound, "ファイルが見つかりません。"},
    Description{vberr::DeviceIo, "デバイス I/O エラーです。"},
    Description{vberr::InputPastEnd, "ファイルにこれ以上データがありません。"},
    Description{vberr::DeviceUnavailable, "デバイスが準備されていません。"},
    Description{vberr::PathFileAccess, "パス名が無効です。"},
    Description{vberr::PathNotFound, "パスが見つかりません。"},
    Description{vberr::InvalidFileFormat, "ファイル形式が不正です。"},
    Description{vberr::InvalidPropertyValue, "プロパティの値が不正です。"},
    Description{vberr::InvalidPicture, "ピクチャが不正です。"},
};
}  // namespace

// Searches from the top, and a number without an entry falls through to the general text: 53 gives
// the text for a missing file, while 5 gets the general one.
QString vbErrorDescription(int number)
{
    for (const auto& d : descriptions) {
        if (d.number == number)
            return QString::fromUtf8(d.text);
    }
    return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
}

VbError::VbError(int number) : VbError(number, vbErrorDescription(number)) {}

// toStdString encodes as UTF-8, so what() has the same text for a handler that catches only
// std::exception.
VbError::VbError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{}
