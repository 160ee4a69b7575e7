/*
 * Builds the operator's panel and turns its clicks into calls on the board, the stop-name strip,
 * the sounds and the dialogs. The constructor makes the controls, sets their first state and only
 * then connects them, so no handler runs during the set-up. Route digits collect in the keypad
 * labels or the digit lists and are read when a reset button passes them to RouteSet(). The board
 * works back on the panel through the small enable and query methods near the end. Closing the
 * window goes through a question that either cancels the close or shuts the board down.
 */
#include "panel/frmCtl.h"

#include "companion/ApiLib.h"
#include "core/BoardApp.h"
#include "core/BoardComposition.h"
#include "core/DataIo.h"
#include "core/Lifecycle.h"
#include "panel/BackwardScrollBar.h"
#include "panel/GraphicalButton.h"
#include "panel/ModalShow.h"
#include "panel/PanelKeys.h"
#include "panel/PanelLook.h"
#include "panel/PictureBox.h"
#include "panel/VersionText.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "platform/Timing.h"
#include "platform/VbError.h"
#include "platform/WindowShape.h"
#include "settings/frmOption.h"
#include "sound/mdlQ_Tape.h"
#include "sound/mdlSndAPI.h"
#include "widgets/Backlight.h"
#include "widgets/ChimeiCtl_A.h"
#include "widgets/Form1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>

using namespace panellook;

namespace {

constexpr int32_t Black = 0x00000000;
constexpr int32_t White = 0x00FFFFFF;
constexpr int32_t Yellow = 0x0000FFFF;
// Red sits in the low byte: 0x000080FF is red 255, green 128, blue 0.
constexpr int32_t Orange = 0x000080FF;
constexpr int32_t LightOrange = 0x0080C0FF;
constexpr int32_t KeyGrey = 0x00E0E0E0;
constexpr int32_t TapeGreen = 0x0000C000;

// face() reads these bytes as UTF-8, so the source must stay saved and compiled as UTF-8 or the
// font lookup gets another name.
const char* const GothicFace = "ＭＳ ゴシック";
const char* const PGothicFace = "ＭＳ Ｐゴシック";

// The index is both the key's slot in CommandButton1 and the value its click handler receives, so
// the table may follow the screen layout instead of the numbers.
struct KeySpec {
    int index;
    const char* caption;
    QRect place;
};

// The keypad as laid out in its frame: digits in telephone order upside
// down (7 8 9 on top), "0" with the two field keys on the bottom row.
const KeySpec keypadKeys[] = {
    {7, "7", {22, 38, 30, 26}},  {8, "8", {54, 38, 30, 26}},      {9, "9", {86, 38, 30, 26}},
    {4, "4", {22, 65, 30, 26}},  {5, "5", {54, 65, 30, 26}},      {6, "6", {86, 65, 30, 26}},
    {1, "1", {22, 93, 30, 26}},  {2, "2", {54, 93, 30, 26}},      {3, "3", {86, 93, 30, 26}},
    {0, "0", {22, 121, 30, 27}}, {10, "系統", {54, 121, 30, 26}}, {11, "区間", {86, 121, 30, 26}},
};

struct BacklightButton {
    const char* caption;
    int x;
    int32_t foreColor;
};

const BacklightButton backlightButtons[] = {
    {"OFF", 5, 0x00000000},
    {"ON1", 41, 0x000000FF},
    {"ON2", 76, 0x00FF0000},
};

// The digit a digit list shows as selected; a list without a selection
// counts as 0, the digit it starts on.
QString selectedDigit(const QListWidget* list)
{
    // Reads the selection and not the current row.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QStringLiteral("0") : selected.first()->text();
}

// Gives one character for each list, in array order: selections 1, 2, none, 4 and 5 join to
// "12045". The result therefore has the same length whatever is selected.
template <size_t N>
QString joinedDigits(const std::array<QListWidget*, N>& lists)
{
    QString text;
    for (const QListWidget* list : lists)
        text += selectedDigit(list);
    return text;
}

QListWidget* digitList(QWidget* parent, const QRect& place)
{
    auto* list = new QListWidget(parent);
    QStringList digits;
    // Added in ascending order, so that the row number equals the digit; code that takes
    // currentRow() as the digit depends on this.
    for (int digit = 0; digit <= 9; ++digit)
        digits << QString::number(digit);
    list->addItems(digits);
    list->setGeometry(place);
    list->setFont(face(GothicFace, 12.75));
    // The boxes are narrower than a scroll bar: the digit shows, and the
    // wheel or the arrow keys reach the others.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every digit takes the same room: the view lays its rows out from the
    // first instead of measuring each one when the panel is shown.
    list->setUniformItemSizes(true);
    // No digit chosen. Set through the view, so that the view counts the
    // entry as chosen by the program and a Tab into the list leaves it
    // alone (otherwise focus moves the current row to "0" and clicks).
    list->setCurrentIndex(QModelIndex());
    return list;
}

GraphicalButton* graphicalButton(QWidget* parent, const QString& caption, const QRect& place, int32_t backColor,
                                 bool checkable = false)
{
    auto* button = new GraphicalButton(caption, parent);
    button->setGeometry(place);
    button->setBackColor(backColor);
    button->setCheckable(checkable);
    return button;
}

QPushButton* standardButton(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

QFrame* captionlessFrame(QWidget* parent, const QRect& place)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(place);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setColors(frame, White, Black);
    return frame;
}

QGroupBox* captionedFrame(QWidget* parent, const QString& caption, const QRect& place, int32_t foreColor,
                          int32_t backColor)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(place);
    setColors(group, foreColor, backColor);
    return group;
}

}  // namespace

