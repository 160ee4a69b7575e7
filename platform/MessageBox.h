#pragma once
// The one message-box function of the board. A box has one button set and
// one icon; the answer is the pressed button. Tests install a handler that
// answers by script.
#include <QString>
#include <QStringList>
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

// While one lives, no box is shown: each one's prompt is kept and it is
// answered as if closed at once (OK, or No for a question), so that a
// caller that is no person (the control interface) gets the text as its
// error. Reports nest; the innermost one keeps the prompts. It takes
// precedence over a handler.
class MessageReport {
public:
    MessageReport();
    ~MessageReport();
    MessageReport(const MessageReport&) = delete;
    MessageReport& operator=(const MessageReport&) = delete;

    // Boxes from now on are shown again (or kept by an outer report): the
    // caller's work is done though its call has not returned.
    void end();

    // The prompts of the boxes that would have shown, in order.
    const QStringList& prompts() const { return prompts_; }

private:
    friend msgbox::Answer showMessageBox(const QString&, msgbox::Style, const QString&);
    QStringList prompts_;
    MessageReport* outer_;
    bool ended_ = false;
};
