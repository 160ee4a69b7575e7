#pragma once
// The controls of the options dialog (OptionsDialog.h), page by page. The
// dialog keeps them to itself; tests reach them through
// OptionsDialog::controls(). Arrays are indexed by the constants of
// OptionsDialog; a slot that no control uses is nullptr.
#include <array>

class ColorButton;
class FareCell;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

struct OptionsDialogControls {
    // --- The window: page buttons, pages, OK, キャンセル ------------------------
    std::array<QRadioButton*, 6> pageButtons{};  // page buttons (push-button look)
    std::array<QGroupBox*, 6> pages{};           // the pages, one place, front one seen
    QPushButton* okButton{};                     // "OK"
    QPushButton* cancelButton{};                 // "キャンセル"

    // --- Page 0: fare and broadcast data folders ----------------------------
    std::array<QLabel*, 2> folderCaptions{};
    std::array<QLineEdit*, 2> folderPathEdits{};         // 0 fare data folder, 1 broadcast data folder
    std::array<QPushButton*, 2> folderChooserButtons{};  // "..." folder choosers
    std::array<QPushButton*, 2> folderOpenButtons{};     // open the folder in the file manager

    // --- Page 1: panel and ticket-number labels -----------------------------
    QCheckBox* ticketNumbersSwitch{};  // ticket-number labels shown
    QGroupBox* ticketNumbersFrame{};   // no caption; enabled while ticketNumbersSwitch is checked
    QLabel* ticketNumbersNote{};
    std::array<QLabel*, 6> ticketNumberCaptions{};           // 1..5 used
    std::array<ColorButton*, 3> ticketNumberColorButtons{};  // label text colour by backlight:: state
    QComboBox* numberingModeList{};                          // numbering mode 0..11
    QCheckBox* leadingZeroSwitch{};                          // leading zero for one-digit numbers
    QGroupBox* panelPictureFrame{};                          // "本体パネル"
    std::array<QRadioButton*, 8> panelPictureChoices{};
    std::array<QGroupBox*, 3> backlightPictureFrames{};  // picture per backlight:: state
    std::array<QLineEdit*, 3> panelPathEdits{};
    std::array<QPushButton*, 3> panelChooserButtons{};  // "..." picture choosers
    std::array<QLabel*, 2> userPanelNotes{};            // 1 used
    QLabel* userPanelNoteBar{};                         // yellow bar behind userPanelNotes[1]

    // --- Page 2: digit colours and information digits -----------------------
    std::array<QGroupBox*, 2> digitFrames{};
    std::array<QLabel*, 4> digitColorCaptions{};
    std::array<ColorButton*, 3> digitColorButtons{};  // cell background, unlit, lit
    FareCell* colorPreviewCell{};                     // colour preview showing 123
    std::array<QCheckBox*, 5> infoDigitSwitches{};
    std::array<QComboBox*, 5> infoDigitLists{};  // 0..3 cell "1".."72", 4 column "1".."150"
    QLabel* infoDigitNote{};

    // --- Page 3: stop-name strip --------------------------------------------
    std::array<QLabel*, 2> stripColorCaptions{};
    std::array<ColorButton*, 2> stripColorButtons{};  // strip background, characters
    QLabel* stripFontCaption{};
    QComboBox* stripFontList{};    // font mode, -1 at first start
    QCheckBox* stripBoldSwitch{};  // bold

    // --- Page 4: sounds ------------------------------------------------------
    std::array<QLabel*, 12> soundCaptions{};                     // 6 and 8 unused
    std::array<QLineEdit*, 11> soundPathEdits{};                 // 2 unused
    std::array<QPushButton*, 11> soundChooserButtons{};          // 2 unused
    std::array<QRadioButton*, 2> soundPageButtons{};             // sub-page buttons: 1 step sounds, 0 pre-broadcast
    std::array<QGroupBox*, 2> soundPages{};                      // 1 step sounds, 0 pre-broadcast sounds
    QGroupBox* stepPlaybackFrame{};                              // "再生方法" of the step sound
    QGroupBox* preBroadcastPlaybackFrame{};                      // "再生方法" of the pre-broadcast sound
    std::array<QRadioButton*, 2> stepPlaybackChoices{};          // step sound: 0 synchronous, 1 asynchronous
    std::array<QRadioButton*, 2> preBroadcastPlaybackChoices{};  // pre-broadcast: 0 synchronous, 1 asynchronous
    std::array<QRadioButton*, 4> soundRuleChoices{};  // (0, 1) step sound choice, (2, 3) pre-broadcast choice
    QComboBox* stepSoundColumnList{};                 // step sound data column "1".."150"

    // --- Page 5: ticket preview ---------------------------------------------
    QCheckBox* ticketPreviewSwitch{};
    QGroupBox* pluginFrame{};  // plug-in frame, disabled and hidden at start
    QLabel* pluginCaption{};
    QLineEdit* pluginPathEdit{};
    QPushButton* pluginChooserButton{};  // "..."
    QPushButton* pluginClearButton{};    // clear (a cross)
    QLabel* pluginCapabilitiesCaption{};
    QListWidget* pluginCapabilitiesList{};
    QLabel* pluginNotesCaption{};
    QPlainTextEdit* pluginNotesText{};
    QGroupBox* ticketDateFrame{};                      // date frame, disabled and hidden at start
    std::array<QRadioButton*, 3> ticketDateChoices{};  // date: 0 each print, 1 at route set, 2 fixed
    QLabel* routeSetDateNote{};
    QLabel* fixedDateLabel{};        // the fixed date, yyyy/mm/dd
    QPushButton* fixedDateButton{};  // "日付選択..."
};
