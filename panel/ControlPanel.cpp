/*
 * Builds the operator's control window and passes what is done on it to the board. The constructor
 * makes the widgets group by group and calls connectHandlers() after them; load() does the work
 * left for later, such as shaping the keys and starting speech. A route can be entered on either
 * of two frames in the same place, a keypad or digit lists, and enteredRoute() turns either into
 * one RouteEntry for routeset. The scroll bars act on the display window at once. The verbs near
 * the end let the board's procedures switch groups of controls on and off.
 */
#include "panel/ControlPanel.h"

#include "companion/CompanionLibrary.h"
#include "core/BoardApp.h"
#include "core/BoardComposition.h"
#include "core/FareTable.h"
#include "core/Lifecycle.h"
#include "panel/BackwardScrollBar.h"
#include "panel/GraphicalButton.h"
#include "panel/ModalShow.h"
#include "panel/PanelKeys.h"
#include "panel/PanelLook.h"
#include "panel/PictureBox.h"
#include "panel/VersionText.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Timing.h"
#include "platform/WindowShape.h"
#include "settings/OptionsDialog.h"
#include "sound/SoundPlayer.h"
#include "sound/Tape.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/StopNameStrip.h"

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

constexpr QColor kBlack(0, 0, 0);
constexpr QColor kWhite(255, 255, 255);
constexpr QColor kYellow(255, 255, 0);
constexpr QColor kOrange(255, 128, 0);
constexpr QColor kLightOrange(255, 192, 128);
constexpr QColor kKeyGrey(224, 224, 224);
constexpr QColor kTapeGreen(0, 192, 0);
constexpr QColor kTapeGrey(150, 150, 150);
constexpr QColor kPaleYellow(255, 255, 192);
constexpr QColor kNavy(0, 0, 128);

const char* const kGothicFace = "ＭＳ ゴシック";
const char* const kPGothicFace = "ＭＳ Ｐゴシック";

struct DigitKeySpec {
    int digit;
    QRect place;
};

// The keypad's digit keys as laid out in its frame, in the order they are
// made: telephone order upside down (7 8 9 on top), "0" at the left of the
// bottom row. The route and section keys follow "0" on that row.
const DigitKeySpec kDigitKeyLayout[] = {
    {7, {22, 38, 30, 26}}, {8, {54, 38, 30, 26}}, {9, {86, 38, 30, 26}}, {4, {22, 65, 30, 26}}, {5, {54, 65, 30, 26}},
    {6, {86, 65, 30, 26}}, {1, {22, 93, 30, 26}}, {2, {54, 93, 30, 26}}, {3, {86, 93, 30, 26}}, {0, {22, 121, 30, 27}},
};
const QRect kRouteKeyPlace{54, 121, 30, 26};
const QRect kSectionKeyPlace{86, 121, 30, 26};

struct BacklightButton {
    const char* caption;
    int x;
    QColor foreColor;
};

// One row per backlight state, in the order of backlight::slot(): createBacklight uses the row's
// index as the place in backlightSwitches, and connectHandlers finds the switch again by its slot.
const BacklightButton kBacklightButtons[] = {
    {"OFF", 5, kBlack},
    {"ON1", 41, QColor(255, 0, 0)},
    {"ON2", 76, QColor(0, 0, 255)},
};

// The digit a digit list shows as selected; a list without a selection
// counts as 0, the digit it starts on.
QString selectedDigit(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QStringLiteral("0") : selected.first()->text();
}

// Gives exactly one digit per list, so five route lists always make five digits: with only 1 and 2
// chosen in the last two the text is "00012".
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
    for (int digit = 0; digit <= 9; ++digit)
        digits << QString::number(digit);
    list->addItems(digits);
    list->setGeometry(place);
    list->setFont(face(kGothicFace, 12.75));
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

GraphicalButton* graphicalButton(QWidget* parent, const QString& caption, const QRect& place, const QColor& backColor,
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
    setColors(frame, kWhite, kBlack);
    return frame;
}

