#!/usr/bin/env bash
# Builds the Debian package build/package/742_<version>_<architecture>.deb:
# a Release build of the programs, installed under /usr by CPack, with the
# dependencies worked out from the libraries they link.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build="$root/build/package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFB_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/742_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/742_*.deb
