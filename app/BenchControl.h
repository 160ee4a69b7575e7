#pragma once
// For the whole-program benchmark (scripts/bench.sh): with FB_BENCH set in
// the environment, the program reports when both windows have painted and
// takes commands on standard input, one a line, pressing the control
// panel's buttons as an operator would:
//   cycle N   N route sets of the demo route 12 on the keypad, each followed
//             by データ送り and データ戻し; answers "fb-bench cycled N"
//   show S    a route set of route 12 at section S; answers "fb-bench shown S"
// While a command runs, the waits that block (the lamp test, the strip's
// pause) are skipped, so that ten thousand route sets take minutes, not
// hours. Without FB_BENCH nothing of this runs.

// Watches for both windows' first paint. Called before the board starts:
// placing the panel lets events run, so the windows may paint (and the
// report go out) before the start-up has returned.
void watchStartupPaint();
// Takes commands; called once the board has started, so that no command
// presses a button of a board still being set up.
void startBenchControl();