// The order of the steps matters. The handlers connect to controls through the member pointers, so
// every create method they rely on must have run before. The tape host is registered once the tape
// controls exist.
frmCtl::frmCtl(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("集中操作盤"));
    setFixedSize(NarrowClientWidth, ClientHeight);
    setColors(this, White, Black);

    createEntryFrames();
    createDataButtons();
    createTapeGroup();
    createBacklight();
    createScrollSettings();
    createPreview();
    connectHandlers();
    mdlQ_Tape::setTapeHost(this);
    new PanelKeys(*this);
}

frmCtl::~frmCtl()
{
    // Withdraws only its own registration; if another host has been set meanwhile, that one stays.
    if (mdlQ_Tape::tapeHost() == this)
        mdlQ_Tape::setTapeHost(nullptr);
}

void frmCtl::createEntryFrames()
{
    // The lists frame is made first, so the keypad frame is in front of it.
    const QRect place(2, -4, 133, 175);
    Frame1[kListsEntry] = captionlessFrame(this, place);
    Frame1[kKeypadEntry] = captionlessFrame(this, place);
    createDigitLists(Frame1[kListsEntry]);
    createKeypad(Frame1[kKeypadEntry]);
    // Routes both frames' events through eventFilter(), which turns a double-click on a frame into
    // Frame1_DblClick().
    for (QFrame* frame : Frame1)
        frame->installEventFilter(this);
}

void frmCtl::createKeypad(QFrame* frame)
{
    // Made before the fields below, so the sunken box lies behind their text. It holds no text of
    // its own.
    Label9 = label(frame, QString(), {17, 11, 103, 22}, White, Transparent);
    Label9->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    const QFont fieldFont = face(GothicFace, 14.25);
    // The two fields start empty and are also the storage of the keypad entry: digits are appended
    // to their text, and routeEntry() reads it back.
    Label2[kRouteField] = label(frame, QString(), {15, 12, 54, 21}, Orange, Transparent, Qt::AlignRight, fieldFont);
    Label2[kDashField] = label(frame, QStringLiteral("-"), {75, 12, 10, 10}, Orange, Black, Qt::AlignRight, fieldFont);
    Label2[kSectionField] = label(frame, QString(), {86, 12, 31, 18}, Orange, Transparent, Qt::AlignRight, fieldFont);

    for (const KeySpec& key : keypadKeys) {
        const bool digit = key.index <= 9;
        auto* button = graphicalButton(frame, QString::fromUtf8(key.caption), key.place, digit ? KeyGrey : Yellow);
        button->setFont(digit ? face(PGothicFace, 15.75, true) : face(PGothicFace, 8.25));
        // Stored by index and not by table position: the first table entry is key 7 and goes into
        // slot 7.
        CommandButton1[key.index] = button;
    }
    Command1[kKeypadEntry] = standardButton(frame, QStringLiteral("リセット"), {22, 150, 92, 21});
}

