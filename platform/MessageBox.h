#pragma once
// The one message-box function of the board. Flags combine one button set
// with one icon, as the board's procedures pass them; the answer is the
// pressed button. Tests install a handler that answers by script.
#include <QString>
#include <functional>

class QWidget;

namespace msgbox {
// Button sets.
constexpr int OKOnly = 0;
constexpr int YesNo = 4;
// Icons.
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// Answers.
constexpr int OK = 1;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace msgbox

// The caption of a box that names none.
QString appTitle();

struct MessageBoxCall {
    QString prompt;
    int flags = msgbox::OKOnly;
    QString title;  // already defaulted to appTitle()
};

using MessageBoxHandler = std::function<int(const MessageBoxCall&)>;

// Shows a modal box and returns msgbox::OK, msgbox::Yes or msgbox::No.
int showMessageBox(const QString& prompt, int flags = msgbox::OKOnly, const QString& title = QString());

// Replaces the real box (nullptr handler restores it).
void setMessageBoxHandler(MessageBoxHandler handler);
