/*
 * Answers a message box request by one of three routes: the innermost live report keeps the prompt
 * and gives a fixed answer, else an installed handler decides, else a modal Qt box asks the user.
 * Live reports form a linked list through outer_, whose head is a static shared by showMessageBox,
 * the report's constructor and end().
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageBoxHandler& handler()
{
    static MessageBoxHandler h;
    return h;
}

// Gives a reference to the list head itself, so that the constructor can push a report and end()
// can unlink one through it; null means no report is live.
MessageReport*& innermostReport()
{
    static MessageReport* report = nullptr;
    return report;
}

QMessageBox::Icon qtIcon(msgbox::Icon icon)
{
    switch (icon) {
    case msgbox::Icon::Critical:
        return QMessageBox::Critical;
    case msgbox::Icon::Question:
        return QMessageBox::Question;
    case msgbox::Icon::Exclamation:
        return QMessageBox::Warning;
    case msgbox::Icon::Information:
        return QMessageBox::Information;
    case msgbox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Widens a box whose text is shorter than its caption, so that the window
// frame shows the whole caption.
void fitCaption(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(title) + 140;  // room for the frame's buttons
    // The zero-height spacer spans every column of a new last row, so it forces the width without
    // moving existing cells: a caption 200 pixels wide demands 340.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

msgbox::Answer showRealBox(const MessageBoxCall& call)
{
    QMessageBox box(qtIcon(call.style.icon), call.title, call.prompt, QMessageBox::NoButton,
                    QApplication::activeWindow());
    fitCaption(box, call.title);
    if (call.style.buttons == msgbox::Buttons::YesNo) {
        auto* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // Closing the box other than by its buttons is not possible.
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
        box.exec();
        return box.clickedButton() == yes ? msgbox::Answer::Yes : msgbox::Answer::No;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return msgbox::Answer::Ok;
}

}  // namespace

QString appTitle() { return QStringLiteral("ルミトラDuz4"); }

msgbox::Answer showMessageBox(const QString& prompt, msgbox::Style style, const QString& title)
{
    if (MessageReport* report = innermostReport()) {
        report->prompts_.append(prompt);
        return style.buttons == msgbox::Buttons::YesNo ? msgbox::Answer::No : msgbox::Answer::Ok;
    }
    MessageBoxCall call{prompt, style, title.isEmpty() ? appTitle() : title};
    return handler() ? handler()(call) : showRealBox(call);
}

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }

MessageReport::MessageReport() : outer_(innermostReport()) { innermostReport() = this; }

MessageReport::~MessageReport() { end(); }

void MessageReport::end()
{
    // The destructor calls this again after an explicit end().
    if (ended_)
        return;
    ended_ = true;
    // Unlinked wherever it stands: a report opened inside it may live on.
    for (MessageReport** link = &innermostReport(); *link; link = &(*link)->outer_) {
        // link addresses the pointer leading to a report, so head and nested entries unlink alike:
        // with B opened inside A, ending A first makes B's outer_ skip A, and B stays innermost.
        if (*link == this) {
            *link = outer_;
            return;
        }
    }
}
