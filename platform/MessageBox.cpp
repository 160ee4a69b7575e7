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

QMessageBox::Icon iconOf(int flags)
{
    switch (flags & 0x70) {
    case msgbox::Critical:
        return QMessageBox::Critical;
    case msgbox::Question:
        return QMessageBox::Question;
    case msgbox::Exclamation:
        return QMessageBox::Warning;
    case msgbox::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Widens a box whose text is shorter than its caption, so that the window
// frame shows the whole caption.
void fitCaption(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(title) + 140;  // room for the frame's buttons
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int showRealBox(const MessageBoxCall& call)
{
    QMessageBox box(iconOf(call.flags), call.title, call.prompt, QMessageBox::NoButton, QApplication::activeWindow());
    fitCaption(box, call.title);
    if ((call.flags & 0x0F) == msgbox::YesNo) {
        auto* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // Closing the box other than by its buttons is not possible.
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
        box.exec();
        return box.clickedButton() == yes ? msgbox::Yes : msgbox::No;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return msgbox::OK;
}

}  // namespace

QString appTitle() { return QStringLiteral("ルミトラDuz4"); }

int showMessageBox(const QString& prompt, int flags, const QString& title)
{
    MessageBoxCall call{prompt, flags, title.isEmpty() ? appTitle() : title};
    return handler() ? handler()(call) : showRealBox(call);
}

void setMessageBoxHandler(MessageBoxHandler h) { handler() = std::move(h); }
