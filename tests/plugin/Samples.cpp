/*
 * Lists the rectangles of the barcodes a ticket shows for one company, and decodes the codes found
 * in such a rectangle of a rendered picture.
 */
#include "Samples.h"

#include <QPainter>

// Has to stand before the ZXing header, where it makes Result::text() return a std::string in
// UTF-8.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

std::vector<QRect> barcodeBoxes(const ticket::TicketPlugin& plugin, int company)
{
    std::vector<QRect> boxes;
    for (const ticket::Element& e : plugin.elements) {
        if (const auto* b = std::get_if<ticket::Barcode>(&e.shape); b && ticket::drawnFor(e, company))
            boxes.push_back(b->box);
    }
    return boxes;
}

std::vector<std::string> decodeBarcodes(const QImage& image, const QRect& box)
{
    // A white margin around the box, as a reader sees the paper around it.
    QImage framed(box.size() + QSize(20, 20), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(QPoint(10, 10), image, box);
    const QImage part = framed.convertToFormat(QImage::Format_Grayscale8);
    // The view only points at the pixels, so part must outlive it. QImage pads its rows to four
    // bytes, so the stride is passed too: width 81 takes 84 bytes.
    const ZXing::ImageView view(part.constBits(), part.width(), part.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(part.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::ITF | ZXing::BarcodeFormat::Codabar |
                     ZXing::BarcodeFormat::Code39);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    std::vector<std::string> texts;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
        texts.push_back(r.text());
    return texts;
}
