#pragma once
// The stop-name strip. The name is written top to bottom in 16-dot
// characters shown as LED dots; a name of seven or more characters scrolls
// upwards in a loop until a later name stops it.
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
#include "widgets/StripFrame.h"
#include "widgets/StripRules.h"

class StopNameStrip : public QWidget {
    Q_OBJECT
public:
    using LayoutMode = strip::LayoutMode;
    using Appearance = StripFrame::Appearance;
    using FontMode = strip::FontMode;

    explicit StopNameStrip(QWidget* parent = nullptr);
    ~StopNameStrip() override;

    int32_t backColor() const;
    void setBackColor(int32_t);  // 0x00BBGGRR
    int32_t foreColor() const;
    void setForeColor(int32_t);
    int16_t speed() const;
    void setSpeed(int16_t);
    int32_t scrollStartWait() const;
    void setScrollStartWait(int32_t);
    LayoutMode layoutMode() const;
    void setLayoutMode(LayoutMode);
    Appearance appearance() const;
    void setAppearance(Appearance);  // erases the strip and resizes the frame
    FontMode fontMode() const;
    void setFontMode(FontMode);
    bool fontBold() const;
    void setFontBold(bool);

    // Repaints the strip.
    void refresh();
    // Shows a new name and returns it as shown: converted to code page 932
    // and back (the name as given when it is empty or the strip went away
    // first). A long name scrolls: the call that starts the scroll returns
    // when a later non-empty name that does not scroll stops it; a long
    // name set while a scroll runs takes that scroll over and returns at
    // once. The name is taken by value: the events that run inside may
    // replace whatever the caller's reference would point at.
    QString showName(QString name);
    // Plots one piece (one full-width character, or one or two half-width
    // ones) as a 16 x 16 dot matrix with its top-left dot at (x, y) on the
    // strip. Returns the text drawn: the piece, or its vertical-writing
    // form.
    QString drawPiece(int32_t x, int32_t y, const QString& piece);
    bool isScrolling() const;

    void readProperties(const PropertyBag&);
    void writeProperties(PropertyBag&) const;

    // The strip image as drawn for the current name, and where its top
    // edge is shown inside the frame (0, or negative while scrolled up).
    const QImage& stripImage() const;
    int stripTop() const;
    // The frame: the visible window onto the strip image.
    QWidget* frame() const;
    // The 16 x 16 scratch image holding the last piece drawn.
    const QImage& scratchImage() const;
    // Scroll loops now on the stack: 0 or 1.
    int scrollDepth() const;

signals:
    void propertyChanged(const QString& name);

private:
    struct Impl;
    enum class Check { Go, Stop, Gone };

    using Persisted = persisted::Property<StopNameStrip>;
    static std::span<const Persisted> persistedTable();

    void report(const char* name);
    // Stores a property's new value and reports the change.
    template <typename T>
    void store(T& field, T value, const char* name);
    void clearStrip();
    void setStripTop(int top);
    void setStripHeight(int height);
    void drawName(std::vector<QByteArray> pieces);
    void plotScratch(int32_t x, int32_t y, bool swapped);

    void runScroll();
    void beginPass();
    void pauseAtTop();
    // Static: after events have run, the strip may be gone.
    static Check afterEvents(const QPointer<StopNameStrip>& self);
    Check waitOutPause(const QPointer<StopNameStrip>& self);
    Check waitForNextMove(const QPointer<StopNameStrip>& self);
    int msToNextMove();
    void moveDuePixels();

    std::unique_ptr<Impl> d;
};