QGroupBox* captionedFrame(QWidget* parent, const QString& caption, const QRect& place, const QColor& foreColor,
                          const QColor& backColor)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(place);
    setColors(group, foreColor, backColor);
    return group;
}

// leftEnd and rightEnd are the bar's values at its two ends, and leftEnd may be the larger. The
// places are relative to the frame that holds the bar.
struct ScrollSettingLayout {
    QRect barPlace;
    int leftEnd;
    int rightEnd;
    QRect valuePlace;
};

// A backward scroll bar and the label that shows its value.
std::pair<QScrollBar*, QLabel*> scrollSetting(QWidget* parent, const ScrollSettingLayout& layout)
{
    auto* bar = new BackwardScrollBar(layout.leftEnd, layout.rightEnd, parent);
    bar->setGeometry(layout.barPlace);
    // Shows rightEnd because that is the value a BackwardScrollBar gives itself when made. Nothing
    // is connected yet at that point, so the label has to be given the same number here.
    QLabel* value =
        label(parent, QString::number(layout.rightEnd), layout.valuePlace, kLightOrange, kBlack, Qt::AlignRight);
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return {bar, value};
}

}  // namespace

// CustomizeWindowHint drops the default title bar controls, so only the title and the close button
// asked for here remain.
ControlPanel::ControlPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("集中操作盤"));
    setFixedSize(kNarrowClientWidth, kClientHeight);
    setColors(this, kWhite, kBlack);

    createEntryFrames();
    createDataButtons();
    createTapeGroup();
    createBacklight();
    createScrollSettings();
    createPreview();
    // Runs once the widgets have their starting values. Checking the OFF switch, placing the
    // scroll bars and clearing the digit lists therefore play no click and send nothing to the
    // display.
    connectHandlers();
    tape::setTapeHost(this);
    new PanelKeys(*this);
}

ControlPanel::~ControlPanel()
{
    // Takes back only this panel's own registration; a host that was set after it stays in place.
    if (tape::tapeHost() == this)
        tape::setTapeHost(nullptr);
}

void ControlPanel::createEntryFrames()
{
    // The lists frame is made first, so the keypad frame is in front of it.
    const QRect place(2, -4, 133, 175);
    digitListsFrame = captionlessFrame(this, place);
    keypadFrame = captionlessFrame(this, place);
    createDigitLists(digitListsFrame);
    createKeypad(keypadFrame);
    // The frames are plain QFrames, so their double-clicks are caught by eventFilter instead of in
    // a subclass.
    digitListsFrame->installEventFilter(this);
    keypadFrame->installEventFilter(this);
}

void ControlPanel::createKeypad(QFrame* frame)
{
    // Made before the two fields and the dash, because Qt stacks later children in front and this
    // box would otherwise lie over them.
    keypadDisplayBox = label(frame, QString(), {17, 11, 103, 22}, kWhite, kTransparent);
    keypadDisplayBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    const QFont fieldFont = face(kGothicFace, 14.25);
    routeField = label(frame, QString(), {15, 12, 54, 21}, kOrange, kTransparent, Qt::AlignRight, fieldFont);
    dash = label(frame, QStringLiteral("-"), {75, 12, 10, 10}, kOrange, kBlack, Qt::AlignRight, fieldFont);
    sectionField = label(frame, QString(), {86, 12, 31, 18}, kOrange, kTransparent, Qt::AlignRight, fieldFont);

    for (const DigitKeySpec& key : kDigitKeyLayout) {
        // Stored under the digit and not under the order of making, so digitKeys[7] is the first
        // key made. connectHandlers and typeRoute count on the index being the digit.
        digitKeys[key.digit] = graphicalButton(frame, QString::number(key.digit), key.place, kKeyGrey);
        digitKeys[key.digit]->setFont(face(kPGothicFace, 15.75, true));
    }
    routeKey = graphicalButton(frame, QStringLiteral("系統"), kRouteKeyPlace, kYellow);
    sectionKey = graphicalButton(frame, QStringLiteral("区間"), kSectionKeyPlace, kYellow);
    routeKey->setFont(face(kPGothicFace, 8.25));
    sectionKey->setFont(face(kPGothicFace, 8.25));
    keypadRouteSetButton = standardButton(frame, QStringLiteral("リセット"), {22, 150, 92, 21});
}

