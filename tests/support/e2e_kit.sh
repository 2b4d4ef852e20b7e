# The one file the end-to-end and install scripts source: a private X server (xvfb_session.sh),
# how checks are reported, windows found by caption and waited for, the mouse, keys and menus
# of the game window, screenshots and pixel comparison, a window manager, and small levels.
#
# A script sets OUT (its screenshot folder) before it takes screenshots, W to the window it
# drives, and calls place_window once the window shows: that sets WX, WY (the client area's
# top-left corner on the screen), WW, WH, MENU_H and CY (the top of the area under the menu).
# Coordinates given to click, crop, field and band are the window's own.
# shellcheck shell=bash disable=SC2034 # the variables set here are read by the scripts

KIT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_session.sh
source "$KIT_DIR/xvfb_session.sh"

# ---- reporting -------------------------------------------------------------------------------
# A script ends with report_end: status 1 when any check failed.

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
die() {
  echo "FAIL: $*"
  exit 1
}
report_end() {
  [ -n "${OUT:-}" ] && echo "screenshots: $OUT"
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}

# After Game > Exit was chosen: the program game_pid must end by itself within five seconds,
# with status 0. WHAT names it in the report.
expect_exit() {
  local what=$1 status
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    [ -z "${OUT:-}" ] || import -window root "$OUT/exit_failed.png"
    fail "Game > Exit: $what still runs"
    return
  fi
  wait "$game_pid"
  status=$?
  game_pid=""
  [ "$status" = 0 ] && pass "Game > Exit: $what ended" || fail "Game > Exit: exit status $status"
}

# A menu item while a game may run: a ghost may catch the hero just as the menu is clicked,
# and its dialog then takes the click; it is answered and the item chosen again (three times
# at most). For items after which no game runs (End).
#   menu_past_catches MENU_X MENU_Y ITEM_X ITEM_Y
menu_past_catches() {
  for _ in 1 2 3; do
    answer_catch
    menu "$@"
    sleep 0.2
    [ -n "$(open_dialog)" ] || return 0
  done
  answer_catch
}
# Game > Exit from the menu, then expect_exit WHAT, past a ghost's catches as above.
exit_by_menu() {
  for _ in 1 2 3; do
    answer_catch
    menu "${GAME_MENU[@]}" "${EXIT_ITEM[@]}"
    for _ in $(seq 20); do
      kill -0 "$game_pid" 2>/dev/null || break 2
      [ -z "$(open_dialog)" ] || break
      sleep 0.1
    done
    [ -n "$(open_dialog)" ] || break
  done
  expect_exit "$1"
}

# What a program printed that no run should: sanitizer reports, crashes, painter misuse.
# printed_errors LOG [EXTRA_PATTERN]: the first such lines, none when all is well.
printed_errors() {
  grep -E "Sanitizer|runtime error:|Segmentation|Aborted|QPainter::${2:+|$2}" "$1" | head -5
}
# check_log LOG [EXTRA_PATTERN]: a check that the program printed none of them.
check_log() {
  local errors
  errors=$(printed_errors "$@")
  [ -z "$errors" ] && pass "no errors printed by the program" || fail "the program reported errors (see $1): $errors"
}

# ---- what a script needs ---------------------------------------------------------------------
# Exits with the skip status 77 unless every FILE lies in the run tree RUN_DIR.
#   needs_run_files RUN_DIR FILE...
needs_run_files() {
  local run=$1 f
  shift
  for f in "$@"; do
    [ -e "$run/$f" ] && continue
    echo "SKIP: $run/$f is missing"
    exit 77
  done
}
# Remembered options and high scores of this run only, in OUT: none from the user, none left.
own_user_folders() {
  rm -rf "$OUT/config" "$OUT/data"
  export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
}

# ---- the session -----------------------------------------------------------------------------
# open_display starts the private X server (its log in OUT) and ends everything at exit: the
# program game_pid, the window manager, the X server, in that order. A script with more to do
# at exit defines script_end, which runs first.

wm_pid=""
kit_end() {
  stop_watchdog
  declare -F script_end >/dev/null && script_end
  [ -n "$game_pid" ] && stop "$game_pid"
  game_pid=""
  [ -n "$wm_pid" ] && stop "$wm_pid"
  wm_pid=""
  end_session
  remove_shared
}
open_display() {
  trap kit_end EXIT
  start_xvfb "$OUT/xvfb.log" || die "no private X server"
  start_watchdog
}

