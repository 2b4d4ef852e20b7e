#!/usr/bin/env bash
# Breaks one asset at a time and plays the real game on it, in one private X server: each row
# of the table below copies the run tree (hard links where the file system allows; only the
# broken file differs), breaks it, starts the game, and checks the message the game gives and
# that the window stays usable: Start plays when the game can play, About opens and closes,
# End returns to the title and Exit ends the program with status 0.
#
#   e2e_faults.sh RUN_DIR OUT_DIR [group:NAME | ROW_PATTERN]
#
# The table falls into groups, each headed by "[NAME]"; CTest runs each group as an entry of its
# own (e2e_faults_NAME), so that two may run at once. group:NAME runs one group; ROW_PATTERN
# runs the rows whose fault contains it; nothing runs every row. A selection that matches no row
# fails. Each row has its own config and data folders (XDG_CONFIG_HOME, XDG_DATA_HOME), display
# (one for the script), run tree copy and runtime folder: nothing is shared with another entry
# or with the user's own options and scores.
#
# Messages are read from what the program prints on its standard error stream, where every
# message box of the game also writes its words, and their boxes are found by their window
# captions ("Gulpo" for a message box, "Oh Dear!" and "Congratulations!" for the message
# dialog). The observed message and outcome of each row go to OUT_DIR/faults_table.md.
#
# Exit status: 0 passed, 1 failed, 77 skipped (no game assets in the run tree).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
PATTERN=${3:-}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
WORK="$OUT/rows"
rm -rf "$WORK" "$OUT"/*.png
mkdir -p "$WORK"

# The table: fault | how the row's copy is broken | the message (a part of its text; "-" for
# none; several are joined by " & ") | when the message comes, then what the game does afterwards.
#   when:  boot (a box at start-up)   shown (a box just after the window first shows)
#          start (a box after Game > Start)
#          lost (the life-lost dialog)   over (the game-over dialog, after three lives)
#          level (the level-complete dialog)   game (the game-complete dialog)
#          next (a box after the level-complete dialog)   quiet (no message at all)
#          printed (no box: the words go to the standard error stream only)
#   after: plays (the hero steers right)   runs (the game ticks)   idle (no game runs)
# A "lost" or "over" row plays a corridor level whose ghosts come straight at the hero; a
# "level" or "game" row a level of one cell, completed at the first tick.
MATRIX='
[title]            the title picture, read at start-up
title.bmp missing             | missing images/title.bmp          | images/title.bmp: file not found                      | boot, plays
title.bmp empty               | empty images/title.bmp            | images/title.bmp: not a picture this program can read | boot, plays
title.bmp truncated           | cut_short images/title.bmp 20000   | images/title.bmp: file is cut short | boot, plays
title.bmp a PNG picture       | png images/title.bmp              | images/title.bmp: not a picture this program can read | boot, plays
[status_bar]       the status bar picture, read at start-up
statbar.bmp missing           | missing images/statbar.bmp        | images/statbar.bmp: file not found                    | boot, plays
statbar.bmp empty             | empty images/statbar.bmp          | images/statbar.bmp: not a picture this program can read | boot, plays
statbar.bmp truncated         | cut_short images/statbar.bmp 9000  | images/statbar.bmp: file is cut short | boot, plays
statbar.bmp a text file       | text_file images/statbar.bmp           | images/statbar.bmp: not a picture this program can read | boot, plays
[sprites_missing]  the hero, ghost and pill pictures, read by Game > Start, each missing
mun.bmp missing               | missing images/mun.bmp            | images/mun.bmp" could not be loaded: file not found                        | start, idle
ghost.bmp missing             | missing images/ghost.bmp          | images/ghost.bmp" could not be loaded: file not found                      | start, idle
bghost.bmp missing            | missing images/bghost.bmp         | images/bghost.bmp" could not be loaded: file not found                     | start, idle
dot.bmp missing               | missing images/dot.bmp            | images/dot.bmp" could not be loaded: file not found                        | start, idle
pdot.bmp missing              | missing images/pdot.bmp           | images/pdot.bmp" could not be loaded: file not found                       | start, idle
[sprites_broken]   the same, spoilt
mun.bmp empty                 | empty images/mun.bmp              | images/mun.bmp" could not be loaded: not a picture this program can read | start, idle
ghost.bmp truncated           | cut_short images/ghost.bmp 3000    | images/ghost.bmp" could not be loaded: file is cut short | start, idle
dot.bmp a PNG picture         | png images/dot.bmp                | images/dot.bmp" could not be loaded: not a picture this program can read | start, idle
[dialogs_lost]     the pictures of the dialogs after a catch
dl_lostlife.bmp missing       | corridor; missing images/dl_lostlife.bmp | images/dl_lostlife.bmp: file not found         | lost, plays
dl_lostlife.bmp truncated     | corridor; cut_short images/dl_lostlife.bmp 30000 | images/dl_lostlife.bmp: file is cut short | lost, plays
dl_died.bmp missing           | corridor; missing images/dl_died.bmp | images/dl_died.bmp: file not found                  | over, idle
[dialogs_done]     the pictures of the dialogs after a level and the last level
dl_lcomp.bmp missing          | one_cell; missing images/dl_lcomp.bmp | images/dl_lcomp.bmp: file not found                | level, runs
dl_lcomp.bmp a PNG picture    | one_cell; png images/dl_lcomp.bmp | images/dl_lcomp.bmp: not a picture this program can read | level, runs
dl_gcomp.bmp missing          | one_cell; only_level_1; missing images/dl_gcomp.bmp | images/dl_gcomp.bmp: file not found  | game, idle
dl_gcomp.bmp empty            | one_cell; only_level_1; empty images/dl_gcomp.bmp | images/dl_gcomp.bmp: not a picture this program can read | game, idle
[level_pictures]   the picture of level 1
grid1.jpg missing             | missing levels/grid1.jpg          | levels/grid1.dat: the picture is missing              | start, idle
grid1.jpg empty               | empty levels/grid1.jpg            | the picture cannot be loaded (not a JPEG picture)     | start, idle
grid1.jpg truncated           | cut_short levels/grid1.jpg 60      | the picture cannot be loaded (not a picture this program can read) | start, idle
grid1.jpg cut short           | cut_short levels/grid1.jpg 30000  | the picture cannot be loaded (file is cut short)      | start, idle
grid1.jpg a BMP picture       | bmp levels/grid1.jpg              | the picture cannot be loaded (not a JPEG picture)     | start, idle
grid1.jpg a folder            | folder levels/grid1.jpg           | the picture cannot be loaded (a folder, not a picture file) | start, idle
[level_data]       the data file of level 1, unreadable
grid1.dat missing             | missing levels/grid1.dat          | levels/grid1.dat: the data file is missing            | start, idle
grid1.dat empty               | empty levels/grid1.dat            | the data file has 0 of its 14 lines                   | start, idle
grid1.dat truncated           | cut_short levels/grid1.dat 100     | the data file has 6 of its 14 lines                   | start, idle
grid1.dat a folder            | folder levels/grid1.dat           | the data file is not a file                           | start, idle
[level_rows]       the data file of level 1 with odd rows, and a level 2 that cannot be read
grid2.dat empty, level 1 completed | one_cell; empty levels/grid2.dat | Level 2 cannot be loaded                          | next, idle
grid1.dat over-long rows and lines | overlong levels/grid1.dat    | -                                                     | quiet, plays
grid1.dat short rows          | shortrows levels/grid1.dat        | -                                                     | quiet, runs
grid1.dat bad characters      | badchars levels/grid1.dat         | -                                                     | quiet, runs
[sounds_missing]   the sound effects, each missing
pickup.wav missing            | missing audio/pickup.wav          | audio/pickup.wav: cannot be loaded as a sound            | printed, plays
yahoo.wav missing             | missing audio/yahoo.wav           | audio/yahoo.wav: cannot be loaded as a sound            | printed, plays
dead.wav missing              | missing audio/dead.wav            | audio/dead.wav: cannot be loaded as a sound            | printed, plays
lostlife.wav missing          | missing audio/lostlife.wav        | audio/lostlife.wav: cannot be loaded as a sound            | printed, plays
leveldone.wav missing         | missing audio/leveldone.wav       | audio/leveldone.wav: cannot be loaded as a sound            | printed, plays
gamedone.wav missing          | missing audio/gamedone.wav        | audio/gamedone.wav: cannot be loaded as a sound            | printed, plays
[sounds_broken]    the sound effects, each spoilt
pickup.wav garbage            | garbage audio/pickup.wav          | audio/pickup.wav: cannot be loaded as a sound            | printed, plays
yahoo.wav garbage             | garbage audio/yahoo.wav           | audio/yahoo.wav: cannot be loaded as a sound            | printed, plays
dead.wav garbage              | garbage audio/dead.wav            | audio/dead.wav: cannot be loaded as a sound            | printed, plays
lostlife.wav garbage          | garbage audio/lostlife.wav        | audio/lostlife.wav: cannot be loaded as a sound            | printed, plays
leveldone.wav truncated       | cut_short audio/leveldone.wav 30   | audio/leveldone.wav: cannot be loaded as a sound            | printed, plays
gamedone.wav empty            | empty audio/gamedone.wav          | audio/gamedone.wav: cannot be loaded as a sound            | printed, plays
[music]            the music and the audio device
music line names a missing file | music levels/grid1.dat nosuch.mod | -                                                   | quiet, plays
music line leaves the audio folder | music levels/grid1.dat ../levels/grid1.dat | -                                  | quiet, plays
music line names a garbage file | garbage audio/tune1.mod         | audio/tune1.mod: cannot be loaded as music            | printed, plays
fallback music missing        | music levels/grid1.dat nosuch.mod; missing audio/worn_all.mod | audio/worn_all.mod: cannot be loaded as music | printed, plays
no audio device               | audio_driver nosuchdriver         | ERROR: Unable to allocate sound channels - sound disabled | shown, plays
[folders]          the images and levels folders
images folder missing         | missing images                    | pictures, levels and sounds cannot be found & images/mun.bmp" could not be loaded: file not found | boot start, idle
levels folder missing         | missing levels                    | levels/grid1.dat: both files are missing              | start, idle
levels folder is a file       | text_file levels                       | levels/grid1.dat: both files are missing              | start, idle
levels folder unreadable      | as_nobody; unreadable levels      | the level folder cannot be read                       | start, idle
[audio_folder]     the audio folder
audio folder missing          | missing audio                     | audio/pickup.wav: cannot be loaded as a sound & audio/worn_all.mod: cannot be loaded as music | printed, plays
audio folder is a file        | text_file audio                   | audio/pickup.wav: cannot be loaded as a sound & audio/worn_all.mod: cannot be loaded as music | printed, plays
audio folder unreadable       | as_nobody; unreadable audio       | audio/pickup.wav: cannot be loaded as a sound & audio/worn_all.mod: cannot be loaded as music | printed, plays
'

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp images/mun.bmp levels/grid1.jpg levels/grid1.dat levels/grid2.dat audio/pickup.wav
open_display
KEY_DELAY=0

# ---- breaking a file: each helper works inside the row's copy --------------------------------
# A hard-linked file is shared with the run tree: it is removed before its replacement is
# written, never written through.

replace() { rm -rf "$1" && cat >"$1"; }
missing() { rm -rf "$1"; }
empty() { replace "$1" </dev/null; }
cut_short() { head -c "$2" "$RUN_DIR/$1" | replace "$1"; }
text_file() { printf 'This is not what the game expects.\n' | replace "$1"; }
garbage() { awk 'BEGIN { for (i = 0; i < 4096; i++) printf "%c", (i * 37 + 11) % 251 + 1 }' | replace "$1"; }
png() { convert "$RUN_DIR/$1" png:- | replace "$1"; }
bmp() { convert "$RUN_DIR/$1" bmp3:- | replace "$1"; }
folder() { rm -rf "$1" && mkdir "$1"; }
unreadable() { chmod 000 "$1"; }
# The data file with its rows rewritten by an awk program over the original lines.
rewrite() { awk "$2" "$RUN_DIR/$1" | replace "$1"; }
overlong() { rewrite "$1" '{ sub(/\r$/, "") } NR == 1 { print; next } { print $0 "000000" }
                         END { print "extra line one"; print "extra line two" }'; }
shortrows() { rewrite "$1" '{ sub(/\r$/, "") } NR == 1 { print; next } { print substr($0, 1, 11) }'; }
badchars() { rewrite "$1" '{ sub(/\r$/, "") } NR == 1 { print; next }
                        NR == 3 { print "GxZ\001\377\t#*~ 0000000000" ; next } { print }'; }
music() { rewrite "$1" "NR == 1 { print \"$2\"; next } { print }"; }
only_level_1() { rm -f levels/grid2.jpg levels/grid2.dat; }
# Mode bits do not stop root: such a row runs the game as nobody, on a copy nobody can reach.
as_nobody() { row_user=nobody; }
audio_driver() { row_audio=$1; }

# ---- the window ------------------------------------------------------------------------------

# True when the program said every part of the expected text ("A & B": both).
said() {
  local part rest=$1
  while [ -n "$rest" ]; do
    part=${rest%% & *}
    [ "$part" = "$rest" ] && rest="" || rest=${rest#* & }
    grep -qF -- "$part" "$LOG" || return 1
  done
}
# What the game said, on one line: its first message up to its first blank line, with the
# row's folder left out of the paths.
first_message() {
  awk '/^Munchy: / && !n { n = 1; sub(/^Munchy: /, ""); printf "%s", $0; next }
       n == 1 && (/^$/ || /^Munchy: /) { exit } n == 1 { printf " %s", $0 }' "$LOG" | sed "s|$ROW/||g"
}

# Waits for the game window, answering each message box the game shows before it; sets W
# and "boxed" (yes when a box came).
start_up() {
  local box deadline=$(($(now_ms) + 10000))
  boxed=no
  W=""
  while [ "$(now_ms)" -lt "$deadline" ]; do
    kill -0 "$game_pid" 2>/dev/null || return 1
    box=$(xdotool search --onlyvisible --name '^Gulpo$' 2>/dev/null | head -1)
    if [ -n "$box" ]; then
      boxed=yes
      answer "$box"
      closed "$box" '^Gulpo$' || { fail "$fault: a message box does not close on Return"; return 1; }
      continue
    fi
    W=$(xdotool search --onlyvisible --name '^Zandor Gulpo$' 2>/dev/null | head -1)
    [ -n "$W" ] && return 0
    sleep 0.05
  done
  return 1
}

tick() { [ -z "${E2E_TRACE:-}" ] || echo "    $(($(now_ms) - row_t0)) ms: $*" >&2; }

# Plays until a dialog of the given caption shows, steering the hero up the corridor.
meet_dialog() {
  local d last=0 deadline=$(($(now_ms) + 10000))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    d=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    if [ -n "$d" ]; then
      echo "$d"
      return 0
    fi
    if [ $(($(now_ms) - last)) -gt 1000 ]; then
      keys a
      last=$(now_ms)
    fi
    sleep 0.05
  done
  return 1
}

results="$OUT/faults_table.md"
{
  echo "| Fault | Message observed | Outcome observed |"
  echo "|---|---|---|"
} >"$results"

run_row() {
  fault=$1
  local how=$2 expect=$3 outcome=$4 when after n=$5
  when=${outcome%%,*}
  after=${outcome##*, }
  local failed_before=$failures
  row_t0=$(now_ms)
  row_user=""
  row_audio=dummy
  ROW="$WORK/$n"
  LOG="$WORK/$n.log"
  local prefix=() runtime shared row_lsan=${LSAN_OPTIONS:-} supp
  if [[ "$how" == *as_nobody* ]]; then
    # A plain copy, readable by all, in a folder of its own that every user can reach: the run
    # tree may lie in a home only its owner can enter.
    shared_folder shared
    ROW="$shared/$n"
    mkdir "$ROW"
    cp -r "$RUN_DIR/Munchy" "$RUN_DIR/images" "$RUN_DIR/levels" "$RUN_DIR/audio" "$ROW/"
    chmod -R a+rX "$ROW"
    # The leak checker's suppressions, when the sanitizer build runs, must be readable by that
    # user too: a copy beside the program.
    if [[ "$row_lsan" == *suppressions=* ]]; then
      supp=${row_lsan#*suppressions=}
      supp=${supp%%:*}
      cp "$supp" "$shared/lsan.supp" && chmod a+r "$shared/lsan.supp"
      row_lsan=${row_lsan/"suppressions=$supp"/"suppressions=$shared/lsan.supp"}
    fi
  else
    copy_run_tree "$RUN_DIR" "$ROW"
  fi
  pushd "$ROW" >/dev/null || return
  eval "$how" || fail "$fault: could not break the copy ($how)"
  popd >/dev/null || return

  runtime=$(mktemp -d)
  if [ -n "$row_user" ]; then
    if ! command -v setpriv >/dev/null; then
      echo "skip: $fault (setpriv missing)"
      return
    fi
    chown "$row_user" "$runtime"
    prefix=(setpriv --reuid="$row_user" --regid=nogroup --clear-groups)
  fi
  chmod 700 "$runtime"
  # The row's options and scores: beside its runtime folder, owned by whoever runs the game.
  mkdir "$runtime/config" "$runtime/data"
  [ -z "$row_user" ] || chown "$row_user" "$runtime/config" "$runtime/data"
  launch() {
    LSAN_OPTIONS=$row_lsan XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config XDG_DATA_HOME=$runtime/data \
      SDL_AUDIODRIVER=$row_audio "${prefix[@]}" "$ROW/Munchy" >"$LOG" 2>&1 &
    game_pid=$!
  }
  launch

  # Start-up, and its boxes. A busy X server may refuse a connection once: then once more.
  tick launched
  if ! start_up && grep -q "could not connect to display" "$LOG"; then
    echo "note: $fault: the X server refused the game's connection; starting it again"
    wait "$game_pid" 2>/dev/null
    launch
    start_up
  fi
  if [ -z "$W" ]; then
    fail "$fault: no game window"
    stop "$game_pid"
    game_pid=""
    echo "| $fault | $(first_message) | no window |" >>"$results"
    return
  fi
  place_window 492
  if [[ " $when " == *" boot "* ]]; then
    [ "$boxed" = yes ] || fail "$fault: no message box at start-up"
    said "${expect%% & *}" || fail "$fault: the start-up message lacks '${expect%% & *}'"
  elif [ "$boxed" = yes ] && [[ " $when " != *" shown "* ]]; then
    fail "$fault: an unexpected box at start-up: $(first_message)"
  fi
  # The audio device opens once the window has shown itself, and says so if it cannot; the box
  # may come before the window is seen, or just after.
  if [[ " $when " == *" shown "* ]]; then
    local shownBox
    if [ "$boxed" = yes ]; then
      said "$expect" || fail "$fault: the message lacks '$expect'"
    elif shownBox=$(find_window '^Gulpo$' 5); then
      said "$expect" || fail "$fault: the message lacks '$expect'"
      answer "$shownBox"
      closed "$shownBox" '^Gulpo$' || fail "$fault: the message box does not close on Return"
    else
      fail "$fault: no message box once the window shows"
    fi
  fi
  sleep 0.2
  field "$n-idle"

  # Game > Start, and what follows it.
  tick "Game > Start, and what follows"
  menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
  local d observed=""
  case "$when" in
    *start | next)
      if [ "$when" = next ]; then
        if d=$(find_window '^Congratulations!$' 5); then answer "$d"; else fail "$fault: no level-complete dialog"; fi
      fi
      if d=$(find_window '^Gulpo$' 5); then
        said "$expect" || fail "$fault: the message lacks '$expect'"
        answer "$d"
        gone '^Gulpo$' || fail "$fault: the message box does not close on Return"
      else
        fail "$fault: no message box after Start"
      fi
      ;;
    lost | over)
      local caught=0 rounds=1
      [ "$when" = over ] && rounds=3
      while [ "$caught" -lt "$rounds" ] && d=$(meet_dialog '^Oh Dear!$'); do
        caught=$((caught + 1))
        sleep 0.2
        answer "$d"
        gone '^Oh Dear!$' || fail "$fault: the dialog does not close on Return"
      done
      [ "$caught" = "$rounds" ] || fail "$fault: $caught of $rounds dialogs came"
      said "$expect" || fail "$fault: nothing said '$expect'"
      ;;
    level | game)
      if d=$(find_window '^Congratulations!$' 5); then
        sleep 0.2
        said "$expect" || fail "$fault: nothing said '$expect'"
        answer "$d"
        gone '^Congratulations!$' || fail "$fault: the dialog does not close on Return"
      else
        fail "$fault: no 'Congratulations!' dialog"
      fi
      ;;
  esac
  if d=$(find_window '^Gulpo$' 0); then
    fail "$fault: an unexpected message box: $(first_message)"
    answer "$d"
  fi

  # What the game does now.
  tick "What the game does now."
  local x0 x1 dd
  case "$after" in
    plays)
      # On a loaded machine the level may not be drawn yet: wait for the hero (5 s at most).
      for _ in $(seq 50); do
        band "$n-a"
        [ "$(hero_x "$n-a")" -ge 0 ] && break
        sleep 0.1
      done
      keys period
      sleep 0.6
      band "$n-b"
      x0=$(hero_x "$n-a")
      x1=$(hero_x "$n-b")
      if [ "$x0" -ge 0 ] && [ "$x1" -gt $((x0 + 8)) ]; then observed="plays"; else fail "$fault: the hero does not steer right (x $x0 to $x1)"; fi
      ;;
    runs)
      field "$n-a"
      sleep 0.4
      field "$n-b"
      dd=$(differ "$OUT/$n-a.png" "$OUT/$n-b.png")
      if [ "$dd" != 0 ]; then observed="runs"; else fail "$fault: nothing moves"; fi
      ;;
    idle)
      sleep 0.3
      field "$n-a"
      dd=$(differ "$OUT/$n-a.png" "$OUT/$n-idle.png")
      if [ "$dd" = 0 ]; then observed="stays idle"; else fail "$fault: the window changed ($dd pixels) though no game runs"; fi
      ;;
  esac

  # The window answers: End, About, Exit.
  tick "The window answers: End, About"
  menu_past_catches "${GAME_MENU[@]}" "${END_ITEM[@]}"
  field "$n-end"
  dd=$(differ "$OUT/$n-end.png" "$OUT/$n-idle.png")
  [ "$dd" = 0 ] || fail "$fault: Game > End does not bring back the start picture ($dd pixels differ)"
  menu "${HELP_MENU[@]}" "${ABOUT_ITEM[@]}"
  tick "menu {HELP_MENU[@]} {ABOU"
  if d=$(find_window '^About$' 3); then
    answer "$d"
    gone '^About$' || fail "$fault: the about box does not close on Return"
  else
    fail "$fault: Help > About shows no box"
  fi
  menu "${GAME_MENU[@]}" "${EXIT_ITEM[@]}"
  tick "menu {GAME_MENU[@]} {EXIT"
  local status=""
  for _ in $(seq 60); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "$fault: Game > Exit does not end the program"
    stop "$game_pid"
  else
    wait "$game_pid"
    status=$?
    [ "$status" = 0 ] || fail "$fault: the program ended with status $status"
  fi
  game_pid=""
  rm -rf "$runtime"

  local errors
  errors=$(printed_errors "$LOG" | head -1)
  [ -z "$errors" ] || fail "$fault: the program reported errors: $errors"
  if [ "$expect" = - ] && grep -q '^Munchy: ' "$LOG"; then fail "$fault: an unexpected message: $(first_message)"; fi
  if [ "$when" = printed ]; then said "$expect" || fail "$fault: the program did not say '$expect'"; fi

  local message
  message=$(first_message)
  [ -n "$message" ] || message="(none)"
  [ "$when" = quiet ] || message="$message ($when)"
  echo "| $fault | $message | ${observed:-?}; About, End and Exit work |" >>"$results"
  if [ "$failures" = "$failed_before" ]; then
    pass "$fault: $message; ${observed:-?}"
    rm -rf "$ROW" "$OUT/$n"-*.png
  elif [ -n "$row_user" ]; then
    # What the failed row ran on is kept beside its log.
    cp -r "$ROW" "$WORK/$n" 2>/dev/null
  fi
  remove_shared
}

trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
n=0
group=""
start=$(date +%s)
while IFS='|' read -r fault how expect outcome; do
  fault=$(trim "$fault")
  [ -n "$fault" ] || continue
  if [[ "$fault" =~ ^\[([a-z_]+)\] ]]; then
    group=${BASH_REMATCH[1]}
    continue
  fi
  case "$PATTERN" in
    "") ;;
    group:*) [ "$group" = "${PATTERN#group:}" ] || continue ;;
    *) [[ "$fault" == *$PATTERN* ]] || continue ;;
  esac
  n=$((n + 1))
  run_row "$fault" "$(trim "$how")" "$(trim "$expect")" "$(trim "$outcome")" "$(printf '%02d' "$n")"
done <<<"$MATRIX"

echo "$n rows in $(($(date +%s) - start)) s; table: $results"
[ "$n" -gt 0 ] || fail "no row of the table is selected by '$PATTERN'"
OUT="" report_end
