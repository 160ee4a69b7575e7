#include "widgets/StopNameStrip.h"

#include "platform/Colors.h"
#include "platform/Cp932.h"
#include "platform/PersistedProperties.h"
#include "platform/Timing.h"
#include "widgets/DotGlyphs.h"
#include "widgets/ScrollPacer.h"
#include "widgets/StripFrame.h"
#include "widgets/StripRules.h"

#include <algorithm>

namespace {

constexpr QSize kFrameSize(37, 196);        // the frame as the strip starts
constexpr QSize kFrameSizeSunken(37, 195);  // after the sunken appearance is assigned
constexpr QSize kFrameSizeFlat(35, 185);    // after the flat appearance is assigned
constexpr int kScratchSize = 16;            // one piece, 16 x 16 dots
// Names past this many cells are cut on the strip, so that a hostile name
// cannot make the strip image huge (1024 x 32 px x 37 px, under 5 MB).
constexpr int kMaxCells = 1024;

bool isPureBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }

}  // namespace

struct StopNameStrip::Impl {
    QImage stripImage{strip::kStripWidth, strip::kStripHeight, QImage::Format_RGB32};
    QImage scratchImage{kScratchSize, kScratchSize, QImage::Format_RGB32};
    StripFrame* frame = nullptr;

    // The persisted fields; their defaults are those of the persisted
    // table, stored by the constructor.
    int32_t backColor{};
    int32_t foreColor{};
    int16_t speed{};
    int32_t scrollStartWait{};
    LayoutMode layoutMode{};
    FontMode fontMode{};
    bool fontBold{};

    // The link between a running scroll and later names.
    bool scrollStopped = false;  // a later name that does not scroll stops the scroll
    bool takeOver = false;       // a later long name waits for the running scroll
    int scrollDepth = 0;
    quint64 nameSerial = 0;  // counts the non-empty names drawn

    // The running scroll.
    ScrollPacer pacer;
    bool pausing = false;    // at the top, waiting to move
    qint64 pauseEndsAt = 0;  // monotonic ms
};

// The persisted entries, in the order they are read.
// clang-format off
std::span<const StopNameStrip::Persisted> StopNameStrip::persistedTable()
{
    using P = persisted::Of<StopNameStrip>;
    static const Persisted entries[] = {
        P::field<[](auto& c) -> auto& { return c.d->backColor; }>("BackColor", int32_t{0x00808080}),
        P::field<[](auto& c) -> auto& { return c.d->foreColor; }>("ForeColor", int32_t{0x0000BEFF}),
        P::field<[](auto& c) -> auto& { return c.d->speed; }>("Speed", int16_t{5}),
        P::field<[](auto& c) -> auto& { return c.d->scrollStartWait; }>("ScrollStartWait", int32_t{1500}),
        P::field<[](auto& c) -> auto& { return c.d->layoutMode; }>("Mode", LayoutMode::Even),
        // The stored border style only; the frame keeps its size.
        {"Appearance", persisted::toVariant(Appearance::Sunken),
         [](const StopNameStrip& c) { return persisted::toVariant(c.appearance()); },
         [](StopNameStrip& c, const QVariant& v) { c.d->frame->setAppearance(persisted::fromVariant<Appearance>(v)); }},
        P::field<[](auto& c) -> auto& { return c.d->fontMode; }>("FontMode", FontMode::Gothic),
        P::field<[](auto& c) -> auto& { return c.d->fontBold; }>("FontBold", false),
    };
    return entries;
}
// clang-format on

StopNameStrip::StopNameStrip(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>())
{
    d->frame = new StripFrame(&d->stripImage, this);
    d->frame->setObjectName(QStringLiteral("Picture2"));
    d->frame->setGeometry(QRect(QPoint(0, 0), kFrameSize));
    persisted::storeDefaults(persistedTable(), *this);
    clearStrip();
    d->scratchImage.fill(Qt::white);
    resize(kFrameSize);
}

StopNameStrip::~StopNameStrip() = default;

// ---- properties ------------------------------------------------------------

