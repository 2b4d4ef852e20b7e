#!/usr/bin/env bash
# Drives the real level editor in a private X server by mouse and keys, and checks it by its
# screenshots and the files it writes: the window, its palette and its tool buttons; File > Open of a copy of a
# shipped level through the file dialog; painting by click, by drag and by the cursor keys;
# File > Save compared byte for byte; Save As onto an existing file (the overwrite question,
# answered both ways); the unsaved-changes question on Exit; "MunED --check" on good and broken
# levels; a level made from nothing (New, paint, picture from the grid, music, Save) that the
# checker passes and the game plays through "--level"; and the editor's Play command.
#
#   e2e_editor.sh RUN_DIR SHOT_DIR FIXTURE_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no editor or assets yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
FIXTURES=${3:?level fixtures}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.log "$OUT"/*.grid "$OUT"/*.px

if ! command -v xprop >/dev/null; then
  echo "SKIP: xprop is missing"
  exit 77
fi

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" MunED Munchy start.bmp 0.bmp 1.bmp A.bmp F.bmp levels/grid1.jpg levels/grid1.dat
# The editor's (or game's) dialogs, through the kit.
dialogs() { dialogs_of "${1:-$ed_pid}"; }
wait_dialog() { wait_dialog_of "$ed_pid"; }
wait_no_dialog() { wait_no_dialog_of "$ed_pid"; }

WORK=$(mktemp -d)
CAPTION="Munchy For Windows Level Editor"
ED="$RUN_DIR/MunED"

# ---- MunED --check, with no display at all --------------------------------------------------

# check_run NAME EXPECTED_STATUS FILE... : runs the checker without a display; output in $OUT.
check_run() {
  local name=$1 want=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$ED" --check "$@" >"$OUT/check_$name.log" 2>&1
  local status=$?
  if [ "$want" = 0 ]; then
    [ "$status" = 0 ] && pass "--check $name: exit 0" || fail "--check $name: exit $status, not 0: $(head -3 "$OUT/check_$name.log")"
  else
    [ "$status" != 0 ] && [ "$status" != 124 ] && [ "$status" -lt 128 ] && pass "--check $name: exit $status" ||
      fail "--check $name: exit $status, not a plain failure"
  fi
}
# has_line NAME PATTERN... : some line of the checker's output holds every pattern.
has_line() {
  local name=$1 line p ok
  shift
  while IFS= read -r line; do
    ok=1
    for p in "$@"; do [[ "$line" == *"$p"* ]] || ok=0; done
    [ "$ok" = 1 ] && return 0
  done <"$OUT/check_$name.log"
  return 1
}

check_run good 0 "$FIXTURES/good.dat"
[ ! -s "$OUT/check_good.log" ] || ! grep -qi error "$OUT/check_good.log" && pass "--check good: no error line" ||
  fail "--check good: printed an error: $(head -2 "$OUT/check_good.log")"
check_run shipped 0 "$RUN_DIR"/levels/grid*.dat
check_run dead_end 1 "$FIXTURES/dead_end.dat"
has_line dead_end dead_end.dat "column 8" "row 8" "dead end" && pass "--check dead_end: names file, cell and reason" ||
  fail "--check dead_end: no line with the file, column 8, row 8 and 'dead end': $(head -3 "$OUT/check_dead_end.log")"
check_run not_a_code 1 "$FIXTURES/not_a_code.dat"
has_line not_a_code not_a_code.dat "column 5" "row 9" '"G"' && pass "--check not_a_code: names the bad character's cell" ||
  fail "--check not_a_code: no line with column 5, row 9 and \"G\": $(head -3 "$OUT/check_not_a_code.log")"
# Several files: one broken one fails the run, and only the broken one is named.
check_run mixed 1 "$FIXTURES/good.dat" "$FIXTURES/unreachable.dat" "$FIXTURES/good.dat"
has_line mixed unreachable.dat && ! has_line mixed good.dat && pass "--check mixed: names the broken file only" ||
  fail "--check mixed: $(head -3 "$OUT/check_mixed.log")"
check_run missing 1 "$WORK/no_such_level.dat"
has_line missing no_such_level.dat && pass "--check missing: names the missing file" ||
  fail "--check missing: does not name the file: $(head -2 "$OUT/check_missing.log")"
check_run short_row 1 "$FIXTURES/short_row.dat"
has_line short_row short_row.dat && pass "--check short_row: names the file" || fail "--check short_row: $(head -2 "$OUT/check_short_row.log")"
# Warnings alone do not fail a level.
check_run one_way 0 "$FIXTURES/one_way.dat"
has_line one_way one_way.dat && pass "--check one_way: the warning is printed" ||
  fail "--check one_way: no warning line: $(head -2 "$OUT/check_one_way.log")"

# ---- the window ----------------------------------------------------------------------------

game2_pid=""
script_end() {
  [ -n "$game2_pid" ] && stop "$game2_pid"
  game2_pid=""
  rm -rf "$WORK"
}
open_display
# Settings (recent documents, last folder) stay in this run's own folder.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
export SDL_AUDIODRIVER=dummy

# Every folder the test reads or writes.
LEVEL="$WORK/level"
mkdir -p "$LEVEL" "$WORK/made"
cp "$RUN_DIR/levels/grid1.jpg" "$RUN_DIR/levels/grid1.dat" "$LEVEL/"
printf 'music\r\n' >"$LEVEL/tune.mod"

ed_pid=""
W=""
start_editor() {
  "$ED" >>"$OUT/muned.log" 2>&1 &
  ed_pid=$!
  # shellcheck disable=SC2034 # end_session stops it
  game_pid=$ed_pid
  W=$(find_window "^$CAPTION" 10) || die "no window captioned '$CAPTION' within 10 s"
  poll 10 drawn "$W" || fail "the window shows nothing drawn within 10 s"
  place_window 457
}

# ---- helpers -------------------------------------------------------------------------------

# The grid's cells and the palette's buttons: cell_x, cell_y, button_x, button_y, click_at,
# click_cell and tool of the kit.
# Drag with the left button held through the centres of cells, in one xdotool run so that the
# pointer moves at a hand's pace: drag c1 r1 c2 r2 ... (The pauses inside the run are that
# pace, part of the gesture; each move waits for the pointer to arrive.)
drag() {
  move_to $((WX + $(cell_x "$1"))) $((CY + $(cell_y "$2")))
  local args=(mousedown 1)
  shift 2
  while [ $# -ge 2 ]; do
    args+=(sleep 0.01 mousemove --sync $((WX + $(cell_x "$1"))) $((CY + $(cell_y "$2"))))
    shift 2
  done
  xdo "${args[@]}" sleep 0.02 mouseup 1
}
# A straight drag along a row or a column: drag_line c1 r1 c2 r2 (one of them the same)
drag_line() {
  local c=$1 r=$2 points=()
  local dc=$(($3 > $1 ? 1 : ($3 < $1 ? -1 : 0))) dr=$(($4 > $2 ? 1 : ($4 < $2 ? -1 : 0)))
  points+=("$c" "$r")
  while [ "$c" != "$3" ] || [ "$r" != "$4" ]; do
    c=$((c + dc))
    r=$((r + dr))
    points+=("$c" "$r")
  done
  drag "${points[@]}"
}
KEY_DELAY=80
# A menu command by its mnemonics: menu_keys f o is File > Open. The item has run once its
# menu closed; a key that only moves in the menu (Down) leaves it open.
menu_keys() {
  xdo windowfocus --sync "$W" key "alt+$1"
  wait_menu || fail "Alt+$1 opens no menu"
  [ $# -ge 2 ] || return 0
  xdotool key "$2"
  [ "$2" = Down ] || wait_menu_gone || fail "the menu stayed open after Alt+$1 $2"
}

# A message box of the editor: its title is the program's name. Its words are not readable
# from outside, so a box is told by its picture: the first box of a kind is kept as that kind's
# reference, and each later one must match it pixel for pixel.
#   expect_box KIND : waits for the box, checks it, closes it with Return
box=""
# The box by its caption: what closed just before it (a file dialog's completion list) may
# still show for a moment, and is gone when looked at.
titled_box() {
  local w
  for w in $(dialogs); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = MunED ] && { box=$w; return 0; }
  done
  return 1
}
# The box as the screenshot box.png shows it, cut out to box_now.png: true when it is the
# reference of KIND, or when there is none yet.
#   box_is KIND
box_is() {
  convert "$OUT/box.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$OUT/box_now.png"
  [ ! -e "$OUT/box_$1.png" ] || [ "$(differ "$OUT/box_now.png" "$OUT/box_$1.png")" = 0 ]
}
expect_box() {
  local d title diff
  box=""
  poll 5 titled_box
  d=$box
  [ -n "$d" ] || d=$(wait_dialog) || { fail "no message box ($1)"; return 1; }
  # Looked at once it is drawn and holds the focus, as a person sees it.
  poll 5 drawn "$d" && poll 5 has_input_focus "$d" || fail "the box ($1) is not drawn with the focus within 5 s"
  title=$(xdotool getwindowname "$d")
  [ "$title" = MunED ] || fail "the box ($1) is titled '$title', not 'MunED'"
  eval "$(xdotool getwindowgeometry --shell "$d")"
  shot_until 5 box box_is "$1"
  if [ -e "$OUT/box_$1.png" ]; then
    diff=$(differ "$OUT/box_now.png" "$OUT/box_$1.png")
    [ "$diff" = 0 ] && pass "message box: $1" || fail "the box is not the $1 box ($diff pixels differ)"
  else
    cp "$OUT/box_now.png" "$OUT/box_$1.png"
    pass "message box: $1 (${WIDTH} x ${HEIGHT}, kept as its reference)"
  fi
  xdo windowfocus --sync "$d" key Return
  wait_gone "$d" || fail "the box ($1) did not close on Return"
}
# Waits up to 5 s until a window of the editor no longer shows.
shows_window() { xdotool search --onlyvisible --pid "$ed_pid" 2>/dev/null | grep -qx "$1"; }
hidden_window() { ! shows_window "$1"; }
wait_gone() { poll 5 hidden_window "$1"; }
# A file dialog by its title: type the full path and Return.
file_dialog() {
  local title=$1 path=$2 d
  d=$(find_window "^$title\$" 5)
  [ -n "$d" ] || { fail "no file dialog '$title'"; return 1; }
  pass "file dialog '$title'"
  type_into "$d" "$path"
  wait_gone "$d" || fail "the file dialog '$title' stayed open"
}
# A path typed into the line of the dialog ID, once it is drawn and holds the focus, then Return.
type_into() {
  poll 5 drawn "$1" || fail "the dialog is not drawn within 5 s"
  xdo windowfocus --sync "$1"
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
}

# The music chooser (the window system's own title): type the full path and Return.
music_dialog() {
  local d
  d=$(wait_dialog) || { fail "no music chooser"; return 1; }
  pass "music chooser '$(xdotool getwindowname "$d")'"
  type_into "$d" "$1"
  wait_gone "$d" || fail "the music chooser stayed open"
}
# The picture from the grid: its command, the theme (the first), where to write it.
picture_from_grid() {
  # Level > Picture from Grid..., the second item.
  menu_keys l Down
  shot level_menu
  xdotool key Return
  local d
  d=$(wait_dialog) || { fail "picture from the grid: no theme question"; return 1; }
  xdo windowfocus --sync "$d" key Return
  wait_gone "$d" || fail "picture from the grid: the theme question stayed open"
  file_dialog "Save Level Picture..." "$1"
  wait_no_dialog || fail "picture from the grid: a dialog stayed open"
}
play_command() { keys F5; }

# Raw pixels of a picture (or of a crop of it), one "r g b" line each, row by row.
dump() {
  if [ $# -ge 2 ]; then convert "$1" -crop "$2" +repage -depth 8 rgb:-; else convert "$1" -depth 8 rgb:-; fi |
    od -An -v -tu1 -w3
}
# The grid of a screenshot (649 x 457), dumped once for each time the screenshot is taken.
grid_dump() {
  [ "$OUT/$1.grid" -nt "$OUT/$1.png" ] || dump "$OUT/$1.png" "649x457+$((WX + 107))+$CY" >"$OUT/$1.grid"
  echo "$OUT/$1.grid"
}
tile_dump() {
  local f
  f="$OUT/$(basename "$1").px"
  [ -e "$f" ] || dump "$1" >"$f"
  echo "$f"
}
# How many of the listed grid cells of a screenshot do not show a 32 x 32 picture where the
# picture is not its transparent colour, leaving out a margin of INSET pixels on each side of
# the cell (the checker's outlines and the current cell's dotted frame are drawn there) and the
# 9 x 13 box in its top-right corner where a problem's mark ("!" or "?") is drawn.
# KEY is the transparent colour as "r g b", or "auto" for the picture's bottom-left pixel.
#   cells_off SHOT PICTURE KEY INSET C,R ...
cells_off() {
  local shot=$1 picture=$2 key=$3 inset=$4
  shift 4
  awk -v key="$key" -v inset="$inset" -v cells="$*" '
    BEGIN {
      n = split(cells, cs, " ")
      for (i = 1; i <= n; i++) { split(cs[i], p, ","); wanted[p[1] "," p[2]] = 1 }
    }
    FNR == 1 { file++ }
    file == 1 { t[FNR - 1] = $1 " " $2 " " $3; next }
    # Only the pixels of the listed cells are kept.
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
        if (off > 0 || opaque < 20) bad++
      }
      print bad + 0
    }' "$(tile_dump "$picture")" "$(grid_dump "$shot")"
}
# The picture under a grid cell with no tile, against the level picture: picture_mismatch SHOT C R JPG
picture_mismatch() {
  local gx=$((107 + 32 * $2 - 16)) gy=$((32 * $3 - 16))
  convert "$OUT/$1.png" -crop "31x31+$((WX + gx))+$((CY + gy))" +repage "$OUT/cell.png"
  convert "$4" -crop "31x31+$((gx - 107))+$gy" +repage "$OUT/cell_expected.png"
  differ "$OUT/cell.png" "$OUT/cell_expected.png" 8
}
tile_of() { printf '%s/%X.bmp' "$RUN_DIR" "$1"; }
# tiles_off SHOT K C,R ... : how many of the cells do not show tile k over the picture.
tiles_off() {
  local shot=$1 k=$2
  shift 2
  cells_off "$shot" "$(tile_of "$k")" auto 4 "$@"
}
# Pixels of the checker's outline colours on the 2-pixel edge of cell (c, r): outlined SHOT C R
outlined() {
  local gx=$((107 + 32 * $2 - 16)) gy=$((32 * $3 - 16))
  convert "$OUT/$1.png" -crop "31x31+$((WX + gx))+$((CY + gy))" +repage -depth 8 txt:- | tail -n +2 |
    awk '{ split($1, xy, /[,:]/); x = xy[1]; y = xy[2]
           if ((x < 2 || x > 28 || y < 2 || y > 28) && ($3 == "#FF2020" || $3 == "#FFB000")) n++ }
         END { print n + 0 }'
}

# The expected data file: the rows of a data file with cells replaced, CR LF throughout.
#   edited IN OUT MUSIC c,r,CODE ...   (MUSIC "-" keeps the file's music line)
edited() {
  local in=$1 out=$2 music=$3
  shift 3
  awk -v music="$music" -v edits="$*" '
    BEGIN { n = split(edits, e, " ") }
    { sub(/\r$/, ""); line[NR] = $0 }
    END {
      if (music != "-") line[1] = music
      for (i = 1; i <= n; i++) { split(e[i], p, ","); r = p[2] + 1; line[r] = substr(line[r], 1, p[1] - 1) p[3] substr(line[r], p[1] + 1) }
      for (i = 1; i <= 14; i++) printf "%s\r\n", line[i]
    }' "$in" >"$out"
}
same_bytes() { cmp -s "$1" "$2"; }
# A count a command prints, against a bound, for shot_until: none COMMAND..., at_most N
# COMMAND..., over N COMMAND...
none() { [ "$("$@")" = 0 ]; }
at_most() {
  local most=$1
  shift
  [ "$("$@")" -le "$most" ]
}
over() {
  local least=$1
  shift
  [ "$("$@")" -gt "$least" ]
}

running() { kill -0 "$ed_pid" 2>/dev/null; }
ended() { ! running; }
wait_exit() { poll 5 ended; }

# ---- the window ----------------------------------------------------------------------------

start_editor
name=$(xdotool getwindowname "$W")
[ "$name" = "$CAPTION" ] && pass "caption '$name'" || fail "caption is '$name', not '$CAPTION'"
[ "$WW" -eq 757 ] && pass "window width 757" || fail "window width $WW, not 757"
# The menu bar alone over the client area: the tool buttons sit in its corner.
if [ "$MENU_H" -ge 15 ] && [ "$MENU_H" -le 40 ]; then
  pass "client area 757 x 457 under a menu bar $MENU_H pixels high"
else
  fail "window height $WH leaves no 457-pixel client area under a menu bar"
fi
[ "$WX" -eq 200 ] && [ "$WY" -eq 104 ] && pass "placed at (200, 104)" || fail "placed at ($WX, $WY), not (200, 104)"
hints=$(xprop -id "$W" WM_NORMAL_HINTS)
if grep -q "minimum size: $WW by $WH" <<<"$hints" && grep -q "maximum size: $WW by $WH" <<<"$hints"; then
  pass "fixed size: minimum and maximum $WW x $WH"
else
  fail "the window does not fix its size: $hints"
fi

shot start
# Each tool button shows its picture: the picture's pixels other than its transparent colour
# (its bottom-left pixel) lie, unchanged, somewhere inside the button.
glyph_misses() { # glyph_misses BUTTON.png PICTURE.bmp : fewest differing picture pixels at any offset
  awk '
    FNR == 1 { file++; next }
    { split($1, xy, /[,:]/); x = xy[1] + 0; y = xy[2] + 0
      if (file == 1) shot[x "," y] = $3
      else { pic[x "," y] = $3; if (x == 0 && y == 31) key = $3 } }
    END {
      best = -1
      for (dx = 0; dx <= 9; dx++) for (dy = 0; dy <= 9; dy++) {
        n = 0
        for (p in pic) { if (pic[p] == key) continue
          split(p, q, ","); if (shot[(q[1] + dx) "," (q[2] + dy)] != pic[p]) n++ }
        if (best < 0 || n < best) best = n
      }
      print best
    }' <(convert "$1" -depth 8 txt:-) <(convert "$2" -depth 8 txt:-)
}
for k in 0 1 5 10 15; do
  crop start "$(($(button_x $k) - 20))" "$(($(button_y $k) - 20))" 41 41 "button$k"
  m=$(glyph_misses "$OUT/button$k.png" "$(tile_of $k)")
  [ "$m" = 0 ] && pass "palette: button $k shows its picture" || fail "palette: button $k does not show $(tile_of $k) ($m pixels off)"
done
# The tool buttons at the menu bar's right end each show their picture: its opaque pixels lie,
# unchanged, somewhere in the bar's last 200 pixels.
icon_misses() { # icon_misses BAR.png ICON.png : fewest differing opaque icon pixels at any offset
  awk '
    FNR == 1 { file++; next }
    { split($1, xy, /[,:]/); x = xy[1] + 0; y = xy[2] + 0
      if (file == 1) { shot[x "," y] = substr($3, 1, 7); w = x > w ? x : w; h = y > h ? y : h }
      else if (substr($3, 8, 2) == "FF") pic[x "," y] = substr($3, 1, 7) }
    END {
      best = -1
      for (dx = 0; dx <= w - 15; dx++) for (dy = 0; dy <= h - 15; dy++) {
        n = 0
        for (p in pic) { split(p, q, ","); if (shot[(q[1] + dx) "," (q[2] + dy)] != pic[p]) n++ }
        if (best < 0 || n < best) best = n
      }
      print best
    }' <(convert "$1" -depth 8 txt:-) <(convert "$2" -depth 8 -alpha on txt:-)
}
crop start $((WW - 200)) $((-MENU_H)) 200 "$MENU_H" tool_buttons
for icon in path wall erase room select paint symmetric; do
  m=$(icon_misses "$OUT/tool_buttons.png" "$RUN_DIR/toolicons/$icon.png")
  [ "$m" = 0 ] && pass "menu bar: the $icon button shows its picture" ||
    fail "menu bar: no $icon picture ($m pixels off)"
done
# Button 0 is down at start: its face differs from button 8's, which is up.
crop start "$(($(button_x 8) - 20))" "$(($(button_y 8) - 20))" 41 41 button8
convert "$OUT/button0.png" -crop 41x3+0+38 +repage "$OUT/face0.png"
convert "$OUT/button8.png" -crop 41x3+0+38 +repage "$OUT/face8.png"
d=$(differ "$OUT/face0.png" "$OUT/face8.png")
[ "$d" -gt 20 ] && pass "palette: button 0 is down at start" || fail "palette: button 0 looks like the others ($d pixels differ)"
# The grid is plain with no document: no picture, no tile.
crop start 107 0 649 457 grid_empty
colours=$(convert "$OUT/grid_empty.png" -unique-colors -depth 8 txt:- | tail -n +2 | wc -l)
[ "$colours" -le 6 ] && pass "no document: the grid is plain ($colours colours)" ||
  fail "no document: the grid shows $colours colours"
# A click on the disabled grid writes nothing and opens nothing: once the editor has read
# what came after the click, no dialog shows.
click_cell 3 3
input_read f || fail "no document: after a click on the grid the File menu does not open"
[ -z "$(dialogs "$ed_pid")" ] && pass "no document: a click on the grid opens nothing" || fail "a dialog opened on a click"

# ---- File > Open through the file dialog ---------------------------------------------------

menu_keys f o
file_dialog "Select Level File.." "$LEVEL/grid1.jpg"
wait_no_dialog || fail "the file dialog stayed open"
# grid1 is a set of one: the set panel widens the window, which moves left to stay on the
# 1024-pixel screen; the clicks below aim at where it now lies.
panel_beside() { panel_shown && [ $((WX + WW)) -le 1024 ]; }
poll 10 panel_beside || fail "open: the window with the set panel is $WW wide at $WX, off the screen"
place_window 457
# Cells with code 0 show the picture; (1, 1) shows its tile; (8, 9) the start marker.
code11=$(sed -n 2p "$LEVEL/grid1.dat" | cut -c1)
opened() {
  at_most 20 picture_mismatch opened 2 2 "$LEVEL/grid1.jpg" && none tiles_off opened "$((16#$code11))" 1,1 &&
    none cells_off opened "$RUN_DIR/start.bmp" "0 128 128" 0 8,9
}
shot_until 5 opened opened
m=$(picture_mismatch opened 2 2 "$LEVEL/grid1.jpg")
[ "$m" -le 20 ] && pass "open: cell (2, 2) shows the picture under it ($m pixels off)" ||
  fail "open: cell (2, 2) does not show the picture ($m pixels off)"
m=$(tiles_off opened "$((16#$code11))" 1,1)
[ "$m" = 0 ] && pass "open: cell (1, 1) shows tile $code11" || fail "open: cell (1, 1) differs from tile $code11 in $m pixels"
m=$(cells_off opened "$RUN_DIR/start.bmp" "0 128 128" 0 8,9)
[ "$m" = 0 ] && pass "open: the start marker on cell (8, 9)" || fail "open: the start marker differs in $m pixels"

# ---- painting: click, drag, cursor keys ----------------------------------------------------

# Tool A on cell (2, 2), which shows no tile yet.
tool 10
click_cell 2 2
shot_until 5 painted_click none tiles_off painted_click 10 2,2
m=$(tiles_off painted_click 10 2,2)
[ "$m" = 0 ] && pass "click: cell (2, 2) shows tile A at once" || fail "click: cell (2, 2) differs from tile A in $m pixels"
# A border cell takes nothing: a click left of column 1.
click_at $((107 + 7)) "$(cell_y 4)"
# Tool C dragged along row 4 from column 2 to 6, then on past the last column onto the border.
tool 12
drag_line 2 4 6 4
# The tiles and the live check's outline of what the painting broke.
dragged() { none tiles_off painted_drag 12 2,4 3,4 4,4 5,4 6,4 && over 50 outlined painted_drag 2 4; }
shot_until 5 painted_drag dragged
bad=$(tiles_off painted_drag 12 2,4 3,4 4,4 5,4 6,4)
[ "$bad" = 0 ] && pass "drag: cells 2 to 6 of row 4 show tile C" || fail "drag: $bad of the five cells do not show tile C"
# The live check outlines what the painting broke, and leaves sound cells alone.
n=$(outlined painted_drag 2 4)
[ "$n" -gt 50 ] && pass "live check: cell (2, 4) is outlined ($n pixels)" || fail "live check: cell (2, 4) is not outlined ($n pixels)"
n=$(outlined opened 1 1)
[ "$n" = 0 ] && pass "live check: sound cell (1, 1) has no outline" || fail "live check: cell (1, 1) is outlined ($n pixels)"
# Tool 9 by click on (10, 6), then the cursor keys: Right paints (11, 6), Down paints (11, 7).
tool 9
click_cell 10 6
keys Right Down
# Up from row 1 stays on row 1: the border refuses the selection, nothing is written.
click_cell 12 1
keys Up
shot_until 5 painted_keys none tiles_off painted_keys 9 10,6 11,6 11,7 12,1
bad=$(tiles_off painted_keys 9 10,6 11,6 11,7 12,1)
[ "$bad" = 0 ] && pass "keys: Right and Down paint the cells they move to" || fail "keys: $bad cells do not show tile 9"

# A fast drag: the pointer jumps four cells at a time along row 12, and every cell it
# crosses is painted all the same.
tool 3
drag 2 12 6 12 10 12 14 12 18 12
row12=()
for c in $(seq 2 18); do row12+=("$c,12"); done
shot_until 5 painted_fast_drag none tiles_off painted_fast_drag 3 "${row12[@]}"
bad=$(tiles_off painted_fast_drag 3 "${row12[@]}")
[ "$bad" = 0 ] && pass "fast drag: the 17 cells from column 2 to 18 of row 12 show tile 3" ||
  fail "fast drag: $bad of the 17 cells crossed do not show tile 3"

# ---- File > Save, byte for byte ------------------------------------------------------------

fast=""
for c in $(seq 2 18); do fast="$fast $c,12,3"; done
# shellcheck disable=SC2086
edited "$LEVEL/grid1.dat" "$WORK/expected.dat" - 2,2,A 2,4,C 3,4,C 4,4,C 5,4,C 6,4,C 10,6,9 11,6,9 11,7,9 12,1,9 $fast
menu_keys f s
expect_box saved
if same_bytes "$LEVEL/grid1.dat" "$WORK/expected.dat"; then
  pass "save: grid1.dat holds the music line and the 13 painted rows, byte for byte"
else
  fail "save: grid1.dat differs from the expected bytes:"
  diff <(od -c "$WORK/expected.dat") <(od -c "$LEVEL/grid1.dat") | head -8
fi

# ---- Save As onto another existing file: the overwrite question ----------------------------

printf 'other.mod\r\n' >"$LEVEL/other.dat"
for _ in $(seq 13); do printf '0000000000000000000\r\n' >>"$LEVEL/other.dat"; done
cp "$LEVEL/other.dat" "$WORK/other_before.dat"

menu_keys f a
file_dialog "Save Level Data..." "$LEVEL/other.dat"
d=$(wait_dialog)
if [ -z "$d" ]; then
  fail "save as: no question before replacing other.dat"
else
  [ "$(xdotool getwindowname "$d")" = MunED ] && pass "save as: a question before replacing other.dat" ||
    fail "save as: the question is titled '$(xdotool getwindowname "$d")'"
  shot overwrite_question
  xdo windowfocus --sync "$d" key Escape # No
  wait_no_dialog || fail "save as: the question did not close on Escape"
  same_bytes "$LEVEL/other.dat" "$WORK/other_before.dat" && pass "save as, answered No: other.dat unchanged" ||
    fail "save as, answered No: other.dat was changed"
fi
[ -z "$(dialogs "$ed_pid")" ] && pass "save as, answered No: no 'File Saved!'" || fail "save as, answered No: a box is open"

menu_keys f a
file_dialog "Save Level Data..." "$LEVEL/other.dat"
d=$(wait_dialog)
if [ -n "$d" ]; then
  xdo windowfocus --sync "$d" key alt+y # Yes
  wait_gone "$d" || fail "save as: the question stayed open after Yes"
  expect_box saved
  same_bytes "$LEVEL/other.dat" "$WORK/expected.dat" && pass "save as, answered Yes: other.dat holds the document" ||
    fail "save as, answered Yes: other.dat does not hold the document"
else
  fail "save as: no question the second time"
fi

# ---- the arrow colour ----------------------------------------------------------------------

# colour_dialog HTML : Select, then the colour typed in the dialog's HTML field and Return;
# "cancel" closes the dialog with Escape instead.
colour_dialog() {
  click_at 28 428
  local d
  d=$(find_window '^Color$' 5)
  [ -n "$d" ] || { fail "Select: no colour dialog"; return 1; }
  if [ "$1" = cancel ]; then
    xdo windowfocus --sync "$d" key Escape
  else
    xdo windowfocus --sync "$d" key alt+h ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
  fi
  wait_gone "$d" || fail "the colour dialog stayed open"
}
# Pixels of the grid and the swatch in the screenshot SHOT that differ from those of BEFORE.
#   grid_and_swatch_off SHOT BEFORE
grid_and_swatch_off() {
  crop "$2" 107 0 649 457 "$2_grid"
  crop "$1" 107 0 649 457 "$1_grid"
  crop "$2" 56 408 41 41 "$2_swatch"
  crop "$1" 56 408 41 41 "$1_swatch"
  echo $(($(differ "$OUT/$1_grid.png" "$OUT/$2_grid.png") + $(differ "$OUT/$1_swatch.png" "$OUT/$2_swatch.png")))
}
move_to $((WX + 400)) $((CY + 470))
shot colour_before
colour_dialog cancel
# The grid and the swatch stay as they were (the Select button itself now has the focus): the
# window, drawn again where the dialog lay, shows them as before.
shot_until 5 colour_cancelled none grid_and_swatch_off colour_cancelled colour_before
d=$(grid_and_swatch_off colour_cancelled colour_before)
[ "$d" = 0 ] && pass "arrow colour: a cancelled dialog changes nothing" || fail "arrow colour: cancelling changed $d pixels"
# Exactly the black pixels of the tiles and the marker turn red.
convert "$(tile_of 6)" -fill '#ff0000' -opaque '#000000' "$OUT/red6.bmp"
convert "$RUN_DIR/start.bmp" -fill '#ff0000' -opaque '#000000' "$OUT/red_start.bmp"
swatch() { convert "$OUT/$1.png" -crop "1x1+$((WX + 76))+$((CY + 428))" +repage -depth 8 txt:- | tail -1 | awk '{ print $3 }'; }
turned_red() {
  none cells_off colour_red "$OUT/red6.bmp" auto 4 1,1 && none cells_off colour_red "$OUT/red_start.bmp" "0 128 128" 0 8,9 &&
    [ "$(swatch colour_red)" = "#FF0000" ]
}
colour_dialog "#ff0000"
shot_until 5 colour_red turned_red
m=$(cells_off colour_red "$OUT/red6.bmp" auto 4 1,1)
[ "$m" = 0 ] && pass "arrow colour: red arrows on the tile of cell (1, 1)" || fail "arrow colour: cell (1, 1) does not show red arrows"
m=$(cells_off colour_red "$OUT/red_start.bmp" "0 128 128" 0 8,9)
[ "$m" = 0 ] && pass "arrow colour: red arrows on the start marker" || fail "arrow colour: the marker does not show red arrows"
crop colour_red "$(($(button_x 6) - 20))" "$(($(button_y 6) - 20))" 41 41 button6_red
m=$(glyph_misses "$OUT/button6_red.png" "$(tile_of 6)")
[ "$m" = 0 ] && pass "arrow colour: the tool buttons keep their black glyphs" || fail "arrow colour: button 6 changed ($m pixels)"
n=$(swatch colour_red)
[ "$n" = "#FF0000" ] && pass "arrow colour: the swatch shows red" || fail "arrow colour: the swatch shows $n"
# Teal is refused with a message, and nothing changes.
colour_dialog "#008080"
expect_box refused
grid_off() {
  crop "$2" 107 0 649 457 "$2_grid"
  crop "$1" 107 0 649 457 "$1_grid"
  differ "$OUT/$1_grid.png" "$OUT/$2_grid.png"
}
shot_until 5 colour_teal none grid_off colour_teal colour_red
d=$(grid_off colour_teal colour_red)
[ "$d" = 0 ] && pass "arrow colour: teal refused, the grid unchanged" || fail "arrow colour: after teal $d pixels changed"
# Back to black, the tile as it was.
colour_dialog "#000000"
shot_until 5 colour_black none tiles_off colour_black 6 1,1
m=$(tiles_off colour_black 6 1,1)
[ "$m" = 0 ] && pass "arrow colour: back to black arrows" || fail "arrow colour: black did not come back"

# ---- the unsaved-changes question on Exit --------------------------------------------------

tool 0
click_cell 2 2
# Tile A gone from the cell: the document changed.
shot_until 5 erased over 0 tiles_off erased 10 2,2 || fail "exit: the eraser left tile A on cell (2, 2)"
menu_keys f x
d=$(wait_dialog)
if [ -z "$d" ]; then
  fail "exit: no question about the unsaved change"
  wait_exit
else
  shot exit_question
  xdo windowfocus --sync "$d" key Escape # Cancel
  wait_gone "$d" || fail "exit, answered Cancel: the question stayed open"
  # Still there once it has read the next input.
  input_read f || fail "exit, answered Cancel: the File menu does not open"
  running && pass "exit, answered Cancel: the editor still runs" || fail "exit, answered Cancel: the editor ended"
  menu_keys f x
  d=$(wait_dialog)
  if [ -n "$d" ]; then
    xdo windowfocus --sync "$d" key Tab space # Discard: the button after Save
    wait_exit && pass "exit, answered Discard: the editor ended" || fail "exit, answered Discard: the editor still runs"
  else
    fail "exit: no question the second time"
  fi
fi
same_bytes "$LEVEL/other.dat" "$WORK/expected.dat" && pass "exit, discarded: the saved file is untouched" ||
  fail "exit, discarded: the data file changed"
stop "$ed_pid"

# ---- a level from nothing: New, paint, picture from the grid, music, Save ------------------

start_editor
menu_keys f n
# The ring and the middle corridor of the checker's good fixture, painted as a designer would:
# corners by click, straight runs by drag.
tool 10 # A: left and right
drag_line 2 1 18 1
drag_line 2 9 18 9
drag_line 2 13 18 13
tool 5 # 5: up and down
drag_line 1 2 1 8
drag_line 19 2 19 8
drag_line 1 10 1 12
drag_line 19 10 19 12
for cell in "6 1 1" "12 19 1" "7 1 9" "13 19 9" "3 1 13" "9 19 13"; do
  # shellcheck disable=SC2086
  set -- $cell
  tool "$1"
  click_cell "$2" "$3"
done
# The first cell painted and the last.
painted_all() { none tiles_off made_painted 6 1,1 && none tiles_off made_painted 9 19,13; }
shot_until 5 made_painted painted_all
m=$(tiles_off made_painted 6 1,1)
[ "$m" = 0 ] && pass "new: the painted corner shows tile 6 with no picture under it" ||
  fail "new: cell (1, 1) differs from tile 6 in $m pixels"

MADE="$WORK/made/maze.jpg"
picture_from_grid "$MADE"
poll 10 test -s "$MADE"
if [ -s "$MADE" ]; then
  pass "picture from the grid: $(identify -format '%wx%h %m' "$MADE")"
  [ "$(identify -format '%wx%h' "$MADE")" = 640x447 ] || fail "the picture is not 640 x 447"
else
  fail "picture from the grid: no $MADE"
fi
shot_until 5 made_picture at_most 20 picture_mismatch made_picture 2 2 "$MADE"
m=$(picture_mismatch made_picture 2 2 "$MADE")
[ "$m" -le 20 ] && pass "picture from the grid: it shows under the grid ($m pixels off)" ||
  fail "picture from the grid: cell (2, 2) does not show it ($m pixels off)"

# Save: the music line is empty, so the music chooser comes first.
menu_keys f s
music_dialog "$LEVEL/tune.mod"
expect_box saved
MADE_DAT="$WORK/made/maze.dat"
if same_bytes "$MADE_DAT" "$FIXTURES/good.dat"; then
  pass "save: maze.dat holds the painted level, byte for byte"
else
  fail "save: maze.dat differs from the good fixture:"
  diff <(od -c "$FIXTURES/good.dat") <(od -c "$MADE_DAT" 2>&1) | head -8
fi
check_run made 0 "$MADE_DAT"

# ---- the game plays it: Munchy --level --------------------------------------------------------

# Game > Start in the game window $G, and the screenshot NAME once its playfield shows the
# level picture JPG.
#   play_level NAME JPG
play_level() {
  local gx gy
  eval "$(xdotool getwindowgeometry --shell "$G")"
  gx=$X
  gy=$Y
  G_MENU_H=$((HEIGHT - 492))
  move_to $((gx + GAME_MENU[0])) $((gy + GAME_MENU[1]))
  xdotool click 1
  W=$G wait_menu
  move_to $((gx + START_ITEM[0])) $((gy + START_ITEM[1]))
  xdotool click 1
  shot_until 5 "$1" playing "$1" "$2"
}
# True when the playfield of the screenshot NAME, cut out to NAME_field.png, is the level
# picture JPG in 90 % of its pixels: playing NAME JPG
playing() {
  convert "$OUT/$1.png" -crop "640x447+$gx+$((gy + G_MENU_H))" +repage "$OUT/$1_field.png"
  [ "$(field_match "$1" "$2")" -ge 90 ]
}
# Playfield pixels that match a level picture, in percent: field_match NAME JPG
field_match() {
  local d
  d=$(differ "$OUT/$1_field.png" "$2" 10)
  echo $(((640 * 447 - d) * 100 / (640 * 447)))
}

# The game's --level option, if it has one: a game without options would open its window, so
# it is asked off screen and not for long.
has_level_option() {
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen timeout 5 "$RUN_DIR/Munchy" --help 2>/dev/null | grep -q -- --level
}
if has_level_option; then
  "$RUN_DIR/Munchy" --level "$MADE" >"$OUT/munchy.log" 2>&1 &
  game2_pid=$!
  G=$(find_window '^Zandor Gulpo$' 10)
  if [ -z "$G" ]; then
    fail "Munchy --level: no game window"
  else
    play_level level_played "$MADE"
    own=$(field_match level_played "$MADE")
    other=$(field_match level_played "$RUN_DIR/levels/grid1.jpg")
    [ "$own" -ge 90 ] && [ "$other" -lt "$own" ] &&
      pass "Munchy --level: Game > Start shows the made level ($own % of the playfield matches it, $other % grid1)" ||
      fail "Munchy --level: the playfield matches the made level in $own %, grid1 in $other %"
  fi
  stop "$game2_pid"
  game2_pid=""
else
  echo "note: the game has no --level option yet; its half of the check is left out"
fi

# ---- the editor's Play command ----------------------------------------------------------------

if has_level_option; then
  play_command
  G=$(find_window '^Zandor Gulpo$' 10)
  if [ -z "$G" ]; then
    fail "play: no game window 'Zandor Gulpo'"
  else
    pass "play: the editor started the game"
    game2_pid=$(xdotool getwindowpid "$G")
    play_level play_command "$MADE"
    own=$(field_match play_command "$MADE")
    [ "$own" -ge 90 ] && pass "play: Game > Start shows the edited level ($own %)" ||
      fail "play: the playfield matches the edited level in $own % only"
    stop "$game2_pid"
    game2_pid=""
  fi
fi
menu_keys f x
wait_exit && pass "exit with nothing changed: no question, the editor ended" ||
  fail "exit with nothing changed: the editor still runs"
stop "$ed_pid"

report_end