# A script that hangs would be ended at its test's time limit with nothing said. Where the test
# gives its limit in E2E_TIMEOUT (seconds), a watchdog ends the script 20 s before it instead:
# it lists what the script still runs (the command that hangs among them), takes a screenshot
# (watchdog.png) and stops the script, whose exit then tidies up as always.
watchdog_pid=""
start_watchdog() {
  local limit=${E2E_TIMEOUT:-0} script=$$
  [ "$limit" -gt 60 ] || return 0
  (
    sleep $((limit - 20)) </dev/null >/dev/null 2>&1
    local running
    running=$(descendants "$script" "$BASHPID")
    echo "FAIL: the script still runs $((limit - 20)) s after it started; what it runs:"
    echo "$running"
    [ -z "${OUT:-}" ] || import -window root "$OUT/watchdog.png" 2>/dev/null
    kill -TERM "$script"
    awk '{ print $1 }' <<<"$running" | xargs -r kill -TERM 2>/dev/null
  ) &
  watchdog_pid=$!
}
stop_watchdog() {
  [ -n "$watchdog_pid" ] || return 0
  pkill -P "$watchdog_pid" 2>/dev/null
  kill "$watchdog_pid" 2>/dev/null
  watchdog_pid=""
}
# The processes under PID but for the branch under SKIP: "pid parent seconds command" each.
#   descendants PID SKIP
descendants() {
  ps -eo pid=,ppid=,etimes=,args= |
    awk -v root="$1" -v skip="$2" '{ pid[NR] = $1; parent[NR] = $2; line[NR] = $0 }
      END { under[root] = 1
            do { more = 0
                 for (i = 1; i <= NR; i++)
                   if (under[parent[i]] && !under[pid[i]] && pid[i] != skip) { under[pid[i]] = 1; more = 1 } } while (more)
            for (i = 1; i <= NR; i++) if (under[pid[i]] && pid[i] != root) print line[i] }'
}
# A real window manager, as on a desktop: openbox, or the one named (icewm); its log in OUT.
#   start_wm [icewm]
start_wm() {
  if [ "${1:-openbox}" = icewm ]; then
    icewm >"$OUT/icewm.log" 2>&1 &
  else
    openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
  fi
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  return 1
}