void frmCtl::createDigitLists(QFrame* frame)
{
    Label5 = label(frame, QStringLiteral("系統設定"), {15, 17, 102, 25}, White, Transparent, Qt::AlignHCenter,
                   face(PGothicFace, 14.25));
    Label6 = label(frame, QStringLiteral("系　統"), {16, 47, 47, 16}, White, Black, Qt::AlignHCenter);
    Label7 = label(frame, QStringLiteral("区間"), {95, 47, 24, 16}, White, Black);

    // Later lists overlap the earlier ones from the right, so each route
    // list shows its digit and the last one's right part is covered by the
    // separator.
    for (int i = 0; i < 5; ++i)
        List2[i] = digitList(frame, {6 + 13 * i, 61, 31, 21});
    // Must be made between the two groups of lists, as later siblings lie in front. The fifth
    // route list spans x 58 to 88, the separator covers 71 to 81 and the first section list begins
    // at 82, which leaves 13 pixels of the route list visible, like the step between its
    // neighbours.
    Picture1 = new PictureBox(Black, frame);
    Picture1->setGeometry(71, 55, 11, 31);
    for (int i = 0; i < 3; ++i)
        List3[i] = digitList(frame, {82 + 16 * i, 61, 15, 21});
    Command1[kListsEntry] = standardButton(frame, QStringLiteral("リセット"), {7, 97, 123, 21});
}

void frmCtl::createDataButtons()
{
    Check1 = graphicalButton(this, QStringLiteral("表示消去"), {142, 5, 85, 25}, GraphicalButton::ButtonFace, true);
    Command2[kStepBack] = graphicalButton(this, QStringLiteral("データ戻し"), {138, 33, 43, 50}, Yellow);
    Command2[kStepForward] = graphicalButton(this, QStringLiteral("データ送り"), {182, 33, 46, 50}, Yellow);
    // Usable only once a route is set.
    Check1->setEnabled(false);
    Command2[kStepBack]->setEnabled(false);
    Command2[kStepForward]->setEnabled(false);
}

// The tape buttons are children of the group, so they can be used only while both the group and
// the button itself are enabled.
void frmCtl::createTapeGroup()
{
    grpQ_Tape = captionedFrame(this, QStringLiteral("音合使用不可"), {139, 84, 86, 85}, Yellow, 0x00969696);
    cmdTapeBack = graphicalButton(grpQ_Tape, QStringLiteral("戻し"), {5, 15, 39, 46}, TapeGreen);
    cmdTapeNext = graphicalButton(grpQ_Tape, QStringLiteral("送り"), {44, 15, 38, 46}, TapeGreen);
    cmdTapeStop = standardButton(grpQ_Tape, QStringLiteral("■"), {5, 62, 39, 20});
    cmdTapeSet = standardButton(grpQ_Tape, QStringLiteral("調整"), {44, 62, 38, 20});
    // The speech engine and a broadcast data file make them usable.
    for (QWidget* w : std::initializer_list<QWidget*>{grpQ_Tape, cmdTapeBack, cmdTapeNext, cmdTapeStop, cmdTapeSet})
        w->setEnabled(false);
}

