#!/usr/bin/env bash
# Installs, with apt-get, whichever of the Debian packages this project needs are missing.
# Quick and silent when everything is there; says what it installs otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # Compiler cache: scripts/test.sh builds through it when it is there.
  ccache
  qt6-base-dev libxcb1-dev libsdl2-mixer-dev libmodplug1 libfluidsynth3 timgm6mb-soundfont
  # Module and MIDI files from other games, to prove the player handles music it did not make.
  tecnoballz-data ceferino-data pingus-data openttd-openmsx
  libgtest-dev libgmock-dev libbenchmark-dev
  # Level set archives: zip and tar, read and written.
  libarchive-dev unzip
  xvfb xdotool imagemagick x11-utils sox openmpt123
  # Real window managers: openbox for the end-to-end tests of the game's boxes, focus and
  # placement, icewm for the game under load.
  openbox icewm
  # A Wayland compositor (its headless backend) and Qt's Wayland platform, for the end-to-end
  # test of the window's size under Wayland.
  weston qt6-wayland
  # A session bus and the accessibility bus on it, and the Python reader of AT-SPI, for the
  # end-to-end test that reads both programs as a screen reader does (tests/e2e/e2e_atspi.sh).
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  fonts-liberation fonts-comfortaa
  # The pictures' words in every language, drawn at build time (tools/pictures): Chinese and
  # Japanese in WenQuanYi Micro Hei, Arabic in Lemonada (rounded, as Comfortaa is) and DejaVu
  # Sans; Cyrillic is in Comfortaa and Liberation Sans. Not fonts-noto-core: fontconfig then
  # takes Noto Sans for every program's sans-serif on the machine, and the windows' text changes.
  fonts-wqy-microhei fonts-lemonada fonts-dejavu-core
  # Installing and packaging: validators of the desktop files, the SVG icons and the manual
  # pages, and dpkg-shlibdeps for the Debian package's dependencies.
  desktop-file-utils appstream librsvg2-bin man-db dpkg-dev
  # The fuzz targets: clang and its libFuzzer; the formatter (scripts/check-format.sh).
  clang libfuzzer-14-dev clang-format
  # Translations: CMake's Qt6::LinguistTools (qt6-tools-dev), lupdate and lrelease
  # (qt6-l10n-tools), and Qt's own strings, qtbase_XX.qm, that the programs load beside theirs
  # (qt6-translations-l10n).
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
