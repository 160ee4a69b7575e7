/*
 * Polishes a widget that is not yet polished, runs waiting events, then paints it into a 32-bit
 * picture without alpha.
 */
#include "platform/Grab.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

QImage grabWidget(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        widget->ensurePolished();
    QCoreApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool grabToPng(QWidget* widget, const QString& path) { return grabWidget(widget).save(path, "PNG"); }