// Every assignment reports, an unchanged value too (no early return): the
// container counts each report as a change of a persisted property, and the
// panel assigns the scroll settings again whenever either bar moves.
void StopNameStrip::report(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

template <typename T>
void StopNameStrip::store(T& field, T value, const char* name)
{
    field = value;
    report(name);
}

int32_t StopNameStrip::backColor() const { return d->backColor; }

void StopNameStrip::setBackColor(int32_t color)
{
    d->backColor = color;
    clearStrip();
    report("BackColor");
}

int32_t StopNameStrip::foreColor() const { return d->foreColor; }

void StopNameStrip::setForeColor(int32_t color) { store(d->foreColor, color, "ForeColor"); }

int16_t StopNameStrip::speed() const { return d->speed; }

void StopNameStrip::setSpeed(int16_t speed) { store(d->speed, speed, "Speed"); }

int32_t StopNameStrip::scrollStartWait() const { return d->scrollStartWait; }

void StopNameStrip::setScrollStartWait(int32_t ms) { store(d->scrollStartWait, ms, "ScrollStartWait"); }

StopNameStrip::LayoutMode StopNameStrip::layoutMode() const { return d->layoutMode; }

void StopNameStrip::setLayoutMode(LayoutMode mode) { store(d->layoutMode, mode, "Mode"); }

StopNameStrip::Appearance StopNameStrip::appearance() const { return d->frame->appearance(); }

void StopNameStrip::setAppearance(Appearance appearance)
{
    d->frame->setAppearance(appearance);
    report("Appearance");
    clearStrip();
    d->frame->resize(appearance == Appearance::Flat ? kFrameSizeFlat : kFrameSizeSunken);
}

StopNameStrip::FontMode StopNameStrip::fontMode() const { return d->fontMode; }

void StopNameStrip::setFontMode(FontMode mode) { store(d->fontMode, mode, "FontMode"); }

bool StopNameStrip::fontBold() const { return d->fontBold; }

void StopNameStrip::setFontBold(bool bold) { store(d->fontBold, bold, "FontBold"); }

void StopNameStrip::readProperties(const PropertyBag& bag)
{
    persisted::readAll(persistedTable(), *this, bag);
    clearStrip();  // to the background just read
}

void StopNameStrip::writeProperties(PropertyBag& bag) const { persisted::writeAll(persistedTable(), *this, bag); }

// ---- surfaces ----------------------------------------------------------------

const QImage& StopNameStrip::stripImage() const { return d->stripImage; }
int StopNameStrip::stripTop() const { return d->frame->stripTop(); }
QWidget* StopNameStrip::frame() const { return d->frame; }
const QImage& StopNameStrip::scratchImage() const { return d->scratchImage; }
int StopNameStrip::scrollDepth() const { return d->scrollDepth; }
bool StopNameStrip::isScrolling() const { return d->scrollDepth > 0; }

void StopNameStrip::refresh() { d->frame->repaint(); }

// Clears the strip to the background and gives the frame the same colour.
void StopNameStrip::clearStrip()
{
    const QColor back = toQColor(d->backColor);
    d->stripImage.fill(back);
    d->frame->setBackground(back);
}

void StopNameStrip::setStripTop(int top)
{
    d->frame->setStripTop(top);
    d->frame->update();
}

void StopNameStrip::setStripHeight(int height)
{
    if (d->stripImage.height() != height)
        d->stripImage = QImage(strip::kStripWidth, height, QImage::Format_RGB32);
    d->stripImage.fill(toQColor(d->backColor));
}

// ---- drawing -------------------------------------------------------------------

QString StopNameStrip::showName(QString name)
{
    const QPointer<StopNameStrip> self(this);
    platform::runPendingEvents();
    if (!self)
        return name;
    clearStrip();
    d->frame->update();
    // The empty text leaves any running scroll going, over the empty strip.
    if (name.isEmpty())
        return name;
    const quint64 serial = ++d->nameSerial;
    setStripTop(0);
    setStripHeight(strip::kStripHeight);

    const QByteArray bytes = cp932::encode(name);
    const QString shown = cp932::decode(bytes);
    const std::vector<QByteArray> pieces = strip::cutPieces(bytes);
    const strip::Layout layout = strip::layoutFor(strip::cellCount(pieces), d->layoutMode);
    drawName(pieces);

    platform::runPendingEvents();
    // A later name set meanwhile has replaced this one.
    if (!self || d->nameSerial != serial)
        return shown;
    d->scrollStopped = true;
    if (!layout.scrolls)
        return shown;
    d->scrollStopped = false;
    // One scroll loop at most: a running one takes the new strip over.
    if (d->scrollDepth > 0) {
        d->takeOver = true;
        return shown;
    }
    runScroll();
    return shown;
}

// Draws the name's pieces (a full-width character, two half-width ones or
// a lone half-width one) down the strip, a cell each.
void StopNameStrip::drawName(std::vector<QByteArray> pieces)
{
    if (pieces.size() > size_t(kMaxCells))
        pieces.resize(kMaxCells);
    const strip::Layout layout = strip::layoutFor(strip::cellCount(pieces), d->layoutMode);
    setStripHeight(layout.height);
    for (size_t k = 0; k < pieces.size(); ++k)
        drawPiece(strip::kDotX, layout.y0 + layout.step * static_cast<int32_t>(k), cp932::decode(pieces[k]));
    d->frame->update();
}

QString StopNameStrip::drawPiece(int32_t x, int32_t y, const QString& piece)
{
    d->scratchImage.fill(Qt::white);
    if (piece.isEmpty())
        return piece;
    const strip::PieceDrawing drawing = strip::drawingFor(piece, d->fontMode);
    const QByteArray bytes = cp932::encode(drawing.text);
    const dotglyphs::Face face = strip::faceFor(d->fontMode, strip::firstCharCode(bytes));

    // The piece black on white in the scratch image, character after
    // character (8 px for a half-width one, 16 for a full-width one).
    int left = drawing.offset.x();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto code = static_cast<uint16_t>(static_cast<uint8_t>(bytes.at(i)));
        if (dotglyphs::isLeadByte(static_cast<uint8_t>(code)) && i + 1 < bytes.size())
            code = static_cast<uint16_t>(code << 8 | static_cast<uint8_t>(bytes.at(++i)));
        const dotglyphs::Glyph& g = dotglyphs::glyph(face, d->fontBold, code);
        for (int gy = 0; gy < kScratchSize; ++gy) {
            const int sy = drawing.offset.y() + gy;
            for (int gx = 0; gx < g.width && sy >= 0 && sy < kScratchSize; ++gx) {
                const int sx = left + gx;
                if (g.ink(gx, gy) && sx >= 0 && sx < kScratchSize)
                    d->scratchImage.setPixel(sx, sy, qRgb(0, 0, 0));
            }
        }
        left += g.width;
    }
    plotScratch(x, y, drawing.swapped);
    return drawing.text;
}

