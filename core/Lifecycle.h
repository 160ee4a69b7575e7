#pragma once
// The one way in and the one way out of the program. Start-up is the
// display window's load followed by showing it; shutdown runs after the
// control panel's close was confirmed and ends the process.
//
// Each sequence is a table of named steps run in order; an observer (tests)
// hears each step's name just before the step runs.
#include <QString>
#include <functional>
#include <initializer_list>

namespace lifecycle {

struct Step {
    const char* name;
    std::function<void()> run;
};

void runSteps(std::initializer_list<Step> steps);

using StepObserver = std::function<void(const QString& name)>;
// nullptr removes the observer.
void setStepObserver(StepObserver observer);

}  // namespace lifecycle

// Makes the control panel and the display window without showing them, so
// that the start can make them while it waits for something else; startBoard
// makes whichever is not made yet.
void makeBoardWindows();

// The display window's load: resets the cells, applies the defaults, shows,
// raises and places the control panel, places and shapes the display window
// and reads the settings file last. The options dialog is made at its first
// opening (or when the settings name a ticket plug-in, which it lists).
void loadBoard();

// loadBoard, then shows the display window: what the program does before
// its event loop. From here on a close of the display window asks the
// control panel to close instead.
void startBoard();

// The shutdown after a confirmed close: clears the stop-name strip,
// releases the regions, closes all sounds, releases the speech engine,
// writes the settings and ends the process.
void shutdownBoard();
