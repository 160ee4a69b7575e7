#include "widgets/DisplayWindow.h"

#include "platform/PropertyBag.h"
#include "platform/Timing.h"
#include "platform/Twips.h"
#include "widgets/Backlight.h"
#include "widgets/FareCell.h"
#include "widgets/PanelPicture.h"
#include "widgets/ScaledBoard.h"
#include "widgets/StopNameStrip.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// Where the window and its children stand, in twips (15 to a pixel).
constexpr int windowWidth = 12270;
constexpr int windowHeight = 4335;

constexpr int cellWidth = 780;
constexpr int cellHeight = 300;
constexpr int labelHeight = 240;
constexpr int rows = 6;
constexpr int columns = 12;
static_assert(rows * columns == kFareCells);

constexpr int cellLefts[columns] = {1815, 2670, 3525, 4365, 5220, 6060, 6915, 7770, 8610, 9465, 10320, 11175};
constexpr int cellTops[rows] = {675, 1275, 1890, 2460, 3075, 3660};

// The labels' lefts are not quite those of their cells: each row has its own.
constexpr int labelLefts[rows][columns] = {
    {1815, 2685, 3495, 4350, 5220, 6060, 6915, 7770, 8610, 9465, 10320, 11175},
    {1815, 2655, 3495, 4350, 5205, 6030, 6885, 7740, 8580, 9435, 10290, 11145},
    {1815, 2670, 3495, 4350, 5220, 6060, 6915, 7770, 8610, 9465, 10320, 11175},
    {1815, 2685, 3510, 4350, 5220, 6060, 6915, 7770, 8610, 9465, 10320, 11175},
    {1815, 2670, 3510, 4350, 5220, 6060, 6915, 7770, 8610, 9465, 10320, 11175},
    {1815, 2670, 3510, 4350, 5220, 6060, 6915, 7770, 8610, 9465, 10320, 11175},
};
constexpr int labelTops[rows] = {420, 1020, 1620, 2205, 2820, 3405};

struct TwipsBox {
    int left, top, width, height;
    QRect px() const { return twipsRect(left, top, width, height); }
};

constexpr TwipsBox clockBoxes[2] = {{5445, 30, 390, 300}, {5850, 30, 390, 300}};
constexpr TwipsBox stripBox = {480, 705, 555, 2940};
// Picture stores, below the visible area of the window.
constexpr TwipsBox pictureStores[3] = {{60, 4470, 12270, 4335}, {3000, 4515, 8940, 3660}, {6270, 4650, 2760, 1485}};

// Fare cells that start with a shift of one and the text "1": every other
// cell from the eighth of the last two rows.
constexpr int shiftedCells[] = {55, 57, 59, 67, 69, 71};

constexpr int clockIntervalMs = 1000;

// Row and column of the cell of index 0..71.
int rowOf(int index) { return index / columns; }
int columnOf(int index) { return index % columns; }

