#pragma once
// The operator's control panel (集中操作盤). A fixed-size tool window with
// the route entry (keypad or digit lists, one in front of the other), the
// stepping and display-clear buttons, the announcement tape, the backlight
// switches, the strip's scroll settings, the settings and version buttons
// and the ticket preview revealed by widening the window.
//
// Places are pixels inside each control's container.
#include <QRegion>
#include <QWidget>

#include "core/PanelVerbs.h"
#include "core/RouteSet.h"
#include "panel/GraphicalButton.h"
#include "panel/LastPanelPicture.h"
#include "panel/PictureBox.h"
#include "platform/ScreenFit.h"
#include "sound/TapeHost.h"
#include "ticket/TicketPreviewBox.h"
#include "widgets/WindowPosition.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;

class ControlPanel : public QWidget, public PanelVerbs, public tape::TapeHost, public TicketPreviewBox {
    Q_OBJECT
public:
    explicit ControlPanel(QWidget* parent = nullptr);
    ~ControlPanel() override;

    // Client widths: narrow shows everything up to x = 353, wide also the
    // ticket preview. With the 3-pixel border on each side the window is
    // 359 and 600 pixels wide.
    static constexpr int kNarrowClientWidth = 353;
    static constexpr int kWideClientWidth = 594;
    static constexpr int kClientHeight = 173;

    // The two route entries. They share one rectangle, and the one that
    // shows is in front of the other.
    enum class Entry { DigitLists, Keypad };
    // The keypad field that digits go to.
    enum class KeypadField { Route, Section };

    // Route entry: the keypad is in front at creation.
    QFrame* digitListsFrame;
    QFrame* keypadFrame;
    QLabel* keypadDisplayBox;                    // box around the entry display
    QLabel* routeField;                          // route digits
    QLabel* dash;                                // "-" between the two fields
    QLabel* sectionField;                        // section digits
    std::array<GraphicalButton*, 10> digitKeys;  // by digit
    GraphicalButton* routeKey;                   // "系統"
    GraphicalButton* sectionKey;                 // "区間"
    QPushButton* listsRouteSetButton;            // "リセット" of the digit lists
    QPushButton* keypadRouteSetButton;           // "リセット" of the keypad
    QLabel* routeSettingTitle;                   // "系統設定"
    QLabel* routeDigitsCaption;                  // "系　統"
    QLabel* sectionDigitsCaption;                // "区間"
    // Each list holds "0".."9"; the selected digit is currentRow(), -1 when
    // none is selected (as at creation).
    std::array<QListWidget*, 5> routeDigitLists;    // route digits, most significant first
    PictureBox* digitListSeparator;                 // separator between the two lists
    std::array<QListWidget*, 3> sectionDigitLists;  // section digits

    GraphicalButton* displayClearSwitch;  // "表示消去", graphical check (checkable)
    GraphicalButton* stepBackButton;      // "データ戻し"
    GraphicalButton* stepForwardButton;   // "データ送り"

    QGroupBox* tapeGroup;                // announcement tape, "音合使用不可"
    GraphicalButton* tapeBackButton;     // "戻し"
    GraphicalButton* tapeForwardButton;  // "送り"
    QPushButton* tapeStopButton;         // "■"
    QPushButton* tapeAdjustButton;       // "調整"

    QGroupBox* backlightGroup;  // "バックライト"
    // "OFF", "ON1", "ON2" by backlight::slot; exclusive.
    std::array<GraphicalButton*, backlight::kStates> backlightSwitches;

    QFrame* scrollSettingsFrame;    // scroll settings and night fare
    QLabel* scrollSpeedCaption;     // "ｽｸﾛｰﾙ速度"
    QLabel* scrollIntervalCaption;  // "ｽｸﾛｰﾙ間隔"
    // Both bars run backwards: the speed is 2000 at the left end and 1 at
    // the right, the interval 3000 at the left and 0 at the right; value()
    // is the value the strip receives. Both start at their right end.
    QScrollBar* scrollSpeedBar;
    QScrollBar* scrollIntervalBar;
    QLabel* scrollSpeedValue;     // the speed as text
    QLabel* scrollIntervalValue;  // the interval as text
    QCheckBox* lateNightSwitch;   // "深夜料金"

    QPushButton* settingsButton;     // "設定..."
    QPushButton* versionButton;      // "ﾊﾞｰｼﾞｮﾝ"
    GraphicalButton* previewSwitch;  // ">>"/"<<", graphical check (checkable)

    QLabel* previewCaption;      // "整理券プレビュー"
    PictureBox* previewBox;      // the ticket preview, keeps its drawing
    QComboBox* companyCombo;     // company names of the ticket plug-in
    QMenu* previewMenu;          // pop-up menu of the preview
    QAction* copyPreviewAction;  // "コピー(&C)"

    // Where keypad digits go; the section field until "系統" is pressed.
    KeypadField keypadTarget = KeypadField::Section;
    // The entry in front.
    Entry shownEntry = Entry::Keypad;
    // The keypad keys' rounded outlines, made by the load, in the order of
    // keypadKeys().
    std::array<QRegion, 12> keyRegions;

    // Every keypad key: the digits 0..9, then "系統" and "区間".
    std::array<GraphicalButton*, 12> keypadKeys() const;
    QFrame* entryFrame(Entry entry) const;
    QPushButton* routeSetButton(Entry entry) const;

    // The window's load, run once by the start-up before the panel is
    // first shown: captions the display window, rounds the keypad keys and
    // starts the speech engine.
    void load() override;
    // Asks whether to end the program; on Yes runs the shutdown, which ends
    // the process. Returns whether the close goes on, false when the user
    // declines.
    bool confirmQuit();

