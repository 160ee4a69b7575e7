#pragma once
// The board driven by another program: each operation presses the control
// panel's own button (or sets its own switch), so it does exactly what the
// button does, through the same handlers. Where the button would show a
// message box the box is not shown: its text comes back as the refusal.
// Arguments the panel could not take are refused before anything changes.
//
// Each returns an empty text when done, else what was refused.
#include <QString>
#include <QStringList>

namespace remote {

// The route set: the route (1 to 5 digits) and the section (1 to 300, empty
// for 1) typed on the keypad, then its "リセット". The keypad takes the
// keys whether or not it is in front of the digit lists.
QString setRoute(const QString& route, const QString& section);
// "データ送り", "データ戻し".
QString stepForward();
QString stepBack();
// "表示消去" on and off again.
QString clearDisplay();
QString restoreDisplay();
// The tape's "送り", "戻し" and "■".
QString tapeForward();
QString tapeBack();
QString tapeStop();
// One of the backlight switches: "off", "on1" or "on2".
QString setBacklight(const QString& state);
// "深夜料金" on or off.
QString setLateNightFares(bool on);

// The timetable run's start (its menu entry of that speed), pause, resume
// and end.
QString startRun(int speed);
QString pauseRun();
QString resumeRun();
QString stopRun();

// The press in progress has shown its stop: message boxes from now on are
// no longer its own (a long name's scroll keeps the press from returning
// while others work the board).
void endPressReport();

// What the board shows.
struct BoardState {
    QString route;      // the route number in force, empty before the first route set
    int section = 0;    // the starting section of the route set
    int stop = 0;       // the stop shown, 1-based; 0 before the first route set
    QString stopName;   // its name
    QStringList fares;  // the text of each fare cell, row by row from the top left
    bool displayCleared = false;
    bool runGoing = false;  // a timetable run goes on (also while paused)
};
BoardState boardState();

}  // namespace remote
