// The control panel's ticket preview: the picture box and company list as
// the options dialog and the board's composition reach them, the pop-up
// menu and the copy to the clipboard. While no plug-in is chosen the box
// says where to choose one.
#include "panel/ControlPanel.h"

#include "core/BoardApp.h"
#include "settings/Options.h"
#include "ticket/NoPluginHint.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Hands the preview box's right-button presses to the panel's pop-up menu.
// The box takes every press, so none reaches the panel behind it.
class PreviewMouse : public QObject {
public:
    explicit PreviewMouse(ControlPanel* panel) : QObject(panel), panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            panel_->showPreviewMenu(mouse->position().toPoint());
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

void ControlPanel::showPreviewMenu(const QPoint& at) { previewMenu->popup(previewBox->mapToGlobal(at)); }

void ControlPanel::copyPreview()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(previewBox->image().copy(QRect(QPoint(0, 0), previewBox->size())));
}

void ControlPanel::setPreviewSize(int width, int height) { previewBox->resize(width, height); }

QImage& ControlPanel::previewPicture() { return previewBox->image(); }

void ControlPanel::clearPreview()
{
    previewBox->clear();
    if (board::options().pluginFile.isEmpty())
        ticket::drawNoPluginHint(previewBox->image(), previewBox->size());
}

void ControlPanel::clearAndShowPreview()
{
    clearPreview();
    refreshPreview();
}

void ControlPanel::showPreviewHintIfNoPlugin()
{
    if (board::options().pluginFile.isEmpty())
        clearAndShowPreview();
}

void ControlPanel::refreshPreview() { previewBox->update(); }

QComboBox& ControlPanel::companyList() { return *companyCombo; }
