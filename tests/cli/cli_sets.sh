#!/usr/bin/env bash
# Level set archives from the command line with no display: "MunED --export DIR FILE.zip" writes
# a set as one zip, "Munchy --install-levels FILE.zip [--replace]" unpacks it into the user's
# sets ($XDG_DATA_HOME/Gulpo/levels/), the same files byte for byte, and refuses what it must.
#
#   cli_sets.sh PATH/TO/Munchy PATH/TO/MunED
set -uo pipefail

GAME=${1:?game}
EDITOR=${2:?editor}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -m 0700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"
export XDG_DATA_HOME="$WORK/data"
SETS="$XDG_DATA_HOME/Gulpo/levels"

# A set of two levels that names a tune it carries.
mkdir -p "$WORK/Caves"
for n in 1 2; do
  convert -size 640x447 "xc:rgb($((n * 60)),40,90)" -quality 80 "$WORK/Caves/grid$n.jpg"
  { printf 'deep.xm\r\n'; for _ in $(seq 13); do printf '0666666666666666660\r\n'; done; } >"$WORK/Caves/grid$n.dat"
done
printf 'an xm tune' >"$WORK/Caves/deep.xm"
printf 'name=Deep Caves\nauthor=Ann\ntext=Down we go\n' >"$WORK/Caves/set.txt"
printf 'not a set file' >"$WORK/Caves/notes.txt"

# shellcheck source=cli_kit.sh
source "$(dirname "$0")/cli_kit.sh"

expect "export" 0 "^Exported 6 files of the set in $WORK/Caves to $WORK/caves.zip\$" '' \
  "$EDITOR" --export "$WORK/Caves" "$WORK/caves.zip"
check "the export is a zip" test "$(head -c 2 "$WORK/caves.zip")" = "PK"
expect "export of a missing folder" 1 '' "^MunED: The set folder $WORK/none does not exist\$" \
  "$EDITOR" --export "$WORK/none" "$WORK/none.zip"
check "a failed export writes nothing" test ! -e "$WORK/none.zip"
expect "export without its zip" 2 '' '^MunED: --export needs a set folder and one FILE.zip' "$EDITOR" --export "$WORK/Caves"

expect "install" 0 "^Installed the level set \"Caves\" in $SETS/Caves/\$" '' "$GAME" --install-levels "$WORK/caves.zip"
for f in grid1.jpg grid1.dat grid2.jpg grid2.dat deep.xm set.txt; do
  check "installed $f is the exported one" cmp -s "$WORK/Caves/$f" "$SETS/Caves/$f"
done
check "what a set never holds stayed out" test ! -e "$SETS/Caves/notes.txt"
expect "same name again" 1 '' "^Munchy: $WORK/caves.zip was not installed: a level set named \"Caves\" is already installed in $SETS/Caves/; add --replace to replace it\$" \
  "$GAME" --install-levels "$WORK/caves.zip"
printf 'changed' >"$SETS/Caves/deep.xm"
expect "replace" 0 "^Installed the level set \"Caves\" in $SETS/Caves/\$" '' "$GAME" --install-levels "$WORK/caves.zip" --replace
check "replace brought the archive's tune back" cmp -s "$WORK/Caves/deep.xm" "$SETS/Caves/deep.xm"
check "nothing beside the set" test "$(ls -A "$SETS")" = "Caves"

printf 'no archive here' >"$WORK/fake.zip"
expect "not an archive" 1 '' "^Munchy: $WORK/fake.zip was not installed: it is not a zip or tar archive" \
  "$GAME" --install-levels "$WORK/fake.zip"
expect "missing archive" 1 '' "^Munchy: $WORK/gone.zip was not installed: it does not exist\$" \
  "$GAME" --install-levels "$WORK/gone.zip"
expect "replace alone" 2 '' '^Munchy: --replace goes with --install-levels' "$GAME" --replace
expect "install and a level" 2 '' 'do not go together' "$GAME" --install-levels "$WORK/caves.zip" --level "$WORK/Caves/grid1.jpg"
expect "install after the application's own option" 0 "^Installed the level set \"Caves\"" '' \
  "$GAME" -platform offscreen --install-levels "$WORK/caves.zip" --replace

