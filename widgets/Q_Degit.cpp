#include "widgets/Q_Degit.h"

#include "companion/ApiLib.h"
#include "platform/Colors.h"
#include "platform/OsVersion.h"
#include "platform/PersistedProperties.h"
#include "platform/PropertyBag.h"
#include "platform/Twips.h"
#include "widgets/DegitFormat.h"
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

const SizeClass& sizeClassOf(int16_t degitSize)
{
    return degitSize >= 1 && degitSize <= 3 ? sizeTable[degitSize] : sizeTable[0];
}

constexpr int16_t DefaultKeta = 4;
constexpr int16_t MaxKeta = 15;
constexpr int16_t ZeroModeCount = 4;

// Both rows are painted one pixel above the top edge.
constexpr int GlyphTop = -1;

// Older systems spaced the characters one pixel apart and could not draw
// the faces bold.
bool isOlderSystem()
{
    const OsVersionInfo v = GetVersionExA();
    return v.dwPlatformId == 1 || v.dwMajorVersion == 4;
}

}  // namespace

// The persisted entries, in the order they are read. BackColor comes last:
// the surface is cleared to it after the rest.
struct DegitProperties : persisted::Of<Q_Degit> {
    static inline const persisted::Property<Q_Degit> table[] = {field < [](auto& d) -> auto& {return d.baseForeColor_;
} > ("BaseForeColor", int32_t{0x00969696}), field < [](auto& d) -> auto& { return d.degitForeColor_; }
> ("DegitForeColor", int32_t{0x0072D2F8}), field < [](auto& d) -> auto& { return d.fillZero_; }
> ("FillZero", int16_t{0}), field < [](auto& d) -> auto& { return d.zeroMode_; }
> ("ZeroMode", int16_t{0}), field < [](auto& d) -> auto& { return d.shift_; }
> ("Shift", int16_t{0}), field < [](auto& d) -> auto& { return d.keta_; }
> ("Keta", DefaultKeta), field < [](auto& d) -> auto& { return d.degitSize_; }
> ("DegitSize", int16_t{0}), field < [](auto& d) -> auto& { return d.degitStyle_; }
> ("DegitStyle", int16_t{0}), field < [](auto& d) -> auto& { return d.value_; }
> ("Value", QVariant::fromValue<short>(0)), field < [](auto& d) -> auto& { return d.userSet_; }
> ("UserSet", true), field < [](auto& d) -> auto& { return d.backColor_; }
> ("BackColor", int32_t{0x00808080}),
}
;
}
;

