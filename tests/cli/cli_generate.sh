#!/usr/bin/env bash
# Generated levels from the command line with no display: "MunED --generate SEED OUT.jpg" writes
# a level picture and its data file, "MunED --generate-set DIR COUNT --seed S" a whole set that
# "MunED --check DIR" passes; what is there already is kept without --force, a bad argument ends
# with status 2, and a refused or failed run leaves nothing behind. It speaks the language of the
# editor's windows.
#
#   cli_generate.sh PATH/TO/MunED
set -uo pipefail

EDITOR=${1:?editor}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -m 0700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"

CLI_PROGRAM=$EDITOR
# shellcheck source=cli_kit.sh
source "$(dirname "$0")/cli_kit.sh"
# What a folder holds, names and bytes, to compare before and after a refusal.
snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r md5sum) 2>/dev/null; }
differ() { ! cmp -s "$1" "$2"; }
no_leftovers() { [ -z "$(find "$WORK" -name '.muned-generate-*' -print -quit)" ]; }

# A set: every level checker-clean, no two alike, and the same files from the same seed.
expect "generate a set" 0 "^Generated a set of 6 levels in $WORK/Mazes from seed 11 \(loops 4, straightness 70\)\$" '' \
  --generate-set "$WORK/Mazes" 6 --seed 11 --loops 4 --straight 70
for n in 1 2 3 4 5 6; do
  check "level $n has both files" test -f "$WORK/Mazes/grid$n.jpg" -a -f "$WORK/Mazes/grid$n.dat"
done
check "the set has a description" grep -qx 'name=Mazes' "$WORK/Mazes/set.txt"
check "nothing else in the set" test "$(ls -A "$WORK/Mazes" | wc -l)" -eq 13
check "the pictures are JPEG" test "$(head -c 3 "$WORK/Mazes/grid1.jpg" | od -An -tx1 | tr -d ' ')" = "ffd8ff"
check "no two levels alike" test "$(for f in "$WORK"/Mazes/grid*.dat; do tail -n +2 "$f" | md5sum; done | sort -u | wc -l)" -eq 6
expect "the set passes the check" 0 "plays 6 levels; 0 errors" '' --check "$WORK/Mazes"
expect "the same seed again" 0 '^Generated a set of 6 levels' '' --generate-set "$WORK/Again" 6 --seed 11 --loops 4 --straight 70
check "the same seed gives the same levels" diff -r -x set.txt "$WORK/Mazes" "$WORK/Again"
expect "a symmetric set" 0 'symmetric' '' --generate-set "$WORK/Mirror/" 3 --seed 4294967295 --symmetric --loops 0 --theme 10
expect "the symmetric set passes the check" 0 "plays 3 levels; 0 errors" '' --check "$WORK/Mirror"
# The most loops there are, in a free and a symmetric set: still a maze of its own a level.
for kind in free symmetric; do
  flag=()
  [ "$kind" = symmetric ] && flag=(--symmetric)
  expect "a $kind set of the most loops" 0 "^Generated a set of 12 levels in $WORK/Open-$kind from seed 5 \(loops 50," '' \
    --generate-set "$WORK/Open-$kind" 12 --seed 5 --loops 50 "${flag[@]}"
  expect "the $kind set of the most loops passes the check" 0 "plays 12 levels; 0 errors" '' --check "$WORK/Open-$kind"
done
expect "no seed: one from the clock, printed" 0 '^Generated a set of 2 levels in .* from seed [0-9]+ ' '' \
  --generate-set "$WORK/Clock" 2

# A set already there.
before=$(snapshot "$WORK/Mazes")
expect "a set is not replaced without --force" 1 '' "^MunED: $WORK/Mazes already exists; add --force to replace it\$" \
  --generate-set "$WORK/Mazes" 3 --seed 12
check "the refused set is as it was" test "$(snapshot "$WORK/Mazes")" = "$before"
expect "--force replaces a set" 0 '^Generated a set of 3 levels' '' --generate-set "$WORK/Mazes" 3 --seed 12 --force
check "the replaced set holds the new levels only" test "$(ls -A "$WORK/Mazes" | wc -l)" -eq 7
mkdir "$WORK/Home" && printf 'my notes' >"$WORK/Home/notes.txt" && cp "$WORK/Mazes/grid1.dat" "$WORK/Home/"
expect "--force never replaces a folder that is not a set" 1 '' "^MunED: $WORK/Home holds notes.txt, which is not a level set's file; it was not replaced\$" \
  --generate-set "$WORK/Home" 2 --seed 1 --force
