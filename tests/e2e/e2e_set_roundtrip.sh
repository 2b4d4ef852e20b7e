#!/usr/bin/env bash
# A designer's whole way with a level set, through the real programs in a private X server:
# the editor opens level 1 of a folder (a one-pill level), adds levels 2 and 3 from its set
# panel, paints level 3 into a one-pill level and saves it, moves it up to be level 1, names the
# set in Set Properties and exports it through Level > Export Set..., and at Exit keeps level 3,
# added and never saved, when the editor asks; the game installs the zip
# with --install-levels into this run's own data folder, byte for byte as the editor left the
# folder, and plays the installed set from Game > Start: level 1 is the picture of the level
# the editor put first, level 2 the picture of the folder's first level.
#
#   e2e_set_roundtrip.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no programs or assets yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.log

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" MunED Munchy 1.bmp images/dl_lcomp.bmp levels/grid3.jpg

WORK=$(mktemp -d)
CAPTION="Munchy For Windows Level Editor"
script_end() { rm -rf "$WORK"; }
open_display
# The editor's and the game's settings, high scores and installed sets: this run's own.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/data"
export SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME" "$WORK/before" "$WORK/out"

# The folder's name has a space: it is the set's folder in the zip and among the installed sets.
SET="$WORK/Quick Caves"
INSTALLED="$XDG_DATA_HOME/Gulpo/levels/Quick Caves"
ZIP="$WORK/out/quick caves.zip"
FIRST_PICTURE="$RUN_DIR/levels/grid3.jpg"
mkdir -p "$SET"
cp "$FIRST_PICTURE" "$SET/grid1.jpg"
one_cell "$SET/grid1.dat"

# ---- the editor: three levels ------------------------------------------------------------------

pair_in_set() { [ -f "$SET/grid$1.jpg" ] && [ -f "$SET/grid$1.dat" ]; }
same() { cmp -s "$1" "$2"; }

"$RUN_DIR/MunED" "$SET/grid1.jpg" >>"$OUT/muned.log" 2>&1 &
game_pid=$!
W=$(find_window "^$CAPTION" 10) || die "no window captioned '$CAPTION' within 10 s"
# The window shows before the picture is opened; the panel then widens it to the right.
poll 10 panel_shown && pass "the set panel shows beside level 1 ($WW pixels wide)" ||
  die "no set panel: the window is $WW pixels wide"
# The window moves to the screen's left edge, so that grid and panel both fit on the screen.
move_window "$W" 0 0 || die "the window does not move to the screen's left edge: it lies at $(client "$W")"
place_window 457
poll 5 panel_lists panel1 1 && pass "the panel lists one level" ||
  fail "the panel does not list one level ($(panel_starts panel1) yellow pixels)"

keys alt+a
poll 10 pair_in_set 2 && pass "Add Level: grid2.jpg and grid2.dat" || die "Add Level: no level 2: $(ls "$SET" | tr '\n' ' ')"
keys alt+a
poll 10 pair_in_set 3 && pass "Add Level again: grid3.jpg and grid3.dat" || die "Add Level: no level 3: $(ls "$SET" | tr '\n' ' ')"
poll 5 panel_lists panel3 3 && pass "the panel lists three levels" ||
  fail "the panel does not list three levels ($(panel_starts panel3) yellow pixels)"
[ "$(grep -c '^0000000000000000000' "$SET/grid3.dat")" = 13 ] && pass "level 3 starts from a blank grid" ||
  fail "level 3 is not blank: $(tr '\r\n' '  ' <"$SET/grid3.dat")"

# Level 3 becomes a one-pill level: tool 1 on the hero's start cell, then File > Save.
tool 1
click_cell 8 9
keys ctrl+s
# The editor says "File Saved!" in a box of its own.
D=$(find_window '^MunED$' 10) || fail "Save: no message"
shot saved
xdo windowfocus --sync "$D" key Return 2>/dev/null
gone '^MunED$' || fail "Save: the message stayed open"
row9() { [ "$(tr -d '\r' <"$SET/grid3.dat" | sed -n 10p)" = 0000000100000000000 ]; }
poll 10 row9 && pass "paint and Save: level 3 holds the one pill under the hero" ||
  fail "paint and Save: row 9 of level 3 is $(tr -d '\r' <"$SET/grid3.dat" | sed -n 10p)"
shot painted

# ---- the editor: reordering --------------------------------------------------------------------

for n in 1 2 3; do cp "$SET/grid$n.jpg" "$SET/grid$n.dat" "$WORK/before/"; done
# holds N M: level N of the set is now what level M was.
holds() { same "$SET/grid$1.jpg" "$WORK/before/grid$2.jpg" && same "$SET/grid$1.dat" "$WORK/before/grid$2.dat"; }
up_once() { holds 2 3 && holds 3 2 && holds 1 1; }
up_twice() { holds 1 3 && holds 2 1 && holds 3 2; }
# Level 3, painted, is open and selected: Move Up twice makes it level 1.
keys alt+u
poll 10 up_once && pass "Move Up: levels 3 and 2 traded their files" || fail "Move Up: levels 2 and 3 are not swapped"
keys alt+u
poll 10 up_twice && pass "Move Up again: the painted level is level 1, the first level is level 2" ||
  fail "Move Up again: the files are not in the new order: $(cd "$SET" && md5sum grid* | tr '\n' ' ')"
left=$(find "$SET" -name '.*' | wc -l)
[ "$left" = 0 ] && pass "no temporary name is left in the folder" || fail "$left temporary files left in the folder"
poll 5 panel_lists panel_reordered 3 || fail "the panel no longer lists three levels"