    // The keypad keys, each with the key sound: a digit goes to the chosen
    // field while it has room (five route digits, three section digits);
    // "系統" and "区間" choose the field and empty it.
    void pressDigit(int digit);
    void chooseRouteField();
    void chooseSectionField();
    // A digit list's change clicks: the route lists with the key sound, the
    // section lists with the route-set sound.
    void playRouteDigitClick();
    void playSectionDigitClick();
    // Brings the entry in front; the other goes behind.
    void showEntry(Entry entry);
    // A scroll bar's change: its value label, then both values to the strip.
    void applyScrollSpeed();
    void applyScrollInterval();
    void showOptions();
    void showVersion();
    void applyPreviewSwitch();
    // Route set ("リセット") from the entry's route and section.
    void setRoute(Entry from);
    // Types the route and section on the keypad and presses its "リセット",
    // each key with its click, as an operator would.
    void typeRoute(const routeset::RouteEntry& entry);
    // The route and section entered in the digit lists or on the keypad.
    routeset::RouteEntry enteredRoute(Entry from) const;
    // One stop back ("データ戻し") or forward ("データ送り").
    void stepBack();
    void stepForward();
    // Display clear while "表示消去" is checked, restore when it is not.
    void applyDisplayClearSwitch();
    // The announcement tape: a line forward ("送り") or back ("戻し"), each
    // stepping the board the same way when the line reached (or kept at
    // either end) has step flag 1; stop the speech ("■"); the voice
    // settings ("調整").
    void stepTapeForward();
    void stepTapeBack();
    void stopTape();
    void adjustTape();
    // The preview's pop-up menu at a point of the preview box.
    void showPreviewMenu(const QPoint& at);
    // Puts the preview's picture, at the box's size, on the clipboard.
    void copyPreview();
    // Shows where to choose a plug-in in the preview box while none is
    // chosen; a ticket drawn by a chosen one stays.
    void showPreviewHintIfNoPlugin();
    // Clears the preview box (to the hint when no plug-in is chosen) and
    // shows it: after the plug-in changed, the new one draws at the next
    // stop.
    void clearAndShowPreview();

    // The panel's context menu, opened by a right click on its background:
    // the panel's own entries, then those added from above the panel, in
    // the order they were added.
    using MenuEntries = std::function<void(QMenu&)>;
    void addContextMenuEntries(MenuEntries entries);
    void fillContextMenu(QMenu& menu);
    // "オープンデータから路線を読み込む...": the import dialog; the folder it
    // imported into becomes this run's fare and broadcast folder, and the
    // route it picked is typed on the keypad.
    void importRoutesFromOpenData();

    // The verbs the board's procedures use.
    QWidget& panelWindow() override { return *this; }
    void enableStepping() override;
    void setRouteControlsEnabled(bool enabled) override;
    void setTapeEnabled(bool enabled) override;  // also the tape's own verb
    bool lateNightFares() const override;
    void releaseKeyRegions() override;
    TicketPreviewBox& ticketPreview() override { return *this; }

    // The ticket preview as the options dialog and the composition reach it.
    void setPreviewSize(int width, int height) override;
    QImage& previewPicture() override;
    void clearPreview() override;
    void refreshPreview() override;
    QComboBox& companyList() override;
    QString routeDate() const override { return keptRouteDate_; }
    void setRouteDate(const QString& date) override { keptRouteDate_ = date; }

    // What the announcement tape asks of the panel and the options.
    QString osName() override;
    QString soundFile(int place) override;
    bool alwaysPreSound() override;
    bool waitForPreSound() override;
    void setTapeCaption(const QString& caption) override;
    void setTapeButtonsEnabled(bool enabled) override;
    QWidget* tapeWindow() override { return this; }

    std::optional<Backlight> selectedBacklight() const override;
    // The backlight: the display window takes the panel picture of the
    // state (built in, or the user's file where the options say so; the
    // picture stays when that file is missing) and the ticket-number labels
    // its colour. A failing picture shows its error box; the labels are
    // recoloured all the same.
    void showBacklight(Backlight state) override;
    // The panel's place in twips, its scroll values, the entry in front,
    // the preview and late-night switches. The restore sets them as a
    // user's changes, so their handling runs. A value a control refuses
    // raises VbError: scroll values beyond 16 bits 6, beyond the bar 380, a
    // stored entry frame other than 0 and 1, 9.
    ControlPanelInfo storePanelState() const override;
    void restorePanelState(const ControlPanelInfo& info) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createEntryFrames();
    void createKeypad(QFrame* frame);
    void createDigitLists(QFrame* frame);
    void createDataButtons();
    void createTapeGroup();
    void createBacklight();
    void createScrollSettings();
    void createPreview();
    void connectPreview();
    void connectHandlers();
    void connectTapeButtons();
    void applyScrollValues();
    void addOpenDataEntry(QMenu& menu);

    std::vector<MenuEntries> menuEntries_;
    QString keptRouteDate_;  // the ticket date kept at the last route set
    LastPanelPicture lastPanelPicture_;
    WindowPosition restoredPosition_;  // the stored twips the panel was moved to
    bool askingToClose_ = false;
    // Widened at the right edge of the screen, the panel moves left.
    screenfit::WidthOnScreen widthOnScreen_;
};

// The control panel for the application object (BoardApp's maker).
std::unique_ptr<PanelVerbs> makeControlPanel();

namespace board {
// The application's control panel, made at its first use.
ControlPanel& controlPanel();
}  // namespace board
