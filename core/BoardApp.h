#pragma once
// The application object: it owns the three windows of the board, one of
// each, reached from anywhere through board::. A window is made at its
// first use (the options dialog runs its load then). Each test starts from
// a fresh BoardApp.
//
// The control panel lives above this folder: the application object knows
// it only by the verbs the board asks of it (PanelVerbs) and makes it with
// the maker it is given (makeControlPanel, panel/ControlPanel.h).
#include "core/BoardPosition.h"
#include "core/RunFolders.h"
#include "settings/Options.h"

#include <functional>
#include <memory>
#include <optional>

class FareTable;
class SettingsHost;
struct SettingsRecord;

class DisplayWindow;
class OptionsDialog;
class PanelVerbs;

using PanelMaker = std::function<std::unique_ptr<PanelVerbs>()>;

class BoardApp {
public:
    // Without a maker, asking for the control panel ends the program.
    explicit BoardApp(PanelMaker makePanel = {});
    ~BoardApp();
    BoardApp(const BoardApp&) = delete;
    BoardApp& operator=(const BoardApp&) = delete;

    // The one BoardApp alive.
    static BoardApp& current();

    DisplayWindow& displayWindow();
    PanelVerbs& panel();
    OptionsDialog& optionsDialog();
    // The board's options (the built-in ones until a value is handed
    // over), and a new value handed over to it, which the options dialog
    // then shows.
    const Options& options();
    void setOptions(const Options& options);

    // The fare table, the board's position on it and the settings record:
    // data that lives as long as the application.
    FareTable& fareTable() { return *fareTable_; }
    BoardPosition& boardPosition() { return boardPosition_; }
    SettingsRecord& settingsRecord() { return *settingsRecord_; }
    // The board as the options dialog and the settings file reach it.
    SettingsHost& settingsHost() { return *settingsHost_; }
    // Folders given for this run in place of the options' folders.
    RunFolders& runFolders() { return runFolders_; }

    bool hasDisplayWindow() const { return displayWindow_ != nullptr; }
    bool hasPanel() const { return panel_ != nullptr; }
    bool hasOptionsDialog() const { return optionsDialog_ != nullptr; }

private:
    std::unique_ptr<FareTable> fareTable_;
    BoardPosition boardPosition_;
    std::unique_ptr<SettingsRecord> settingsRecord_;
    std::unique_ptr<SettingsHost> settingsHost_;
    RunFolders runFolders_;
    std::unique_ptr<OptionsDialog> optionsDialog_;
    std::optional<Options> options_;  // the built-in options until first asked for
    PanelMaker makePanel_;
    std::unique_ptr<PanelVerbs> panel_;
    std::unique_ptr<DisplayWindow> displayWindow_;
};

// The application object's windows and data, reached from anywhere.
namespace board {
inline DisplayWindow& displayWindow() { return BoardApp::current().displayWindow(); }
inline PanelVerbs& panel() { return BoardApp::current().panel(); }
inline OptionsDialog& optionsDialog() { return BoardApp::current().optionsDialog(); }
inline const Options& options() { return BoardApp::current().options(); }
inline void setOptions(const Options& options) { BoardApp::current().setOptions(options); }
inline FareTable& fareTable() { return BoardApp::current().fareTable(); }
inline BoardPosition& boardPosition() { return BoardApp::current().boardPosition(); }
inline SettingsRecord& settingsRecord() { return BoardApp::current().settingsRecord(); }
inline SettingsHost& settingsHost() { return BoardApp::current().settingsHost(); }
}  // namespace board