# ---- the editor: the set's name and the export ---------------------------------------------------

# A menu of the editor shows: a window of its own that the window manager never frames. (Qt
# marks a menu's window as a popup menu only the first time it opens: the kit's wait_menu,
# which looks for that mark, misses the Level menu opened a second time.)
editor_menu_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    [ "$w" = "$W" ] && continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
# A Level menu item by its letter.
level_item() {
  keys alt+l
  poll 5 editor_menu_shown || { shot "no_menu_$1"; return 1; }
  xdotool key "$1"
}
level_item r || fail "the Level menu did not open"
D=$(find_window '^Set Properties$' 10) || die "Level > Set Properties... opened no dialog"
xdo windowfocus --sync "$D" 2>/dev/null
xdotool key ctrl+a type --delay 10 "Three Quick Caves"
xdotool key Tab ctrl+a type --delay 10 "The round trip"
xdotool key Tab ctrl+a type --delay 10 "Painted, reordered and shared."
xdotool key Return
gone '^Set Properties$' || fail "Set Properties stayed open"
described() { grep -qx 'name=Three Quick Caves' "$SET/set.txt" 2>/dev/null; }
if poll 5 described && grep -qx 'author=The round trip' "$SET/set.txt" &&
  grep -qx 'text=Painted, reordered and shared.' "$SET/set.txt"; then
  pass "Set Properties: set.txt holds the name, author and text"
else
  fail "Set Properties: set.txt is $(tr '\n' '|' <"$SET/set.txt" 2>/dev/null)"
fi

level_item e || fail "the Level menu did not open"
D=$(find_window '^Export Set As$' 10) || die "Level > Export Set... opened no file dialog"
xdo windowfocus --sync "$D" 2>/dev/null
xdotool key ctrl+a type --delay 10 "$ZIP"
xdotool key Return
D=$(find_window '^Export Set$' 15) || die "the export said nothing: $(ls "$WORK/out")"
shot exported
xdo windowfocus --sync "$D" key Return 2>/dev/null
gone '^Export Set$' || fail "the export's message stayed open"
[ "$(head -c 2 "$ZIP" 2>/dev/null)" = PK ] && pass "Export Set: the zip is written" || fail "Export Set: no zip at $ZIP"

# Level 2, added and never saved, is now level 3: Exit asks whether to keep it, and Keep leaves
# the folder as the zip holds it.
keys ctrl+q
if D=$(find_window '^MunED$' 10); then
  shot keep_added
  pass "File > Exit: the editor asks about the level added and never saved"
  xdo windowfocus --sync "$D" key alt+k 2>/dev/null
else
  fail "File > Exit: no question on the level added and never saved"
fi
editor_gone() { ! kill -0 "$game_pid" 2>/dev/null; }
if poll 10 editor_gone; then
  wait "$game_pid"
  status=$?
  game_pid=""
  [ "$status" = 0 ] && pass "File > Exit: Keep, and the editor ended" ||
    fail "File > Exit: the editor ended with status $status"
  pair_in_set 3 && [ ! -e "$SET/removed" ] && pass "Keep: level 3 stays in the set" ||
    fail "Keep: the set holds $(ls -R "$SET" | tr '\n' ' ')"
else
  shot exit_failed
  fail "File > Exit: the editor still runs"
  stop "$game_pid"
  game_pid=""
fi
check_log "$OUT/muned.log"

# ---- the game: install and play ------------------------------------------------------------------

env -u DISPLAY timeout 30 "$RUN_DIR/Munchy" --install-levels "$ZIP" >"$OUT/install.log" 2>&1
status=$?
[ "$status" = 0 ] && pass "--install-levels: status 0: $(head -1 "$OUT/install.log")" ||
  fail "--install-levels: status $status: $(head -3 "$OUT/install.log")"
if diff -r "$SET" "$INSTALLED" >"$OUT/installed.diff" 2>&1; then
  pass "--install-levels: the installed set is the editor's folder byte for byte"
else
  fail "--install-levels: the installed set differs from the editor's folder: $(head -3 "$OUT/installed.diff")"
fi

"$RUN_DIR/Munchy" --levels "$INSTALLED" >>"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
place_window 492
menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
# Each of the first two levels is cleared on the hero's first step; its dialog covers the middle
# of the playfield, so the pictures are told apart by the playfield's edges. A ghost or two may
# stand on them; everything else is the level's picture.
# shows SHOT PICTURE OTHER: the screenshot is PICTURE's level, not OTHER's.
shows() {
  local own other
  own=$(edge_pixels "$1" "$2")
  other=$(edge_pixels "$1" "$3")
  echo "$1: $own edge pixels off $2, $other off $3"
  [ "$own" -lt 4000 ] && [ "$other" -gt $((4 * own)) ]
}
if answer_dialog 15 level1; then
  pass "Game > Start: level 1 of the installed set is cleared"
  shows level1 "$INSTALLED/grid1.jpg" "$FIRST_PICTURE" && pass "level 1 is the level the editor moved first" ||
    fail "level 1 on screen is not the installed set's level 1"
else
  fail "Game > Start: no dialog after level 1"
fi
if answer_dialog 15 level2; then
  pass "level 2 of the installed set is cleared"
  shows level2 "$FIRST_PICTURE" "$INSTALLED/grid1.jpg" && pass "level 2 is the folder's first level" ||
    fail "level 2 on screen is not the folder's first level"
else
  fail "no dialog after level 2"
fi
exit_by_menu "the game on the installed set"
check_log "$OUT/munchy.log" "cannot be loaded"
report_end