// Every pure black scratch pixel (i, j) becomes one dot at (x + 2i, y + 2j),
// or at (x + 2j, y + 2i) for a turned piece.
void StopNameStrip::plotScratch(int32_t x, int32_t y, bool swapped)
{
    const QRgb dot = toQColor(d->foreColor).rgb();
    const QRect bounds = d->stripImage.rect();
    for (int j = 0; j < kScratchSize; ++j) {
        const auto* line = reinterpret_cast<const QRgb*>(d->scratchImage.constScanLine(j));
        for (int i = 0; i < kScratchSize; ++i) {
            if (!isPureBlack(line[i]))
                continue;
            const qint64 px = qint64(x) + 2 * (swapped ? j : i);
            const qint64 py = qint64(y) + 2 * (swapped ? i : j);
            if (px >= bounds.left() && px <= bounds.right() && py >= bounds.top() && py <= bounds.bottom())
                d->stripImage.setPixel(int(px), int(py), dot);
        }
    }
}

// ---- scrolling -----------------------------------------------------------------
//
// The strip moves a whole pixel at a time, each at the time the pacer says
// it falls due; until then the loop sleeps in the event wait, where events
// run as they come (a later name stops the scroll from there) and nothing
// polls.
//
// The pause at the top is waited out in the same event wait: the strip
// stands still for the whole of it, while a later name set meanwhile (a
// stop change by the operator) takes effect at once, as during the moves.