void ControlPanel::createDigitLists(QFrame* frame)
{
    routeSettingTitle = label(frame, QStringLiteral("系統設定"), {15, 17, 102, 25}, kWhite, kTransparent,
                              Qt::AlignHCenter, face(kPGothicFace, 14.25));
    routeDigitsCaption = label(frame, QStringLiteral("系　統"), {16, 47, 47, 16}, kWhite, kBlack, Qt::AlignHCenter);
    sectionDigitsCaption = label(frame, QStringLiteral("区間"), {95, 47, 24, 16}, kWhite, kBlack);

    // Later lists overlap the earlier ones from the right, so each route
    // list shows its digit and the last one's right part is covered by the
    // separator.
    for (int i = 0; i < 5; ++i)
        routeDigitLists[i] = digitList(frame, {6 + 13 * i, 61, 31, 21});
    // Covers the last route list, which starts at x = 6 + 13 * 4 = 58, from 71 on; the section
    // lists cover it from 82. That leaves 13 pixels of it in sight, as much as the other route
    // lists show.
    digitListSeparator = new PictureBox(kBlack, frame);
    digitListSeparator->setGeometry(71, 55, 11, 31);
    for (int i = 0; i < 3; ++i)
        sectionDigitLists[i] = digitList(frame, {82 + 16 * i, 61, 15, 21});
    listsRouteSetButton = standardButton(frame, QStringLiteral("リセット"), {7, 97, 123, 21});
}

void ControlPanel::createDataButtons()
{
    displayClearSwitch =
        graphicalButton(this, QStringLiteral("表示消去"), {142, 5, 85, 25}, GraphicalButton::kButtonFace, true);
    stepBackButton = graphicalButton(this, QStringLiteral("データ戻し"), {138, 33, 43, 50}, kYellow);
    stepForwardButton = graphicalButton(this, QStringLiteral("データ送り"), {182, 33, 46, 50}, kYellow);
    // Usable only once a route is set.
    displayClearSwitch->setEnabled(false);
    stepBackButton->setEnabled(false);
    stepForwardButton->setEnabled(false);
}

void ControlPanel::createTapeGroup()
{
    tapeGroup = captionedFrame(this, QStringLiteral("音合使用不可"), {139, 84, 86, 85}, kYellow, kTapeGrey);
    tapeBackButton = graphicalButton(tapeGroup, QStringLiteral("戻し"), {5, 15, 39, 46}, kTapeGreen);
    tapeForwardButton = graphicalButton(tapeGroup, QStringLiteral("送り"), {44, 15, 38, 46}, kTapeGreen);
    tapeStopButton = standardButton(tapeGroup, QStringLiteral("■"), {5, 62, 39, 20});
    tapeAdjustButton = standardButton(tapeGroup, QStringLiteral("調整"), {44, 62, 38, 20});
    // The speech engine and a broadcast data file make them usable.
    for (QWidget* w : std::initializer_list<QWidget*>{tapeGroup, tapeBackButton, tapeForwardButton, tapeStopButton,
                                                      tapeAdjustButton})
        w->setEnabled(false);
}

void ControlPanel::createBacklight()
{
    backlightGroup = captionedFrame(this, QStringLiteral("バックライト"), {231, 4, 113, 48}, kWhite, kBlack);
    for (int i = 0; i < backlight::kStates; ++i) {
        const BacklightButton& button = kBacklightButtons[i];
        backlightSwitches[i] = graphicalButton(backlightGroup, QString::fromUtf8(button.caption),
                                               {button.x, 22, 34, 22}, GraphicalButton::kButtonFace, true);
        backlightSwitches[i]->setForeColor(button.foreColor);
        // Auto-exclusive buttons of one parent release each other, so one backlight state is
        // selected at a time.
        backlightSwitches[i]->setAutoExclusive(true);
    }
    backlightSwitches[backlight::kOff]->setChecked(true);
}

