#include "widgets/Form1.h"

#include "platform/PropertyBag.h"
#include "platform/Timing.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "widgets/Backlight.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/PanelPicture.h"
#include "widgets/Q_Degit.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// The design layout, in twips.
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

constexpr TwipsBox hiddenCell = {2100, 30, cellWidth, cellHeight};
constexpr TwipsBox hiddenLabel = {1185, 45, cellWidth, labelHeight};
constexpr TwipsBox clockCells[2] = {{5445, 30, 390, 300}, {5850, 30, 390, 300}};
constexpr TwipsBox strip = {480, 705, 555, 2940};
// Picture stores, below the visible area of the window.
constexpr TwipsBox pictureStores[3] = {{60, 4470, 12270, 4335}, {3000, 4515, 8940, 3660}, {6270, 4650, 2760, 1485}};

// Fare cells that carry a shift of one and the text "1" by design.
constexpr int shiftedCells[] = {56, 58, 60, 68, 70, 72};

constexpr int clockIntervalMs = 1000;

// Row and column (both from 0) of grid index 1..72.
int rowOf(int Index) { return (Index - 1) / columns; }
int columnOf(int Index) { return (Index - 1) % columns; }

// An index outside the control array is the run-time error of a subscript.
void checkIndex(int Index)
{
    if (Index < 0 || Index > kFareCells)
        throw VbError(vberr::SubscriptOutOfRange);
}

