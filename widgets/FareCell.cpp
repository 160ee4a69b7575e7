#include "widgets/FareCell.h"

#include "companion/CompanionLibrary.h"
#include "platform/Colors.h"
#include "platform/OsVersion.h"
#include "platform/PersistedProperties.h"
#include "platform/PropertyBag.h"
#include "platform/Twips.h"
#include "widgets/CellFormat.h"
#include "widgets/SegmentGlyphCache.h"
#include "widgets/SevenSegment.h"

#include <QPainter>

#include <algorithm>

namespace {

// Size classes: one position's width and the cell's height, in twips.
struct SizeClass {
    int widthTwips;
    int heightTwips;
};

constexpr SizeClass sizeTable[] = {
    {195, 300},  // 0, and any value other than 1 to 3
    {255, 390},  // 1
    {285, 435},  // 2
    {165, 225},  // 3
};

const SizeClass& sizeClassOf(int16_t digitSize)
{
    return digitSize >= 1 && digitSize <= 3 ? sizeTable[digitSize] : sizeTable[0];
}

constexpr int16_t kDefaultDigitCount = 4;
constexpr int16_t kMaxDigitCount = 15;
constexpr int32_t kDialogOk = 1;  // the digit dialog's result for OK

// Both rows are painted one pixel above the top edge.
constexpr int kGlyphTop = -1;

// Older systems spaced the characters one pixel apart and could not draw
// the faces bold.
bool isOlderSystem()
{
    const OsVersionInfo v = osVersion();
    return v.platformId == 1 || v.majorVersion == 4;
}

}  // namespace

// The persisted entries, in the order they are read. BackColor comes last:
// the surface is cleared to it after the rest.
// clang-format off
struct FareCellProperties : persisted::Of<FareCell> {
    static inline const persisted::Property<FareCell> table[] = {
        field<[](auto& c) -> auto& { return c.baseColor_; }>("BaseForeColor", int32_t{0x00969696}),
        field<[](auto& c) -> auto& { return c.litColor_; }>("DegitForeColor", int32_t{0x0072D2F8}),
        field<[](auto& c) -> auto& { return c.fillZero_; }>("FillZero", int16_t{0}),
        field<[](auto& c) -> auto& { return c.zeroMode_; }>("ZeroMode", FareCell::ZeroMode::HideZero),
        field<[](auto& c) -> auto& { return c.shift_; }>("Shift", int16_t{0}),
        field<[](auto& c) -> auto& { return c.digitCount_; }>("Keta", kDefaultDigitCount),
        field<[](auto& c) -> auto& { return c.digitSize_; }>("DegitSize", int16_t{0}),
        field<[](auto& c) -> auto& { return c.digitStyle_; }>("DegitStyle", FareCell::DigitStyle::Slanted),
        field<[](auto& c) -> auto& { return c.value_; }>("Value", QVariant::fromValue<short>(0)),
        field<[](auto& c) -> auto& { return c.userSettable_; }>("UserSet", true),
        field<[](auto& c) -> auto& { return c.backColor_; }>("BackColor", int32_t{0x00808080}),
    };
};
// clang-format on