check "the folder that is not a set is untouched" test "$(ls -A "$WORK/Home")" = "$(printf 'grid1.dat\nnotes.txt')"
printf 'a file' >"$WORK/plain"
expect "--force never replaces a file with a set" 1 '' "^MunED: $WORK/plain is not a folder" --generate-set "$WORK/plain" 2 --force
check "the file is untouched" test "$(cat "$WORK/plain")" = "a file"
expect "a set in a missing folder" 1 '' "^MunED: Cannot make a folder in $WORK/none/" --generate-set "$WORK/none/Set" 2 --seed 1
check "nothing made for a missing folder" test ! -e "$WORK/none"

# One level.
expect "generate a level" 0 "^Generated $WORK/one.jpg and $WORK/one.dat from seed 42 \(loops 8, straightness 50, symmetric, theme 3 " '' \
  --generate 42 --loops 8 --symmetric "$WORK/one.jpg"
check "the level's data file" test -f "$WORK/one.dat"
expect "the level passes the check" 0 '' '' --check "$WORK/one.dat"
check "the level's tune line" test "$(head -n 1 "$WORK/one.dat")" = $'tune3.mod\r'
cp "$WORK/one.dat" "$WORK/one.dat.before"
expect "a level is not replaced without --force" 1 '' "^MunED: $WORK/one.dat already exists; add --force to replace it\$" \
  --generate 43 "$WORK/one.jpg"
check "the refused data file is as it was" cmp -s "$WORK/one.dat" "$WORK/one.dat.before"
expect "--force replaces a level" 0 "^Generated $WORK/one.jpg" '' --generate 43 --force "$WORK/one.jpg"
check "the replaced data file is new" differ "$WORK/one.dat" "$WORK/one.dat.before"
rm "$WORK/one.dat.before"
printf 'mine' >"$WORK/half.jpg"
expect "a picture in the way" 1 '' "^MunED: $WORK/half.jpg already exists" --generate 5 "$WORK/half.jpg"
check "no data file beside a picture in the way" test ! -e "$WORK/half.dat"
check "the picture in the way is untouched" test "$(cat "$WORK/half.jpg")" = "mine"
mkdir "$WORK/folder.jpg"
expect "a folder where the picture goes, even with --force" 1 '' "folder\.jpg" --generate 5 --force "$WORK/folder.jpg"
check "no data file beside the folder" test ! -e "$WORK/folder.dat"
check "the folder stays" test -d "$WORK/folder.jpg"
expect "a level in a missing folder" 1 '' "^MunED: Cannot make a folder in $WORK/none/" --generate 5 "$WORK/none/x.jpg"

# Bad arguments: status 2 and nothing written.
mkdir "$WORK/bad" && cd "$WORK/bad" || exit 1
expect "--generate without its seed" 2 '' "Missing value after '--generate'" --generate
expect "a seed that is no number" 2 '' '^MunED: The seed of --generate must be a whole number from 0 to 4294967295, not "x"$' --generate x a.jpg
expect "a seed past 32 bits" 2 '' 'not "4294967296"' --generate 4294967296 a.jpg
expect "a negative seed" 2 '' 'not "-1"' --generate -1 a.jpg
# Read as the game reads its --seed: digits only.
expect "a seed after a space" 2 '' '^MunED: The seed of --generate must be a whole number from 0 to 4294967295, not " 42"$' \
  --generate " 42" a.jpg
