#!/usr/bin/env bash
# Drives the real level editor on a level of a three-level set in a private X server: the set
# panel beside the grid lists the three levels (each small picture shows its hero's start cell),
# Move Down swaps level 1 and level 2 on disk, Add Level makes level 4 from a blank grid and the
# panel lists four, and undoing in the set moves the new pair aside.
#
#   e2e_editor_set.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no editor or levels yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.log

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" MunED levels/grid1.jpg levels/grid1.dat levels/grid2.jpg levels/grid2.dat levels/grid3.jpg levels/grid3.dat

WORK=$(mktemp -d)
CAPTION="Munchy For Windows Level Editor"
script_end() { rm -rf "$WORK"; }
open_display
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

SET="$WORK/My Set"
mkdir -p "$SET" "$WORK/before"
for k in 1 2 3; do cp "$RUN_DIR/levels/grid$k.jpg" "$RUN_DIR/levels/grid$k.dat" "$SET/"; done
cp "$SET"/* "$WORK/before/"

"$RUN_DIR/MunED" >>"$OUT/muned.log" 2>&1 &
game_pid=$!
W=$(find_window "^$CAPTION" 10) || die "no window captioned '$CAPTION' within 10 s"
# The panel widens the window to the right: it starts at the screen's left edge so both fit.
move_window "$W" 0 0 || die "the window does not move to the screen's left edge: it lies at $(client "$W")"
place_window 457

keys ctrl+o
d=$(find_window '^Select Level File..$' 10) || die "no picture chooser"
xdo windowfocus --sync "$d"
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 10 "$SET/grid1.jpg"
xdotool key Return
gone '^Select Level File..$' || fail "the picture chooser stayed open"
poll 10 panel_shown && pass "the set panel widens the window ($WW pixels)" || fail "no set panel: the window is $WW wide"

# The thumbnails' start cells: four yellow pixels for each level listed.
poll 5 panel_lists panel3 3 && pass "the panel lists three levels" ||
  fail "the panel shows $(($(panel_starts panel3) / 4)) start cells, not 3"

# Level 1 is open and selected: Move Down makes it level 2.
swapped() {
  cmp -s "$SET/grid2.jpg" "$WORK/before/grid1.jpg" && cmp -s "$SET/grid2.dat" "$WORK/before/grid1.dat" &&
    cmp -s "$SET/grid1.jpg" "$WORK/before/grid2.jpg" && cmp -s "$SET/grid1.dat" "$WORK/before/grid2.dat" &&
    cmp -s "$SET/grid3.dat" "$WORK/before/grid3.dat"
}
keys alt+d
if poll 10 swapped; then
  pass "Move Down: levels 1 and 2 traded their files on disk"
else
  fail "Move Down: the files are not swapped: $(ls -a "$SET" | tr '\n' ' ')"
fi
left=$(find "$SET" -name '.*' -type f | wc -l)
[ "$left" = 0 ] && pass "Move Down: no temporary name is left" || fail "Move Down: $left temporary files left"

added() {
  [ -f "$SET/grid4.jpg" ] && [ -f "$SET/grid4.dat" ] && [ "$(grep -c '^0000000000000000000' "$SET/grid4.dat")" = 13 ]
}
keys alt+a
if poll 10 added; then
  pass "Add Level: grid4.jpg and a blank grid4.dat"
else
  fail "Add Level: no blank level 4: $(ls "$SET" | tr '\n' ' ')"
fi
poll 5 panel_lists panel4 4 && pass "the panel lists four levels" ||
  fail "the panel shows $(($(panel_starts panel4) / 4)) start cells, not 4"

# Edit > Undo in Set, the menu's last item, takes the new level aside.
keys alt+e
wait_menu || fail "the Edit menu did not open"
xdotool key Up Return
set_aside() { [ ! -e "$SET/grid4.jpg" ] && [ -f "$SET/removed/grid4.jpg" ] && [ -f "$SET/removed/grid4.dat" ]; }
poll 10 set_aside && pass "Undo in Set: level 4 moved into removed/" || fail "Undo in Set: $(ls -R "$SET" | tr '\n' ' ')"
shot undone
check_log "$OUT/muned.log"
report_end
