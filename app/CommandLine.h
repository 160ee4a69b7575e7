#pragma once
// The program's command line: help, the version, folders used for this run
// in place of the options' folders, and a route set right after start-up.
// This unit parses and checks; applying a parsed command line to the board
// is the start-up's business. It needs no application object, so that the
// command line is answered before a window system is asked for: help, the
// version and a refusal work without a display.
#include <QString>
#include <QStringList>
#include <optional>

// A route entered as if typed on the keypad: up to five digits of route and
// up to three of section (empty when not given, which the route set reads
// as section 1).
struct StartRoute {
    QString route;
    QString section;
};

// A route of a GTFS-JP feed to import before the board starts: the
// board's files go into the user's routes folder of the feed, which the
// run reads instead of the options' folders, and the route is set.
struct GtfsStart {
    QString feed;  // absolute: a .zip file or a folder
    QString routeId;
    int direction = -1;  // direction_id, -1 for the route's first
};

// What a run is asked to use instead of the options; empty folders mean
// "the options' own".
struct RunRequest {
    QString fareDir;
    QString tapeDir;
    // With gtfs, the route is left empty until the import gives its number.
    std::optional<StartRoute> startRoute;
    std::optional<GtfsStart> gtfs = std::nullopt;
    bool fullScreen = false;
    int screenIndex = -1;       // the screen for the full-screen board, from 0; -1 for the primary one
    bool timetableRun = false;  // a timetable run after the start route's route set
    int runSpeed = 1;           // its speed
    bool newInstance = false;   // another board beside a running one
    // "--send COMMAND [ARGS]": the words after --send, for the running board
    // (empty when not given).
    QStringList sendCommand = {};
};

struct ParsedCommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    RunRequest request;  // for Run
    QString text;        // the help, the version or the message of a refusal
    // 0 for a run, help and the version; 2 for a refused command line.
    int exitCode() const { return action == Action::Refuse ? 2 : 0; }
};

// arguments as main() receives them: the program first, whose base name
// the messages use. Qt's own options (-platform, -style, -display and the
// rest, with one dash or two) are passed over: QApplication takes them.
// Help and the version win over anything else on the line.
ParsedCommandLine parseCommandLine(const QStringList& arguments);
