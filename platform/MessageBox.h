#pragma once
// The one message-box function of the board. A box has one button set and
// one icon; the answer is the pressed button. Tests install a handler that
// answers by script.
#include <QString>
#include <functional>

class QWidget;

namespace msgbox {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Yes, No };

// A box's button set and icon; `Buttons::YesNo | Icon::Question` names both.
struct Style {
    constexpr Style(Buttons buttons = Buttons::Ok, Icon icon = Icon::None) : buttons(buttons), icon(icon) {}
    constexpr Style(Icon icon) : icon(icon) {}
    bool operator==(const Style&) const = default;

    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

constexpr Style operator|(Buttons buttons, Icon icon) { return {buttons, icon}; }

}  // namespace msgbox

// The caption of a box that names none.
QString appTitle();

struct MessageBoxCall {
    QString prompt;
    msgbox::Style style;
    QString title;  // already defaulted to appTitle()
};

using MessageBoxHandler = std::function<msgbox::Answer(const MessageBoxCall&)>;

// Shows a modal box and returns the pressed button.
msgbox::Answer showMessageBox(const QString& prompt, msgbox::Style style = {}, const QString& title = QString());

// Replaces the real box (nullptr handler restores it).
void setMessageBoxHandler(MessageBoxHandler handler);
