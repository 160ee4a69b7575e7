#pragma once
// One fare cell: a row of seven-segment digit positions. Every position
// shows a dim "8" in the base colour; the cell's value, formatted by its
// zero mode, zero fill and shift, is drawn over it in the lit colour,
// right-aligned. The picture is kept in an image, which a paint only
// copies; it changes only when the cell redraws.
#include "widgets/CellFormat.h"
#include "widgets/SevenSegment.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <optional>

class PropertyBag;
class QPainter;

class FareCell : public QWidget {
    Q_OBJECT
public:
    using ZeroMode = CellFormat::ZeroMode;
    using DigitStyle = sevenseg::Style;

    explicit FareCell(QWidget* parent = nullptr);

    bool userSettable() const;
    void setUserSettable(bool);
    int32_t baseColor() const;
    void setBaseColor(int32_t);  // 0x00BBGGRR
    int32_t litColor() const;
    void setLitColor(int32_t);
    int32_t backColor() const;
    void setBackColor(int32_t);
    int16_t fillZero() const;
    void setFillZero(int16_t);
    ZeroMode zeroMode() const;
    // A mode past the last one becomes HideZero; a negative one is kept.
    void setZeroMode(ZeroMode);
    int16_t shift() const;
    void setShift(int16_t);
    int16_t digitCount() const;
    void setDigitCount(int16_t);
    int16_t digitSize() const;
    void setDigitSize(int16_t);
    DigitStyle digitStyle() const;
    void setDigitStyle(DigitStyle);  // kept as given, drawn by sevenseg::drawnStyle
    // The value as assigned: QVariant() for none, a short (16-bit), int
    // (32-bit) or double number, or a QString.
    QVariant value() const;
    void setValue(const QVariant&);
    int32_t charExtra() const;
    bool digitBold() const;
    // Assign the empty text, or "8" in every position, as the value and
    // redraw with the zero mode, fill and shift set aside; the three are
    // assigned back afterwards.
    void blank();
    void lightAllSegments();
    // Opens the digit settings dialog for this cell and keeps the zero mode,
    // shift and fill it passes back, whatever its result; returns whether
    // the user confirmed with OK.
    bool runDigitDialog();
    void readProperties(const PropertyBag&);
    void writeProperties(PropertyBag&) const;

    QWidget* dialogOwner() { return this; }

    // The text the cell shows for its current value and settings, at most
    // digitCount() characters, right-aligned on the row ("" = nothing lit).
    QString displayText() const;
    // The pixel size of one position (its advance including charExtra(),
    // and the glyph height) for a size class.
    static QSize positionSize(int16_t digitSize);
    // Paints what the cell shows, in its own coordinates, from the segment
    // shapes rather than the kept image: sharp under any scale of painter.
    void paintShapes(QPainter& painter) const;

signals:
    void doubleClicked();
    void propertyChanged(const QString& name);  // the change report to the container

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    friend struct FareCellProperties;  // the persisted entries

    void showUnformatted(const QString& text);
    void drawDigits(const QVariant& value, int32_t baseColor, int32_t litColor);
    void redraw();
    void resizeToDigitCount();
    void clearSurface();
    void fitSurfaceToSize();
    QSize glyphBox() const;
    void report(const char* name);
    // Calls draw(x, c, colour) for every glyph the shown text paints: the
    // dim row of "8" from the left edge, then the lit text ending at the
    // right edge; x is where the glyph box of c starts.
    template <typename Draw>
    void forEachGlyph(int width, Draw draw) const;

    // What the kept image shows since the last clear: the text drawn over
    // the dim row, and the colours; none after a clear.
    struct Drawn {
        QString text;
        QRgb base, lit;
    };
    std::optional<Drawn> drawn_;
    QRgb clearedTo_ = 0;

    // The persisted fields; their defaults are those of the persisted
    // table, stored by the constructor.
    bool userSettable_{};
    int32_t baseColor_{};
    int32_t litColor_{};
    int32_t backColor_{};
    int16_t fillZero_{};
    ZeroMode zeroMode_{};
    int16_t shift_{};
    int16_t digitCount_{};
    int16_t digitSize_{};
    DigitStyle digitStyle_{};
    QVariant value_;
    int32_t charExtra_ = 0;
    bool digitBold_ = true;
    QImage surface_;
};
