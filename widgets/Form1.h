#pragma once
// Form1: the display window, the board itself. A borderless 818 x 289 window
// showing the panel picture, 72 fare cells with their ticket-number labels,
// the vertical stop-name strip and a two-cell clock (hidden by design).
#include "platform/WindowDrag.h"
#include "widgets/FareCells.h"
#include "widgets/FormPos.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <span>

class QLabel;
class QTimer;
class Q_Degit;
class ChimeiCtl_A;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    QTimer* Timer1;                              // clock tick, disabled, 1000 ms
    std::array<Q_Degit*, kFareCells + 1> Degit;  // 0 hidden, 1..72 the fare cells
    static constexpr int kHours = 0;             // index of TimeDegit
    static constexpr int kMinutes = 1;
    std::array<Q_Degit*, 2> TimeDegit;                // hours, minutes (hidden)
    ChimeiCtl_A* ChimeiCtl;                           // the stop-name strip
    std::array<QLabel*, kFareCells + 1> lblSeiriNum;  // ticket numbers above the cells
    std::array<QLabel*, 3> imgRes;                    // panel pictures by backlight:: state: pixmap()/setPixmap()

    // The fare cells Degit(1) .. Degit(72), in ascending order.
    std::span<Q_Degit* const, kFareCells> fareCells() const { return std::span(Degit).subspan<1, kFareCells>(); }

    // The window's background picture (the panel), drawn from the top-left
    // at its own size under all child controls.
    QPixmap Picture() const;
    void setPicture(const QPixmap&);

    // Shutdown hook for the window region: the region belongs to the window
    // system once applied, so this deletes nothing.
    void DeleteRgn();
    // The window's position to and from the stored one, in twips.
    void GetFormInfo(FormPos& stored) const;
    void SetFormInfo(const FormPos& stored);

    void Timer1_Timer();
    void Degit_DblClick(int Index);

    // The design layout in pixels: the fare cells and labels 0..72 and the
    // stop-name strip. The built-in panel picture follows the same places.
    static QRect degitRect(int Index);
    static QRect labelRect(int Index);
    static QRect chimeiRect();

signals:
    // A cell's digit dialog opens (true) and has closed (false, also after
    // a failure): the owner keeps the control panel out of use meanwhile.
    void digitDialogOpen(bool open);

protected:
    void mousePressEvent(QMouseEvent*) override;  // Form_MouseDown
    void mouseMoveEvent(QMouseEvent*) override;   // manual drag fallback
    void mouseReleaseEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void createCells();
    void createClock();
    void createStrip();
    void createLabels();
    void createPictureStores();

    QPixmap picture_;
    WindowDrag drag_{this};
};
