#!/usr/bin/env bash
# The game's boxes under a real window manager: openbox, started here after the private X
# server and ended by its pid. With frames and focus handled as on a desktop, it checks that
# the message dialog and the about box open centred over the game window (outer sizes, frames
# included) with their picture and OK button centred across their outer width; that Escape
# and the window manager's close (Alt+F4) leave them open and only OK closes them; and that
# after each box closes the keys reach the game window again by themselves: no key here is
# sent with windowfocus. A level whose ghosts come straight at the hero brings the life-lost
# dialog within seconds; the game runs without an audio device, so it opens with an error box.
#
#   e2e_wm.sh RUN_DIR OUT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (no openbox, or no game assets).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT"/*.png "$OUT/run"

command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
for f in Munchy images/dl_lostlife.bmp levels/grid1.jpg levels/grid1.dat; do
  [ -e "$RUN_DIR/$f" ] || { echo "SKIP: $RUN_DIR/$f is missing"; exit 77; }
done

# shellcheck source=report.sh
source "$(dirname "$0")/report.sh"

HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xvfb-session.sh
source "$HERE/../../scripts/xvfb-session.sh"
# shellcheck source=menu_places.sh
source "$HERE/menu_places.sh"
# shellcheck source=fixture_levels.sh
source "$HERE/fixture_levels.sh"
wm_pid=""
finish() {
  [ -n "$wm_pid" ] && stop "$wm_pid"
  end_session
}
trap finish EXIT

# The run tree with level 1 a corridor; only that file differs.
cp -al "$RUN_DIR" "$OUT/run" 2>/dev/null || { rm -rf "$OUT/run"; cp -r "$RUN_DIR" "$OUT/run"; }
(cd "$OUT/run" && corridor)

