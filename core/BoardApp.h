#pragma once
// The application object: it owns the three windows of the board, which
// behave like default instances reached from anywhere. A window comes into
// existence at its first use (the options dialog runs its load then). Each
// test starts from a fresh BoardApp.
//
// The control panel lives above this folder: the application object knows
// it only by the verbs the board asks of it (PanelVerbs) and makes it with
// the maker it is given (makeControlPanel, panel/frmCtl.h).
#include <functional>
#include <memory>

class DataIo;
class SettingsHost;
struct SettingsRecord;

class Form1;
class frmOption;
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

    Form1& form1();
    PanelVerbs& panel();
    frmOption& option();

    // The fare table and route state, and the settings record: module data
    // that lives as long as the application.
    DataIo& dataIo() { return *dataIo_; }
    SettingsRecord& settings() { return *settings_; }
    // The board as the options dialog and the settings file reach it.
    SettingsHost& settingsHost() { return *settingsHost_; }

    bool hasForm1() const { return form1_ != nullptr; }
    bool hasPanel() const { return panel_ != nullptr; }
    bool hasOption() const { return option_ != nullptr; }

private:
    std::unique_ptr<DataIo> dataIo_;
    std::unique_ptr<SettingsRecord> settings_;
    std::unique_ptr<SettingsHost> settingsHost_;
    std::unique_ptr<frmOption> option_;
    PanelMaker makePanel_;
    std::unique_ptr<PanelVerbs> panel_;
    std::unique_ptr<Form1> form1_;
};

// The windows by their design names.
namespace board {
inline Form1& form1() { return BoardApp::current().form1(); }
inline PanelVerbs& panel() { return BoardApp::current().panel(); }
inline frmOption& option() { return BoardApp::current().option(); }
inline DataIo& dataIo() { return BoardApp::current().dataIo(); }
inline SettingsRecord& settings() { return BoardApp::current().settings(); }
inline SettingsHost& settingsHost() { return BoardApp::current().settingsHost(); }
}  // namespace board