# A set unpacked from a stranger's tarball, its folder's name holding a terminal escape: a tune
# and its description are links to a private file, a picture is a pipe. The export takes none
# of them, says so, never waits on the pipe, and prints the folder's name written out.
ESC=$(printf '\033')
LEAKY="$WORK/Leaky${ESC}[31m"
mkdir -p "$WORK/private" "$LEAKY"
printf 'PRIVATE KEY 0123456789' >"$WORK/private/secret.txt"
cp "$WORK/Caves/grid1.jpg" "$WORK/Caves/grid1.dat" "$WORK/Caves/grid2.jpg" "$LEAKY/"
{ printf 'leak.mod\r\n'; for _ in $(seq 13); do printf '0666666666666666660\r\n'; done; } >"$LEAKY/grid2.dat"
ln -s ../private/secret.txt "$LEAKY/leak.mod"
ln -s ../private/secret.txt "$LEAKY/set.txt"
mkfifo "$LEAKY/grid3.jpg"
cp "$WORK/Caves/grid1.dat" "$LEAKY/grid3.dat"
expect "export of a set with links" 0 '^MunED: Left out leak\.mod: a symbolic link, which an export never follows$' '' \
  timeout 20 "$EDITOR" --export "$LEAKY" "$WORK/leaky.zip"
check "its summary names the folder written out" grep -qxF "Exported 5 files of the set in $WORK/Leaky\\x1B[31m to $WORK/leaky.zip" "$WORK/out"
check "it names the pipe" grep -qxF "MunED: Left out grid3.jpg: a named pipe, not a regular file" "$WORK/out"
check "... and the linked description" grep -qxF "MunED: Left out set.txt: a symbolic link, which an export never follows" "$WORK/out"
check "nothing printed holds an escape" test "$(grep -c "$ESC" "$WORK/out")" = 0
unzip -Z1 "$WORK/leaky.zip" >"$WORK/listing"
# (unzip shows the escape in the folder's name its own way: only the names after it are compared)
check "the archive lists only the regular files" test "$(sed 's|^[^/]*/||' "$WORK/listing" | sort | tr '\n' ' ')" = \
  " grid1.dat grid1.jpg grid2.dat grid2.jpg grid3.dat "
check "no byte of the private file is in it" test "$(unzip -p "$WORK/leaky.zip" | grep -c PRIVATE)" = 0
expect "check of a set with links" 1 'leak\.mod: is a symbolic link: MunED never reads through it' '' \
  timeout 20 "$EDITOR" --check "$LEAKY"
check "the check names the pipe" grep -qF "grid3.jpg: is a named pipe, not a regular file" "$WORK/out"
check "the check prints no escape" test "$(grep -c "$ESC" "$WORK/out")" = 0
check "the check reads nothing of the private file" test "$(grep -c PRIVATE "$WORK/out")" = 0

# Names are UTF-8 whatever the locale, the C locale included: a set named with an umlaut,
# exported and installed with LC_ALL=C, and a zip that flags its names as UTF-8.
mkdir -p "$WORK/Höhlen" "$WORK/Plain"
cp "$WORK/Caves/grid1.jpg" "$WORK/Caves/grid1.dat" "$WORK/Höhlen/"
cp "$WORK/Caves/grid1.jpg" "$WORK/Caves/grid1.dat" "$WORK/Plain/"
printf 'name=Dotted\n' >"$WORK/Plain/set.txt"
LC_ALL=C "$EDITOR" --export "$WORK/Höhlen" "$WORK/hoehlen.zip" >/dev/null 2>&1
expect "install in the C locale" 0 "^Installed the level set \"Höhlen\" in $SETS/Höhlen/\$" '' \
  env LC_ALL=C "$GAME" --install-levels "$WORK/hoehlen.zip"
check "the set in the C locale is whole" cmp -s "$WORK/Höhlen/grid1.jpg" "$SETS/Höhlen/grid1.jpg"
if command -v python3 >/dev/null; then
  python3 - "$WORK" <<'EOF_PY'
import sys, zipfile
work = sys.argv[1]
with zipfile.ZipFile(work + "/muell.zip", "w") as z:
    for name in ("grid1.jpg", "grid1.dat"):
        z.write(work + "/Caves/" + name, "Grotte Müll/" + name)
