// The control panel's ticket preview: the picture box and company list as
// the options dialog and the board's composition reach them, the pop-up
// menu and the copy to the clipboard.
#include "panel/frmCtl.h"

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
    explicit PreviewMouse(frmCtl* panel) : QObject(panel), panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        panel_->picSeirikenPrev_MouseDown(
            codeOf(mouse->button(), kButtonCodes), codeOf(mouse->modifiers(), kShiftCodes),
            static_cast<float>(mouse->position().x()), static_cast<float>(mouse->position().y()));
        return true;
    }

private:
    frmCtl* panel_;
};

}  // namespace

void frmCtl::connectPreview()
{
    picSeirikenPrev->installEventFilter(new PreviewMouse(this));
    connect(MnuHideCopy, &QAction::triggered, this, &frmCtl::MnuHideCopy_Click);
}

void frmCtl::picSeirikenPrev_MouseDown(int16_t Button, int16_t, float X, float Y)
{
    if (Button == 2)
        MnuHide->popup(picSeirikenPrev->mapToGlobal(QPoint(qRound(X), qRound(Y))));
}

void frmCtl::MnuHideCopy_Click()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picSeirikenPrev->Image().copy(QRect(QPoint(0, 0), picSeirikenPrev->size())));
}

void frmCtl::setPreviewSize(int width, int height) { picSeirikenPrev->resize(width, height); }

QImage& frmCtl::previewPicture() { return picSeirikenPrev->Image(); }

void frmCtl::clearPreview() { picSeirikenPrev->Cls(); }

void frmCtl::refreshPreview() { picSeirikenPrev->update(); }

QComboBox& frmCtl::companyList() { return *Combo1; }
