#!/usr/bin/env bash
# Renders the README's pictures into docs/img: the demo route set on the
# keypad and stepped, under Xvfb with a window manager so that the windows
# carry their frames.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
if ! command -v openbox >/dev/null; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y --no-install-recommends openbox
fi
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build/release" --target shots -j"$(nproc)"
cd "$root/data/demo"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x800x24" bash -c \
  "openbox >/dev/null 2>&1 & sleep 1; '$root/build/release/shots' '$root/docs/img'"
