#!/usr/bin/env bash
# A level drawn with the editor's drawing tools from nothing, the way a designer would: File >
# New, the Path tool dragging a loop through the hero's start and out of the ghosts' start, a
# stroke with Symmetric Drawing, a Room joined to the rest, each tool chosen by its key. The
# grid is checked cell by cell against what those strokes make (each maze cell shows its code's
# tile, every other cell shows none). Select, Copy and Paste: before the press the block's
# outline follows the pointer, while the button is held the block is carried, and it lands where
# it is let go; Undo takes it back; pasted again, the cursor keys carry the floating block and
# Return puts it down in the same place. Then the picture is made from the grid and the level saved:
# the saved rows must be the strokes' cells, "MunED --check" must print nothing, and "Munchy
# --level" must play it (the ghosts leave their start, the hero runs when steered).
#
#   e2e_editor_draw.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no editor, game or assets yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.log "$OUT"/*.grid "$OUT"/*.px

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" MunED Munchy start.bmp 0.bmp 5.bmp A.bmp F.bmp levels/grid1.jpg
# The editor's (or game's) dialogs, through the kit.
dialogs() { dialogs_of "${1:-$game_pid}"; }
wait_dialog() { wait_dialog_of "$game_pid"; }
wait_no_dialog() { wait_no_dialog_of "$game_pid"; }

WORK=$(mktemp -d)
CAPTION="Munchy For Windows Level Editor"
ED="$RUN_DIR/MunED"
game2_pid=""
script_end() {
  [ -n "$game2_pid" ] && stop "$game2_pid"
  game2_pid=""
  rm -rf "$WORK"
}
open_display
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME" "$WORK/made"
export SDL_AUDIODRIVER=dummy
printf 'music\r\n' >"$WORK/made/tune.mod"

# ---- the cells the strokes should make ---------------------------------------------------------
# V[c,r] holds the directions cell (c, r) opens (up 1, right 2, down 4, left 8), as a designer
# reads the strokes: each step of a drag opens the passage between the two cells both ways.