expect "a seed with a plus sign" 2 '' 'not "\+42"' --generate +42 a.jpg
expect "a seed before a space" 2 '' 'not "42 "' --generate "42 " a.jpg
expect "too many loops" 2 '' '^MunED: --loops must be a whole number from 0 to 50, not "51"$' --generate 1 --loops 51 a.jpg
expect "straightness past 100" 2 '' '^MunED: --straight must be a whole number from 0 to 100, not "101"$' --generate 1 --straight 101 a.jpg
expect "theme 0" 2 '' '^MunED: --theme must be a whole number from 1 to 10, not "0"$' --generate 1 --theme 0 a.jpg
expect "no picture to write" 2 '' '^MunED: --generate needs a seed and one picture to write, OUT.jpg$' --generate 1
expect "two pictures" 2 '' 'one picture to write' --generate 1 a.jpg b.jpg
expect "not a .jpg" 2 '' '^MunED: --generate writes a picture whose name ends in .jpg, not "a.png"$' --generate 1 a.png
expect "--seed with --generate" 2 '' '^MunED: --seed goes with --generate-set' --generate 1 --seed 2 a.jpg
expect "both commands" 2 '' 'cannot be used together' --generate 1 --generate-set S 2 a.jpg
expect "--loops alone" 2 '' '^MunED: --loops goes with --generate or --generate-set$' --loops 3 --check x.dat
expect "a set without its count" 2 '' 'how many levels to generate, COUNT' --generate-set S
expect "a set of no levels" 2 '' '^MunED: COUNT must be a whole number from 1 to 200, not "0"$' --generate-set S 0
expect "a set of too many levels" 2 '' 'not "201"' --generate-set S 201
expect "a set's count that is no number" 2 '' 'not "many"' --generate-set S many
expect "a set's bad seed" 2 '' '^MunED: --seed must be a whole number' --generate-set S 2 --seed -5
expect "a set's seed with a plus sign" 2 '' '^MunED: --seed must be a whole number from 0 to 4294967295, not "\+7"$' \
  --generate-set S 2 --seed +7
expect "a set's seed after a space" 2 '' 'not " 7"' --generate-set S 2 --seed " 7"
expect "a set named ." 2 '' 'needs the name of a new folder' --generate-set . 2
expect "a set named /" 2 '' 'needs the name of a new folder' --generate-set / 2 --force
expect "an unknown option with --generate" 2 '' "Unknown option 'bogus'" --generate 1 --bogus a.jpg
check "bad arguments wrote nothing" test -z "$(ls -A "$WORK/bad")"
cd "$WORK" || exit 1

# Names as UTF-8 in the C locale, and a control character printed escaped.
LC_ALL=C expect "a set named in UTF-8 in the C locale" 0 "in $WORK/Été from seed 3 " '' --generate-set "$WORK/Été" 1 --seed 3
check "the set's name in its description" grep -qx 'name=Été' "$WORK/Été/set.txt"
ESC_NAME="$WORK/x"$'\e'"[31m"
printf 'old' >"$ESC_NAME.dat"
expect "a control character in a name is printed escaped" 1 '' 'MunED: .*/x\\x1B\[31m\.dat already exists' --generate 1 "$ESC_NAME.jpg"
check "no raw escape printed" test -z "$(grep -l $'\e' "$WORK/err")"
check "no staging folder left behind" no_leftovers

# Links where the level's files go, leading to a designer's private files: refused without
# --force, and with it the links themselves are replaced, nothing written through them.
mkdir "$WORK/links"
echo private >"$WORK/links/private.jpg"
echo private >"$WORK/links/private.dat"
ln -s "$WORK/links/private.jpg" "$WORK/links/maze.jpg"
ln -s "$WORK/links/private.dat" "$WORK/links/maze.dat"
expect "links in the way are refused" 1 '' 'already exists' --generate 1 "$WORK/links/maze.jpg"
expect "--force replaces the links" 0 '^Generated ' '' --generate 1 --force "$WORK/links/maze.jpg"
check "the links are files now" test -f "$WORK/links/maze.jpg" -a ! -L "$WORK/links/maze.jpg" -a ! -L "$WORK/links/maze.dat"
check "nothing written through them" test "$(cat "$WORK/links/private.jpg" "$WORK/links/private.dat")" = $'private\nprivate'

# In the editor's language: the desktop's, or the one kept in its settings (View > Language),
# here the pseudo-language, whose every word is accented and ends in "~".
LANGUAGE=en_XA expect "a misuse in the desktop's language" 2 '' '^MunED: .*ĝéñéŕáţé.*~$' --generate-set "$WORK/Twice"
LANGUAGE=en_XA expect "the help in the desktop's language" 0 'Ṁúñçĥý\.~' '' --help
mkdir -p "$WORK/kept/Munchy"
printf '[General]\nLanguage=en_XA\n' >"$WORK/kept/Munchy/MunED.conf"
XDG_CONFIG_HOME="$WORK/kept" expect "a missing file in the kept language" 1 '/nothing\.dat: [^a-z]*~$' '' \
  --check "$WORK/nothing.dat"
XDG_CONFIG_HOME="$WORK/kept" expect "a check in the kept language" 1 \
  'ţĥé šéţ "Mazes" þĺáýš.*~' '' --check "$WORK/Mazes" "$WORK/nothing.dat"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
