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
# shellcheck source=../e2e/report.sh
source "$(dirname "$0")/../e2e/report.sh"

# shellcheck source=../../scripts/xvfb-session.sh
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
trap end_session EXIT
start_xvfb "$OUT/xvfb.log" || { echo "FAIL: no private X server"; exit 1; }

exec_line=$(sed -n 's/^Exec=//p' "$PREFIX/share/applications/gulpo.desktop")
[ -n "$exec_line" ] || { echo "FAIL: no Exec line in $PREFIX/share/applications/gulpo.desktop"; exit 1; }
# shellcheck disable=SC2086  # the command line splits at spaces, as the desktop splits it
(cd / && PATH="$PREFIX/bin:$PATH" SDL_AUDIODRIVER=dummy exec $exec_line) >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zandor Gulpo$' | head -1)
if [ -z "$W" ]; then
  echo "FAIL: '$exec_line' shows no window captioned 'Zandor Gulpo' within 10 s: $(head -3 "$OUT/munchy.log")"
  exit 1
fi
pass "'$exec_line' from / opens the window 'Zandor Gulpo'"

eval "$(xdotool getwindowgeometry --shell "$W")"
CY=$((Y + HEIGHT - 492))
sleep 0.5
import -window root "$OUT/installed.png"
title=$PREFIX/share/munchy/images/title.bmp
th=$(identify -format '%h' "$title")
[ "$th" -gt 479 ] && th=479
convert "$OUT/installed.png" -crop "639x$th+$X+$CY" +repage "$OUT/installed_title.png"
convert "$title" -crop "639x$th+0+0" +repage "$OUT/expected_title.png"
d=$(compare -metric AE "$OUT/installed_title.png" "$OUT/expected_title.png" null: 2>&1 | cut -d' ' -f1)
[ "$d" = 0 ] && pass "the title picture from share/munchy/images, pixel for pixel" || fail "the title picture: $d pixels differ"

# Game > Exit through the menu's keyboard letter (E&xit), wherever the item sits in the menu.
xdotool mousemove --sync $((X + 20)) $((Y + 9)) click 1
sleep 0.5
xdotool key x
expect_exit "the installed game"
exit $((failures > 0))
