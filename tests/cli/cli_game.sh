#!/usr/bin/env bash
# Runs the real game with command lines that end before any window opens, with no display at
# all: --help (its options and the keys) and --version (status 0, standard output only), and
# misuse (status 2, a message naming the trouble on standard error only), among it a --zoom that
# is not 1 to 4, a --speed that is not 50 to 100 in digits, a --seed past 32 bits and a replay
# that does not exist; and --timedemo on the
# offscreen platform: the built demo's figures (status 0), a damaged replay's reason (status 1),
# both through a link too, and --replay through a link (the replay's own trouble said, not the
# link's).
#
#   cli_game.sh PATH/TO/Munchy VERSION
set -uo pipefail

GAME=${1:?program}
VERSION=${2:?version}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
: >"$WORK/lonely.jpg"
# A private runtime folder keeps Qt quiet when it does start (-platform offscreen).
mkdir -m 0700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"

CLI_PROGRAM=$GAME
# shellcheck source=cli_kit.sh
source "$(dirname "$0")/cli_kit.sh"

expect "help" 0 '^Usage: Munchy \[options\]' '' --help
# In the language of the windows: the options, the keys and what goes wrong.
LANGUAGE=de expect "help in German" 0 '^Aufruf: Munchy \[Optionen\]' '' --help
LANGUAGE=de expect "help's keys in German" 0 '^Tasten \(die Vorgaben; Optionen > Steuerung\.\.\. wählt andere\):$' '' --help
LANGUAGE=de expect "help's options in German" 0 '^  --levels <Ordner> +Für diesen Lauf das Level-Set im Ordner' '' --help
LANGUAGE=de expect "zoom 9 in German" 2 '' '^Munchy: --zoom nimmt eine ganze Zahl von 1 bis 4, nicht "9"$' --zoom 9
expect "short help" 0 '^ *--level <picture> ' '' -h
expect "version" 0 "^Munchy ${VERSION//./\\.}\$" '' --version
expect "missing picture" 2 '' "picture \"$WORK/none.jpg\" does not exist" --level "$WORK/none.jpg"
expect "missing data file" 2 '' "data file \"$WORK/lonely.dat\" does not exist" --level "$WORK/lonely.jpg"
expect "unknown option" 2 '' 'bogus' --bogus
expect "stray argument" 2 '' 'unexpected argument' extra
expect "zoom 0" 2 '' '^Munchy: --zoom takes a whole number from 1 to 4, not "0"$' --zoom 0
expect "zoom 9" 2 '' 'not "9"' --zoom 9
expect "zoom x" 2 '' 'not "x"' --zoom=x
expect "zoom without a factor" 2 '' 'Missing value' --zoom
expect "seed past 32 bits" 2 '' '^Munchy: --seed takes a whole number from 0 to 4294967295, not "4294967296"$' --seed 4294967296
expect "seed negative" 2 '' 'not "-1"' --seed=-1
expect "seed with a plus sign" 2 '' 'not "\+42"' --seed +42
expect "seed after a space" 2 '' 'not " 42"' --seed " 42"
expect "help names the seed" 0 '^ *--seed <n> ' '' --help
# --speed: digits only, 50 to 100; each refusal names what was given.
for bad in 49 101 '70%' ' 70' '+70' '' abc; do
  quoted=$(printf '%s' "$bad" | sed 's/[][\.*^$+?(){}|]/\\&/g')
  expect "speed \"$bad\"" 2 '' "^Munchy: --speed takes a whole number from 50 to 100, not \"$quoted\"\$" --speed "$bad"
done
expect "speed without a value" 2 '' 'Missing value' --speed
expect "help names the speed" 0 '^ *--speed <percent> ' '' --help
# The keys, named as the title's panel names them.
expect "help lists the keys" 0 '^Keys \(the defaults; Options > Controls\.\.\. chooses others\):$' '' --help
for line in 'Up +A or Up' 'Down +Z or Down' 'Left +Comma or Left' 'Right +Full Stop or Right' 'Pause +P' \
  'F11 +full screen, and back to the window'; do
  check "help: $line" grep -qE "^  $line" "$WORK/out"
done
check "help: the watching keys" grep -q '^Watching a replay: 1 to 4 ' "$WORK/out"
expect "missing replay" 2 '' "^Munchy: the replay \"$WORK/none.replay\" does not exist\$" --replay "$WORK/none.replay"
expect "missing timedemo" 2 '' 'does not exist' --timedemo "$WORK/none.replay"
expect "replay and timedemo" 2 '' 'cannot be given together' --replay "$WORK/lonely.jpg" --timedemo "$WORK/lonely.jpg"
DEMO="$(dirname "$GAME")/demo/demo.replay"
if [ -e "$DEMO" ]; then
  export SDL_AUDIODRIVER=dummy
  # The offscreen platform's one remark is all standard error holds.
  expect "timedemo of the demo" 0 '^Timedemo: [0-9]+ ticks in .* ticks per second; frame time mean .* ms, worst .* ms \(1x' \
    '^This plugin does not support propagateSizeHints\(\)$' \
    -platform offscreen --timedemo "$DEMO"
  printf 'gulpo-replay 1\nprogram \033[31m\n' >"$WORK/damaged.replay"
  expect "timedemo of a damaged replay" 1 '' "^Munchy: the replay $WORK/damaged.replay cannot be played: " \
    -platform offscreen --timedemo "$WORK/damaged.replay"
  check "its reason printed with no control character" bash -c "! grep -q $'\033' '$WORK/err'"
  # A path the user names is followed through a link, as by --verify-replay.
  ln -s "$DEMO" "$WORK/demo-link.replay"
  expect "timedemo through a link" 0 '^Timedemo: [0-9]+ ticks in ' '^This plugin does not support propagateSizeHints\(\)$' \
    -platform offscreen --timedemo "$WORK/demo-link.replay"
  ln -s "$WORK/damaged.replay" "$WORK/damaged-link.replay"
  expect "timedemo of a damaged replay through a link" 1 '' 'damaged-link\.replay cannot be played: not a Gulpo replay$' \
    -platform offscreen --timedemo "$WORK/damaged-link.replay"
  # --replay says why in a box that waits for the player, and on standard error: what the file
  # holds, not that it lies behind a link.
  CLI_PROGRAM='' expect "replay of a damaged replay through a link" 124 '' \
    'Munchy: The replay .*damaged-link\.replay cannot be played: not a Gulpo replay$' \
    timeout 5 "$GAME" -platform offscreen --replay "$WORK/damaged-link.replay"
fi
expect "version after the application's own option" 0 "^Munchy ${VERSION//./\\.}\$" '' -platform offscreen --version

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
