#!/usr/bin/env bash
# Builds the Debian package build/package/742_<version>_<architecture>.deb:
# a hardened Release build of the programs, installed under /usr by CPack
# with their symbols stripped, the dependencies worked out from the
# libraries they link. One line says each step; the build shows its progress.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
step() { echo "== package: $*"; }

step "checking the build dependencies"
bash "$root/scripts/deps.sh"
build="$root/build/package"
step "configuring a Release build in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFB_BENCHMARKS=OFF >/dev/null
step "building the programs, manual pages and icons"
cmake --build "$build" -j"$(nproc)"
step "making the .deb with CPack"
rm -f "$build"/742_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/742_*.deb
