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
void startBenchControl();
