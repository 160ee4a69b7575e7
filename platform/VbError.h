#pragma once
// Run-time errors as the board's procedures raise and catch them: a number
// with a Japanese description, thrown as an exception. Procedures that guard
// themselves catch it at their end and show their own message box.
#include <QString>
#include <stdexcept>

namespace vberr {
// The error numbers the board uses, with their conventional meanings.
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int OutOfStack = 28;
constexpr int Internal = 51;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int InputPastEnd = 62;
constexpr int DeviceUnavailable = 68;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidFileFormat = 321;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
}  // namespace vberr

class VbError : public std::runtime_error {
public:
    // An error with the standard description of its number.
    explicit VbError(int number);
    VbError(int number, const QString& description);

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// The standard Japanese description of an error number ("アプリケーション定義
// またはオブジェクト定義のエラーです。" for numbers without one of their own).
QString vbErrorDescription(int number);
