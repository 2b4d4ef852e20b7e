#!/usr/bin/env bash
# Munchy --verify-replay with no display: the golden replay plays to its golden score, level and
# lives (status 0, standard output only), in the form this build writes and in the first form, at
# 70 % too,
# and hostile replays are refused with a clear message on standard error and status 1 (2 for
# misuse): cut short, over 4 MiB (a sparse file of gigabytes too), a newer form, commands out of
# range, commands no game records (thousands of starts, starts or keys under a box, an answer to
# no box, a tick of a paused game), a set whose files changed, a link to /dev/zero, a folder, a
# pipe, names and set names with terminal escapes. A link the user names
# is followed, as by --replay and --timedemo (cli_game.sh). A set not installed is
# played where --levels names it. Nothing prints a raw control character.
#
#   cli_replay.sh PATH/TO/Munchy GAME_DIR   (GAME_DIR: tests/replay/game, the golden's)
set -uo pipefail

GAME=$(realpath "${1:?program}")
GOLDEN=$(realpath "${2:?golden game folder}")
KIT=$(realpath "$(dirname "$0")/cli_kit.sh")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -m 0700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"
# The golden's set installed as the user's.
export XDG_DATA_HOME="$WORK/data"
mkdir -p "$XDG_DATA_HOME/Gulpo/levels"
cp -r "$GOLDEN/sets/two_levels" "$XDG_DATA_HOME/Gulpo/levels/"
good="$GOLDEN/two_levels.replay"
good1="$GOLDEN/v1/two_levels.replay"
cd "$WORK" || exit 1

CLI_PROGRAM=$GAME
# shellcheck source=cli_kit.sh
source "$KIT"

# No byte below 0x20 but the line feed, no DEL, no C1 control (as UTF-8) in either stream.
no_raw_controls() {
  ! LC_ALL=C grep -qP '[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]' "$WORK/out" "$WORK/err"
}
refused() {  # NAME ERR_PATTERN ARGS...: status 1, the pattern on standard error, nothing raw
  local name=$1 pattern=$2
  shift 2
  expect "$name" 1 '' "$pattern" "$@"
  check "$name: no raw control character" no_raw_controls
}

score=$(sed -n 's/^score //p' "$GOLDEN/two_levels.golden")
level=$(sed -n 's/^level //p' "$GOLDEN/two_levels.golden")
lives=$(sed -n 's/^lives //p' "$GOLDEN/two_levels.golden")
expect "the golden replay" 0 "^score $score, level $level, lives $lives\$" '' --verify-replay "$good"
check "one line" test "$(wc -l <"$WORK/out")" -eq 1
expect "the golden replay in the first form" 0 "^score $score, level $level, lives $lives\$" '' --verify-replay "$good1"
expect "reached through a link" 0 "^score $score," '' --verify-replay "$(ln -s "$good" link.replay && echo link.replay)"
cp "$good" "päivä.replay"
LC_ALL=C expect "a UTF-8 name in the C locale" 0 "^score $score," '' --verify-replay "päivä.replay"
# A game played at 70 % plays again in the same ticks to the same end: the speed is time only.
sed 's/^commands$/speed 70\ncommands/' "$good" >slow.replay
check "the slow replay says its speed" grep -qx 'speed 70' slow.replay
expect "a replay at 70 %" 0 "^score $score, level $level, lives $lives\$" '' --verify-replay slow.replay
sed 's/^commands$/speed 49\ncommands/' "$good" >slower.replay
refused "a speed below 50 %" '^Munchy: slower\.replay cannot be played: line 8: expected "speed PERCENT"' --verify-replay slower.replay

head -c 3000 "$good" >cut.replay
refused "cut short in a line" '^Munchy: cut\.replay cannot be played: line [0-9]+: ' --verify-replay cut.replay
head -n 40 "$good" >lines.replay
refused "cut short at a line's end" '^Munchy: lines\.replay cannot be played: .*(end|cut short)' --verify-replay lines.replay
: >empty.replay
refused "empty" '^Munchy: empty\.replay cannot be played: ' --verify-replay empty.replay
{ cat "$good"; head -c $((5 * 1024 * 1024)) /dev/zero; } >huge.replay
refused "over 4 MiB" 'cannot be played: larger than 4194304 bytes$' --verify-replay huge.replay
truncate -s 16G sparse.replay
refused "a sparse file of 16 GiB" 'sparse\.replay cannot be played: larger than 4194304 bytes$' --verify-replay sparse.replay
sed '1s/.*/Gulpo replay 3/' "$good" >newer.replay
refused "a newer form" 'newer\.replay cannot be played: made by a newer Gulpo: replay form 3, this one reads forms 1 to 2$' --verify-replay newer.replay
sed '1s/.*/Gulpo replay 2/' "$good1" >mixed.replay
refused "the first form's commands read as the second's" 'mixed\.replay cannot be played: the replay went another way: command [0-9]+ "dir [a-z]+" while the game shows a box' \
  --verify-replay mixed.replay
