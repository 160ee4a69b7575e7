#pragma once
// For the whole-program benchmark: with FB_BENCH set in the environment,
// writes "fb-bench painted <ns>" to standard output once every given window
// is on screen and has painted, where <ns> is the monotonic clock
// (CLOCK_MONOTONIC, as steady_clock) in nanoseconds. Without FB_BENCH it
// does nothing. Only Qt Widgets is needed, so the benchmark's reference
// program builds this file on its own.
#include <initializer_list>

class QWidget;

// Whether FB_BENCH is set.
bool benchRequested();

// Starts watching the windows (top-level widgets that are shown or about
// to be); the report is written once.
void reportWhenPainted(std::initializer_list<QWidget*> windows);