QString fullWidthNumber(int n)
{
    QString text = QString::number(n);
    for (QChar& c : text)
        c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

// The labels' captions as designed: rows 1 to 5 number 8 per row (columns 9
// to 12 repeat the row's last two numbers); row 6 repeats row 5.
int designNumber(int Index)
{
    const int row = std::min(rowOf(Index), 4);
    const int column = columnOf(Index);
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

QRect Form1::degitRect(int Index)
{
    checkIndex(Index);
    if (Index == 0)
        return hiddenCell.px();
    return twipsRect(cellLefts[columnOf(Index)], cellTops[rowOf(Index)], cellWidth, cellHeight);
}

QRect Form1::labelRect(int Index)
{
    checkIndex(Index);
    if (Index == 0)
        return hiddenLabel.px();
    return twipsRect(labelLefts[rowOf(Index)][columnOf(Index)], labelTops[rowOf(Index)], cellWidth, labelHeight);
}

QRect Form1::chimeiRect() { return strip.px(); }

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      Timer1(new QTimer(this)),
      Degit{},
      TimeDegit{},
      ChimeiCtl(nullptr),
      lblSeiriNum{},
      imgRes{}
{
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(twipsToPx(windowWidth), twipsToPx(windowHeight));
    // Without a picture the window shows the plain face of a window.
    QPalette plain = palette();
    plain.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(plain);
    setAutoFillBackground(true);

    Timer1->setInterval(clockIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    createCells();
    createClock();
    createStrip();
    createLabels();
    createPictureStores();
}

Form1::~Form1() = default;

void Form1::createCells()
{
    PropertyBag shifted;
    shifted.WriteProperty(QStringLiteral("Shift"), QVariant::fromValue<short>(1), QVariant::fromValue<short>(0));
    shifted.WriteProperty(QStringLiteral("Value"), QStringLiteral("1"), QVariant::fromValue<short>(0));

    for (int k = 0; k < int(Degit.size()); ++k) {
        Q_Degit* cell = new Q_Degit(this);
        cell->setObjectName(QStringLiteral("Degit(%1)").arg(k));
        // Design values are the window's stored data: read as such, without
        // the limits or the redraw of the property assignments.
        if (std::find(std::begin(shiftedCells), std::end(shiftedCells), k) != std::end(shiftedCells))
            cell->ReadProperties(shifted);
        cell->setGeometry(degitRect(k));
        cell->setVisible(k != 0);
        keepMouseToItself(cell);
        // One handler for the whole control array, told the index.
        connect(cell, &Q_Degit::DblClick, this, [this, k] { Degit_DblClick(k); });
        Degit[k] = cell;
    }
}

void Form1::createClock()
{
    PropertyBag twoDigits;
    twoDigits.WriteProperty(QStringLiteral("Keta"), QVariant::fromValue<short>(2), QVariant::fromValue<short>(4));
    for (int i = 0; i < int(TimeDegit.size()); ++i) {
        Q_Degit* cell = new Q_Degit(this);
        cell->setObjectName(QStringLiteral("TimeDegit(%1)").arg(i));
        cell->ReadProperties(twoDigits);
        cell->setGeometry(clockCells[i].px());
        cell->hide();
        keepMouseToItself(cell);
        TimeDegit[i] = cell;
    }
}

void Form1::createStrip()
{
    ChimeiCtl = new ChimeiCtl_A(this);
    ChimeiCtl->setObjectName(QStringLiteral("ChimeiCtl"));
    ChimeiCtl->setGeometry(chimeiRect());
    keepMouseToItself(ChimeiCtl);
}

void Form1::createLabels()
{
    for (int k = 0; k < int(lblSeiriNum.size()); ++k) {
        QLabel* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSeiriNum(%1)").arg(k));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(false);  // transparent over the panel
        label->setGeometry(labelRect(k));
        keepMouseToItself(label);
        if (k == 0) {
            label->setFont(labelFont("オルヴァン数字平体", 12.75));
            label->setText(QStringLiteral("１"));
            label->hide();
        } else {
            label->setFont(labelFont("Q_NumC1", 12));
            QPalette white = label->palette();
            white.setColor(QPalette::WindowText, Qt::white);
            label->setPalette(white);
            label->setText(fullWidthNumber(designNumber(k)));
        }
        lblSeiriNum[k] = label;
    }
}

void Form1::createPictureStores()
{
    for (int i = 0; i < int(imgRes.size()); ++i) {
        QLabel* store = new QLabel(this);
        store->setObjectName(QStringLiteral("imgRes(%1)").arg(i));
        store->setGeometry(pictureStores[i].px());
        imgRes[i] = store;
    }
    imgRes[backlight::kOff]->setPixmap(builtInPanelPicture());
}

QPixmap Form1::Picture() const { return picture_; }

void Form1::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Form1::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return;
    // At its own size from the top-left: a larger picture is cut off at the
    // window's edges, a smaller one leaves the window's face around it.
    // Drawn rectangle by rectangle of the region to paint: the region the
    // cells leave is no rectangle, and under such a clip the picture would
    // be blended span by span on a pool of threads instead of copied.
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(part.topLeft(), picture_, part);
    }
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_.begin(event->globalPosition().toPoint());
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        drag_.follow(event->globalPosition().toPoint());
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag_.end();
}

void Form1::Timer1_Timer()
{
    const QString now = platform::timeOfDay().toString(QStringLiteral("hh:mm:ss"));
    TimeDegit[kHours]->setValue(double(now.mid(0, 2).toInt()));
    TimeDegit[kMinutes]->setValue(double(now.mid(3, 2).toInt()));
}

void Form1::Degit_DblClick(int Index)
{
    checkIndex(Index);
    Q_Degit* clicked = Degit[Index];
    if (!clicked->UserSet())
        return;

    emit digitDialogOpen(true);
    // The close is reported whatever the dialog does, failures included.
    struct ReportClose {
        Form1& form;
        ~ReportClose() { emit form.digitDialogOpen(false); }
    } reportClose{*this};

    if (clicked->ShowSetDlg() != 1)
        return;

    const int16_t zeroMode = clicked->ZeroMode();
    const int16_t shift = clicked->Shift();
    const int16_t fillZero = clicked->FillZero();
    for (Q_Degit* cell : fareCells()) {
        const QVariant value = cell->Value();
        // Through the properties, so each cell applies its own limits.
        cell->setShift(shift);
        cell->setFillZero(fillZero);
        cell->setZeroMode(zeroMode);
        cell->setValue(value);  // redraws with the new settings
    }
}

void Form1::DeleteRgn()
{
    // The region applied at start-up belongs to the window system from then
    // on; there is nothing of ours to delete.
}

void Form1::GetFormInfo(FormPos& stored) const
{
    stored.lLeft = pxToTwips(pos().x());
    stored.lTop = pxToTwips(pos().y());
}

void Form1::SetFormInfo(const FormPos& stored)
{
    move(storedPositionToPx(stored.lLeft), y());
    move(x(), storedPositionToPx(stored.lTop));
}