void StopNameStrip::runScroll()
{
    const QPointer<StopNameStrip> self(this);
    ++d->scrollDepth;
    beginPass();
    Check check = Check::Go;
    while (check == Check::Go) {
        check = d->pausing ? waitOutPause(self) : waitForNextMove(self);
        if (check == Check::Go && !d->pausing)
            moveDuePixels();
    }
    if (check == Check::Gone)
        return;
    --d->scrollDepth;
    // A take-over that a later short name stopped before it began is void.
    d->takeOver = false;
    d->pausing = false;
    setStripTop(0);
}

// The start of a scroll: shown at the top for the pause, then moving.
void StopNameStrip::beginPass()
{
    pauseAtTop();
    if (d->speed == 0)
        setSpeed(1);
}

// Shows the strip at the top and starts the pause; the scroll loop waits
// it out.
void StopNameStrip::pauseAtTop()
{
    d->frame->setStripTop(0);
    d->frame->repaint();
    d->pausing = true;
    d->pauseEndsAt = platform::nowMs() + std::max(0, d->scrollStartWait);
}

// Waits, letting events run, until the pause ends; a later long name that
// takes the strip over meanwhile starts its own pause, which is then waited
// out instead. Moving starts from the end of the pause.
StopNameStrip::Check StopNameStrip::waitOutPause(const QPointer<StopNameStrip>& self)
{
    for (qint64 now = platform::nowMs(); now < d->pauseEndsAt; now = platform::nowMs()) {
        platform::timeSource().waitForEvents(int(d->pauseEndsAt - now));
        const Check check = afterEvents(self);
        if (check != Check::Go)
            return check;
    }
    d->pausing = false;
    d->pacer.restart(platform::nowMs(), d->speed);
    return Check::Go;
}

// What the scroll does after events have run: end when the strip is gone
// (without touching it: it may have been deleted by one of them) or a later
// name stopped it, start over when a later long name came.
StopNameStrip::Check StopNameStrip::afterEvents(const QPointer<StopNameStrip>& self)
{
    if (!self)
        return Check::Gone;
    Impl& d = *self->d;
    if (d.scrollStopped)
        return Check::Stop;
    if (d.takeOver) {
        d.takeOver = false;
        self->beginPass();
    }
    return Check::Go;
}

// Waits, letting events run, until the next pixel is due; a take-over
// meanwhile ends the wait with the new pause.
StopNameStrip::Check StopNameStrip::waitForNextMove(const QPointer<StopNameStrip>& self)
{
    for (int left = msToNextMove(); left > 0; left = msToNextMove()) {
        platform::timeSource().waitForEvents(left);
        const Check check = afterEvents(self);
        if (check != Check::Go || d->pausing)
            return check;
    }
    return Check::Go;
}

// A speed changed during the scroll (the panel's bar) holds from now on.
int StopNameStrip::msToNextMove()
{
    const qint64 now = platform::nowMs();
    if (d->pacer.speed() != std::max<int>(1, d->speed))
        d->pacer.restart(now, d->speed);
    return d->pacer.msToNextMove(now);
}

// Moves the strip up by the pixels due and shows it; once its lower edge is
// a whole frame height above the frame's top edge, it is back at the top
// for the next pause instead.
void StopNameStrip::moveDuePixels()
{
    const int pixels = d->pacer.takeDuePixels(platform::nowMs());
    if (pixels == 0)
        return;
    const int top = d->frame->stripTop() - pixels;
    if (top + d->stripImage.height() <= -d->frame->height()) {
        pauseAtTop();
        return;
    }
    d->frame->setStripTop(top);
    d->frame->repaint();
}
