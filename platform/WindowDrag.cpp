/*
 * Hands the drag to the window system if it accepts; otherwise offset_ keeps the grabbed point
 * under the pointer in follow().
 */
#include "platform/WindowDrag.h"

#include <QWidget>
#include <QWindow>

void WindowDrag::begin(QPoint globalPos)
{
    QWindow* handle = window_->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    following_ = true;
    offset_ = globalPos - window_->pos();
}

void WindowDrag::follow(QPoint globalPos)
{
    if (following_)
        window_->move(globalPos - offset_);
}
