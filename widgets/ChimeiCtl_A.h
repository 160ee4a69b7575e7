#pragma once
// ChimeiCtl_A: the stop-name strip. The name is written top to bottom in
// 16-dot characters shown as LED dots; a name longer than the frame scrolls
// upwards until a later name stops it.
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "platform/PropertyBag.h"

class ChimeiCtl_A : public QWidget {
    Q_OBJECT
public:
    explicit ChimeiCtl_A(QWidget* parent = nullptr);
    ~ChimeiCtl_A() override;

    int32_t BackColor() const;        void setBackColor(int32_t);      // 0x00BBGGRR
    int32_t ForeColor() const;        void setForeColor(int32_t);
    int16_t Speed() const;            void setSpeed(int16_t);
    int32_t ScrollStartWait() const;  void setScrollStartWait(int32_t);
    int16_t Mode() const;             void setMode(int16_t);
    int16_t Appearance() const;       void setAppearance(int16_t);
    int16_t FontMode() const;         void setFontMode(int16_t);
    bool FontBold() const;            void setFontBold(bool);

    void Refresh();
    void SetChimei(QString& strText);
    void SetChimei(const QString& strText);   // convenience for callers with a temporary
    void DrawDot16(int32_t& X, int32_t& Y, QString& strText);
    bool isScrolling() const;

    void ReadProperties(const PropertyBag&);
    void WriteProperties(PropertyBag&) const;

    // The strip image (Picture1) as drawn for the current name, and the
    // offset in pixels at which its visible window starts.
    const QImage& stripImage() const;
    int scrollOffset() const;
    // Scroll loops now on the stack (0 or 1).
    int scrollDepth() const;

signals:
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Impl;
    Impl* d;
};
