#pragma once
// The application object: it owns the three windows of the board, which
// behave like default instances reached from anywhere. A window comes into
// existence at its first use (the options dialog runs its load then). Each
// test starts from a fresh BoardApp.
#include <memory>

class DataIo;
struct SettingsRecord;

class Form1;
class frmCtl;
class frmOption;

class BoardApp {
public:
    BoardApp();
    ~BoardApp();
    BoardApp(const BoardApp&) = delete;
    BoardApp& operator=(const BoardApp&) = delete;

    // The one BoardApp alive.
    static BoardApp& current();

    Form1& form1();
    frmCtl& ctl();
    frmOption& option();

    // The fare table and route state, and the settings record: module data
    // that lives as long as the application.
    DataIo& dataIo() { return *dataIo_; }
    SettingsRecord& settings() { return *settings_; }

    bool hasForm1() const { return form1_ != nullptr; }
    bool hasCtl() const { return ctl_ != nullptr; }
    bool hasOption() const { return option_ != nullptr; }

private:
    std::unique_ptr<DataIo> dataIo_;
    std::unique_ptr<SettingsRecord> settings_;
    std::unique_ptr<frmOption> option_;
    std::unique_ptr<frmCtl> ctl_;
    std::unique_ptr<Form1> form1_;
};

// The windows by their design names.
namespace board {
inline Form1& form1() { return BoardApp::current().form1(); }
inline frmCtl& ctl() { return BoardApp::current().ctl(); }
inline frmOption& option() { return BoardApp::current().option(); }
inline DataIo& dataIo() { return BoardApp::current().dataIo(); }
inline SettingsRecord& settings() { return BoardApp::current().settings(); }
}  // namespace board