void ControlPanel::createScrollSettings()
{
    scrollSettingsFrame = captionlessFrame(this, {230, 52, 115, 94});
    scrollSpeedCaption = label(scrollSettingsFrame, QStringLiteral("ｽｸﾛｰﾙ速度"), {4, 10, 65, 14}, kWhite, kTransparent,
                               Qt::AlignHCenter);
    scrollIntervalCaption = label(scrollSettingsFrame, QStringLiteral("ｽｸﾛｰﾙ間隔"), {4, 43, 64, 14}, kWhite,
                                  kTransparent, Qt::AlignHCenter);
    // The speed runs from 2000 at the left to 1 at the right and starts at 1; the interval below
    // runs from 3000 to 0 and starts at 0.
    std::tie(scrollSpeedBar, scrollSpeedValue) =
        scrollSetting(scrollSettingsFrame, {{8, 27, 96, 12}, 2000, 1, {70, 9, 38, 16}});
    std::tie(scrollIntervalBar, scrollIntervalValue) =
        scrollSetting(scrollSettingsFrame, {{9, 60, 94, 12}, 3000, 0, {70, 41, 38, 16}});

    lateNightSwitch = new QCheckBox(QStringLiteral("深夜料金"), scrollSettingsFrame);
    lateNightSwitch->setGeometry(7, 75, 101, 18);
    setCheckBoxColors(lateNightSwitch, kPaleYellow, kNavy);

    settingsButton = standardButton(this, QStringLiteral("設定..."), {230, 150, 56, 20});
    versionButton = standardButton(this, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), {286, 150, 58, 20});
}

void ControlPanel::createPreview()
{
    previewSwitch = graphicalButton(this, QStringLiteral(">>"), {329, 3, 22, 20}, GraphicalButton::kButtonFace, true);
    previewSwitch->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    // The caption, the picture and the company list lie to the right of the switch, in the part of
    // the panel that applyPreviewSwitch makes room for.
    previewCaption = label(this, QStringLiteral("整理券プレビュー"), {358, 9, 90, 15}, kWhite, kTransparent);

    previewBox = new PictureBox(kWhite, this);
    previewBox->setGeometry(361, 26, 220, 93);

    companyCombo = new QComboBox(this);
    companyCombo->setGeometry(362, 144, 200, 20);

    previewMenu = new QMenu(QStringLiteral("MnuHide"), this);
    copyPreviewAction = previewMenu->addAction(QStringLiteral("コピー(&C)"));
    connectPreview();
}

void ControlPanel::connectHandlers()
{
    // Each connection captures its own copy of digit, so the handler still knows its key after the
    // loop has moved on.
    for (int digit = 0; digit <= 9; ++digit)
        connect(digitKeys[digit], &QPushButton::clicked, this, [this, digit] { pressDigit(digit); });
    connect(routeKey, &QPushButton::clicked, this, &ControlPanel::chooseRouteField);
    connect(sectionKey, &QPushButton::clicked, this, &ControlPanel::chooseSectionField);
    for (QListWidget* list : routeDigitLists)
        connect(list, &QListWidget::currentRowChanged, this, &ControlPanel::playRouteDigitClick);
    for (QListWidget* list : sectionDigitLists)
        connect(list, &QListWidget::currentRowChanged, this, &ControlPanel::playSectionDigitClick);
    connect(scrollSpeedBar, &QScrollBar::valueChanged, this, &ControlPanel::applyScrollSpeed);
    connect(scrollIntervalBar, &QScrollBar::valueChanged, this, &ControlPanel::applyScrollInterval);
    connect(settingsButton, &QPushButton::clicked, this, &ControlPanel::showOptions);
    connect(versionButton, &QPushButton::clicked, this, &ControlPanel::showVersion);
    connect(previewSwitch, &QPushButton::toggled, this, &ControlPanel::applyPreviewSwitch);
    connect(listsRouteSetButton, &QPushButton::clicked, this, [this] { setRoute(Entry::DigitLists); });
    connect(keypadRouteSetButton, &QPushButton::clicked, this, [this] { setRoute(Entry::Keypad); });
    connect(stepBackButton, &QPushButton::clicked, this, &ControlPanel::stepBack);
    connect(stepForwardButton, &QPushButton::clicked, this, &ControlPanel::stepForward);
    connect(displayClearSwitch, &QPushButton::toggled, this, &ControlPanel::applyDisplayClearSwitch);
    connectTapeButtons();
    for (const Backlight state : backlight::kAll) {
        // A change of state toggles two switches, the one released and the one chosen. Only the
        // chosen one may act, or the state being left would be shown as well.
        connect(backlightSwitches[backlight::slot(state)], &QPushButton::toggled, this, [this, state](bool selected) {
            if (selected)
                showBacklight(state);
        });
    }
}

