/*
 * Paints a ticket with QPainter. renderTicket sets up an image and a scaled painter and hands over
 * to drawTicket, which fills the paper, passes over elements of other companies and sends each
 * shape to its own draw function. Texts and barcode data are worked out from the ticket's values
 * just before they are drawn, and only barcodes add to the list of problems. Helpers that change
 * the clip, the transform or the render hints do so between save and restore, so that one
 * element's settings do not reach the next.
 */
#include "plugin/TicketRenderer.h"

#include "plugin/BarcodeBars.h"
#include "plugin/BarcodeData.h"
#include "plugin/FieldText.h"
#include "plugin/PluginLimits.h"
#include "plugin/TicketFonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ticket {

namespace {

constexpr int kCaptionSize = 10;  // the figures under a barcode

// Draws s in font inside box, aligned, squeezed across when it is wider
// than the box (as a printer condenses a long stop name).
void drawFitted(QPainter& p, const QRectF& box, const QFont& font, const QString& s, Align align, VAlign valign)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(s);
    // A text 80 wide in a box 60 wide gets 0.75; one that fits keeps 1.0 and is never stretched.
    // The test for width > 0 keeps an empty text from dividing by zero.
    const qreal squeeze = width > box.width() && width > 0 ? box.width() / width : 1.0;
    const qreal drawn = width * squeeze;
    qreal x = box.left();
    if (align == Align::Center)
        x += (box.width() - drawn) / 2;
    else if (align == Align::Right)
        x = box.right() - drawn;
    // Centres ascent plus descent, not the baseline itself: box top 0, height 20, ascent 10 and
    // descent 2 give 14, so the text spans 4 to 16.
    qreal baseline = box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2;
    if (valign == VAlign::Top)
        baseline = box.top() + metrics.ascent();
    else if (valign == VAlign::Bottom)
        baseline = box.bottom() - metrics.descent();
    p.save();
    p.setFont(font);
    // Moving before scaling keeps x and baseline in the box's units; only the glyphs shrink,
    // towards the left end of the text.
    p.translate(x, baseline);
    p.scale(squeeze, 1.0);
    p.drawText(QPointF(0, 0), s);
    p.restore();
}

