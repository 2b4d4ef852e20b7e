#!/usr/bin/env bash
# Both programs read as a screen reader reads them, over AT-SPI: each runs in a private X server
# beside a private session bus and accessibility bus (tests/support/atspi_session.sh), and
# tests/support/atspi_tree.py finds it on the bus ("Gulpo", "MunED") and reads it. The menu bars
# read as the programs' captions say (Game, Options, Help; File, Select Music, Image, Edit, Level,
# View, Tools), the game's Help menu holds About, the about box opened by its Alt letters reads
# its OK button and its credits by name, the editor's focus follows its grid's current cell cell
# by cell with the cursor keys and goes on by Tab to the palette, and each window's reachable
# controls are counted:
# reachable, named, unnamed, with each unnamed one and each label of a bare figure listed.
# The trees are left in the output folder (game_tree.txt, about_tree.txt, editor_tree.txt).
#
#   e2e_atspi.sh RUN_DIR OUT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (no run tree yet, or at-spi2-core or
# python3-pyatspi missing: scripts/setup.sh installs them).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT"/*.png "$OUT"/*.txt "$OUT"/*.log "$OUT/set"

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
# shellcheck source=../support/atspi_session.sh
source "$(dirname "$0")/../support/atspi_session.sh"
needs_run_files "$RUN_DIR" Munchy MunED images/title.bmp start.bmp levels/grid1.jpg levels/grid1.dat \
  levels/grid2.jpg levels/grid2.dat
if missing=$(atspi_missing); then
  echo "SKIP: $missing"
  exit 77
fi
TREE="$(dirname "$0")/../support/atspi_tree.py"
script_end() { stop_atspi; }

# The reader, with an end: a program that stops answering would hold a D-Bus call for 25 s.
#   tree ARG...
tree() { timeout 60 "$ATSPI_PYTHON" "$TREE" "$@"; }
# The lines of a list: "Game|Options|Help".
joined() { paste -sd'|' -; }
# Prints the reader's figures and the unnamed controls of a window, indented; WHAT names it.
#   count_unnamed WHAT ARG...
count_unnamed() {
  local what=$1 report
  shift
  if report=$(tree "$@" --unnamed); then
    echo "$what: $(tail -1 <<<"$report")"
    sed '$d' <<<"$report" | sed 's/^/  /'
    pass "$what: its reachable controls counted over AT-SPI"
  else
    fail "$what: the reader could not count its controls: $report"
  fi
}

# A screen large enough for the editor's set panel beside its grid.
XVFB_SCREEN=1280x1024x24 open_display
own_user_folders
start_atspi "$OUT" || die "no accessibility bus"

# ---- the game -----------------------------------------------------------------------------------
SDL_AUDIODRIVER=dummy "$RUN_DIR/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"

bar=$(tree --app Gulpo --menus | joined)
[ "$bar" = "Game|Options|Help" ] && pass "the game's menu bar reads Game, Options, Help" ||
  fail "the game's menu bar reads '$bar'"
help=$(tree --app Gulpo --menu Help | joined)
[ "$help" = "About" ] && pass "its Help menu reads About" || fail "its Help menu reads '$help'"
tree --app Gulpo >"$OUT/game_tree.txt" || fail "no tree of the game window"
count_unnamed "the game window" --app Gulpo

# Help > About by its Alt letters; the box holds the focus, and Return closes it.
xdo windowfocus --sync "$W" key alt+h 2>/dev/null
wait_menu || fail "Alt+H opened no menu"
xdotool key a
if A=$(find_window '^About$' 10); then
  tree --app Gulpo --window '^About$' >"$OUT/about_tree.txt" || fail "no tree of the about box"
  grep -q '^ *push button | OK |' "$OUT/about_tree.txt" && pass "the about box reads its OK button" ||
    fail "no OK button in the about box's tree"
  grep -q '^ *text | Credits |' "$OUT/about_tree.txt" && pass "the about box reads its credits by name" ||
    fail "no text named Credits in the about box's tree"
  count_unnamed "the about box" --app Gulpo --window '^About$'
  xdo windowfocus --sync "$A" key Return 2>/dev/null
  closed "$A" '^About$' || fail "the about box stays open after Return"
else
  fail "Alt+H, A did not open the about box"
fi
# Game > Exit by its Alt letters.
xdo windowfocus --sync "$W" key alt+g 2>/dev/null
wait_menu || fail "Alt+G opened no menu"
xdotool key x
expect_exit "the game"
check_log "$OUT/munchy.log"

# ---- the editor, on level 1 of a set of two -----------------------------------------------------
mkdir -p "$OUT/set"
cp "$RUN_DIR"/levels/grid1.* "$RUN_DIR"/levels/grid2.* "$OUT/set/"
"$RUN_DIR/MunED" "$OUT/set/grid1.jpg" >"$OUT/muned.log" 2>&1 &
game_pid=$!
W=$(find_window '^Munchy For Windows Level Editor' 10) || die "no editor window within 10 s"

bar=$(tree --app MunED --menus | joined)
[ "$bar" = "File|Select Music|Image|Edit|Level|View|Tools" ] &&
  pass "the editor's menu bar reads File, Select Music, Image, Edit, Level, View, Tools" ||
  fail "the editor's menu bar reads '$bar'"
tree --app MunED >"$OUT/editor_tree.txt" || fail "no tree of the editor window"
grep -q '^ *list item | 2 ' "$OUT/editor_tree.txt" && pass "the set panel lists level 2" ||
  fail "no row of level 2 in the editor's tree"
count_unnamed "the editor window" --app MunED
# The focus as a screen reader hears it: the grid's cells with the cursor keys (Select, so that
# the keys paint nothing), then the palette by Tab.
"$ATSPI_PYTHON" "$(dirname "$0")/../support/atspi_focus.py" --seconds 8 >"$OUT/editor_focus.txt" 2>&1 &
listener=$!
listening() { grep -q '^listening$' "$OUT/editor_focus.txt"; }
poll 10 listening || fail "the focus listener did not start"
xdo windowfocus --sync "$W" key s 2>/dev/null
for key in Right Right Down Tab; do
  xdo key "$key" 2>/dev/null
  sleep 0.5
done
wait "$listener"
heard=$(grep -o '^table cell | Column [0-9]*, row [0-9]*\|^check box' "$OUT/editor_focus.txt" | uniq | joined)
# The window's focus coming back tells the start cell first.
[[ "$heard" =~ ^(table\ cell\ \|\ Column\ 1,\ row\ 1\|)?"table cell | Column 2, row 1|table cell | Column 3, row 1|table cell | Column 3, row 2|check box"$ ]] &&
  pass "the focus follows the current cell with the cursor keys and goes by Tab to the palette" ||
  fail "the focus went: '$heard' (editor_focus.txt)"
# File > Exit by its key; nothing changed, so nothing is asked.
xdo windowfocus --sync "$W" key ctrl+q 2>/dev/null
program_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
if poll 10 program_ended; then
  wait "$game_pid"
  status=$?
  [ "$status" = 0 ] && pass "Ctrl+Q ends the editor" || fail "the editor ended with status $status"
  game_pid=""
else
  fail "the editor still runs 10 s after Ctrl+Q"
fi
check_log "$OUT/muned.log"

report_end
