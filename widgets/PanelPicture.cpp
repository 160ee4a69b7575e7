#include "widgets/PanelPicture.h"

#include "platform/Colors.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QResource>

#include <cstring>

namespace {

constexpr QSize pictureSize(818, 289);

// Colours (0x00BBGGRR, as the board stores them).
constexpr int32_t outsideColor = 0x00202020;  // beyond the rounded frame
constexpr int32_t frameLight = 0x00E4E4E4;
constexpr int32_t frameShade = 0x00A0A0A0;
constexpr int32_t boardColor = 0x00101010;
constexpr int32_t bandColor = 0x00000000;
constexpr int32_t bandEdge = 0x00383838;
constexpr int32_t windowGrey = 0x00808080;  // a cell's or the strip's window
constexpr int32_t bezelDark = 0x00484848;
constexpr int32_t bezelLight = 0x00B4B4B4;
constexpr int32_t captionColor = 0x00FFFFFF;

constexpr int frameWidth = 6;
constexpr qreal frameRadius = 12;

// The left column holding the strip and the caption.
constexpr QRect stripColumn(18, 18, 98, 253);
constexpr QRect captionColumn(72, 26, 44, 238);
const QString caption = QStringLiteral("整理券／運賃");

void drawFrame(QPainter& p)
{
    const QRectF outer = QRectF(QPointF(0, 0), QSizeF(pictureSize)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient light(outer.topLeft(), outer.bottomLeft());
    light.setColorAt(0, toQColor(frameLight));
    light.setColorAt(1, toQColor(frameShade));
    p.setPen(QPen(toQColor(frameShade), 1));
    p.setBrush(light);
    p.drawRoundedRect(outer, frameRadius, frameRadius);

    const QRectF inner = outer.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    p.setPen(QPen(QColor(Qt::black), 1));
    p.setBrush(toQColor(boardColor));
    p.drawRoundedRect(inner, frameRadius - frameWidth / 2, frameRadius - frameWidth / 2);
}

// A grey window sunk into the board, as the strip's and the cells' windows
// are: dark upper-left edge, light lower-right edge.
void drawSunkenWindow(QPainter& p, const QRect& window)
{
    const QRect edge = window.adjusted(-1, -1, 1, 1);
    p.fillRect(edge, toQColor(bezelLight));
    p.fillRect(QRect(edge.topLeft(), QSize(edge.width() - 1, edge.height() - 1)), toQColor(bezelDark));
    p.fillRect(window, toQColor(windowGrey));
}

void drawStripColumn(QPainter& p)
{
    p.setPen(QPen(toQColor(bandEdge), 1));
    p.setBrush(toQColor(bandColor));
    p.drawRoundedRect(QRectF(stripColumn).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    drawSunkenWindow(p, DisplayWindow::stripRect());
}

// The caption written top to bottom, one character under the other.
void drawCaption(QPainter& p)
{
    QFont gothic(QStringLiteral("ＭＳ ゴシック"));
    gothic.setPixelSize(24);
    gothic.setBold(true);
    p.setFont(gothic);
    p.setPen(toQColor(captionColor));
    const int pitch = captionColumn.height() / int(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        const QRect cell(captionColumn.left(), captionColumn.top() + i * pitch, captionColumn.width(), pitch);
        p.drawText(cell, Qt::AlignCenter, caption.mid(i, 1));
    }
}

// A fare cell as the board shows it unlit: its four positions all dim "8",
// drawn by the cell control itself so the picture matches the live cells.
QImage unlitCell(const QSize& size)
{
    FareCell cell;
    cell.resize(size);
    cell.blank();
    QImage image(size, QImage::Format_RGB32);
    image.fill(toQColor(windowGrey));
    QPainter p(&image);
    cell.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void drawCells(QPainter& p)
{
    const QImage unlit = unlitCell(DisplayWindow::cellRect(0).size());
    p.setPen(QPen(toQColor(bandEdge), 1));
    p.setBrush(toQColor(bandColor));
    for (int k = 0; k < kFareCells; ++k) {
        const QRect window = DisplayWindow::cellRect(k);
        // The band runs from the label's top to the window's bottom, two
        // pixels wider than the window on each side.
        const QRect band(QPoint(window.left() - 2, DisplayWindow::labelRect(k).top()),
                         QPoint(window.right() + 2, window.bottom()));
        p.drawRoundedRect(QRectF(band).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        drawSunkenWindow(p, window);
        p.drawImage(window.topLeft(), unlit);
    }
}

QImage drawPanel()
{
    QImage image(pictureSize, QImage::Format_RGB32);
    image.fill(toQColor(outsideColor));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawFrame(p);
    drawStripColumn(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawCaption(p);
    drawCells(p);
    return image;
}

}  // namespace

QImage drawBuiltInPanelPicture() { return drawPanel(); }

// The stored form: the RGB32 pixels row after row, uncompressed. The
// program's resource is not compressed either, so the picture is shown
// straight from the program file's mapped pages: nothing to decode at
// start, and memory the system can drop and read back.
QByteArray panelPictureResource(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray pixels;
    pixels.reserve(rgb.width() * rgb.height() * 4);
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4);
    return pixels;
}

QPixmap builtInPanelPicture()
{
    // The resource is compiled into a static library, so it is registered
    // by name before its first use.
    static const bool registered = [] {
        Q_INIT_RESOURCE(PanelPicture);
        return true;
    }();
    Q_UNUSED(registered);
    const QResource resource(QStringLiteral(":/widgets/BuiltInPanel.rgb32"));
    const qsizetype rowBytes = pictureSize.width() * 4;
    const qsizetype bytes = rowBytes * pictureSize.height();
    const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression &&
                         quintptr(resource.data()) % alignof(quint32) == 0;
    if (inPlace && resource.size() == bytes) {
        // Wraps the resource's bytes without a copy; drawing on the pixmap
        // would copy them first.
        const QImage image(resource.data(), pictureSize.width(), pictureSize.height(), rowBytes, QImage::Format_RGB32);
        return QPixmap::fromImage(image);
    }
    const QByteArray pixels = resource.uncompressedData();
    if (pixels.size() != bytes)
        return {};
    QImage image(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < pictureSize.height(); ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * rowBytes, size_t(rowBytes));
    return QPixmap::fromImage(std::move(image));
}