void frmCtl::createBacklight()
{
    Frame2 = captionedFrame(this, QStringLiteral("バックライト"), {231, 4, 113, 48}, White, Black);
    for (int i = 0; i < 3; ++i) {
        const BacklightButton& button = backlightButtons[i];
        // Slot i doubles as the backlight state passed to Option4_Click(), so the order of
        // backlightButtons must follow the backlight constants.
        Option4[i] = graphicalButton(Frame2, QString::fromUtf8(button.caption), {button.x, 22, 34, 22},
                                     GraphicalButton::ButtonFace, true);
        Option4[i]->setForeColor(button.foreColor);
        // Exclusive among the buttons of one parent, here Frame2: checking one releases the
        // others, and a click on the checked one does not release it.
        Option4[i]->setAutoExclusive(true);
    }
    // Set before connectHandlers(), so the first state is shown without Option4_Click() running.
    Option4[backlight::kOff]->setChecked(true);
}

void frmCtl::createScrollSettings()
{
    Frame6 = captionlessFrame(this, {230, 52, 115, 94});
    Label3[kScrollSpeed] =
        label(Frame6, QStringLiteral("ｽｸﾛｰﾙ速度"), {4, 10, 65, 14}, White, Transparent, Qt::AlignHCenter);
    Label3[kScrollInterval] =
        label(Frame6, QStringLiteral("ｽｸﾛｰﾙ間隔"), {4, 43, 64, 14}, White, Transparent, Qt::AlignHCenter);

    // The left end holds the larger number, so moving the thumb to the right lowers the value.
    struct BarSpec {
        QRect place;
        int leftEnd;
        int rightEnd;
        QRect labelPlace;
    };
    const BarSpec bars[] = {
        {{8, 27, 96, 12}, 2000, 1, {70, 9, 38, 16}},
        {{9, 60, 94, 12}, 3000, 0, {70, 41, 38, 16}},
    };
    for (int i = 0; i < 2; ++i) {
        HScroll1[i] = new BackwardScrollBar(bars[i].leftEnd, bars[i].rightEnd, Frame6);
        HScroll1[i]->setGeometry(bars[i].place);
        // The bar sends no change signal for its starting value, so the label is given the right
        // end's number directly: 1 for the speed, 0 for the interval.
        Label1[i] =
            label(Frame6, QString::number(bars[i].rightEnd), bars[i].labelPlace, LightOrange, Black, Qt::AlignRight);
        Label1[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }

    // As a child of Frame6 the check box is disabled together with the scroll bars by
    // setRouteControlsEnabled().
    Check2 = new QCheckBox(QStringLiteral("深夜料金"), Frame6);
    Check2->setGeometry(7, 75, 101, 18);
    setCheckBoxColors(Check2, 0x00C0FFFF, 0x00800000);

    // These two belong to the panel and not to Frame6, so they stay usable while the route
    // controls are disabled.
    Command4 = standardButton(this, QStringLiteral("設定..."), {230, 150, 56, 20});
    Command8 = standardButton(this, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), {286, 150, 58, 20});
}

void frmCtl::createPreview()
{
    // Ends at x 350, inside the narrow width of 353, so it can be reached in both widths. It
    // overlaps the corner of Frame2 and is made later to lie in front of it.
    Check4 = graphicalButton(this, QStringLiteral(">>"), {329, 3, 22, 20}, GraphicalButton::ButtonFace, true);
    Check4->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    // From here on the controls start at x 358 or beyond, outside the narrow client area. They
    // exist from the start, and widening the window is all it takes to show them.
    Label4 = label(this, QStringLiteral("整理券プレビュー"), {358, 9, 90, 15}, White, Transparent);

    picSeirikenPrev = new PictureBox(White, this);
    picSeirikenPrev->setGeometry(361, 26, 220, 93);

    Combo1 = new QComboBox(this);
    Combo1->setGeometry(362, 144, 200, 20);

    MnuHide = new QMenu(QStringLiteral("MnuHide"), this);
    MnuHideCopy = MnuHide->addAction(QStringLiteral("コピー(&C)"));
    connectPreview();
}