start_xvfb "$OUT/xvfb.log" || die "no private X server"
openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || die "openbox did not start"
pass "openbox manages the display"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
find_window() {
  local id deadline=$(($(now_ms) + ${2:-5} * 1000))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() {
  local deadline=$(($(now_ms) + 3000))
  while visible "$1"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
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
# Client rectangle of a window on the screen: "x y w h". (xwininfo: xdotool's geometry is
# off by the frame under a reparenting window manager.)
client() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# Outer rectangle of a managed window: "x y w h", frame included.
outer() {
  local ext l r t b x y w h
  read -r x y w h <<<"$(client "$1")"
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r l r t b <<<"${ext:-0 0 0 0}"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
click() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1; }
menu() {
  click "$1" "$2"
  sleep 0.3
  click "$3" "$4"
}
band() { import -window root -crop "640x31+$WX+$((CY + 272))" +repage "$OUT/$1.png"; }
hero_x() {
  convert "$OUT/$1.png" -depth 8 txt:- |
    awk -F'[(),:]' 'NR > 1 { split($1, xy, ","); r = $4 + 0; g = $5 + 0; b = $6 + 0
                     if (r > 200 && g > 160 && b < 110) { s += xy[1]; n++ } }
                     END { if (n < 150) print -1; else printf "%d\n", s / n }'
}

# A box opened over the game window: centred over it by outer sizes, and only OK closes it.
check_box() {
  local name=$1 box=$2 ox oy ow oh bx by bw bh ex ey
  read -r ox oy ow oh <<<"$(outer "$W")"
  read -r bx by bw bh <<<"$(outer "$box")"
  ex=$((ox + ow / 2 - bw / 2))
  ey=$((oy + oh / 2 - bh / 2))
  if [ "$bx" -eq "$ex" ] && [ "$by" -eq "$ey" ]; then
    pass "$name: centred over the game window ($bw x $bh at $bx,$by, frames included)"
  else
    fail "$name: outer rectangle at $bx,$by, not $ex,$ey (game window $ow x $oh at $ox,$oy; box $bw x $bh)"
  fi
  focused "$box" && pass "$name: holds the focus" || fail "$name: the focus is on $(active), not on the box"
  xdotool key Escape
  sleep 0.5
  visible "$3" && pass "$name: Escape leaves it open" || fail "$name: Escape closed it"
  xdotool key alt+F4
  sleep 0.5
  visible "$3" && pass "$name: the window manager's close (Alt+F4) leaves it open" || fail "$name: Alt+F4 closed it"
}

SDL_AUDIODRIVER=nosuchdriver "$OUT/run/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!

# ---- the error box at start-up ---------------------------------------------------------------
box=$(find_window '^Gulpo$' 10) || die "no error box at start-up for the missing audio device"
grep -qF "ERROR: Unable to allocate sound channels - sound disabled" "$OUT/munchy.log" &&
  pass "start-up: the box says the sound is disabled" || fail "start-up: the box's words are not printed"
focused "$box" && pass "error box: holds the focus" || fail "error box: the focus is on $(active)"
xdotool key Return
gone '^Gulpo$' && pass "error box: Return closes it" || die "error box: Return does not close it"
W=$(find_window '^Zandor Gulpo$' 10) || die "no game window"
focused "$W" && pass "after the error box the game window has the focus" || fail "after the error box the focus is on $(active)"
sleep 0.3
read -r WX WY WW WH <<<"$(client "$W")"
CY=$((WY + WH - 492))
read -r fx fy fw fh <<<"$(outer "$W")"
echo "note: game window client $WW x $WH at $WX,$WY; outer $fw x $fh at $fx,$fy"
import -window root "$OUT/idle.png"

# ---- the about box ---------------------------------------------------------------------------
menu "${HELP_MENU[@]}" "${ABOUT_ITEM[@]}"
if box=$(find_window '^About$' 5); then
  sleep 0.3
  import -window root "$OUT/about.png"
  check_box "about box" "$box" '^About$'
  xdotool key Return
  gone '^About$' && pass "about box: Return (OK) closes it" || fail "about box: Return does not close it"
  focused "$W" && pass "after the about box the game window has the focus" || fail "after the about box the focus is on $(active)"
else
  fail "Help > About shows no box"
fi

# ---- a lost life -----------------------------------------------------------------------------
menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
sleep 0.3
xdotool key a
if box=$(find_window '^Oh Dear!$' 15); then
  sleep 0.4
  import -window root "$OUT/lost_life.png"
  check_box "message dialog" "$box" '^Oh Dear!$'
  # The picture lies across the dialog's outer width: left = outer width / 2 - 257 / 2.
  read -r dx dy dw dh <<<"$(client "$box")"
  read -r _ _ dow _ <<<"$(outer "$box")"
  pw=$(identify -format '%w' "$RUN_DIR/images/dl_lostlife.bmp")
  ph=$(identify -format '%h' "$RUN_DIR/images/dl_lostlife.bmp")
  left=$((dow / 2 - 257 / 2))
  convert "$OUT/lost_life.png" -crop "${pw}x${ph}+$((dx + left))+$((dy + 80))" +repage "$OUT/dialog_picture.png"
  convert "$RUN_DIR/images/dl_lostlife.bmp" "$OUT/expected_picture.png"
  d=$(compare -metric AE "$OUT/dialog_picture.png" "$OUT/expected_picture.png" null: 2>&1 | cut -d' ' -f1)
  [ "$d" = 0 ] && pass "message dialog: its picture at left $left of a $dw-pixel client area (outer width $dow)" ||
    fail "message dialog: the picture is not at left $left ($d pixels differ; outer width $dow, client $dw)"
  xdotool key Return
  gone '^Oh Dear!$' && pass "message dialog: Return (OK) closes it" || fail "message dialog: Return does not close it"
  focused "$W" && pass "after the dialog the game window has the focus" || fail "after the dialog the focus is on $(active)"
  # Steering keys, sent to whatever has the focus: the hero turns right along its row.
  sleep 0.1
  band steer_a
  xdotool key period
  sleep 0.7
  band steer_b
  x0=$(hero_x steer_a)
  x1=$(hero_x steer_b)
  [ "$x0" -ge 0 ] && [ "$x1" -gt $((x0 + 8)) ] && pass "after the dialog '.' steers the hero right (x $x0 to $x1)" ||
    fail "after the dialog '.' does not reach the hero (x $x0 to $x1)"
else
  import -window root "$OUT/no_dialog.png"
  fail "no 'Oh Dear!' dialog within 15 s on the corridor level"
fi

# ---- Game > Exit -----------------------------------------------------------------------------
for _ in 1 2 3; do
  d=$(xdotool search --onlyvisible --name '^(Oh Dear!|Congratulations!)$' 2>/dev/null | head -1)
  [ -z "$d" ] && break
  xdotool windowfocus --sync "$d" key Return
  sleep 0.3
done
menu "${GAME_MENU[@]}" "${EXIT_ITEM[@]}"
expect_exit "the program"
if grep -qE "Sanitizer|runtime error:|Segmentation|QPainter::" "$OUT/munchy.log"; then
  fail "the program reported errors: $(grep -m1 -E "Sanitizer|runtime error:|Segmentation|QPainter::" "$OUT/munchy.log")"
fi

echo "screenshots: $OUT"
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
