#pragma once
// ChimeiCtl_A: the stop-name strip. The name is written top to bottom in
// 16-dot characters shown as LED dots; a name of seven or more characters
// scrolls upwards in a loop until a later name stops it.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/PersistedProperties.h"
#include "platform/PropertyBag.h"

class ChimeiCtl_A : public QWidget {
    Q_OBJECT
public:
    explicit ChimeiCtl_A(QWidget* parent = nullptr);
    ~ChimeiCtl_A() override;

    int32_t BackColor() const;
    void setBackColor(int32_t);  // 0x00BBGGRR
    int32_t ForeColor() const;
    void setForeColor(int32_t);
    int16_t Speed() const;
    void setSpeed(int16_t);
    int32_t ScrollStartWait() const;
    void setScrollStartWait(int32_t);
    int16_t Mode() const;
    void setMode(int16_t);
    int16_t Appearance() const;
    void setAppearance(int16_t);
    int16_t FontMode() const;
    void setFontMode(int16_t);
    bool FontBold() const;
    void setFontBold(bool);

    // Repaints the strip.
    void Refresh();
    // Shows a new name; strText afterwards holds it as converted to code
    // page 932 and back. A long name scrolls: the call that starts the
    // scroll returns when a later non-empty name that does not scroll stops
    // it; a long name set while a scroll runs takes that scroll over and
    // returns at once.
    void SetChimei(QString& strText);
    void SetChimei(const QString& strText);  // convenience for callers with a temporary
    // Plots one piece (one full-width character, or one or two half-width
    // ones) as a 16 x 16 dot matrix with its top-left dot at (X, Y) on the
    // strip.
    void DrawDot16(int32_t& X, int32_t& Y, QString& strText);
    bool isScrolling() const;

    void ReadProperties(const PropertyBag&);
    void WriteProperties(PropertyBag&) const;

    // The strip (Picture1) as drawn for the current name, and where its top
    // edge is shown inside the frame (0, or negative while scrolled up).
    const QImage& stripImage() const;
    int stripTop() const;
    // The frame (Picture2): the visible window onto the strip.
    QWidget* frame() const;
    // The scratch image (Picture3) holding the last piece drawn.
    const QImage& scratchImage() const;
    // Scroll loops now on the stack: 0 or 1.
    int scrollDepth() const;

signals:
    void PropertyChanged(const QString& name);

private:
    struct Impl;
    enum class Check { Go, Stop, Gone };

    using Persisted = persisted::Property<ChimeiCtl_A>;
    static std::span<const Persisted> persistedTable();

    void report(const char* name);
    // Stores a property's new value and reports the change.
    template <typename T>
    void store(T& field, T value, const char* name);
    void clearStrip();
    void setStripTop(int top);
    void setStripHeight(int height);
    void drawName(std::vector<QByteArray> pieces);
    void plotScratch(int32_t X, int32_t Y, bool swapped);

    void ScrollChimei();
    void beginPass();
    void pauseAtTop();
    // Static: after events have run, the control may be gone.
    static Check afterEvents(const QPointer<ChimeiCtl_A>& self);
    static Check letEventsRun(const QPointer<ChimeiCtl_A>& self);
    Check waitOutPause(const QPointer<ChimeiCtl_A>& self);
    Check waitForFrame(const QPointer<ChimeiCtl_A>& self);
    Check runDueSteps(const QPointer<ChimeiCtl_A>& self);

    std::unique_ptr<Impl> d;
};