EOF_PY
  expect "a zip flagging UTF-8 names, in the C locale" 0 "^Installed the level set \"Grotte Müll\"" '' \
    env LC_ALL=C "$GAME" --install-levels "$WORK/muell.zip"
fi

# "tar -cf set.tar ." inside the set's folder: names start with "./".
tar -C "$WORK/Plain" -cf "$WORK/dot.tar" .
expect "a tar made inside the set's folder" 0 "^Installed the level set \"Dotted\" in $SETS/Dotted/\$" '' \
  "$GAME" --install-levels "$WORK/dot.tar"

# Names from a stranger's archive are printed with their control characters written out: a
# folder that would clear the screen, a file name that would print a line of its own.
esc=$(printf '\033')
mkdir -p "$WORK/evil/Evil${esc}[2J" "$WORK/evil/Nice"
cp "$WORK/Caves/grid1.jpg" "$WORK/Caves/grid1.dat" "$WORK/evil/Evil${esc}[2J/"
cp "$WORK/Caves/grid1.jpg" "$WORK/Caves/grid1.dat" "$WORK/evil/Nice/"
printf 'x' >"$WORK/evil/Nice/x
Installed the level set \"Fake\""
tar -C "$WORK/evil" -cf "$WORK/clear.tar" "Evil${esc}[2J"
tar -C "$WORK/evil" -cf "$WORK/fake.tar" Nice
expect "a folder that clears the screen" 1 '' 'Evil\\x1B\[2J' "$GAME" --install-levels "$WORK/clear.tar"
check "no raw control character printed" bash -c '! cat "$1" "$2" | tr -d "\n" | LC_ALL=C grep -q "[[:cntrl:]]"' _ "$WORK/out" "$WORK/err"
expect "a name that prints a line" 1 '' 'x\\nInstalled the level set' "$GAME" --install-levels "$WORK/fake.tar"
check "the refusal is one line" test "$(wc -l <"$WORK/err")" -eq 1

# A link where the set would go is named and left alone, with --replace too.
rm -rf "$WORK/evil/Nice/x"*
printf 'name=Nice\n' >"$WORK/evil/Nice/set.txt"
tar -C "$WORK/evil" -cf "$WORK/nice.tar" Nice
ln -s /nonexistent/set "$SETS/Nice"
expect "a dangling link in the set's place" 1 '' "\"Nice\" in $SETS/ is a symbolic link, not a level set installed there" \
  "$GAME" --install-levels "$WORK/nice.tar"
expect "a dangling link, replacing" 1 '' 'is a symbolic link, not a level set installed there' \
  "$GAME" --install-levels "$WORK/nice.tar" --replace
check "the link is still there" test -L "$SETS/Nice"
rm "$SETS/Nice"

# What an install cut short left is tidied by the next install: a set moved aside and missing
# goes back, a half-unpacked folder goes.
mv "$SETS/Dotted" "$SETS/.Dotted.old-abcd1234"
mkdir "$SETS/.Caves.new-abcd1234" && cp "$WORK/Caves/grid1.dat" "$SETS/.Caves.new-abcd1234/"
expect "install after a cut-short one" 0 "^Installed the level set \"Nice\"" '' "$GAME" --install-levels "$WORK/nice.tar"
check "the set moved aside is back" test -f "$SETS/Dotted/grid1.jpg"
check "no leftovers" test -z "$(ls -A "$SETS" | grep '^\.')"

# Installs killed at any moment (kill -9) while replacing a set: the set stays in its place,
# whole, every time, and the next install clears what the killed ones left.
for delay in 0.01 0.02 0.03 0.05 0.08 0.12 0.02 0.04 0.06 0.1; do
  "$GAME" --install-levels "$WORK/caves.zip" --replace >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  cmp -s "$WORK/Caves/grid2.jpg" "$SETS/Caves/grid2.jpg" || { echo "FAIL: the set was not whole after a kill at ${delay}s"; failures=$((failures + 1)); }
done
expect "install after killed ones" 0 "^Installed the level set \"Caves\"" '' "$GAME" --install-levels "$WORK/caves.zip" --replace
check "no leftovers after killed installs" test -z "$(ls -A "$SETS" | grep '^\.')"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