// Each lambda captures its index by value, because the loop variable is gone by the time a signal
// arrives.
void frmCtl::connectHandlers()
{
    for (int16_t i = 0; i < 12; ++i)
        connect(CommandButton1[i], &QPushButton::clicked, this, [this, i] { CommandButton1_Click(i); });
    // currentRowChanged also fires when the wheel, the arrow keys or the program move the row, so
    // the list handlers are not limited to mouse clicks.
    for (int16_t i = 0; i < 5; ++i)
        connect(List2[i], &QListWidget::currentRowChanged, this, [this, i] { List2_Click(i); });
    for (int16_t i = 0; i < 3; ++i)
        connect(List3[i], &QListWidget::currentRowChanged, this, [this, i] { List3_Click(i); });
    for (int16_t i = 0; i < 2; ++i)
        connect(HScroll1[i], &QScrollBar::valueChanged, this, [this, i] { HScroll1_Change(i); });
    connect(Command4, &QPushButton::clicked, this, &frmCtl::Command4_Click);
    connect(Command8, &QPushButton::clicked, this, &frmCtl::Command8_Click);
    connect(Check4, &QPushButton::toggled, this, &frmCtl::Check4_Click);
    for (int16_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    connect(Check1, &QPushButton::toggled, this, &frmCtl::Check1_Click);
    connectTapeButtons();
    for (int16_t i = 0; i < backlight::kStates; ++i) {
        connect(Option4[i], &QPushButton::toggled, this, [this, i](bool selected) {
            // A change of state toggles two buttons, the one released and the one pressed. Acting
            // only on the pressed one gives a single Option4_Click() for each change.
            if (selected)
                Option4_Click(i);
        });
    }
}

// --- Load and close ---------------------------------------------------------

void frmCtl::Form_Load()
{
    // The work is handed over as named steps. The second needs the twelve keys made by the
    // constructor.
    lifecycle::runSteps({
        {"CaptionDisplay",
         [] { board::form1().setWindowTitle(QStringLiteral("ルミトラ - 型番:") + files::programBaseName()); }},
        {"RoundKeys",
         [this] {
             for (int i = 0; i < 12; ++i) {
                 // The outline is in the key's own pixels, from 2,2 to 28,25 with small round
                 // corners. On a key 30 by 26 this leaves a thin rim outside the region on each
                 // side. The region is kept in hBtnRgn until releaseKeyRegions().
                 hBtnRgn[i] = CreateRoundRectRgn(2, 2, 28, 25, 2, 2);
                 SetWindowRgn(CommandButton1[i], hBtnRgn[i]);
             }
         }},
        {"InitSpeech", InitSpeech},
    });
}

void frmCtl::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/)
{
    const int answer = MsgBox(QStringLiteral("ルミトラを終了しますか？"), msgbox::YesNo | msgbox::Question,
                              QStringLiteral("ルミトラの終了確認"));
    // Anything but Yes keeps the program running, including a message box closed without a choice.
    // Cancel is written only here, so the caller must pass it in as 0.
    if (answer != msgbox::Yes) {
        Cancel = 1;
        return;
    }
    ShutdownBoard();
}

void frmCtl::closeEvent(QCloseEvent* event)
{
    // A second close while the question is open is not asked again.
    if (askingToClose_) {
        event->ignore();
        return;
    }
    // Set before the question, because the message box runs its own event loop, and that loop can
    // deliver another close event to this window.
    askingToClose_ = true;
    int16_t Cancel = 0;
    Form_QueryUnload(Cancel, 0);
    askingToClose_ = false;
    if (Cancel)
        event->ignore();
    else
        event->accept();
}

// --- Route entry ------------------------------------------------------------

namespace {
void playClick(int soundIndex)
{
    // The path is read from the options dialog's text field at each click, so an edited path is
    // used from the next click on.
    PlaySoundFile(board::option().txtSelectSound[soundIndex]->text(), QStringLiteral("S1"), 0, 0);
}
}  // namespace