sed '0,/^dir /s/^dir .*/dir sideways/' "$good" >way.replay
refused "a way out of range" 'way\.replay cannot be played: line [0-9]+: a direction is up, right, down or left$' --verify-replay way.replay
sed '0,/^tick /s/^tick .*/tick 0/' "$good" >tick.replay
refused "no ticks" 'tick\.replay cannot be played: line [0-9]+: expected "tick N"' --verify-replay tick.replay
sed '0,/^tick /s/^tick .*/during 100 tick 1/' "$good1" >during.replay
refused "a dialog out of range" 'during\.replay cannot be played: line [0-9]+: ' --verify-replay during.replay
sed 's/^levels 1 2$/levels 1 10000/' "$good" >levels.replay
refused "levels out of range" 'levels\.replay cannot be played: line [0-9]+: ' --verify-replay levels.replay
sed -E 's/^set (.)/set \1\1/; s/^set (.{64})./set \1/' "$good" >hash.replay
refused "a set whose files changed" 'hash\.replay cannot be played: the level set "Two Levels" has changed since the replay was recorded, or is not installed$' --verify-replay hash.replay
sed -E 's/^outcome [0-9]+/outcome 1/' "$good" >outcome.replay
refused "another outcome" 'outcome\.replay cannot be played: the replay went another way: it ended with score ' --verify-replay outcome.replay
# What no game records, refused as it is read and at once: nearly 4 MiB of starts (which once
# took 39 minutes to play, a level loaded for each, and then printed a score), and starts under
# the about box. Their outcome is the one such a game would end with.
header() { sed -n '1,/^commands$/p' "$good" | sed 's/^outcome .*/outcome 0 1 3 0/'; }
header1() { header | sed '1s/.*/Gulpo replay 1/'; }
{ header; yes start | head -n 690000; echo 'replay end'; } >starts.replay
check "the starts within the 4 MiB cap" test "$(stat -c %s starts.replay)" -le 4194304
refused "thousands of starts" 'starts\.replay cannot be played: line 10: a second "start": the game keeps each game in a replay of its own$' \
  --verify-replay starts.replay
{ header1; printf 'start\nabout\n'; yes 'during 1 start' | head -n 1000; echo 'replay end'; } >about.replay
refused "starts under the about box" 'about\.replay cannot be played: line 11: "start" under a dialog: ' --verify-replay about.replay
{ header; printf 'start\nabout\n'; yes 'dir up' | head -n 1000; echo 'replay end'; } >keys.replay
refused "keys under the about box" 'keys\.replay cannot be played: line 11: "dir up" under a box: ' --verify-replay keys.replay
{ header; printf 'start\nanswer about\n'; echo 'replay end'; } >answer.replay
refused "an answer to no box" 'answer\.replay cannot be played: line 10: "answer about" with no such box open' --verify-replay answer.replay
# A tick of the game paused: the window's stopped timer never sends one.
sed '0,/^tick /s/^\(tick .*\)$/\1\npause/' "$good" >paused.replay
refused "a tick of a paused game" 'paused\.replay cannot be played: the replay went another way: command [0-9]+ is a game tick while the game.s timer is stopped$' \
  --verify-replay paused.replay
ln -s /dev/zero zero.replay
refused "a link to /dev/zero" 'zero\.replay cannot be played: not a regular file$' --verify-replay zero.replay
mkdir folder.replay
refused "a folder" 'folder\.replay cannot be played: a folder, not a file$' --verify-replay folder.replay
mkfifo pipe.replay
CLI_PROGRAM='' refused "a pipe, never waited on" 'pipe\.replay cannot be played: not a regular file$' timeout 10 "$GAME" --verify-replay pipe.replay
refused "missing" 'none\.replay cannot be played: No such file or directory$' --verify-replay none.replay
evil=$'evil\e[2J\a\xc2\x9b.replay'
head -c 100 "$good" >"$evil"
refused "a name with terminal escapes" 'evil\\x1B\[2J\\x07\\u009B\.replay cannot be played: line [0-9]+: ' --verify-replay "$evil"
sed -E $'s/^(set .{64}) .*/\\1 Two\e[31mLevels/' "$good" >escape.replay
refused "a set name with an escape" 'escape\.replay cannot be played: line [0-9]+: ' --verify-replay escape.replay
sed -E $'s/^(set .{64}) .*/\\1 Two\xc2\x9b31mLevels/' "$good" >c1.replay
refused "a set name with a C1 control" 'c1\.replay cannot be played: ' --verify-replay c1.replay

expect "no file" 2 '' "Missing value after '--verify-replay'" --verify-replay
expect "an empty name" 2 '' '^Munchy: --verify-replay needs a replay file$' --verify-replay ''
# A set that is not installed (nor the game's own levels: a copy of the program without them):
# named with --levels, it is played there.
mkdir -p "$WORK/nothing" "$WORK/tree/levels"
cp "$GAME" "$WORK/tree/Munchy"
cp -r "$(dirname "$GAME")/images" "$WORK/tree/"
XDG_DATA_HOME="$WORK/nothing" CLI_PROGRAM="$WORK/tree/Munchy" refused "a set not installed" 'the level set "Two Levels" has changed since the replay was recorded, or is not installed$' --verify-replay "$good"
XDG_DATA_HOME="$WORK/nothing" CLI_PROGRAM="$WORK/tree/Munchy" expect "its set named with --levels" 0 "^score $score, level $level, lives $lives\$" '' --verify-replay "$good" --levels "$GOLDEN/sets/two_levels"
sed 's/^levels 1 2$/levels 1 1/' "$good" >one.replay
XDG_DATA_HOME="$WORK/nothing" CLI_PROGRAM="$WORK/tree/Munchy" refused "one level found nowhere" 'is not installed; a game of one level played with --level is verified with --level PICTURE$' --verify-replay one.replay
expect "--levels that holds no level" 2 '' 'holds no level' --verify-replay "$good" --levels "$WORK/nothing"
expect "with --first-level" 2 '' 'takes no --first-level' --verify-replay "$good" --first-level 2
expect "help names it" 0 '^ *--verify-replay <file> ' '' --help

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
