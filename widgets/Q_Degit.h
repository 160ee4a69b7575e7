#pragma once
// Q_Degit: one fare cell, a row of seven-segment digit positions. Every
// position shows a dim "8" in the base colour; the cell's value, formatted by
// its zero mode, zero fill and shift, is drawn over it in the lit colour,
// right-aligned. The picture is kept in an image (persistent drawing) and
// changes only when the cell redraws.
#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>

class PropertyBag;

class Q_Degit : public QWidget {
    Q_OBJECT
public:
    explicit Q_Degit(QWidget* parent = nullptr);

    bool UserSet() const;
    void setUserSet(bool);
    int32_t BaseForeColor() const;
    void setBaseForeColor(int32_t);  // 0x00BBGGRR
    int32_t DegitForeColor() const;
    void setDegitForeColor(int32_t);
    int32_t BackColor() const;
    void setBackColor(int32_t);
    int16_t FillZero() const;
    void setFillZero(int16_t);
    int16_t ZeroMode() const;
    void setZeroMode(int16_t);
    int16_t Shift() const;
    void setShift(int16_t);
    int16_t Keta() const;
    void setKeta(int16_t);
    int16_t DegitSize() const;
    void setDegitSize(int16_t);
    int16_t DegitStyle() const;
    void setDegitStyle(int16_t);
    // The variant as assigned: QVariant() empty; short (16-bit), int (32-bit), double, or QString.
    QVariant Value() const;
    void setValue(const QVariant&);
    int32_t CharExtra() const;
    bool DegitBold() const;
    // Blanks the cell (false) or lights every segment of every position (true).
    void ResetDegit(bool nMode);
    // Opens the digit settings dialog for this cell; returns its result (1 = OK).
    int32_t ShowSetDlg();
    void ReadProperties(const PropertyBag&);
    void WriteProperties(PropertyBag&) const;

    QWidget* hwnd() { return this; }

    // The text the cell shows for its current value and settings, at most
    // Keta characters, right-aligned on the row ("" = nothing lit).
    QString DisplayText() const;
    // The pixel size of one position (its advance including CharExtra, and
    // the glyph height) for a DegitSize.
    static QSize PositionSize(int16_t degitSize);

signals:
    void DblClick();
    void PropertyChanged(const QString& name);  // the change report to the container

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    friend struct DegitProperties;  // the persisted entries

    void DrawDegit(const QVariant& value, int32_t baseColor, int32_t litColor);
    void Redraw();
    void ResizeToKeta();
    void ClearSurface();
    void FitSurfaceToSize();
    void report(const char* name);

    // The persisted fields; their defaults are those of the persisted
    // table, stored by the constructor.
    bool userSet_{};
    int32_t baseForeColor_{};
    int32_t degitForeColor_{};
    int32_t backColor_{};
    int16_t fillZero_{};
    int16_t zeroMode_{};
    int16_t shift_{};
    int16_t keta_{};
    int16_t degitSize_{};
    int16_t degitStyle_{};
    QVariant value_;
    int32_t charExtra_ = 0;
    bool degitBold_ = true;
    QImage surface_;
};