# The programs with their data in a folder of their own: hard links where the file system
# allows, so that only what a test then replaces differs. A file is removed before its
# replacement is written, never written through.
#   copy_run_tree FROM TO [PART...]   (PART: what to take; everything by default)
copy_run_tree() {
  local from=$1 to=$2 part
  shift 2
  rm -rf "$to"
  if [ $# -eq 0 ]; then
    cp -al "$from" "$to" 2>/dev/null || { rm -rf "$to"; cp -r "$from" "$to"; }
    return
  fi
  mkdir -p "$to"
  for part in "$@"; do
    cp -al "$from/$part" "$to/" 2>/dev/null || { rm -rf "${to:?}/$part"; cp -r "$from/$part" "$to/"; }
  done
}
# A fresh folder under /tmp that every user may enter, for a program run as another user: the
# test's own folders may lie in a home only its owner can enter. Its name goes to the variable
# named; it is removed with remove_shared, or at exit.
#   shared_folder VAR
shared_folders=()
shared_folder() {
  local d
  d=$(mktemp -d)
  chmod 755 "$d"
  shared_folders+=("$d")
  printf -v "$1" '%s' "$d"
}
remove_shared() {
  [ ${#shared_folders[@]} -eq 0 ] || rm -rf "${shared_folders[@]}"
  shared_folders=()
}

# ---- windows -----------------------------------------------------------------------------------

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# xdotool with an end: its --sync waits poll the X server until it shows what they wait for,
# and never give up. A focus that a program's modal box takes straight back, or a window that
# the program puts back where it last knew it just as it is moved, would hold a script until
# its test times out, with nothing said. Here such a wait ends after XDO_SECONDS (10) with
# status 124 and a line saying what did not happen, and the check that follows fails.
xdo() {
  local status
  timeout "${XDO_SECONDS:-10}" xdotool "$@"
  status=$?
  [ "$status" != 124 ] || echo "note: 'xdotool $*' did not finish within ${XDO_SECONDS:-10} s"
  return "$status"
}

# The first visible window whose caption matches, waited for up to SECONDS (5); fails early
# once the program game_pid has ended.
#   find_window PATTERN [SECONDS]
find_window() {
  local id deadline=$(($(now_ms) + ${2:-5} * 1000))
  while :; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || return 1
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# True once the command succeeds, tried every 0.1 s for up to SECONDS: every wait for a file or
# a window a program makes, however slow the machine.
#   poll SECONDS COMMAND [ARG...]
poll() {
  local deadline=$(($(now_ms) + $1 * 1000))
  shift
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# True once no visible window has a matching caption, within 3 seconds.
gone() {
  local deadline=$(($(now_ms) + 3000))
  while visible "$1"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# True once the window ID with a caption matching PATTERN no longer shows, within 3 seconds
# (another box of the same caption may follow it at once).
#   closed ID PATTERN
closed() {
  local deadline=$(($(now_ms) + 3000))
  while xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# Return to a box, aimed at it.
answer() { xdo windowfocus --sync "$1" key Return 2>/dev/null; }
# The open message dialog of the game, if any.
open_dialog() { xdotool search --onlyvisible --name '^(Oh Dear!|Congratulations!)$' 2>/dev/null | head -1; }
# A ghost may catch the hero while a script looks at the game: such a dialog is answered.
answer_catch() {
  local d
  d=$(open_dialog)
  [ -z "$d" ] && return 0
  answer "$d"
  gone '^(Oh Dear!|Congratulations!)$'
}
active() { xdotool getactivewindow 2>/dev/null; }
# Waits up to 3 s for the window to hold the focus.
focused() {
  local deadline=$(($(now_ms) + 3000))
  while [ "$(active)" != "$1" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# True while the window ID holds the X server's input focus (no window manager needed, unlike
# the active window that focused reads).
has_input_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Client rectangle of a window on the screen: "x y w h". (xwininfo: xdotool's geometry is off
# by the frame under a reparenting window manager.)
client() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                       /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# True once the window ID shows what its program drew: more than one colour in its client
# area. A window that is mapped but not yet painted shows the one colour the server cleared it
# to, and Qt paints a window's first picture whole, in one go.
drawn() {
  local x y w h colours
  read -r x y w h <<<"$(client "$1")"
  [ -n "$h" ] && [ "$w" -gt 0 ] 2>/dev/null || return 1
  colours=$(import -window root -crop "${w}x${h}+$x+$y" +repage -format '%k' info: 2>/dev/null)
  [ "${colours:-0}" -gt 1 ]
}
# Outer rectangle of a managed window: "x y w h", frame included.
outer() {
  local ext l r t b x y w h
  read -r x y w h <<<"$(client "$1")"
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' | sed 's/.*= //; s/,//g')
  read -r l r t b <<<"${ext:-0 0 0 0}"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# Under a window manager: waits up to 5 s until the window is framed (its frame extents are
# set and its parent is no longer the root window) and its outer rectangle has stopped moving,
# so that a place is read where the window manager put it, not where the program asked.
settled() {
  local deadline=$(($(now_ms) + 5000)) last="" now root parent
  root=$(xwininfo -root 2>/dev/null | awk '/Window id:/ { print $4; exit }')
  while [ "$(now_ms)" -lt "$deadline" ]; do
    parent=$(xwininfo -children -id "$1" 2>/dev/null | awk '/Parent window id:/ { print $4; exit }')
    if [ -n "$parent" ] && [ "$parent" != "$root" ] &&
      xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      now=$(outer "$1")
      [ "$now" = "$last" ] && return 0
      last=$now
    fi
    sleep 0.1
  done
  return 1
}
# Moves the window ID (unmanaged: no window manager runs) to the screen position X Y and waits
# up to 5 s until it lies there. A window the program resizes just then may be put back where
# the program last knew it, so the move is asked again while the window is elsewhere.
#   move_window ID X Y
move_window() {
  local deadline=$(($(now_ms) + 5000)) x y w h
  while :; do
    xdo windowmove "$1" "$2" "$3" 2>/dev/null
    sleep 0.1
    read -r x y w h <<<"$(client "$1")"
    [ "$x" = "$2" ] && [ "$y" = "$3" ] && return 0
    [ "$(now_ms)" -lt "$deadline" ] || return 1
  done
}
# Where the window W lies: WX, WY, WW, WH of its client area, MENU_H (the client height less
# the given height of what lies under the menu bar) and CY = WY + MENU_H.
#   place_window CLIENT_HEIGHT
place_window() {
  read -r WX WY WW WH <<<"$(client "$W")"
  MENU_H=$((WH - $1))
  CY=$((WY + MENU_H))
}

# ---- mouse and keys ----------------------------------------------------------------------------

# The pointer to a screen position; "mousemove --sync" would wait for a motion that never
# comes when the pointer is there already (a menu clicked twice in a row).
move_to() {
  # shellcheck disable=SC2034 # set by the eval
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" = "$1" ] && [ "$Y" = "$2" ] && return 0
  xdo mousemove --sync "$1" "$2"
}
# A click at a place in the window W.
click() {
  move_to $((WX + $1)) $((WY + $2))
  xdotool click 1
}
# True while a popup menu of the program that owns W shows.
menu_shown() {
  local pid w
  pid=$(xdotool getwindowpid "$W" 2>/dev/null) || return 1
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _POPUP_MENU && return 0
    # Qt marks a menu's window a popup menu the first time it shows; shown again, the same
    # window says "normal" and is known by its override-redirect alone.
    [ "$w" != "$W" ] && xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
# Waits up to 3 s for a popup menu of the program that owns W: on a busy machine a menu may
# take longer to show than any fixed pause.
wait_menu() {
  local deadline=$(($(now_ms) + 3000))
  until menu_shown; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# Waits up to 3 s until no popup menu of the program that owns W shows: the item chosen from
# it has run (a menu's item runs as the menu closes, before the program reads further input).
wait_menu_gone() { poll 3 no_menu_shown; }
no_menu_shown() { ! menu_shown; }
# True once the program that owns W has read every input sent to it before: the menu of its
# menu bar with the Alt letter LETTER opens (so the program got to the key, and no modal box
# holds the window) and closes again on Escape. A check that something did not happen after a
# click or a key waits on this, not on a pause.
#   input_read LETTER
input_read() {
  xdo windowfocus --sync "$W" key "alt+$1" 2>/dev/null
  wait_menu || return 1
  xdotool key Escape
  wait_menu_gone
}
# A click on a menu of the menu bar, and the wait for it to open.
#   open_menu MENU_X MENU_Y
open_menu() {
  click "$1" "$2"
  wait_menu
}
# A menu item: the menu's place, then the item's (the places are listed below).
#   menu MENU_X MENU_Y ITEM_X ITEM_Y
menu() {
  open_menu "$1" "$2"
  sleep 0.1
  click "$3" "$4"
}
# Keys aimed at the window W, KEY_DELAY (60) ms apart.
keys() { xdo windowfocus --sync "$W" key --delay "${KEY_DELAY:-60}" "$@" 2>/dev/null; }

# Where the game's menus and their items sit, in window coordinates (from the window's top-left
# corner, menu bar included), read once off a screenshot of this style and font. The Game menu
# has no "&" letters, so items are clicked by place: a new item in the Game menu moves the ones
# below it down by one row (22 pixels for an item, 12 for a separator).
#
# Game menu: Start, End, separator, Pause, High Scores, Level Set..., Random Mazes, Replays...,
# separator, Exit.
GAME_MENU=(20 9)
START_ITEM=(40 29)
END_ITEM=(40 51)
PAUSE_ITEM=(40 74)
HIGH_SCORES_ITEM=(40 96)
LEVEL_SET_ITEM=(40 118)
RANDOM_MAZES_ITEM=(40 140)
REPLAYS_ITEM=(40 162)
EXIT_ITEM=(40 186)
# Help menu: About.
HELP_MENU=(117 9)
ABOUT_ITEM=(140 29)
# The check box of the Pause item with the Game menu open: x y w h.
PAUSE_BOX=(6 66 20 18)

# ---- screenshots and pixels --------------------------------------------------------------------

shot() { import -window root "$OUT/$1.png"; }
# The screenshot SHOT taken again and again until COMMAND (run after each) succeeds, for up to
# SECONDS: what a program draws after a click or a key shows when the machine gets to it, so a
# check of the picture waits for it to show rather than for a pause. False, the last
# screenshot kept, when it never did.
#   shot_until SECONDS SHOT COMMAND [ARG...]
shot_until() {
  local deadline=$(($(now_ms) + $1 * 1000)) name=$2
  shift 2
  while :; do
    shot "$name"
    "$@" && return 0
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
# A rectangle of a screenshot, in coordinates from the top of the area under the menu bar:
#   crop NAME X Y W H OUTNAME
crop() { convert "$OUT/$1.png" -crop "$4x$5+$((WX + $2))+$((CY + $3))" +repage "$OUT/$6.png"; }
# The playfield of the screen: rows 0 to 446 under the menu bar.
field() { import -window root -crop "640x447+$WX+$CY" +repage "$OUT/$1.png"; }
# The band of the playfield that holds the hero's start row (row 9: pixels 272 to 302).
band() { import -window root -crop "640x31+$WX+$((CY + 272))" +repage "$OUT/$1.png"; }
# Differing pixels between two pictures of one size; with FUZZ (percent), colours closer than
# that count as the same (a JPEG's noise).
#   differ A B [FUZZ]
differ() { compare -metric AE ${3:+-fuzz "$3%"} "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# Mean x of the hero's yellow pixels in OUT/NAME.png, or -1.
hero_x() {
  convert "$OUT/$1.png" -depth 8 txt:- |
    awk -F'[(),:]' 'NR > 1 { split($1, xy, ","); r = $4 + 0; g = $5 + 0; b = $6 + 0
                     if (r > 200 && g > 160 && b < 110) { s += xy[1]; n++ } }
                     END { if (n < 150) print -1; else printf "%d\n", s / n }'
}

# Waits up to SECONDS for the game's message dialog, takes the screenshot SHOT (dialog) of it,
# answers it with Return and waits for it to go; false when none came.
#   answer_dialog SECONDS [SHOT]
# The visible dialogs of process PID other than its main window $W: dialogs_of PID
# A window that goes between the search and the look at its size (a closing file dialog's
# completion list) is no dialog: its size is not taken from the window looked at before it.
dialogs_of() {
  local w geometry
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [ "$w" = "$W" ] && continue
    geometry=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue
    eval "$geometry"
    [ "$WIDTH" -ge 120 ] && [ "$HEIGHT" -ge 60 ] && echo "$w"
  done
}
# Waits up to 5 s for a dialog of process PID and prints its id: wait_dialog_of PID
wait_dialog_of() {
  local d
  for _ in $(seq 50); do
    d=$(dialogs_of "$1" | head -1)
    [ -n "$d" ] && { echo "$d"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits up to 5 s until no dialog of process PID shows: wait_no_dialog_of PID
wait_no_dialog_of() {
  for _ in $(seq 50); do
    [ -z "$(dialogs_of "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

answer_dialog() {
  local d deadline=$(($(now_ms) + $1 * 1000))
  while :; do
    d=$(open_dialog)
    [ -n "$d" ] && break
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  sleep 0.3
  shot "${2:-dialog}"
  answer "$d"
  closed "$d" '^Congratulations!$'
}
# A level cleared on its first step shows its dialog over the middle of the playfield, so a
# picture is told by the playfield's left and right edges, 40 pixels wide: how many of their
# pixels in the screenshot SHOT are off the level picture PICTURE (a JPEG's noise aside).
#   edge_pixels SHOT PICTURE
edge_pixels() {
  local left sum=0 tag
  tag=$(basename "$2" .jpg)
  for left in 0 600; do
    crop "$1" "$left" 0 40 447 "$1_edge$left"
    convert "$2" -crop "40x447+$left+0" +repage "$OUT/$1_$tag$left.png"
    sum=$((sum + $(differ "$OUT/$1_edge$left.png" "$OUT/$1_$tag$left.png" 12)))
  done
  echo "$sum"
}

# ---- the editor's grid and palette ------------------------------------------------------------
# In the editor's window (place_window 457), coordinates from the top of the area under the menu.

# Centre of grid cell (c, r) and of palette button k.
cell_x() { echo $((107 + 32 * $1 - 16 + 15)); }
cell_y() { echo $((32 * $1 - 16 + 15)); }
button_x() { echo $((8 + 48 * ($1 / 8) + 20)); }
button_y() { echo $((8 + 48 * ($1 % 8) + 20)); }
# A click at a place under the menu bar.
click_at() {
  move_to $((WX + $1)) $((CY + $2))
  xdotool click 1
}
click_cell() { click_at "$(cell_x "$1")" "$(cell_y "$2")"; }
# The tool of code k (0..15); the pointer then leaves the palette, so that no tooltip shows.
tool() {
  click_at "$(button_x "$1")" "$(button_y "$1")"
  move_to $((WX + 400)) $((CY + 470))
}
# The set panel beside the grid (once WW is read with it shown) marks each level's hero start
# in its small picture with a 2 x 2 yellow square: how many such pixels the screenshot SHOT
# holds right of the grid, four for each level listed.
#   panel_starts SHOT
panel_starts() {
  shot "$1"
  convert "$OUT/$1.png" -crop "$((WW - 757))x${WH}+$((WX + 757))+$WY" +repage -depth 8 txt:- |
    grep -c -i '#FFDC00'
}
# True once the screenshot SHOT shows the start cells of N levels in the panel.
#   panel_lists SHOT N
panel_lists() { [ "$(panel_starts "$1")" = $(($2 * 4)) ]; }
# True while the window W is wide enough to hold the set panel; WX, WY, WW and WH are read anew.
panel_shown() {
  read -r WX WY WW WH <<<"$(client "$W")"
  [ "$WW" -gt 757 ]
}

# ---- small levels ------------------------------------------------------------------------------
# Data files written over levels/grid1.dat of a copy of the run tree (the current folder), to
# reach a dialog within seconds. A file hard-linked with the run tree is removed first.

# Level 1 made of one cell under the hero: its first tick eats the level's only pill.
#   one_cell [FILE]   (levels/grid1.dat by default; any level's data file of a set)
one_cell() {
  local file=${1:-levels/grid1.dat}
  rm -f "$file"
  awk 'BEGIN { print "tune1.mod"; for (r = 1; r <= 13; r++) print (r == 9 ? "0000000100000000000" : "0000000000000000000") }' \
    >"$file"
}

# Level 1 a corridor: the ghosts run from their start cell along row 1 and down column 8
# straight to the hero's start cell (8, 9); the hero can go up towards them or right along
# row 9 to column 12.
corridor() {
  rm -f levels/grid1.dat
  awk 'BEGIN { print "tune1.mod"; print "2AAAAAAC00000000000"
               for (r = 2; r <= 8; r++) print "0000000500000000000"
               print "00000003AAA80000000"
               for (r = 10; r <= 13; r++) print "0000000000000000000" }' >levels/grid1.dat
}

# Level 1 a loop round rows 1 to 9 of columns 1 to 8: the ghosts start on its corner (1, 1) and
# the hero on the opposite corner (8, 9), so that ghosts running round the loop reach the
# waiting hero within a lap, about 15 cells.
loop_to_start() {
  rm -f levels/grid1.dat
  awk 'BEGIN { print "tune1.mod"; print "6AAAAAAC00000000000"
               for (r = 2; r <= 8; r++) print "5000000500000000000"
               print "3AAAAAA900000000000"
               for (r = 10; r <= 13; r++) print "0000000000000000000" }' >levels/grid1.dat
}

# Level 1 a ring round rows 1 to 8 of columns 1 to 8, with its own line ends (CR LF), and under
# its corner (8, 8) the hero's start cell, which opens up only: the ghosts run round the ring and
# cannot reach the waiting hero (a ghost on the corner is a whole cell from it) until the hero
# steps up onto the ring. After a catch the hero is back in its cell, out of reach again.
ring_with_pocket() {
  rm -f levels/grid1.dat
  {
    printf 'worn_all.mod\r\n'
    printf '6AAAAAAC00000000000\r\n'
    for _ in 1 2 3 4 5 6; do printf '5000000500000000000\r\n'; done
    printf '3AAAAAA900000000000\r\n'
    printf '0000000100000000000\r\n'
    for _ in 1 2 3 4; do printf '0000000000000000000\r\n'; done
  } >levels/grid1.dat
}
