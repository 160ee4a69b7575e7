#pragma once
// The options dialog (オプション): six pages of controls that edit a copy of
// the board's Options. It is made hidden at first use and filled from the
// board's options then, whenever a new value is handed to the board and
// whenever it is shown; it is shown modally from the control panel. OK
// hands what the controls hold to the board and applies it; キャンセル, Esc
// and the close box discard it. It is never destroyed while the
// application runs.
//
// Arrays of controls are indexed by the constants beside them; a slot that
// no control uses is nullptr. Places are pixels inside each control's
// container.
//
// Values: a check box may be grayed (PartiallyChecked) only when set from
// code, as a settings file may store it; a drop-down list holds -1 when
// nothing is selected; a colour button's value is its background colour,
// 0x00BBGGRR.
#include "companion/CompanionLibrary.h"
#include "settings/ColorButton.h"
#include "settings/Options.h"
#include "settings/OptionsDialogControls.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TicketPreviewBox;
class SettingsHost;

class OptionsDialog : public QWidget, private OptionsDialogControls {
    Q_OBJECT
public:
    // The colour choosers work on the custom colours of host's settings
    // record; applying the options reaches the other windows through host,
    // which must outlive the dialog.
    explicit OptionsDialog(SettingsHost& host, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // --- The indices of the control arrays (OptionsDialogControls.h) ----
    // Pages: the index of pageButtons and pages.
    static constexpr int kFoldersPage = 0;
    static constexpr int kPanelPage = 1;
    static constexpr int kDigitsPage = 2;
    static constexpr int kStripPage = 3;
    static constexpr int kSoundsPage = 4;
    static constexpr int kTicketPage = 5;

    // --- Page 0: fare and broadcast data folders ----------------------------
    // Folders: the index of the four folder arrays.
    static constexpr int kFareFolder = 0;
    static constexpr int kBroadcastFolder = 1;

    // --- Page 1: panel and ticket-number labels -----------------------------
    // The index of panelPictureChoices. Groups by container: (0, 1) in
    // panelPictureFrame, (7, 6), (3, 2) and (4, 5) in the three
    // backlightPictureFrames.
    static constexpr int kPanelAuto = 0;  // built-in pictures for every state
    static constexpr int kPanelEach = 1;  // a choice per state
    static constexpr int kOn1User = 2;
    static constexpr int kOn1BuiltIn = 3;
    static constexpr int kOn2BuiltIn = 4;
    static constexpr int kOn2User = 5;
    static constexpr int kOffUser = 6;
    static constexpr int kOffBuiltIn = 7;
    // The "ユーザーパネル" button of each backlight:: state.
    static constexpr std::array<int, 3> kUserPanel{kOffUser, kOn1User, kOn2User};
    // The "内蔵" button of each backlight:: state.
    static constexpr std::array<int, 3> kBuiltInPanel{kOffBuiltIn, kOn1BuiltIn, kOn2BuiltIn};

    // --- Page 2: digit colours and information digits -----------------------
    // Digit colours: the index of digitColorButtons.
    static constexpr int kCellBackColor = 0;
    static constexpr int kUnlitColor = 1;
    static constexpr int kLitColor = 2;
    // Information digits: infoDigitSwitches switch each on, infoDigitLists
    // choose its cell.
    static constexpr int kStopOrderDigit = 0;
    static constexpr int kTicketNoDigit = 1;
    static constexpr int kRouteNoDigit = 2;
    static constexpr int kDataColumnDigit = 3;
    static constexpr int kCountFromZero = 4;     // switch: the stop order counts from 0
    static constexpr int kDataColumnChoice = 4;  // list: the data column shown

    // --- Page 3: stop-name strip --------------------------------------------
    static constexpr int kStripBackColor = 0;  // index of stripColorButtons
    static constexpr int kStripCharColor = 1;

    // --- Page 4: sounds ------------------------------------------------------
    // Sounds: the index of soundPathEdits and soundChooserButtons (2 unused).
    static constexpr int kRouteSetSound = 0;
    static constexpr int kResetSound = 1;
    static constexpr int kPreSound = 3;   // the fixed pre-broadcast sound
    static constexpr int kPreSound1 = 4;  // pre-broadcast sounds for flags 1, 2, 3
    static constexpr int kPreSound2 = 5;
    static constexpr int kPreSound3 = 6;
    static constexpr int kStepSound = 7;   // the fixed step sound
    static constexpr int kStepSound1 = 8;  // step sounds for column values 1, 2, 3
    static constexpr int kStepSound2 = 9;
    static constexpr int kStepSound3 = 10;
    static constexpr int kPreBroadcastSounds = 0;  // sub-pages: index of soundPageButtons, soundPages
    static constexpr int kStepSounds = 1;
    static constexpr int kSync = 0;        // playback choices: played to the end first
    static constexpr int kAsync = 1;       // played while the board goes on
    static constexpr int kStepAlways = 0;  // soundRuleChoices: which sound plays
    static constexpr int kStepByColumn = 1;
    static constexpr int kPreAlways = 2;
    static constexpr int kPreByFlag = 3;

    // --- Page 5: ticket preview ---------------------------------------------
    static constexpr int kDateEachPrint = 0;  // ticketDateChoices: the ticket date
    static constexpr int kDateRouteSet = 1;
    static constexpr int kDateFixed = 2;

    // The controls, for tests that set and read them as a user would.
    OptionsDialogControls& controls() { return *this; }

    // --- Colour buttons ------------------------------------------------------
    // The colour of a colour button (0 for any other button).
    static int32_t buttonColor(const QPushButton* button);
    static void setButtonColor(QPushButton* button, int32_t color);

    // --- Public methods -----------------------------------------------------
    // Runs the folder chooser; the chosen folder, none when cancelled.
    std::optional<QString> askForFolder();
    // Runs the colour chooser on the button's colour; a chosen colour is
    // stored in the button, a cancel changes nothing.
    void chooseButtonColor(QPushButton* button);
    // Fills numberingModeList with the twelve numbering modes and selects
    // the first.
    void fillNumberingModes();
    // The options the controls hold.
    Options options() const;
    // Every control from options, each as a user's change (handlers run,
    // lists follow their check boxes). options holds only values the
    // controls take.
    void setOptions(const Options& options);
    // Asks the companion library about the plug-in at path (a full path)
    // and, when it is one, shows its capabilities and notes, sizes the
    // control panel's preview box, fills its company list and answers true;
    // otherwise nothing changes.
    bool offerPlugin(const QString& path);
    // How the dialog reaches the control panel's ticket preview, which
    // lives above it (nullptr while there is no control panel).
    void setTicketPreview(std::function<TicketPreviewBox*()> preview);

    // --- Handlers -----------------------------------------------------------
    void showPage(int index);
    void showSoundPage(int index);
    // The per-state picture frames, shown while pictures are set one by one.
    void updateBacklightPictureFrames();
    void chooseFolder(int index);
    void openFolder(int index);
    void chooseSound(int index);
    void choosePanelPicture(int index);
    void chooseTicketNumberColor(int index);
    void chooseDigitColor(int index);
    void chooseStripColor(int index);
    // OK: the options the controls hold are handed to the board and
    // applied, and the dialog hides.
    void accept();
    // キャンセル, Esc, the close box: the controls go back to the board's
    // options, nothing is applied, and the dialog hides.
    void cancel();
    // Page 5: the preview switch shows and hides the plug-in and date
    // frames; "..." chooses a plug-in, the cross clears it, "日付選択..."
    // chooses the fixed date.
    void updateTicketPreviewFrames();
    void choosePlugin();
    void clearPlugin();
    void chooseFixedDate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The load: runs once, from the constructor.
    void load();
    void buildWindow();
    void buildFoldersPage();
    void buildPanelPage();
    void buildPanelPictureFrame();
    void buildDigitsPage();
    void buildStripPage();
    void buildSoundsPage();
    void buildStepSoundFrame();
    void buildPreBroadcastFrame();
    void buildTicketPage();
    void connectHandlers();
    // Each check box that enables other controls while it is checked.
    void connectEnablingRules();
    void connectTicketPage();
    TicketPreviewBox* previewBox() const;
    void readSounds(Options& options) const;
    void showSounds(const Options& options);
    // The colour preview cell in the three digit colours.
    void showDigitColors();
    // acceptPath, when given, may refuse the chosen path (it says why
    // itself).
    void chooseFileInto(QLineEdit* target, const QString& filter, const QString& title,
                        bool (*acceptPath)(const QString&) = nullptr);

    SettingsHost& host_;
    std::function<TicketPreviewBox*()> ticketPreview_;
};
