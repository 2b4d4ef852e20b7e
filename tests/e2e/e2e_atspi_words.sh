#!/usr/bin/env bash
# The menus' words as a screen reader reads them, over AT-SPI, in German and in the C locale:
# each program started under LANGUAGE=de LANG=de_DE.UTF-8 reads its menu bar and every menu of
# it in the German of translations/munchy_de.ts, and under LANG=C in the English its sources
# state (the tables below, as the programs write them, Alt letters and all; tests/support/
# ts_words.py reads them as a screen reader has them, from the sources or from the .ts file).
# Each program runs in a private X server beside a private session bus and accessibility bus
# (tests/support/atspi_session.sh), with settings folders of its own, so that no kept language
# stands in the way; what the reader read is left in the output folder (menus_PROGRAM_LANG.txt).
#
#   e2e_atspi_words.sh RUN_DIR OUT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (no run tree or translations yet, or at-spi2-core
# or python3-pyatspi missing: scripts/setup.sh installs them).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT"/*.png "$OUT"/*.txt "$OUT"/*.log

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
# shellcheck source=../support/atspi_session.sh
source "$(dirname "$0")/../support/atspi_session.sh"
needs_run_files "$RUN_DIR" Munchy MunED translations/munchy_de.qm images/title.bmp start.bmp
if missing=$(atspi_missing); then
  echo "SKIP: $missing"
  exit 77
fi
SUPPORT="$(cd "$(dirname "$0")/../support" && pwd)"
GERMAN_TS="$SUPPORT/../../translations/munchy_de.ts"
script_end() { stop_atspi; }

# The menus of each program as its sources write them: the bar, then each menu of the bar by its
# caption with its items in order ("-" a separator, SOURCE@ARG an item of "%1" filled in). File
# ends in the recent pictures' separator, there with none listed.
EDITOR_CONTEXTS='^munchy::(editor|translation)::'
EDITOR_MENUS=(
  "bar|&File|&Select Music|&Image|&Edit|&Level|&View|&Tools"
  "&File|&New|-|&Open|&Close|-|&Save|Save &As|-|E&xit|-"
  "&Image|&Refresh Display"
  "&Edit|&Undo|&Redo|-|Undo in &Set|Redo &in Set"
  "&Level|&Check Level|Picture from &Grid...|Generate &Maze...|&Play Level|-|Play &Set From Here|Set P&roperties...|&Export Set..."
  "&View|Level &Set Panel|-|Zoom &%1x@1|Zoom &%1x@2|Zoom &%1x@3|-|&Language (at next start)"
  "&Tools|&Paint Tiles|Pa&th|&Wall|&Erase|&Room|Se&lect|-|S&ymmetric Drawing|-|&Copy|C&ut|P&aste|&Delete|&Mirror Left-Right|Mirror T&op-Bottom"
)
GAME_CONTEXTS='^munchy::(game|translation)::'
GAME_MENUS=(
  "bar|&Game|&Options|&Help"
  "&Game|&Start|&End|-|&Pause|&High Scores|&Level Set...|Random &Mazes|&Replays...|-|E&xit"
  "&Options|&Sound FX|&Music|&Volume...|-|&Game Speed|-|&Window Size|&Full Screen|&High Contrast|-|&Controls...|&Language (at next start)"
  "&Help|&About"
)

# The reader, with an end: a program that stops answering would hold a D-Bus call for 25 s.
tree() { timeout 60 "$ATSPI_PYTHON" "$SUPPORT/atspi_tree.py" "$@"; }
joined() { paste -sd'|' -; }
# What a row of sources reads in a language ("C" or "de"), joined by "|"; false, with the
# reason said, when the translation file does not give every word.
#   words_of LANG SOURCES_ROW CONTEXTS
words_of() {
  local lang=$1 contexts=$3 sources=()
  IFS='|' read -r -a sources <<<"$2"
  if [ "$lang" = C ]; then
    "$ATSPI_PYTHON" "$SUPPORT/ts_words.py" --english "${sources[@]}" | joined
  else
    "$ATSPI_PYTHON" "$SUPPORT/ts_words.py" --ts "$GERMAN_TS" --contexts "$contexts" "${sources[@]}" | joined
  fi
}
# Runs PROGRAM in LANG (C, or de: LANGUAGE=de LANG=de_DE.UTF-8) and compares what its menu bar
# and each menu of the table TABLE read over AT-SPI with the words the table says they read.
# Writes one line for each difference to $OUT/differences.txt; true when there is none.
#   menus_read PROGRAM APP LANG TABLE CONTEXTS
menus_read() {
  local program=$1 app=$2 lang=$3 contexts=$5 row sources expected got caption differs=0
  local -n table=$4
  local log="$OUT/${program}_$lang.log" said="$OUT/menus_${program}_$lang.txt" report="$OUT/differences.txt"
  : >"$said"
  : >"$report"
  if [ "$lang" = C ]; then
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C SDL_AUDIODRIVER=dummy "$RUN_DIR/$program" >"$log" 2>&1 &
  else
    env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 SDL_AUDIODRIVER=dummy "$RUN_DIR/$program" >"$log" 2>&1 &
  fi
  game_pid=$!
  for row in "${table[@]}"; do
    caption=${row%%|*}
    sources=${row#*|}
    if ! expected=$(words_of "$lang" "$sources" "$contexts" 2>"$OUT/words.err"); then
      echo "  $caption: $(tr '\n' ' ' <"$OUT/words.err")" >>"$report"
      differs=1
      continue
    fi
    if [ "$caption" = bar ]; then
      got=$(tree --app "$app" --menus | joined)
    else
      got=$(tree --app "$app" --menu "$(words_of "$lang" "$caption" "$contexts" 2>/dev/null)" | joined)
    fi
    echo "${caption}: $got" >>"$said"
    if [ "$got" != "$expected" ]; then
      echo "  $caption reads '$got', not '$expected'" >>"$report"
      differs=1
    fi
  done
  stop "$game_pid"
  game_pid=""
  if [ -n "$(printed_errors "$log")" ]; then
    echo "  $program reported errors (see $log)" >>"$report"
    differs=1
  fi
  return "$differs"
}
# Each program's check in a language: pass or fail with what differed.
#   check_menus WHAT PROGRAM APP LANG TABLE CONTEXTS
check_menus() {
  local what=$1
  shift
  if menus_read "$@"; then
    pass "$what: the menu bar and every menu read as the table says"
  else
    fail "$what:"$'\n'"$(cat "$OUT/differences.txt")"
  fi
}

XVFB_SCREEN=1280x1024x24 open_display
own_user_folders
start_atspi "$OUT" || die "no accessibility bus"

check_menus "the editor in the C locale" MunED MunED C EDITOR_MENUS "$EDITOR_CONTEXTS"
check_menus "the editor in German" MunED MunED de EDITOR_MENUS "$EDITOR_CONTEXTS"
check_menus "the game in the C locale" Munchy Gulpo C GAME_MENUS "$GAME_CONTEXTS"
check_menus "the game in German" Munchy Gulpo de GAME_MENUS "$GAME_CONTEXTS"

report_end