declare -A V
link() { # link C R NC NR: the passage between two neighbouring cells, opened both ways
  local c=$1 r=$2 nc=$3 nr=$4 out back
  if [ "$nc" -gt "$c" ]; then out=2 back=8; elif [ "$nc" -lt "$c" ]; then out=8 back=2
  elif [ "$nr" -gt "$r" ]; then out=4 back=1; else out=1 back=4; fi
  V[$c,$r]=$((${V[$c,$r]:-0} | out))
  V[$nc,$nr]=$((${V[$nc,$nr]:-0} | back))
}
# The cells of straight runs between corners, one after another: line C1 R1 C2 R2 ...
line() {
  local c=$1 r=$2
  echo "$c $r"
  shift 2
  while [ $# -ge 2 ]; do
    while [ "$c" != "$1" ] || [ "$r" != "$2" ]; do
      c=$((c + ($1 > c ? 1 : ($1 < c ? -1 : 0))))
      r=$((r + ($2 > r ? 1 : ($2 < r ? -1 : 0))))
      echo "$c $r"
    done
    shift 2
  done
}
# The model's path along the cells of line; MIRROR 1 also makes its mirror image (column 20 - c).
#   model_path MIRROR C1 R1 C2 R2 ...
model_path() {
  local mirror=$1 pc="" pr="" c r
  shift
  while read -r c r; do
    [ -n "$pc" ] && link "$pc" "$pr" "$c" "$r" && [ "$mirror" = 1 ] && link $((20 - pc)) "$pr" $((20 - c)) "$r"
    pc=$c pr=$r
  done < <(line "$@")
}
# A room: every cell of the rectangle open to its neighbours inside it.
model_room() {
  local c r
  for ((r = $2; r <= $4; r++)); do
    for ((c = $1; c <= $3; c++)); do
      [ "$c" -lt "$3" ] && link "$c" "$r" $((c + 1)) "$r"
      [ "$r" -lt "$4" ] && link "$c" "$r" "$c" $((r + 1))
    done
  done
}
hex() { printf '%X' "$1"; }
model_rows() {
  local r c row
  for ((r = 1; r <= 13; r++)); do
    row=""
    for ((c = 1; c <= 19; c++)); do row="$row$(hex "${V[$c,$r]:-0}")"; done
    echo "$row"
  done
}

# ---- the editor --------------------------------------------------------------------------------

"$ED" >>"$OUT/muned.log" 2>&1 &
game_pid=$!
W=$(find_window "^$CAPTION" 10) || die "no window captioned '$CAPTION' within 10 s"
place_window 457
sleep 0.3
# shellcheck disable=SC2034 # read by the kit's keys
KEY_DELAY=80
menu_keys() {
  xdo windowfocus --sync "$W" key "alt+$1"
  sleep 0.3
  [ $# -ge 2 ] && xdotool key "$2"
  sleep 0.2
}
# A drag through the centres of the cells of line, in one xdotool run at a hand's pace.
# SHOT, when not "-", is taken halfway, the button still held.
#   drag SHOT C1 R1 C2 R2 ...
drag() {
  local shot=$1 cells=() c r half i args
  shift
  while read -r c r; do cells+=("$c" "$r"); done < <(line "$@")
  move_to $((WX + $(cell_x "${cells[0]}"))) $((CY + $(cell_y "${cells[1]}")))
  half=$((${#cells[@]} / 2))
  half=$((half - half % 2)) # a cell's column
  args=(mousedown 1)
  for ((i = 2; i < ${#cells[@]}; i += 2)); do
    args+=(sleep 0.01 mousemove --sync $((WX + $(cell_x "${cells[i]}"))) $((CY + $(cell_y "${cells[i + 1]}"))))
    if [ "$i" = "$half" ] && [ "$shot" != - ]; then
      xdo "${args[@]}"
      sleep 0.3
      shot "$shot"
      args=()
    fi
  done
  xdo "${args[@]}" sleep 0.05 mouseup 1
  sleep 0.2
}
# A tool by its key, the grid's window holding the keyboard.
tool_key() { xdo windowfocus --sync "$W" key "$1" 2>/dev/null; sleep 0.2; }

# Raw pixels of the grid of a screenshot (649 x 457), one "r g b" line each, dumped once.
grid_dump() {
  [ -e "$OUT/$1.grid" ] ||
    convert "$OUT/$1.png" -crop "649x457+$((WX + 107))+$CY" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 >"$OUT/$1.grid"
  echo "$OUT/$1.grid"
}
# How many of the listed cells do not show the picture PICTURE (its transparent colour KEY, as
# "r g b" or "auto" for its bottom-left pixel), INSET pixels of each side left out (the
# checker's outlines and the current cell's frame lie there), and the 9 x 13 box in its top-right
# corner where a problem's mark ("!" or "?") is drawn.
#   cells_off SHOT PICTURE KEY INSET C,R ...
cells_off() {
  local shot=$1 picture=$2 key=$3 inset=$4
  shift 4
  awk -v key="$key" -v inset="$inset" -v cells="$*" '
    BEGIN { n = split(cells, cs, " "); for (i = 1; i <= n; i++) { split(cs[i], p, ","); wanted[p[1] "," p[2]] = 1 } }
    FNR == 1 { file++ }
    file == 1 { t[FNR - 1] = $1 " " $2 " " $3; next }
    { i = FNR - 1; x = i % 649; y = int(i / 649)
      if (((int((x + 16) / 32)) "," (int((y + 16) / 32))) in wanted) g[i] = $1 " " $2 " " $3 }
    END {
      if (key == "auto") key = t[31 * 32]
      for (i = 1; i <= n; i++) {
        split(cs[i], p, ","); gx = 32 * p[1] - 16; gy = 32 * p[2] - 16; off = 0; opaque = 0
        for (y = inset; y < 31 - inset; y++)
          for (x = inset; x < 31 - inset; x++) {
            if (x >= 20 && y < 15) continue
            tp = t[y * 32 + x]
            if (tp == key) continue
            opaque++
            if (g[(gy + y) * 649 + gx + x] != tp) off++
          }
        if (off > 0 || opaque < 20) { bad++; printf "%s ", cs[i] > "/dev/stderr" }
      }
      print bad + 0
    }' <(convert "$picture" -depth 8 rgb:- | od -An -v -tu1 -w3) "$(grid_dump "$shot")"
}
# The cells of the screenshot SHOT against the model: every maze cell but the hero's start shows
# its code's tile, the start shows the start marker, and every other cell of the 19 x 13 shows
# one plain colour (no tile). Prints the number of cells off, and names them on standard error.
model_off() {
  local shot=$1 code c r bad=0 list plain=()
  declare -A by_code=()
  for ((r = 1; r <= 13; r++)); do
    for ((c = 1; c <= 19; c++)); do
      code=${V[$c,$r]:-0}
      if [ "$c,$r" = 8,9 ]; then continue; fi
      if [ "$code" = 0 ]; then plain+=("$c,$r"); else by_code[$code]+="$c,$r "; fi
    done
  done
  for code in "${!by_code[@]}"; do
    list=${by_code[$code]}
    # shellcheck disable=SC2086
    bad=$((bad + $(cells_off "$shot" "$(printf '%s/%X.bmp' "$RUN_DIR" "$code")" auto 4 $list)))
  done
  [ "${V[8,9]:-0}" = 0 ] || bad=$((bad + $(cells_off "$shot" "$RUN_DIR/start.bmp" "0 128 128" 0 8,9)))
  bad=$((bad + $(awk -v cells="${plain[*]}" '
    BEGIN { n = split(cells, cs, " "); for (i = 1; i <= n; i++) wanted[cs[i]] = 1 }
    { i = NR - 1; x = i % 649; y = int(i / 649); cx = int((x + 16) / 32); cy = int((y + 16) / 32)
      k = cx "," cy
      if (!(k in wanted)) next
      ix = x - (32 * cx - 16); iy = y - (32 * cy - 16)
      if (ix < 4 || ix > 26 || iy < 4 || iy > 26) next
      v = $1 " " $2 " " $3
      if (!(k in first)) first[k] = v
      else if (first[k] != v && !(k in shown)) { shown[k] = 1; printf "%s ", k > "/dev/stderr" }
    }
    END { print length(shown) + 0 }' "$(grid_dump "$shot")")))
  echo "$bad"
}
# A check of the grid in SHOT against the model: check_grid SHOT WHAT
check_grid() {
  local bad
  bad=$(model_off "$1" 2>"$OUT/$1_cells_off.log")
  [ "$bad" = 0 ] && pass "$2: every cell of the grid as the strokes make it" ||
    fail "$2: $bad cells differ from the strokes' cells: $(cat "$OUT/$1_cells_off.log")"
}

# ---- File > New, then the tools ---------------------------------------------------------------

menu_keys f n
sleep 0.3

# Path (P): a loop round columns 1 to 8 and rows 1 to 11, dragged cell by cell from the ghosts'
# start to the right, down through the hero's start (8, 9) and back.
LOOP=(1 1 8 1 8 11 1 11 1 1)
tool_key p
drag path_held "${LOOP[@]}"
model_path 0 "${LOOP[@]}"
shot path_loop
check_grid path_loop "path: the loop"

# Symmetric Drawing (M), then a U off the loop's right side: its mirror image appears at once.
tool_key m
menu_keys t
shot tools_menu
xdotool key Escape
sleep 0.2
U=(8 4 9 4 9 8 8 8)
drag symmetric_held "${U[@]}"
model_path 1 "${U[@]}"
shot symmetric
check_grid symmetric "symmetric drawing: the U and its mirror image"
tool_key m

# Room (R) round the mirrored U's open ends, then a Path (P) across the middle joining the halves.
tool_key r
drag room_held 12 3 15 9
model_room 12 3 15 9
tool_key p
drag - 9 6 11 6
model_path 0 9 6 11 6
shot drawn
check_grid drawn "room and join"

# ---- Select, Copy, Paste: the block follows the pointer while held, Undo takes it back -------

# The room's top-left 2 x 2 cells copied and pasted inside the loop: pressed at (3, 6), carried
# to (4, 4) and let go there. Its passages out of the block lead nowhere there and are closed,
# so it lands as a ring of four.
tool_key s
drag - 12 3 13 4
shot selected
xdo windowfocus --sync "$W" key ctrl+c ctrl+v
sleep 0.3
# Before the press the block's outline follows the pointer: over (6, 8), then over (3, 6).
# Dark pixels down the left side of the 2 x 2 block, where the empty grid is white and grey.
outline_at() { # outline_at SHOT C R: dark pixels on the first pixel column of cells (C, R) and (C, R + 1)
  convert "$OUT/$1.png" -crop "1x62+$((WX + 107 + 32 * $2 - 16))+$((CY + 32 * $3 - 16))" +repage -depth 8 txt:- |
    awk -F'[(),:]' 'NR > 1 && $4 + $5 + $6 < 192 { n++ } END { print n + 0 }'
}
move_to $((WX + $(cell_x 6))) $((CY + $(cell_y 8)))
sleep 0.3
move_to $((WX + $(cell_x 3))) $((CY + $(cell_y 6)))
sleep 0.4
shot paste_armed
now=$(outline_at paste_armed 3 6)
left=$(outline_at paste_armed 6 8)
[ "$now" -gt 8 ] && [ "$left" = 0 ] && pass "paste: before the press the block's outline follows the pointer ($now dark pixels)" ||
  fail "paste: no outline under the pointer before the press ($now dark pixels at (3, 6), $left where it was)"
# The model's pasted block: a ring of four from (4, 4).
model_ring() {
  link 4 4 5 4
  link 5 4 5 5
  link 5 5 4 5
  link 4 5 4 4
}
# Edit > Undo, and the model back to the grid as it was before the paste (DRAWN).
undo_paste() {
  xdo windowfocus --sync "$W" key ctrl+z
  sleep 0.3
  local k
  for k in "${!V[@]}"; do unset "V[$k]"; done
  for k in "${!DRAWN[@]}"; do V[$k]=${DRAWN[$k]}; done
}
drag paste_held 3 6 4 6 4 5 4 4
declare -A DRAWN
for k in "${!V[@]}"; do DRAWN[$k]=${V[$k]}; done
model_ring
shot pasted
check_grid pasted "paste: the block where it was let go, nothing where it was carried"
# Halfway through the carry, held over (4, 5), the block showed there already.
bad=$(cells_off paste_held "$RUN_DIR/6.bmp" auto 4 4,5 2>/dev/null)
[ "$bad" = 0 ] && pass "paste: halfway through the carry the block shows under the pointer" ||
  fail "paste: halfway through the carry cell (4, 5) does not show the block's corner"
# Edit > Undo takes the whole paste back in one step.
undo_paste
shot paste_undone
check_grid paste_undone "undo: the paste taken back in one step"
# The same block pasted from the keys: it floats under the pointer at (3, 6), the cursor keys
# carry it to (4, 4), Return puts it down where the drag put it; Undo takes it back again.
xdo windowfocus --sync "$W" key ctrl+v
sleep 0.3
move_to $((WX + $(cell_x 6))) $((CY + $(cell_y 8)))
sleep 0.2
move_to $((WX + $(cell_x 3))) $((CY + $(cell_y 6)))
sleep 0.4
keys Right Up Up Return
sleep 0.3
model_ring
shot pasted_by_keys
check_grid pasted_by_keys "paste: carried by the cursor keys and put down by Return"
undo_paste
shot paste_by_keys_undone
check_grid paste_by_keys_undone "undo: the keys' paste taken back in one step"
tool_key p

# ---- picture, save, check ---------------------------------------------------------------------

# True once the window no longer shows, within 5 s.
gone_window() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}
# A dialog taking a file's path: typed whole, then Return.
type_path() {
  local d=$1
  xdo windowfocus --sync "$d"
  sleep 0.2
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
}

MADE="$WORK/made/drawn.jpg"
MADE_DAT="$WORK/made/drawn.dat"
# Level > Picture from Grid..., the second item: the theme (the first), then where to write it.
menu_keys l Down
xdotool key Return
if d=$(wait_dialog); then
  xdo windowfocus --sync "$d" key Return
  sleep 0.3
  if d=$(find_window '^Save Level Picture...$' 5); then
    type_path "$d" "$MADE"
    wait_no_dialog || fail "picture from the grid: a dialog stayed open"
  else
    fail "picture from the grid: no file dialog"
  fi
else
  fail "picture from the grid: no theme question"
fi
poll 5 test -s "$MADE" && pass "picture from the grid: $(identify -format '%wx%h' "$MADE")" ||
  fail "picture from the grid: no $MADE"

# File > Save: a new level has no music, so the music chooser comes first, then "File Saved!".
menu_keys f s
if d=$(wait_dialog); then
  type_path "$d" "$WORK/made/tune.mod"
  gone_window "$d" || fail "save: the music chooser stayed open"
  if d=$(wait_dialog); then
    shot saved_box
    xdo windowfocus --sync "$d" key Return
    wait_no_dialog || fail "save: the box stayed open"
  else
    fail "save: no 'File Saved!' box"
  fi
else
  fail "save: no music chooser"
fi
if [ -s "$MADE_DAT" ]; then
  model_rows >"$OUT/expected_rows.txt"
  tr -d '\r' <"$MADE_DAT" | tail -n +2 >"$OUT/saved_rows.txt"
  if cmp -s "$OUT/expected_rows.txt" "$OUT/saved_rows.txt"; then
    pass "save: the 13 rows hold exactly the strokes' cells"
  else
    fail "save: the rows differ from the strokes' cells:"
    diff "$OUT/expected_rows.txt" "$OUT/saved_rows.txt" | head -12
  fi
  [ "$(head -1 "$MADE_DAT" | tr -d '\r')" = tune.mod ] && pass "save: the music line names tune.mod" ||
    fail "save: the music line is '$(head -1 "$MADE_DAT")'"
else
  fail "save: no $MADE_DAT"
fi

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$ED" --check "$MADE_DAT" >"$OUT/check.log" 2>&1
status=$?
[ "$status" = 0 ] && [ ! -s "$OUT/check.log" ] && pass "MunED --check: exit 0 and nothing to say" ||
  fail "MunED --check: exit $status: $(head -5 "$OUT/check.log")"

# ---- the game plays it -------------------------------------------------------------------------

stop "$game_pid"
game_pid=""
"$RUN_DIR/Munchy" --level "$MADE" >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) || die "Munchy --level: no game window"
place_window 492
sleep 0.5
# Mean x and y of the hero's yellow pixels in the playfield of a screenshot, or "-1 -1" (the
# pills' rims are yellow too, but bluer).
hero_at() {
  crop "$1" 0 0 640 447 "$1_field"
  convert "$OUT/$1_field.png" -depth 8 txt:- |
    awk -F'[(),:]' 'NR > 1 { r = $4 + 0; g = $5 + 0; b = $6 + 0
                     if (r > 200 && g > 150 && b < 60) { sx += $1; sy += $2; n++ } }
                     END { if (n < 150) print -1, -1; else printf "%d %d\n", sx / n, sy / n }'
}
# Game > Start, a screenshot at once, Down, another: the ghosts run the loop and may catch the
# hero soon, so the opening is played again (three times at most) when a catch shows by then.
moved=""
for attempt in 1 2 3; do
  menu_past_catches "${GAME_MENU[@]}" "${START_ITEM[@]}"
  sleep 0.2
  shot game_start
  keys Down
  sleep 0.4
  shot game_steered
  [ -z "$(open_dialog)" ] && { moved=yes; break; }
done
[ -n "$moved" ] || fail "game: a ghost caught the hero in each of three openings"
read -r hx0 hy0 <<<"$(hero_at game_start)"
read -r hx1 hy1 <<<"$(hero_at game_steered)"
# The ghosts leave (1, 1) along row 1 or column 1: the corner band of rows 1 to 3 changes.
crop game_start 0 0 320 96 band_start
crop game_steered 0 0 320 96 band_later
ghosts=$(differ "$OUT/band_start.png" "$OUT/band_later.png")
[ "$hx0" -ge 0 ] && [ $(((hx0 + 16) / 32)) = 8 ] && [ $(((hy0 + 16) / 32)) = 9 ] &&
  pass "game: the hero starts on (8, 9) ($hx0, $hy0)" || fail "game: the hero is not on (8, 9) at the start ($hx0, $hy0)"
[ "${ghosts:-0}" -gt 100 ] && pass "game: the ghosts leave their start ($ghosts pixels of the corner changed)" ||
  fail "game: the ghosts' corner stayed still (${ghosts:-0} pixels changed)"
[ "$hx1" -ge 0 ] && [ "$hy1" -gt $((hy0 + 8)) ] && pass "game: steered down, the hero runs down the loop ($hy0 to $hy1)" ||
  fail "game: steered down, the hero did not run down (y $hy0, then $hy1)"
kill -0 "$game_pid" 2>/dev/null && pass "game: plays on" || fail "game: it ended"
check_log "$OUT/munchy.log" "cannot be loaded"
check_log "$OUT/muned.log"

report_end
