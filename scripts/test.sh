#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds every test with AddressSanitizer
# and UndefinedBehaviorSanitizer and runs them headless. Any failure or
# sanitizer report fails the run. The Debian package is built first, so
# that its test checks the package of this tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/package.sh" >/dev/null
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFB_SANITIZE=ON -DFB_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build"
ctest --output-on-failure