FareCell::FareCell(QWidget* parent) : QWidget(parent)
{
    const bool older = isOlderSystem();
    charExtra_ = older ? 1 : 0;
    digitBold_ = !older;
    persisted::storeDefaults<FareCell>(FareCellProperties::table, *this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeToDigitCount();
    clearSurface();
}

// Every assignment reports, an unchanged value too (no early return): the
// container counts each report as a change of a persisted property, and
// callers assign a value that is already in place on purpose, to redraw
// (the digit dialog's confirmation reassigns every cell's value).
void FareCell::report(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

bool FareCell::userSettable() const { return userSettable_; }
void FareCell::setUserSettable(bool settable)
{
    userSettable_ = settable;
    report("UserSet");
}

int32_t FareCell::baseColor() const { return baseColor_; }
void FareCell::setBaseColor(int32_t color)
{
    baseColor_ = color;
    report("BaseForeColor");
    redraw();
}

int32_t FareCell::litColor() const { return litColor_; }
void FareCell::setLitColor(int32_t color)
{
    litColor_ = color;
    report("DegitForeColor");
    redraw();
}

int32_t FareCell::backColor() const { return backColor_; }
void FareCell::setBackColor(int32_t color)
{
    backColor_ = color;
    report("BackColor");
    redraw();
}

// The fill, zero mode and shift take effect at the next redraw.
int16_t FareCell::fillZero() const { return fillZero_; }
void FareCell::setFillZero(int16_t fillZero)
{
    fillZero_ = std::min(fillZero, digitCount_);
    report("FillZero");
}

FareCell::ZeroMode FareCell::zeroMode() const { return zeroMode_; }
void FareCell::setZeroMode(ZeroMode mode)
{
    zeroMode_ = static_cast<int16_t>(mode) < CellFormat::kZeroModes ? mode : ZeroMode::HideZero;
    report("ZeroMode");
}

int16_t FareCell::shift() const { return shift_; }
void FareCell::setShift(int16_t shift)
{
    shift_ = int16_t(std::max(std::min<int>(shift, digitCount_ - 1), 0));
    report("Shift");
}

int16_t FareCell::digitCount() const { return digitCount_; }
void FareCell::setDigitCount(int16_t count)
{
    digitCount_ = count;
    report("Keta");
    if (digitCount_ <= 0 || digitCount_ > kMaxDigitCount)
        digitCount_ = kDefaultDigitCount;
    resizeToDigitCount();
    redraw();
}

int16_t FareCell::digitSize() const { return digitSize_; }
void FareCell::setDigitSize(int16_t size)
{
    digitSize_ = size;
    report("DegitSize");
    if (digitSize_ < 1 || digitSize_ > 3)
        digitSize_ = 0;
    resizeToDigitCount();
    redraw();
}

FareCell::DigitStyle FareCell::digitStyle() const { return digitStyle_; }
void FareCell::setDigitStyle(DigitStyle style)
{
    digitStyle_ = style;
    report("DegitStyle");
    redraw();
}

QVariant FareCell::value() const { return value_; }
void FareCell::setValue(const QVariant& value)
{
    value_ = value;
    report("Value");
    redraw();
}

int32_t FareCell::charExtra() const { return charExtra_; }
bool FareCell::digitBold() const { return digitBold_; }

QString FareCell::displayText() const
{
    return cellDisplayText(value_, CellFormat{zeroMode_, fillZero_, shift_, digitCount_});
}

QSize FareCell::positionSize(int16_t digitSize)
{
    const SizeClass& size = sizeClassOf(digitSize);
    return QSize(twipsToPx(size.widthTwips), twipsToPx(size.heightTwips));
}

void FareCell::blank() { showUnformatted(QString()); }

void FareCell::lightAllSegments() { showUnformatted(QString(std::max<int>(digitCount_, 0), u'8')); }

void FareCell::showUnformatted(const QString& text)
{
    const int16_t shift = shift_;
    const ZeroMode zeroMode = zeroMode_;
    const int16_t fillZero = fillZero_;
    setShift(0);
    setZeroMode(ZeroMode::HideZero);
    setFillZero(0);
    setValue(text);
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

bool FareCell::runDigitDialog()
{
    int16_t fillZero = fillZero_;
    int16_t shift = shift_;
    auto zeroMode = static_cast<int16_t>(zeroMode_);
    const int32_t result = runDigitSettingsDialog(dialogOwner(), digitCount_, zeroMode, shift, fillZero);
    // Kept as the dialog passed them back, whatever it returned.
    shift_ = shift;
    fillZero_ = fillZero;
    zeroMode_ = static_cast<ZeroMode>(zeroMode);
    redraw();
    return result == kDialogOk;
}

void FareCell::resizeToDigitCount()
{
    const QSize position = positionSize(digitSize_);
    resize(position.width() * digitCount_, position.height());
    fitSurfaceToSize();
}

void FareCell::clearSurface()
{
    fitSurfaceToSize();
    clearedTo_ = toQColor(backColor_).rgb();
    surface_.fill(clearedTo_);
    drawn_.reset();
    update();
}

void FareCell::fitSurfaceToSize()
{
    if (surface_.size() == size())
        return;
    // The kept picture survives a resize: the old picture stays at the
    // top-left and new area shows the background.
    QImage resized(size(), QImage::Format_RGB32);
    if (resized.isNull()) {
        surface_ = QImage();
        return;
    }
    resized.fill(toQColor(backColor_));
    if (!surface_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, surface_);
    }
    surface_ = resized;
}

void FareCell::redraw() { drawDigits(value_, baseColor_, litColor_); }

template <typename Draw>
void FareCell::forEachGlyph(int width, Draw draw) const
{
    if (!drawn_)
        return;
    const int step = positionSize(digitSize_).width();
    const auto drawChar = [&](int x, QChar c, QRgb color) {
        if (sevenseg::segmentsOf(c) != 0)
            draw(x, c, color);
    };
    // The dim row from the left edge; positions past the surface paint nothing.
    for (int i = 0; i < digitCount_ && i * step < width; ++i)
        drawChar(i * step, u'8', drawn_->base);
    // The lit text ends at the right edge.
    const QString& text = drawn_->text;
    const int x = width - int(text.size()) * step;
    for (int i = 0; i < text.size(); ++i) {
        if (x + (i + 1) * step > 0)  // characters cut off at the left paint nothing
            drawChar(x + i * step, text[i], drawn_->lit);
    }
}

// The box of one glyph: the position's advance less the extra spacing.
QSize FareCell::glyphBox() const
{
    const QSize position = positionSize(digitSize_);
    return {position.width() - charExtra_, position.height()};
}

void FareCell::drawDigits(const QVariant& value, int32_t baseColor, int32_t litColor)
{
    clearSurface();
    if (surface_.isNull())
        return;
    const QString text = cellDisplayText(value, CellFormat{zeroMode_, fillZero_, shift_, digitCount_});
    drawn_ = Drawn{text, toQColor(baseColor).rgb(), toQColor(litColor).rgb()};

    // Every glyph advances by exactly one position: the glyph's own width
    // plus the extra character spacing.
    const QSize box = glyphBox();
    const sevenseg::Style style = sevenseg::drawnStyle(digitStyle_);
    QPainter painter(&surface_);
    forEachGlyph(surface_.width(), [&](int x, QChar c, QRgb color) {
        const sevenseg::PaintedGlyph glyph =
            sevenseg::paintedGlyph(style, digitBold_, box, sevenseg::segmentsOf(c), color);
        painter.drawImage(QPoint(x, kGlyphTop) + glyph.offset, *glyph.image);
    });
}

void FareCell::paintShapes(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), surface_.size()), QColor(clearedTo_));
    const sevenseg::Face face(sevenseg::drawnStyle(digitStyle_), digitBold_, QSizeF(glyphBox()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRect(QPoint(0, 0), surface_.size()));
    forEachGlyph(surface_.width(),
                 [&](int x, QChar c, QRgb color) { face.drawChar(painter, QPointF(x, kGlyphTop), c, QColor(color)); });
    painter.restore();
}

void FareCell::paintEvent(QPaintEvent*)
{
    fitSurfaceToSize();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void FareCell::resizeEvent(QResizeEvent*) { fitSurfaceToSize(); }

void FareCell::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

void FareCell::readProperties(const PropertyBag& bag)
{
    persisted::readAll<FareCell>(FareCellProperties::table, *this, bag);
    clearSurface();
}

void FareCell::writeProperties(PropertyBag& bag) const
{
    persisted::writeAll<FareCell>(FareCellProperties::table, *this, bag);
}
