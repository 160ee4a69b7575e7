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

# The sample tickets of docs/ticket-plugins.md, drawn by the 4sp tool.
cmake --build "$root/build/release" --target 4sp -j"$(nproc)"
plugins="$root/data/plugins"
fourSp() { QT_QPA_PLATFORM=offscreen "$root/build/release/4sp" render "$@" --date 03-05-2008 --time 14:07:09 --scale 2; }
fourSp "$plugins/plain/plain.4sp" --stop 2 --ticket 2 --route 12 --name 雲雀ヶ原一丁目 -o "$root/docs/img/ticket-plain.png"
fourSp "$plugins/barcode/barcode.4sp" --stop 12 --ticket 12 --route 12 --name 雲雀ヶ原一丁目 --company 0 \
  -o "$root/docs/img/ticket-barcode.png"
for company in 0 1 2; do
  fourSp "$plugins/companies/companies.4sp" --stop 7 --ticket 7 --route 112 --name 汐見ヶ浦駅前 --company "$company" \
    -o "$root/docs/img/ticket-companies-$company.png"
done
