// The control panel's ticket preview: the picture box and company list as
// the options dialog and the board's composition reach them, the pop-up
// menu and the copy to the clipboard.
#include "panel/ControlPanel.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

namespace {

struct Code {
    int flag;
    int16_t code;
};

// The design's button and shift-key codes.
constexpr Code kButtonCodes[] = {{Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 4}};
constexpr Code kShiftCodes[] = {{Qt::ShiftModifier, 1}, {Qt::ControlModifier, 2}, {Qt::AltModifier, 4}};

int16_t codeOf(int flags, const Code (&codes)[3])
{
    int16_t code = 0;
    for (const Code& c : codes) {
        if (flags & c.flag)
            code = static_cast<int16_t>(code | c.code);
    }
    return code;
}

// Hands the preview box's mouse presses to the panel's handler.
class PreviewMouse : public QObject {
public:
    explicit PreviewMouse(ControlPanel* panel) : QObject(panel), panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        panel_->popUpPreviewMenu(codeOf(mouse->button(), kButtonCodes), codeOf(mouse->modifiers(), kShiftCodes),
                                 static_cast<float>(mouse->position().x()), static_cast<float>(mouse->position().y()));
        return true;
    }

private:
    ControlPanel* panel_;
};

}  // namespace

void ControlPanel::connectPreview()
{
    previewBox->installEventFilter(new PreviewMouse(this));
    connect(copyPreviewAction, &QAction::triggered, this, &ControlPanel::copyPreview);
}

void ControlPanel::popUpPreviewMenu(int16_t Button, int16_t, float X, float Y)
{
    if (Button == 2)
        previewMenu->popup(previewBox->mapToGlobal(QPoint(qRound(X), qRound(Y))));
}

void ControlPanel::copyPreview()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(previewBox->image().copy(QRect(QPoint(0, 0), previewBox->size())));
}

void ControlPanel::setPreviewSize(int width, int height) { previewBox->resize(width, height); }

QImage& ControlPanel::previewPicture() { return previewBox->image(); }

void ControlPanel::clearPreview() { previewBox->clear(); }

void ControlPanel::refreshPreview() { previewBox->update(); }

QComboBox& ControlPanel::companyList() { return *companyCombo; }