QString fullWidthNumber(int n)
{
    QString text = QString::number(n);
    for (QChar& c : text)
        c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

// The labels' first captions: the first five rows number 8 a row (the last
// four columns repeat the row's last two numbers); the sixth row repeats
// the fifth.
int initialNumber(int index)
{
    const int row = std::min(rowOf(index), 4);
    const int column = columnOf(index);
    const int inRow = column < 8 ? column + 1 : 7 + column % 2;
    return 8 * row + inRow;
}

QFont labelFont(const char* face, qreal points)
{
    QFont font(QString::fromUtf8(face));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A child's presses belong to the child; they must not start a drag of the
// window.
void keepMouseToItself(QWidget* child) { child->setAttribute(Qt::WA_NoMousePropagation); }

}  // namespace

QRect DisplayWindow::cellRect(int index)
{
    Q_ASSERT(index >= 0 && index < kFareCells);
    return twipsRect(cellLefts[columnOf(index)], cellTops[rowOf(index)], cellWidth, cellHeight);
}

QRect DisplayWindow::labelRect(int index)
{
    Q_ASSERT(index >= 0 && index < kFareCells);
    return twipsRect(labelLefts[rowOf(index)][columnOf(index)], labelTops[rowOf(index)], cellWidth, labelHeight);
}

QRect DisplayWindow::stripRect() { return stripBox.px(); }

DisplayWindow::DisplayWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      clockTimer(new QTimer(this)),
      fareCells{},
      clockCells{},
      stopNameStrip(nullptr),
      ticketNumberLabels{},
      panelPictures{}
{
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(twipsToPx(windowWidth), twipsToPx(windowHeight));
    // Without a picture the window shows the plain face of a window.
    QPalette plain = palette();
    plain.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(plain);
    setAutoFillBackground(true);

    clockTimer->setInterval(clockIntervalMs);
    connect(clockTimer, &QTimer::timeout, this, &DisplayWindow::showTimeOfDay);

    createCells();
    createClock();
    createStrip();
    createLabels();
    createPictureStores();
    // The children keep their presses to themselves, but the context menu
    // is the board's wherever it is asked for.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

DisplayWindow::~DisplayWindow() = default;

void DisplayWindow::createCells()
{
    PropertyBag shifted;
    shifted.write(QStringLiteral("Shift"), QVariant::fromValue<short>(1), QVariant::fromValue<short>(0));
    shifted.write(QStringLiteral("Value"), QStringLiteral("1"), QVariant::fromValue<short>(0));

    for (int k = 0; k < kFareCells; ++k) {
        FareCell* cell = new FareCell(this);
        cell->setObjectName(QStringLiteral("Degit(%1)").arg(k + 1));
        // The starting values are the window's stored data: read as such,
        // without the limits or the redraw of the property assignments.
        if (std::find(std::begin(shiftedCells), std::end(shiftedCells), k) != std::end(shiftedCells))
            cell->readProperties(shifted);
        cell->setGeometry(cellRect(k));
        keepMouseToItself(cell);
        connect(cell, &FareCell::doubleClicked, this, [this, cell] { editDigitSettings(*cell); });
        fareCells[k] = cell;
    }
}

void DisplayWindow::createClock()
{
    PropertyBag twoDigits;
    twoDigits.write(QStringLiteral("Keta"), QVariant::fromValue<short>(2), QVariant::fromValue<short>(4));
    for (int i = 0; i < int(clockCells.size()); ++i) {
        FareCell* cell = new FareCell(this);
        cell->setObjectName(QStringLiteral("TimeDegit(%1)").arg(i));
        cell->readProperties(twoDigits);
        cell->setGeometry(clockBoxes[i].px());
        cell->hide();
        keepMouseToItself(cell);
        clockCells[i] = cell;
    }
}

void DisplayWindow::createStrip()
{
    stopNameStrip = new StopNameStrip(this);
    stopNameStrip->setObjectName(QStringLiteral("ChimeiCtl"));
    stopNameStrip->setGeometry(stripRect());
    keepMouseToItself(stopNameStrip);
}

void DisplayWindow::createLabels()
{
    for (int k = 0; k < kFareCells; ++k) {
        QLabel* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSeiriNum(%1)").arg(k + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(false);  // transparent over the panel
        label->setGeometry(labelRect(k));
        keepMouseToItself(label);
        label->setFont(labelFont("Q_NumC1", 12));
        QPalette white = label->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(white);
        label->setText(fullWidthNumber(initialNumber(k)));
        ticketNumberLabels[k] = label;
    }
}

void DisplayWindow::createPictureStores()
{
    for (int i = 0; i < int(panelPictures.size()); ++i) {
        QLabel* store = new QLabel(this);
        store->setObjectName(QStringLiteral("imgRes(%1)").arg(i));
        store->setGeometry(pictureStores[i].px());
        panelPictures[i] = store;
    }
    panelPictures[backlight::kOff]->setPixmap(builtInPanelPicture());
}

QPixmap DisplayWindow::backgroundPicture() const { return backgroundPicture_; }

void DisplayWindow::setBackgroundPicture(const QPixmap& picture)
{
    backgroundPicture_ = picture;
    update();
}

void DisplayWindow::paintEvent(QPaintEvent* event)
{
    if (backgroundPicture_.isNull())
        return;
    // At its own size from the top-left: a larger picture is cut off at the
    // window's edges, a smaller one leaves the window's face around it.
    // Drawn rectangle by rectangle of the region to paint: the region the
    // cells leave is no rectangle, and under such a clip the picture would
    // be blended span by span on a pool of threads instead of copied.
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(part.topLeft(), backgroundPicture_, part);
    }
}

void DisplayWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_.begin(event->globalPosition().toPoint());
}

void DisplayWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        drag_.follow(event->globalPosition().toPoint());
}

void DisplayWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_.end();
}

