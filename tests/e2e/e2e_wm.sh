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
# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/dl_lostlife.bmp levels/grid1.jpg levels/grid1.dat

# The run tree with level 1 a corridor; only that file differs.
copy_run_tree "$RUN_DIR" "$OUT/run"
(cd "$OUT/run" && corridor)

open_display
start_wm || die "openbox did not start"
pass "openbox manages the display"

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

# Places are read once the window manager has framed a window and it has stopped moving.
frame() { settled "$1" || echo "note: window $1 not framed and still within 5 s: $(outer "$1")"; }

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
frame "$W"
place_window 492
read -r fx fy fw fh <<<"$(outer "$W")"
echo "note: game window client $WW x $WH at $WX,$WY; outer $fw x $fh at $fx,$fy"
import -window root "$OUT/idle.png"

# ---- the about box ---------------------------------------------------------------------------
menu "${HELP_MENU[@]}" "${ABOUT_ITEM[@]}"
if box=$(find_window '^About$' 5); then
  frame "$box"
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
  frame "$box"
  sleep 0.4
  import -window root "$OUT/lost_life.png"
  check_box "message dialog" "$box" '^Oh Dear!$'
  # The picture lies across the dialog's outer width: left = outer width / 2 - 257 / 2.
  read -r dx dy dw _ <<<"$(client "$box")"
  read -r _ _ dow _ <<<"$(outer "$box")"
  pw=$(identify -format '%w' "$RUN_DIR/images/dl_lostlife.bmp")
  ph=$(identify -format '%h' "$RUN_DIR/images/dl_lostlife.bmp")
  left=$((dow / 2 - 257 / 2))
  convert "$OUT/lost_life.png" -crop "${pw}x${ph}+$((dx + left))+$((dy + 80))" +repage "$OUT/dialog_picture.png"
  convert "$RUN_DIR/images/dl_lostlife.bmp" "$OUT/expected_picture.png"
  d=$(differ "$OUT/dialog_picture.png" "$OUT/expected_picture.png")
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
exit_by_menu "the program"
check_log "$OUT/munchy.log"

report_end
