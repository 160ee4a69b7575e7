#pragma once
// The display window, the board itself: a borderless 818 x 289 window
// showing the panel picture, 72 fare cells with their ticket-number labels,
// the vertical stop-name strip and a two-cell clock, which starts hidden.
#include "platform/WindowDrag.h"
#include "widgets/FareCells.h"
#include "widgets/WindowPosition.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>

class QLabel;
class QTimer;
class FareCell;
class StopNameStrip;
class ScaledBoard;
class QMenu;

class DisplayWindow : public QWidget {
    Q_OBJECT
public:
    explicit DisplayWindow(QWidget* parent = nullptr);
    ~DisplayWindow() override;

    QTimer* clockTimer;                           // clock tick, disabled, 1000 ms
    std::array<FareCell*, kFareCells> fareCells;  // row by row from the top left
    static constexpr int kHours = 0;              // indices of clockCells
    static constexpr int kMinutes = 1;
    std::array<FareCell*, 2> clockCells;                 // hours, minutes (hidden)
    StopNameStrip* stopNameStrip;                        // the stop-name strip
    std::array<QLabel*, kFareCells> ticketNumberLabels;  // above the cell of the same index
    std::array<QLabel*, 3> panelPictures;                // panel pictures by backlight:: state: pixmap()/setPixmap()

    // The window's background picture (the panel), drawn from the top-left
    // at its own size under all child controls.
    QPixmap backgroundPicture() const;
    void setBackgroundPicture(const QPixmap&);

    // Shutdown hook for the window region: the region belongs to the window
    // system once applied, so this deletes nothing.
    void releaseWindowRegion();
    // The window's position to and from the stored one, which is in twips:
    // while the window stays where it was restored, the restored twips.
    WindowPosition storedPosition() const;
    void restorePosition(const WindowPosition& stored);

    void showTimeOfDay();
    // Opens the digit dialog for a cell the user may set; on OK every fare
    // cell takes the zero mode, shift and fill the dialog left on it.
    void editDigitSettings(FareCell& clicked);

    // Where the fare cell and the label of index 0..71 stand, and the
    // stop-name strip, in pixels. The built-in panel picture follows the
    // same places.
    static QRect cellRect(int index);
    static QRect labelRect(int index);
    static QRect stripRect();

    // The board scaled to fill the screen of index (0 = the first; the
    // primary one for an index out of range), and back to the window.
    void showFullScreenOn(int screenIndex);
    void leaveFullScreen();
    bool showsFullScreen() const;
    // The board scaled into frame (screen coordinates) for a screen too
    // small for it at its own size; this window then stays off the screen
    // for the rest of the run. Called before the board is first shown.
    void showScaledIn(const QRect& frame);
    // The scaled board while it is shown (full screen or in its frame),
    // else nullptr.
    ScaledBoard* scaledBoard() const;
    // The context menu: 全画面表示 and 画面を選ぶ, one entry per screen.
    void fillContextMenu(QMenu& menu);

signals:
    // A cell's digit dialog opens (true) and has closed (false, also after
    // a failure): the owner keeps the control panel out of use meanwhile.
    void digitDialogOpen(bool open);

protected:
    void mousePressEvent(QMouseEvent*) override;  // Form_MouseDown
    void mouseMoveEvent(QMouseEvent*) override;   // manual drag fallback
    void mouseReleaseEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCells();
    void createClock();
    void createStrip();
    void createLabels();
    void createPictureStores();

    void showContextMenu(const QPoint& globalPos);
    ScaledBoard& makeScaledBoard();

    QPixmap backgroundPicture_;
    WindowPosition restoredPosition_;
    QPointer<ScaledBoard> scaled_;
    bool fullScreen_ = false;
    int fullScreenIndex_ = -1;
    WindowDrag drag_{this};
};