void DisplayWindow::showTimeOfDay()
{
    const QString now = platform::timeOfDay().toString(QStringLiteral("hh:mm:ss"));
    clockCells[kHours]->setValue(double(now.mid(0, 2).toInt()));
    clockCells[kMinutes]->setValue(double(now.mid(3, 2).toInt()));
}

void DisplayWindow::editDigitSettings(FareCell& clicked)
{
    if (!clicked.userSettable())
        return;

    emit digitDialogOpen(true);
    // The close is reported whatever the dialog does, failures included.
    struct ReportClose {
        DisplayWindow& form;
        ~ReportClose() { emit form.digitDialogOpen(false); }
    } reportClose{*this};

    if (!clicked.runDigitDialog())
        return;

    const FareCell::ZeroMode zeroMode = clicked.zeroMode();
    const int16_t shift = clicked.shift();
    const int16_t fillZero = clicked.fillZero();
    for (FareCell* cell : fareCells) {
        const QVariant value = cell->value();
        // Through the properties, so each cell applies its own limits.
        cell->setShift(shift);
        cell->setFillZero(fillZero);
        cell->setZeroMode(zeroMode);
        cell->setValue(value);  // redraws with the new settings
    }
}

ScaledBoard& DisplayWindow::makeScaledBoard()
{
    if (!scaled_) {
        scaled_ = new ScaledBoard(*this);
        connect(scaled_, &ScaledBoard::leaveRequested, this, &DisplayWindow::leaveFullScreen);
        connect(scaled_, &ScaledBoard::menuRequested, this, &DisplayWindow::showContextMenu);
    }
    return *scaled_;
}

void DisplayWindow::showFullScreenOn(int screenIndex)
{
    fullScreen_ = true;
    fullScreenIndex_ = screenIndex;
    makeScaledBoard().showOn(screenIndex);
}

void DisplayWindow::leaveFullScreen()
{
    fullScreen_ = false;
    fullScreenIndex_ = -1;
    if (!scaled_)
        return;
    if (scaled_->hasFrame()) {
        scaled_->leaveFullScreen();
        return;
    }
    // Hidden now and deleted later: the request may come from the scaled
    // window's own event or menu.
    scaled_->hide();
    scaled_->deleteLater();
    scaled_ = nullptr;
}

void DisplayWindow::showScaledIn(const QRect& frame)
{
    // Drawn still, so that the scaled board follows every change of it.
    setAttribute(Qt::WA_DontShowOnScreen);
    makeScaledBoard().showIn(frame);
}

bool DisplayWindow::showsFullScreen() const { return fullScreen_; }

ScaledBoard* DisplayWindow::scaledBoard() const { return scaled_; }

void DisplayWindow::fillContextMenu(QMenu& menu)
{
    QAction* full = menu.addAction(QStringLiteral("全画面表示"));
    full->setCheckable(true);
    full->setChecked(showsFullScreen());
    connect(full, &QAction::triggered, this, [this](bool on) { on ? showFullScreenOn(-1) : leaveFullScreen(); });

    QMenu* screens = menu.addMenu(QStringLiteral("画面を選ぶ"));
    const QList<QScreen*> all = QGuiApplication::screens();
    for (int i = 0; i < all.size(); ++i) {
        const QRect g = all[i]->geometry();
        QAction* entry = screens->addAction(
            QStringLiteral("画面 %1: %2 (%3×%4)").arg(i + 1).arg(all[i]->name()).arg(g.width()).arg(g.height()));
        entry->setCheckable(true);
        entry->setChecked(showsFullScreen() && fullScreenIndex_ == i);
        connect(entry, &QAction::triggered, this, [this, i] { showFullScreenOn(i); });
    }
}

void DisplayWindow::showContextMenu(const QPoint& globalPos)
{
    QMenu menu;
    fillContextMenu(menu);
    menu.exec(globalPos);
}

void DisplayWindow::contextMenuEvent(QContextMenuEvent* event) { showContextMenu(event->globalPos()); }

bool DisplayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(watched, event);
    showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void DisplayWindow::releaseWindowRegion()
{
    // The region applied at start-up belongs to the window system from then
    // on; there is nothing of ours to delete.
}

WindowPosition DisplayWindow::storedPosition() const
{
    return {twipsToStore(pos().x(), restoredPosition_.left), twipsToStore(pos().y(), restoredPosition_.top)};
}

void DisplayWindow::restorePosition(const WindowPosition& stored)
{
    restoredPosition_ = stored;
    move(storedPositionToPx(stored.left), y());
    move(x(), storedPositionToPx(stored.top));
}