// The digit keys come first, each at its own value, then the route key at 10 and the section key
// at 11. The two assignments fill the places the copy leaves unset, and load() uses the same
// indexes for keyRegions.
std::array<GraphicalButton*, 12> ControlPanel::keypadKeys() const
{
    std::array<GraphicalButton*, 12> keys;
    std::copy(digitKeys.begin(), digitKeys.end(), keys.begin());
    keys[10] = routeKey;
    keys[11] = sectionKey;
    return keys;
}

QFrame* ControlPanel::entryFrame(Entry entry) const { return entry == Entry::Keypad ? keypadFrame : digitListsFrame; }

QPushButton* ControlPanel::routeSetButton(Entry entry) const
{
    return entry == Entry::Keypad ? keypadRouteSetButton : listsRouteSetButton;
}

// --- Load and close ---------------------------------------------------------

void ControlPanel::load()
{
    lifecycle::runSteps({
        {"CaptionDisplay",
         [] { board::displayWindow().setWindowTitle(QStringLiteral("ルミトラ - 型番:") + files::programBaseName()); }},
        {"RoundKeys",
         [this] {
             const std::array<GraphicalButton*, 12> keys = keypadKeys();
             for (size_t i = 0; i < keys.size(); ++i) {
                 // Cuts the key down to a rounded shape: on a key 30 pixels wide, 2 are lost on
                 // either side of the 26 that remain. The region is also kept in keyRegions until
                 // releaseKeyRegions() empties it.
                 keyRegions[i] = roundedRectRegion(QRect(2, 2, 26, 23), QSize(2, 2));
                 setWindowShape(keys[i], keyRegions[i]);
             }
         }},
        {"InitSpeech", tape::startSpeech},
    });
}

bool ControlPanel::confirmQuit()
{
    const msgbox::Answer answer =
        showMessageBox(QStringLiteral("ルミトラを終了しますか？"), msgbox::Buttons::YesNo | msgbox::Icon::Question,
                       QStringLiteral("ルミトラの終了確認"));
    if (answer != msgbox::Answer::Yes)
        return false;
    // The board is shut down before the answer goes back, so after true the caller has to go
    // through with the close.
    shutdownBoard();
    return true;
}

void ControlPanel::closeEvent(QCloseEvent* event)
{
    // A second close while the question is open is not asked again.
    if (askingToClose_) {
        event->ignore();
        return;
    }
    // The call waits for the user's answer, and another close event can arrive meanwhile. The flag
    // covers just that time and is cleared again whatever the answer, so a later close asks anew.
    askingToClose_ = true;
    const bool closing = confirmQuit();
    askingToClose_ = false;
    if (closing)
        event->accept();
    else
        event->ignore();
}

// --- Route entry ------------------------------------------------------------

namespace {
void playClick(const QString& soundFile) { sound::playSoundFile(soundFile, sound::Channel::S1); }
}  // namespace

// The click sounds even when the field is full, but the digit is then dropped: with "123" in the
// section field, a further 4 leaves "123". The route field takes five digits.
void ControlPanel::pressDigit(int digit)
{
    playClick(board::options().resetSound);
    const bool route = keypadTarget == KeypadField::Route;
    QLabel* field = route ? routeField : sectionField;
    const int limit = route ? 5 : 3;
    if (field->text().size() < limit)
        field->setText(field->text() + QString::number(digit));
}