// Handles all twelve keys. A field key selects its field and empties it, and a digit is appended
// to the selected field. Pressing 系統, 1, 2, 区間, 3 leaves "12" in the route field and "3" in the
// section field.
void frmCtl::CommandButton1_Click(int16_t Index)
{
    // Sounds for every key, even for a digit that a full field then drops.
    playClick(frmOption::kResetSound);
    if (Index >= 0 && Index <= 9) {
        // Until the route key is first pressed the target is 0, so digits go to the section field.
        const bool route = nKeypadTarget == -1;
        QLabel* field = route ? Label2[kRouteField] : Label2[kSectionField];
        const int limit = route ? 5 : 3;
        // Further digits are ignored and do not push out earlier ones: a section field showing
        // "123" stays "123" when 4 is pressed.
        if (field->text().size() < limit)
            field->setText(field->text() + QString::number(Index));
    } else if (Index == kRouteKey) {
        nKeypadTarget = -1;
        Label2[kRouteField]->clear();
    } else if (Index == kSectionKey) {
        nKeypadTarget = 0;
        Label2[kSectionField]->clear();
    }
}

// The lists only make a sound here. Their digits are collected later by routeEntry(), so turning a
// digit does not change the board until the reset button is pressed.
void frmCtl::List2_Click(int16_t /*Index*/) { playClick(frmOption::kResetSound); }

void frmCtl::List3_Click(int16_t /*Index*/) { playClick(frmOption::kRouteSetSound); }

// Sends the given frame behind, which uncovers the other one in the same rectangle. A double-click
// on the keypad (1) thus shows the lists, and one on the lists (0) brings the keypad back.
void frmCtl::Frame1_DblClick(int16_t Index)
{
    // Also called with a stored index when the settings are restored.
    if (Index < 0 || Index > 1)
        throw VbError(vberr::SubscriptOutOfRange);
    // Recorded after the range check, so a refused index leaves both the stored value and the
    // stacking as they were.
    nEntryFrame = Index;
    Frame1[Index]->lower();
}

