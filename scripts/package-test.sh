#!/usr/bin/env bash
# Builds the Debian package in build-run/ (the Release build of programs and data that
# scripts/run.sh makes, so the two share their work), checks its
# dependencies and that every file is in place (dpkg --contents, then the whole install test
# on the unpacked tree, installed game started in Xvfb), and with --apt also installs it into
# this machine with apt, starts /usr/bin/Munchy from the menu entry's command, and removes it
# again. Too slow for CI; run it by hand before a release.
#
#   scripts/package-test.sh [--apt]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
apt_too=0
[ "${1:-}" = --apt ] && apt_too=1

scripts/setup.sh
build=build-run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMUNCHY_TESTS=OFF -DMUNCHY_BENCH=OFF -DMUNCHY_WERROR=OFF -DMUNCHY_SANITIZE=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/munchy_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/munchy_*.deb)
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# ---- what the package says about itself ---------------------------------------------------

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6gui6 libsdl2-mixer-2.0-0 fonts-liberation fonts-comfortaa libmodplug1 libfluidsynth3 timgm6mb-soundfont; do
  [[ ", $depends," == *", $need"[\ ,]* ]] || fail "Depends lacks $need"
done
[ "$failures" = 0 ] && pass "Depends names the libraries, the fonts, the players and the soundfont"
[ "$(dpkg-deb --field "$deb" Section)" = games ] && pass "Section: games" || fail "Section is not games"
[[ "$(dpkg-deb --field "$deb" Recommends)" == *qt6-translations-l10n* ]] && pass "Recommends: Qt's own translations" ||
  fail "Recommends lacks qt6-translations-l10n"

# ---- every file in place ------------------------------------------------------------------

dpkg --contents "$deb" >"$build/contents.txt"
for f in ./usr/bin/Munchy ./usr/share/munchy/images/title.bmp ./usr/share/munchy/levels/grid1.jpg \
  ./usr/share/munchy/audio/worn_all.mod ./usr/share/applications/gulpo.desktop \
  ./usr/share/metainfo/org.example.munchy.gulpo.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/gulpo.png \
  ./usr/share/icons/hicolor/scalable/apps/gulpo.svg ./usr/share/man/man6/munchy.6.gz \
  ./usr/share/munchy/translations/munchy_de.qm ./usr/share/munchy/translations/munchy_ar.qm \
  ./usr/share/munchy/images/de/title.bmp ./usr/share/munchy/images/ja/statbar.bmp ./usr/share/munchy/images/ar/dl_died.bmp; do
  grep -q " $f\$" "$build/contents.txt" || fail "dpkg --contents lacks $f"
done
if [ -e "$build/bin/MunED" ]; then
  for f in ./usr/bin/MunED ./usr/share/munchy/start.bmp ./usr/share/munchy/F.bmp \
    ./usr/share/munchy/toolicons/path.png ./usr/share/applications/muned.desktop ./usr/share/man/man1/muned.1.gz \
    ./usr/share/icons/hicolor/scalable/apps/muned.svg; do
    grep -q " $f\$" "$build/contents.txt" || fail "dpkg --contents lacks $f"
  done
fi
owners=$(awk '{print $2}' "$build/contents.txt" | sort -u | tr '\n' ' ')
[ "$owners" = "root/root " ] && pass "every file belongs to root" || fail "owners: $owners"
pass "dpkg --contents: $(grep -vc '/$' "$build/contents.txt") files"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
tests/install/install_test.sh "$root/$build" "$root/$build/unpacked-test" "$unpacked/usr" || fail "the unpacked tree"

# ---- installed with apt, started from the menu entry, removed -------------------------------

if [ "$apt_too" = 1 ]; then
  if dpkg-query -W -f='${Status}' munchy 2>/dev/null | grep -q 'install ok installed'; then
    fail "munchy is already installed here; not touching it"
  else
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    if $sudo apt-get install -y -qq "$root/$deb" >"$build/apt.log" 2>&1; then
      pass "apt-get install ./$(basename "$deb")"
      tests/install/start_installed.sh /usr "$root/$build/apt-shots" || fail "the game installed by apt"
      [ -e /usr/share/icons/hicolor/256x256/apps/gulpo.png ] && pass "the icon is in the hicolor theme" || fail "no icon in /usr/share/icons"
      MANWIDTH=80 man 6 munchy >/dev/null 2>&1 && pass "man 6 munchy" || fail "man 6 munchy finds no page"
      $sudo apt-get remove -y -qq munchy >>"$build/apt.log" 2>&1 || fail "apt-get remove munchy"
      [ ! -e /usr/bin/Munchy ] && [ ! -e /usr/share/munchy ] && pass "apt-get remove leaves nothing behind" ||
        fail "after apt-get remove: $(ls -d /usr/bin/Munchy /usr/share/munchy 2>/dev/null)"
    else
      fail "apt-get install: $(tail -5 "$build/apt.log")"
    fi
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "the package passed every check"
