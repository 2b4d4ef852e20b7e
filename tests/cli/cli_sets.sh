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

failures=0
# expect NAME STATUS OUT_PATTERN ERR_PATTERN PROGRAM ARGS...: an empty pattern wants an empty stream.
expect() {
  local name=$1 status=$2 outPattern=$3 errPattern=$4
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
  local got=$?
  local ok=1
  [ "$got" -eq "$status" ] || { echo "FAIL: $name: status $got, wanted $status"; ok=0; }
  for stream in out err; do
    local pattern=$outPattern
    [ "$stream" = err ] && pattern=$errPattern
    if [ -z "$pattern" ]; then
      [ -s "$WORK/$stream" ] && { echo "FAIL: $name: standard $stream not empty:"; cat "$WORK/$stream"; ok=0; }
    else
      grep -qE -- "$pattern" "$WORK/$stream" || { echo "FAIL: $name: standard $stream lacks /$pattern/:"; cat "$WORK/$stream"; ok=0; }
    fi
  done
  if [ "$ok" -eq 1 ]; then echo "ok: $name"; else failures=$((failures + 1)); fi
}
# check NAME COMMAND...: a plain condition.
check() {
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}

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

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