bool frmCtl::eventFilter(QObject* watched, QEvent* event)
{
    // The cast to QMouseEvent below is valid only because the type is tested here.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int16_t i = 0; i < 2; ++i) {
            // Only the frame's empty area: a double-click that reached the
            // frame from one of its labels does not count.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (watched == Frame1[i] && !Frame1[i]->childAt(mouse->position().toPoint())) {
                Frame1_DblClick(i);
                // Ends the handling of this double-click; all other events go on to the base class
                // and reach the frame as usual.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Scroll settings --------------------------------------------------------

void frmCtl::HScroll1_Change(int16_t Index)
{
    // Index only picks the label to refresh. The strip receives both values on each change, so it
    // matches both bars after either has moved.
    Label1[Index]->setText(QString::number(HScroll1[Index]->value()));
    ChimeiCtl_A& strip = *board::form1().ChimeiCtl;
    // The bar's ends of 1 and 2000 fit in 16 bits, so the cast loses nothing; a wider range would
    // have to stay below 32768.
    strip.setSpeed(static_cast<int16_t>(HScroll1[kScrollSpeed]->value()));
    strip.setScrollStartWait(static_cast<int32_t>(HScroll1[kScrollInterval]->value()));
}

// --- Settings, version, preview ---------------------------------------------

void frmCtl::Command4_Click()
{
    Form1& display = board::form1();
    // The display is a separate window, so it is disabled by hand as well as the panel. Both must
    // be enabled again after the dialog returns, or they would take no more input.
    display.setEnabled(false);
    setEnabled(false);
    ShowModal(board::option());
    display.setEnabled(true);
    setEnabled(true);

    // Changed stop-name options take effect at once: clear the strip, then
    // show the current stop's name again.
    const DataIo& data = board::dataIo();
    // Stops count from 1 and nCurIndex from 0. Slot 0 of FareStore is not a stop here: with 11
    // entries the valid stops are 1 to 10.
    const int stop = data.nCurIndex + 1;
    // Guards the index into FareStore. With no data loaded the size is 0, no stop is known and the
    // strip is left with an empty name.
    const bool known = stop >= 1 && stop < static_cast<int>(data.FareStore.size());
    display.ChimeiCtl->SetChimei(QString());
    display.ChimeiCtl->SetChimei(known ? data.FareStore[stop].strStopName : QString());
}

void frmCtl::Command1_Click(int16_t Index) { routeset::RouteSet(routeEntry(Index)); }

// The two sources differ in form. The lists always give five and three digits, "00000" and "000"
// when nothing is selected, while the keypad gives the text as typed, which may be shorter or
// empty.
routeset::RouteEntry frmCtl::routeEntry(int16_t Index) const
{
    if (Index == 0)
        return {joinedDigits(List2), joinedDigits(List3)};
    return {Label2[kRouteField]->text(), Label2[kSectionField]->text()};
}

void frmCtl::Command2_Click(int16_t Index) { routeset::StepData(Index); }

// Connected to toggled, so it runs on both changes; the button already has its new state when it
// is read here.
void frmCtl::Check1_Click() { board::DisplayClear(Check1->isChecked()); }

void frmCtl::DispData(int16_t s) { board::DispData(s); }

void frmCtl::Command8_Click()
{
    const QString text = versionText(files::programBaseName(), platform::today().year());
    Form1& display = board::form1();
    display.setEnabled(false);
    // The dialog takes the text as CP932 bytes, so the QString is encoded first.
    Call_dlg110(this, 1, cp932::encode(text));
    display.setEnabled(true);
}

// Derives width, caption and tooltip from the button's checked state alone, so a change made by
// the program has the same effect as a click.
void frmCtl::Check4_Click()
{
    const bool open = Check4->isChecked();
    // Goes through widthOnScreen_ and not through setFixedWidth() of the window, because widening
    // may also have to move the panel to keep it on the screen.
    widthOnScreen_.setFixedWidth(*this, open ? WideClientWidth : NarrowClientWidth);
    Check4->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    Check4->setToolTip(open ? QStringLiteral("整理券プレビューを隠します")
                            : QStringLiteral("整理券プレビューを開きます"));
}

// --- Verbs for the board's procedures ---------------------------------------

void frmCtl::enableStepping()
{
    Command2[kStepBack]->setEnabled(true);
    Command2[kStepForward]->setEnabled(true);
    Check1->setEnabled(true);
}

// Disabling Frame6 also blocks the scroll bars and the late-night check box inside it. Check1, the
// tape group, the backlight and the settings buttons keep their state.
void frmCtl::setRouteControlsEnabled(bool enabled)
{
    Frame1[kListsEntry]->setEnabled(enabled);
    Frame1[kKeypadEntry]->setEnabled(enabled);
    Command2[kStepBack]->setEnabled(enabled);
    Command2[kStepForward]->setEnabled(enabled);
    Frame6->setEnabled(enabled);
}

// Switches the group only. A button disabled by its own setEnabled(false), as createTapeGroup()
// does, stays disabled when the group is enabled.
void frmCtl::setTapeEnabled(bool enabled) { grpQ_Tape->setEnabled(enabled); }

// Reads the check mark whether or not the box is enabled, so a disabled Frame6 does not change the
// answer.
bool frmCtl::lateNightFares() const { return Check2->checkState() == Qt::Checked; }

// Replaces the stored outlines with empty regions; the array keeps its twelve slots.
void frmCtl::releaseKeyRegions() { hBtnRgn.fill(QRegion()); }

// The panel is made without a parent widget, so the returned pointer is its only owner.
std::unique_ptr<PanelVerbs> makeControlPanel() { return std::make_unique<frmCtl>(); }

frmCtl& board::ctl()
{
    // Casting the pointer gives null on a mismatch, which can be tested; casting the reference
    // would throw std::bad_cast instead.
    auto* panel = dynamic_cast<frmCtl*>(&BoardApp::current().panel());
    if (!panel)
        std::abort();  // the application was given another panel
    return *panel;
}