Q_Degit::Q_Degit(QWidget* parent) : QWidget(parent)
{
    const bool older = isOlderSystem();
    charExtra_ = older ? 1 : 0;
    degitBold_ = !older;
    persisted::storeDefaults<Q_Degit>(DegitProperties::table, *this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ResizeToKeta();
    ClearSurface();
}

// Every assignment reports, an unchanged value too (no early return): the
// container counts each report as a change of a persisted property, and
// callers assign a value that is already in place on purpose, to redraw
// (the digit dialog's confirmation reassigns every cell's Value).
void Q_Degit::report(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

bool Q_Degit::UserSet() const { return userSet_; }
void Q_Degit::setUserSet(bool New_UserSet)
{
    userSet_ = New_UserSet;
    report("UserSet");
}

int32_t Q_Degit::BaseForeColor() const { return baseForeColor_; }
void Q_Degit::setBaseForeColor(int32_t New_BaseForeColor)
{
    baseForeColor_ = New_BaseForeColor;
    report("BaseForeColor");
    Redraw();
}

int32_t Q_Degit::DegitForeColor() const { return degitForeColor_; }
void Q_Degit::setDegitForeColor(int32_t New_DegitForeColor)
{
    degitForeColor_ = New_DegitForeColor;
    report("DegitForeColor");
    Redraw();
}

int32_t Q_Degit::BackColor() const { return backColor_; }
void Q_Degit::setBackColor(int32_t New_BackColor)
{
    backColor_ = New_BackColor;
    report("BackColor");
    Redraw();
}

// FillZero, ZeroMode and Shift take effect at the next redraw.
int16_t Q_Degit::FillZero() const { return fillZero_; }
void Q_Degit::setFillZero(int16_t New_FillZero)
{
    fillZero_ = std::min(New_FillZero, keta_);
    report("FillZero");
}

int16_t Q_Degit::ZeroMode() const { return zeroMode_; }
void Q_Degit::setZeroMode(int16_t New_ZeroMode)
{
    zeroMode_ = New_ZeroMode < ZeroModeCount ? New_ZeroMode : int16_t(0);
    report("ZeroMode");
}

int16_t Q_Degit::Shift() const { return shift_; }
void Q_Degit::setShift(int16_t New_Shift)
{
    shift_ = int16_t(std::max(std::min<int>(New_Shift, keta_ - 1), 0));
    report("Shift");
}

int16_t Q_Degit::Keta() const { return keta_; }
void Q_Degit::setKeta(int16_t New_Keta)
{
    keta_ = New_Keta;
    report("Keta");
    if (keta_ <= 0 || keta_ > MaxKeta)
        keta_ = DefaultKeta;
    ResizeToKeta();
    Redraw();
}

int16_t Q_Degit::DegitSize() const { return degitSize_; }
void Q_Degit::setDegitSize(int16_t New_DegitSize)
{
    degitSize_ = New_DegitSize;
    report("DegitSize");
    if (degitSize_ < 1 || degitSize_ > 3)
        degitSize_ = 0;
    ResizeToKeta();
    Redraw();
}

int16_t Q_Degit::DegitStyle() const { return degitStyle_; }
void Q_Degit::setDegitStyle(int16_t New_DegitStyle)
{
    degitStyle_ = New_DegitStyle;
    report("DegitStyle");
    Redraw();
}

QVariant Q_Degit::Value() const { return value_; }
void Q_Degit::setValue(const QVariant& New_Value)
{
    value_ = New_Value;
    report("Value");
    Redraw();
}

int32_t Q_Degit::CharExtra() const { return charExtra_; }
bool Q_Degit::DegitBold() const { return degitBold_; }

QString Q_Degit::DisplayText() const
{
    return degitDisplayText(value_, DegitFormat{zeroMode_, fillZero_, shift_, keta_});
}

QSize Q_Degit::PositionSize(int16_t degitSize)
{
    const SizeClass& size = sizeClassOf(degitSize);
    return QSize(twipsToPx(size.widthTwips), twipsToPx(size.heightTwips));
}

void Q_Degit::ResetDegit(bool nMode)
{
    const int16_t shift = shift_;
    const int16_t zeroMode = zeroMode_;
    const int16_t fillZero = fillZero_;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(nMode ? QString(std::max<int>(keta_, 0), u'8') : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

int32_t Q_Degit::ShowSetDlg()
{
    int16_t fillZero = fillZero_;
    int16_t shift = shift_;
    int16_t zeroMode = zeroMode_;
    const int32_t result = Call_dlg100(hwnd(), keta_, zeroMode, shift, fillZero);
    // Kept as the dialog passed them back, whatever it returned.
    shift_ = shift;
    fillZero_ = fillZero;
    zeroMode_ = zeroMode;
    Redraw();
    return result;
}

void Q_Degit::ResizeToKeta()
{
    const QSize position = PositionSize(degitSize_);
    resize(position.width() * keta_, position.height());
    FitSurfaceToSize();
}

void Q_Degit::ClearSurface()
{
    FitSurfaceToSize();
    surface_.fill(toQColor(backColor_));
    update();
}

void Q_Degit::FitSurfaceToSize()
{
    if (surface_.size() == size())
        return;
    // Persistent drawing survives a resize: the old picture stays at the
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

void Q_Degit::Redraw() { DrawDegit(value_, baseForeColor_, degitForeColor_); }

void Q_Degit::DrawDegit(const QVariant& value, int32_t baseColor, int32_t litColor)
{
    ClearSurface();
    if (surface_.isNull())
        return;

    // Every glyph advances by exactly one position: the glyph's own width
    // plus the extra character spacing.
    const QSize position = PositionSize(degitSize_);
    const int step = position.width();
    const QSize box(step - charExtra_, position.height());
    const sevenseg::Style style = sevenseg::styleForDegitStyle(degitStyle_);
    const QString text = degitDisplayText(value, DegitFormat{zeroMode_, fillZero_, shift_, keta_});

    QPainter painter(&surface_);
    const auto drawChar = [&](int x, QChar c, QRgb color) {
        const sevenseg::Segments lit = sevenseg::segmentsOf(c);
        if (lit == 0)
            return;
        const sevenseg::PaintedGlyph glyph = sevenseg::paintedGlyph(style, degitBold_, box, lit, color);
        painter.drawImage(QPoint(x, GlyphTop) + glyph.offset, *glyph.image);
    };
    // The dim row from the left edge; positions past the surface paint nothing.
    const QRgb base = toQColor(baseColor).rgb();
    for (int i = 0; i < keta_ && i * step < surface_.width(); ++i)
        drawChar(i * step, u'8', base);
    // The lit text ends at the right edge.
    const QRgb lit = toQColor(litColor).rgb();
    const int x = surface_.width() - int(text.size()) * step;
    for (int i = 0; i < text.size(); ++i) {
        if (x + (i + 1) * step > 0)  // characters cut off at the left paint nothing
            drawChar(x + i * step, text[i], lit);
    }
}

void Q_Degit::paintEvent(QPaintEvent*)
{
    FitSurfaceToSize();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void Q_Degit::resizeEvent(QResizeEvent*) { FitSurfaceToSize(); }

void Q_Degit::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

void Q_Degit::ReadProperties(const PropertyBag& bag)
{
    persisted::readAll<Q_Degit>(DegitProperties::table, *this, bag);
    ClearSurface();
}

void Q_Degit::WriteProperties(PropertyBag& bag) const
{
    persisted::writeAll<Q_Degit>(DegitProperties::table, *this, bag);
}
