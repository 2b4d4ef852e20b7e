#!/usr/bin/env bash
# Keys of the player's own choosing, in the real game in a private X server: with "l" kept as
# the key for right (Controls/Right in the options file) the title screen shows the keys in
# force over its Controls panel, Options > Controls... opens by its Alt letters and shows them,
# and in a game "l" steers the hero right along its row while the old "." no longer does.
# Screenshots go to the folder given.
#
#   e2e_controls.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no game assets yet).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT"/*.png "$OUT/run"

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp levels/grid1.jpg levels/grid1.dat

# The run tree with level 1 a corridor: the hero may go right along row 9.
copy_run_tree "$RUN_DIR" "$OUT/run"
(cd "$OUT/run" && corridor)

open_display
rm -rf "$OUT/config" "$OUT/data"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
mkdir -p "$XDG_CONFIG_HOME/Munchy"
printf '[Controls]\nRight=L, Right\n' >"$XDG_CONFIG_HOME/Munchy/Gulpo.conf"

SDL_AUDIODRIVER=dummy "$OUT/run/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
sleep 1
place_window 492

# ---- the title screen --------------------------------------------------------------------------
# The keys' panel (70, 290, 500 x 142 in the picture) is drawn anew; the rest is the picture's.
shot title
convert "$RUN_DIR/images/title.bmp" "$OUT/title_expected.png"
crop title 0 0 640 480 title_client
convert "$OUT/title_client.png" -crop 500x142+70+290 +repage "$OUT/title_panel.png"
convert "$OUT/title_expected.png" -crop 500x142+70+290 +repage "$OUT/title_panel_expected.png"
# The window shows the picture's first 639 columns.
convert "$OUT/title_client.png" -crop 639x280+0+0 +repage "$OUT/title_top.png"
convert "$OUT/title_expected.png" -crop 639x280+0+0 +repage "$OUT/title_top_expected.png"
d_panel=$(differ "$OUT/title_panel.png" "$OUT/title_panel_expected.png")
d_top=$(differ "$OUT/title_top.png" "$OUT/title_top_expected.png")
[ "$d_top" = 0 ] && pass "title: the picture above the keys' panel is the picture's own" ||
  fail "title: $d_top pixels above the keys' panel differ from the picture"
[ "$d_panel" -gt 20000 ] && pass "title: the keys' panel is drawn with the keys in force ($d_panel pixels differ)" ||
  fail "title: the keys' panel is the default one ($d_panel pixels differ)"

# ---- Options > Controls..., by its Alt letters -------------------------------------------------
xdo windowfocus --sync "$W" key alt+o 2>/dev/null
sleep 0.6
xdotool key c
if C=$(find_window '^Controls$' 10); then
  pass "Alt+O, C opens Options > Controls..."
  sleep 0.5
  shot controls_dialog
  xdo windowfocus --sync "$C" key Escape 2>/dev/null
  gone '^Controls$' && pass "Escape closes the Controls dialog" || fail "Escape leaves the Controls dialog open"
else
  fail "Alt+O, C did not open the Controls dialog"
fi

# ---- a game steered by the kept key ------------------------------------------------------------
menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
sleep 1
band steer_0
keys period
sleep 0.7
band steer_1
keys l
sleep 0.7
band steer_2
x0=$(hero_x steer_0)
x1=$(hero_x steer_1)
x2=$(hero_x steer_2)
[ "$x0" -ge 0 ] && [ "$x1" -ge 0 ] && [ $((x1 - x0)) -le 2 ] && [ $((x0 - x1)) -le 2 ] &&
  pass "'.' no longer steers (hero x $x0 to $x1)" || fail "'.' still moved the hero (x $x0 to $x1)"
[ "$x1" -ge 0 ] && [ "$x2" -gt $((x1 + 8)) ] && pass "'l' steers the hero right (x $x1 to $x2)" ||
  fail "'l' does not steer the hero right (x $x1 to $x2)"

exit_by_menu "the program"
check_log "$OUT/munchy.log"
