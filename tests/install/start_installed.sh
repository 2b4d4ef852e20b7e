#!/usr/bin/env bash
# Starts an installed game in a private X server the way the desktop's menu does: the Exec
# command of PREFIX/share/applications/gulpo.desktop, found on PATH, run from / so that no data
# lies beside it. Checks the caption and the title picture pixel for pixel, then ends the game
# with Game > Exit and expects it to end cleanly.
#
#   start_installed.sh PREFIX SHOT_DIR
set -uo pipefail

PREFIX=${1:?installed prefix}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
open_display

exec_line=$(sed -n 's/^Exec=//p' "$PREFIX/share/applications/gulpo.desktop")
[ -n "$exec_line" ] || { echo "FAIL: no Exec line in $PREFIX/share/applications/gulpo.desktop"; exit 1; }
# shellcheck disable=SC2086  # the command line splits at spaces, as the desktop splits it
(cd / && PATH="$PREFIX/bin:$PATH" SDL_AUDIODRIVER=dummy exec $exec_line) >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) ||
  die "'$exec_line' shows no window captioned 'Zandor Gulpo' within 10 s: $(head -3 "$OUT/munchy.log")"
pass "'$exec_line' from / opens the window 'Zandor Gulpo'"

place_window 492
sleep 0.5
shot installed
title=$PREFIX/share/munchy/images/title.bmp
th=$(identify -format '%h' "$title")
[ "$th" -gt 479 ] && th=479
crop installed 0 0 639 "$th" installed_title
convert "$title" -crop "639x$th+0+0" +repage "$OUT/expected_title.png"
d=$(differ "$OUT/installed_title.png" "$OUT/expected_title.png")
[ "$d" = 0 ] && pass "the title picture from share/munchy/images, pixel for pixel" || fail "the title picture: $d pixels differ"

# Game > Exit through the menu's keyboard letter (E&xit), wherever the item sits in the menu.
open_menu "${GAME_MENU[@]}"
sleep 0.2
xdotool key x
expect_exit "the installed game"
report_end
