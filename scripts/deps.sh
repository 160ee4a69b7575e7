#!/usr/bin/env bash
# Installs the Debian packages the board needs to build, run and test, when
# any of them is missing (through sudo when not root).
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  qt6-base-dev libxcb1-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  libespeak-ng-dev espeak-ng-data libmecab-dev mecab-ipadic-utf8 mecab-utils
  xfonts-shinonome libfreetype-dev libfontconfig-dev zlib1g-dev fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libgmock-dev libbenchmark-dev
  libtomlplusplus-dev libzint-dev libzxing-dev libzip-dev
  qt6-translations-l10n
  xdg-utils
  dbus-daemon dbus-session-bus-common
  dpkg-dev desktop-file-utils
  lintian appstream librsvg2-bin pandoc
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
