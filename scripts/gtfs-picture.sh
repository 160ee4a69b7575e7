#!/usr/bin/env bash
# Renders docs/img/gtfs-route.png, the README's picture of a route imported
# from open data: route 25 of the sample feed data/gtfs-sample, made into
# the board's files by hy3 from-gtfs and driven by the shots tool, whose
# session enters route 12 and steps to stop 6 (hence --number 12).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target shots hy3 -j6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/build/release/hy3" from-gtfs "$root/data/gtfs-sample" --route 25 --number 12 -o "$work"
mkdir "$work/img"
cd "$work"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen "$root/build/release/shots" "$work/img"
cp "$work/img/board.png" "$root/docs/img/gtfs-route.png"
