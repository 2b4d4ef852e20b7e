#!/usr/bin/env bash
# The real game's settings file, on the offscreen platform with no display: kept in
# $XDG_CONFIG_HOME/Munchy/Gulpo.conf, beside the editor's MunED.conf, and a player's file where an
# earlier version kept it ($XDG_CONFIG_HOME/Gulpo/Gulpo.conf) taken at the first start, before
# anything reads a setting: the language kept there reaches the translations, its window size
# the window. Each row (earlier file only, new only, both, earlier a link, neither) starts the
# game once with --timedemo in a config folder of its own. Every line the game says starts
# "Munchy: ".
#
#   cli_settings.sh PATH/TO/Munchy
set -uo pipefail

GAME=$(realpath "${1:?program}")
RUN=$(dirname "$GAME")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -m 0700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/data" SDL_AUDIODRIVER=dummy

CLI_PROGRAM=''
# shellcheck source=cli_kit.sh
source "$(dirname "$0")/cli_kit.sh"

[ -e "$RUN/demo/demo.replay" ] || { echo "skipped: no demo beside $GAME"; exit 77; }
# The game beside its pictures, levels and sounds but without its translations: a kept language
# is then said as not found, which shows on standard error that the choice was read.
mkdir "$WORK/tree"
cp "$GAME" "$WORK/tree/Munchy"
for folder in images levels audio demo; do ln -s "$RUN/$folder" "$WORK/tree/$folder"; done

EARLIER_TEXT='[General]
Language=de

[Window]
Zoom=2
'
NEW_TEXT='[Window]
Zoom=3
'

# start ROW: the game plays the demo once in the row's config folder.
start() {
  XDG_CONFIG_HOME="$WORK/$1" expect "$1: the game starts and ends" 0 '^Timedemo: ' '.' \
    "$WORK/tree/Munchy" -platform offscreen --timedemo "$RUN/demo/demo.replay"
}
said() { grep -qE -- "$1" "$WORK/err"; }
not_said() { ! grep -qE -- "$1" "$WORK/err"; }
# Every line but Qt's own remark about the offscreen platform starts with the program's name.
all_prefixed() { ! grep -vE '^(Munchy: |This plugin does not support propagateSizeHints\(\)$)' "$WORK/err"; }

# The earlier file only: taken whole, left as it was, and read in the same start.
row=earlier_only
mkdir -p "$WORK/$row/Gulpo"
printf '%s' "$EARLIER_TEXT" >"$WORK/$row/Gulpo/Gulpo.conf"
start $row
check "$row: said taken" said "^Munchy: the settings of $WORK/$row/Gulpo/Gulpo\.conf are taken into $WORK/$row/Munchy/Gulpo\.conf, where the game keeps them from now on; "
check "$row: the new file holds the earlier one's bytes" cmp -s "$WORK/$row/Gulpo/Gulpo.conf" "$WORK/$row/Munchy/Gulpo.conf"
check "$row: the earlier file left as it was" test "$(cat "$WORK/$row/Gulpo/Gulpo.conf")" = "$(printf '%s' "$EARLIER_TEXT")"
check "$row: its language read" said '^Munchy: no translation into de in translations/; the windows are shown in English$'
check "$row: its window size read" said '^Munchy: the remembered window size 2x does not fit the screen'
check "$row: every line the program's" all_prefixed
# A second start reads the new file and takes nothing.
start $row
check "$row, again: nothing taken" not_said 'settings of'
check "$row, again: the language read from the new file" said '^Munchy: no translation into de in translations/'

# The new file only: read, and no earlier file made.
row=new_only
mkdir -p "$WORK/$row/Munchy"
printf '%s' "$NEW_TEXT" >"$WORK/$row/Munchy/Gulpo.conf"
start $row
check "$row: nothing taken" not_said 'settings of'
check "$row: its window size read" said '^Munchy: the remembered window size 3x does not fit the screen'
check "$row: no earlier folder made" test ! -e "$WORK/$row/Gulpo"

# Both: the new file stands, the earlier one is neither read nor changed.
row=both
mkdir -p "$WORK/$row/Gulpo" "$WORK/$row/Munchy"
printf '%s' "$EARLIER_TEXT" >"$WORK/$row/Gulpo/Gulpo.conf"
printf '%s' "$NEW_TEXT" >"$WORK/$row/Munchy/Gulpo.conf"
start $row
check "$row: nothing taken" not_said 'settings of'
check "$row: the new window size read" said '^Munchy: the remembered window size 3x does not fit'
check "$row: the earlier language not read" not_said 'no translation into de'
check "$row: the new file as it was" test "$(cat "$WORK/$row/Munchy/Gulpo.conf")" = "$(printf '%s' "$NEW_TEXT")"
check "$row: the earlier file as it was" test "$(cat "$WORK/$row/Gulpo/Gulpo.conf")" = "$(printf '%s' "$EARLIER_TEXT")"

# The earlier file a link: not followed, said, and the game starts from its defaults.
row=earlier_link
mkdir -p "$WORK/$row/Gulpo"
printf '%s' "$EARLIER_TEXT" >"$WORK/$row/elsewhere.conf"
ln -s "$WORK/$row/elsewhere.conf" "$WORK/$row/Gulpo/Gulpo.conf"
start $row
check "$row: said not taken" said "^Munchy: the settings of $WORK/$row/Gulpo/Gulpo\.conf cannot be taken into $WORK/$row/Munchy/Gulpo\.conf \(a symbolic link, not followed\); the game starts from its defaults"
check "$row: the language behind it not read" not_said 'no translation into de'
check "$row: the window size behind it not read" not_said 'remembered window size'
check "$row: the link left a link" test -L "$WORK/$row/Gulpo/Gulpo.conf"
check "$row: every line the program's" all_prefixed

# Neither: nothing said of settings, nothing made.
row=neither
mkdir -p "$WORK/$row"
start $row
check "$row: nothing said of settings" not_said 'settings of|remembered window size|no translation'
check "$row: no earlier folder made" test ! -e "$WORK/$row/Gulpo"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