// Choosing the field also empties it, so an entry is always retyped from its first digit. The
// section field keeps its text.
void ControlPanel::chooseRouteField()
{
    playClick(board::options().resetSound);
    keypadTarget = KeypadField::Route;
    routeField->clear();
}

void ControlPanel::chooseSectionField()
{
    playClick(board::options().resetSound);
    keypadTarget = KeypadField::Section;
    sectionField->clear();
}

void ControlPanel::playRouteDigitClick() { playClick(board::options().resetSound); }

// The section lists click with routeSetSound, while the route lists and the keypad use resetSound.
void ControlPanel::playSectionDigitClick() { playClick(board::options().routeSetSound); }

// Both frames have the same place, so sending the other one behind brings the wanted one into
// view. shownEntry records which one that is.
void ControlPanel::showEntry(Entry entry)
{
    shownEntry = entry;
    entryFrame(entry == Entry::Keypad ? Entry::DigitLists : Entry::Keypad)->lower();
}

bool ControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on an entry frame's empty area sends that frame
    // behind; one that reached the frame from a label of it does not count.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == keypadFrame || watched == digitListsFrame)) {
        auto* frame = static_cast<QFrame*>(watched);
        // The position is relative to the frame, as childAt expects. No child there means the
        // empty area was hit; a hit on a child goes on to the default handling.
        if (!frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            showEntry(frame == keypadFrame ? Entry::DigitLists : Entry::Keypad);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Scroll settings --------------------------------------------------------

void ControlPanel::applyScrollSpeed()
{
    scrollSpeedValue->setText(QString::number(scrollSpeedBar->value()));
    applyScrollValues();
}

void ControlPanel::applyScrollInterval()
{
    scrollIntervalValue->setText(QString::number(scrollIntervalBar->value()));
    applyScrollValues();
}

// Both values go to the strip on every change of either bar.
void ControlPanel::applyScrollValues()
{
    StopNameStrip& strip = *board::displayWindow().stopNameStrip;
    // The casts lose nothing, since the bars stay within 1 to 2000 and 0 to 3000. The current
    // values are read from the bars and not from the labels.
    strip.setSpeed(static_cast<int16_t>(scrollSpeedBar->value()));
    strip.setScrollStartWait(static_cast<int32_t>(scrollIntervalBar->value()));
}

// --- Settings, version, preview ---------------------------------------------

void ControlPanel::showOptions()
{
    DisplayWindow& display = board::displayWindow();
    // Neither window takes input while the dialog is open. Both are enabled again before the
    // changed options are applied.
    display.setEnabled(false);
    setEnabled(false);
    // Copied before the dialog runs, so that a changed plug-in file can be told from an unchanged
    // one afterwards; the preview is redrawn only for a change.
    const QString pluginBefore = board::options().pluginFile;
    showModal(board::optionsDialog());
    display.setEnabled(true);
    setEnabled(true);
    if (board::options().pluginFile != pluginBefore)
        clearAndShowPreview();

    // Changed stop-name options take effect at once: clear the strip, then
    // show the current stop's name again.
    const auto& stops = board::fareTable().stops;
    const int index = board::boardPosition().currentIndex;
    // The current index can lie outside the fare table's stops. The strip then stays cleared, and
    // stops is not read at that index.
    const bool known = index >= 0 && index < static_cast<int>(stops.size());
    display.stopNameStrip->showName(QString());
    display.stopNameStrip->showName(known ? stops[index].name : QString());
}

void ControlPanel::setRoute(Entry from) { routeset::setRoute(enteredRoute(from)); }

// Enters a route through the panel's own keys, as a user would, with the same sounds and limits.
// The order matters: routeKey and sectionKey empty their field and direct the digits that follow
// to it. Digits beyond five and three are dropped by pressDigit, and since click() does nothing on
// a disabled button, nothing is entered while the keypad frame is disabled.
void ControlPanel::typeRoute(const routeset::RouteEntry& entry)
{
    const auto typeDigits = [&](const QString& digits) {
        for (const QChar digit : digits)
            digitKeys.at(digit.digitValue())->click();
    };
    routeKey->click();
    typeDigits(entry.route);
    sectionKey->click();
    typeDigits(entry.section);
    keypadRouteSetButton->click();
}

// The two sources differ in form: route 12 comes as "00012" from the lists but as "12" from the
// keypad. The keypad's texts may also be empty, when no digit was pressed.
routeset::RouteEntry ControlPanel::enteredRoute(Entry from) const
{
    if (from == Entry::DigitLists)
        return {joinedDigits(routeDigitLists), joinedDigits(sectionDigitLists)};
    return {routeField->text(), sectionField->text()};
}

void ControlPanel::stepBack() { routeset::stepBack(); }

void ControlPanel::stepForward() { routeset::stepForward(); }

// Runs on each toggle of the switch: pressed in, it clears the display, and released, it restores
// it.
void ControlPanel::applyDisplayClearSwitch()
{
    if (displayClearSwitch->isChecked())
        board::clearDisplay();
    else
        board::restoreDisplay();
}

void ControlPanel::showVersion()
{
    const QString text = versionText(files::programBaseName(), platform::today().year());
    DisplayWindow& display = board::displayWindow();
    display.setEnabled(false);
    runVersionBox(this, text);
    display.setEnabled(true);
}

void ControlPanel::applyPreviewSwitch()
{
    const bool open = previewSwitch->isChecked();
    // The width changes before the hint is considered, so the panel is already wide when a hint
    // comes up.
    widthOnScreen_.setFixedWidth(*this, open ? kWideClientWidth : kNarrowClientWidth);
    if (open)
        showPreviewHintIfNoPlugin();
    // The caption and the tooltip tell what the next press will do, not the present state: "<<"
    // while the preview is open.
    previewSwitch->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    previewSwitch->setToolTip(open ? QStringLiteral("整理券プレビューを隠します")
                                   : QStringLiteral("整理券プレビューを開きます"));
}

// --- Verbs for the board's procedures ---------------------------------------

void ControlPanel::enableStepping()
{
    // Undoes the disabling in createDataButtons. It only switches on; to switch the step buttons
    // off again, setRouteControlsEnabled(false) is used.
    stepBackButton->setEnabled(true);
    stepForwardButton->setEnabled(true);
    displayClearSwitch->setEnabled(true);
}

// Disabling a frame in Qt disables everything inside it, so the keys, the lists, both reset
// buttons and the late-night switch follow their frames. The step buttons sit on the panel itself
// and need calls of their own. The display clear switch, the tape group and the backlight are left
// as they are.
void ControlPanel::setRouteControlsEnabled(bool enabled)
{
    digitListsFrame->setEnabled(enabled);
    keypadFrame->setEnabled(enabled);
    stepBackButton->setEnabled(enabled);
    stepForwardButton->setEnabled(enabled);
    scrollSettingsFrame->setEnabled(enabled);
}

// Switches the group only. Its buttons were also disabled one by one in createTapeGroup, and Qt
// keeps such a child disabled when its parent is enabled, so each needs enabling of its own too.
void ControlPanel::setTapeEnabled(bool enabled) { tapeGroup->setEnabled(enabled); }

bool ControlPanel::lateNightFares() const { return lateNightSwitch->checkState() == Qt::Checked; }

// Empties the panel's stored regions without setting a new shape on any key.
void ControlPanel::releaseKeyRegions() { keyRegions.fill(QRegion()); }

// Hands the panel over as its PanelVerbs interface, so the caller can own it without knowing the
// widget class.
std::unique_ptr<PanelVerbs> makeControlPanel() { return std::make_unique<ControlPanel>(); }

ControlPanel& board::controlPanel()
{
    // The application knows its panel by the interface alone, and the cast gets the widget class
    // back. The function returns a reference and has no null to give for a panel of another class,
    // so it ends the program instead.
    auto* panel = dynamic_cast<ControlPanel*>(&BoardApp::current().panel());
    if (!panel)
        std::abort();  // the application was given another panel
    return *panel;
}