void drawText(QPainter& p, const Text& t, const QString& s)
{
    p.save();
    // Intersecting narrows the clip to the paper that drawTicket set; replacing it would let a box
    // that crosses the edge draw outside the ticket.
    p.setClipRect(t.box, Qt::IntersectClip);
    if (t.background)
        p.fillRect(t.box, *t.background);
    if (t.border > 0) {
        p.setPen(QPen(t.colour, t.border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the path moves in by half the pen's width to keep the
        // whole frame inside the box.
        const qreal half = t.border / 2.0;
        p.drawRect(QRectF(t.box).adjusted(half, half, -half, -half));
    }
    QFont font = ticketFont(t.face, t.size, t.bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, t.spacing);
    // Leaves one pixel between frame and text: a border of 2 insets the text by 3 on each side.
    const int inset = t.border > 0 ? t.border + 1 : 0;
    p.setPen(t.colour);
    drawFitted(p, QRectF(t.box).adjusted(inset, inset, -inset, -inset), font, s, t.align, t.valign);
    p.restore();
}

Qt::PenStyle penStyle(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

void drawLine(QPainter& p, const Line& l)
{
    p.save();
    // Flat caps keep a wide line from running half its width past its end points.
    p.setPen(QPen(l.colour, l.width, penStyle(l.style), Qt::FlatCap));
    p.drawLine(l.from, l.to);
    p.restore();
}

void drawRect(QPainter& p, const Rect& r)
{
    p.save();
    const qreal half = r.width / 2.0;
    const QRectF box = QRectF(r.box).adjusted(half, half, -half, -half);
    // Qt draws a pen of width 0 as a one-pixel line, so a shape without outline needs NoPen.
    p.setPen(r.width > 0 ? QPen(r.colour, r.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    p.setBrush(r.fill ? QBrush(*r.fill) : QBrush(Qt::NoBrush));
    if (r.radius > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(box, r.radius, r.radius);
    } else {
        p.drawRect(box);
    }
    p.restore();
}

// Turns the painter so that the barcode's own x runs along its bars' row;
// whole-pixel steps only, so that the bars stay sharp. Returns the box in
// the turned coordinates.
QSize turnTo(QPainter& p, const QRect& box, int rotate)
{
    // The origin moves to the corner of the box that is top left once the painter is turned. A box
    // at (10, 20) of 30 by 80, turned by 90, puts the origin at (40, 20), and the bars get a room
    // of 80 by 30.
    switch (rotate) {
    case 90:
        p.translate(box.x() + box.width(), box.y());
        break;
    case 180:
        p.translate(box.x() + box.width(), box.y() + box.height());
        break;
    case 270:
        p.translate(box.x(), box.y() + box.height());
        break;
    default:
        p.translate(box.topLeft());
        break;
    }
    p.rotate(rotate);
    return rotate % 180 == 0 ? box.size() : box.size().transposed();
}

void drawBars(QPainter& p, const Barcode& b, const Bars& bars, const QString& caption)
{
    p.save();
    const QSize room = turnTo(p, b.box, b.rotate);
    int module = b.module;
    // The quiet zones on both sides count towards the width, so the modules get narrower before
    // the bars run into them. The division rounds down to whole pixels: a span of 100 at module 3
    // in a room of 250 goes to 2. In a room narrower than the span it gives 0, and nothing is
    // drawn.
    const int span = bars.modules + 2 * limits::kQuietModules;
    if (span * module > room.width())
        module = room.width() / span;
    if (module > 0) {
        const int captionHeight = b.caption ? kCaptionSize + 2 : 0;
        const int barHeight = std::max(1, room.height() - captionHeight);
        // The room holds the whole span by now, so centring the bars alone still leaves the quiet
        // zone free on either side.
        const int left = (room.width() - bars.modules * module) / 2;
        for (const Bar& bar : bars.bars)
            p.fillRect(left + bar.start * module, 0, bar.width * module, barHeight, Qt::black);
        if (b.caption)
            drawFitted(p, QRectF(0, barHeight, room.width(), captionHeight),
                       ticketFont(Face::Gothic, kCaptionSize, false), caption, Align::Center, VAlign::Bottom);
    }
    p.restore();
}

void drawBarcode(QPainter& p, const Barcode& b, const TicketPlugin& plugin, const TicketValues& values,
                 QStringList& problems)
{
    // Two steps can fail, making the data and encoding it; each leaves the place blank and adds
    // its own message.
    const BarcodeData data = barcodeData(plugin, b, values);
    if (!data.text) {
        problems.append(data.problem);
        return;
    }
    const EncodedBars encoded = encodeBars(b.symbology, symbolText(b, *data.text));
    if (!encoded.bars) {
        problems.append(encoded.problem);
        return;
    }
    p.setPen(Qt::black);
    // The caption gets the plain data, not the text that symbolText made of it for the encoder.
    drawBars(p, b, *encoded.bars, *data.text);
}

void drawPicture(QPainter& p, const Picture& pic)
{
    // A picture of 100 by 50 in a box of 60 by 60 becomes 60 by 30 and sits 15 below the top of
    // the box.
    const QSize fitted = pic.image.size().scaled(pic.box.size(), Qt::KeepAspectRatio);
    const QRect target(pic.box.topLeft() +
                           QPoint((pic.box.width() - fitted.width()) / 2, (pic.box.height() - fitted.height()) / 2),
                       fitted);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, pic.image);
    p.restore();
}

}  // namespace

QStringList drawTicket(QPainter& painter, const TicketPlugin& plugin, const TicketValues& values)
{
    QStringList problems;
    // Only the choice of elements uses this position; the text and barcode helpers get values with
    // the company as given, -1 included.
    const int company = effectiveCompany(plugin, values.company);
    painter.save();
    const QRect paper(QPoint(0, 0), plugin.size);
    painter.setClipRect(paper, Qt::IntersectClip);
    painter.fillRect(paper, plugin.paper);
    for (const Element& element : plugin.elements) {
        if (!drawnFor(element, company))
            continue;
        std::visit(
            [&](const auto& shape) {
                using S = std::decay_t<decltype(shape)>;
                // Picture is the branch left over, so a type added to Shape needs a branch of its
                // own before it.
                if constexpr (std::is_same_v<S, Text>)
                    drawText(painter, shape, elementText(shape, plugin, values));
                else if constexpr (std::is_same_v<S, Line>)
                    drawLine(painter, shape);
                else if constexpr (std::is_same_v<S, Rect>)
                    drawRect(painter, shape);
                else if constexpr (std::is_same_v<S, Barcode>)
                    drawBarcode(painter, shape, plugin, values, problems);
                else
                    drawPicture(painter, shape);
            },
            element.shape);
    }
    painter.restore();
    return problems;
}

QImage renderTicket(const TicketPlugin& plugin, const TicketValues& values, int scale, QStringList* problems)
{
    scale = std::clamp(scale, 1, 4);
    QImage image(plugin.size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Elements keep their ticket coordinates at any scale: a ticket of 300 by 200 at scale 2 fills
    // an image of 600 by 400.
    painter.scale(scale, scale);
    const QStringList found = drawTicket(painter, plugin, values);
    // Replaces what the caller's list held, also with an empty list when all went well.
    if (problems)
        *problems = found;
    return image;
}

}  // namespace ticket
