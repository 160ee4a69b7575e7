#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the board and starts it on the
# bundled demo route (data/demo is the working folder, so its fare tables
# are found without setting a folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build/release" --target 742 hy3 4sp tape -j"$(nproc)"
cd "$root/data/demo"
exec "$root/build/release/742"
