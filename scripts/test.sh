#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds every test with AddressSanitizer
# and UndefinedBehaviorSanitizer and runs them headless. Any failure or
# sanitizer report fails the run. The Debian package is built first, so
# that its test checks the package of this tree. One line says each step;
# the builds and the tests show their progress.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
step() { echo "== test: $*"; }

step "installing the Debian packages the build needs"
bash "$root/scripts/deps.sh"
step "building the Debian package (scripts/package.sh)"
bash "$root/scripts/package.sh"
build="$root/build/test"
step "configuring the test build with the sanitizers in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFB_SANITIZE=ON -DFB_BENCHMARKS=OFF >/dev/null
step "building the tests"
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build"
step "running the tests headless"
ctest --output-on-failure -j"$(nproc)"
