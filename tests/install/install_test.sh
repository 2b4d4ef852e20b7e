#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks that everything is in place:
# programs, data, translations, desktop entries, metainfo, icons and manual pages; the installed
# programs started in German find their translation, and the game shows its German title picture.
# Then starts the installed
# game in a private X server from its desktop entry's command, run from a folder with no data
# beside it: the caption, the title picture pixel for pixel, Exit from the Game menu. Last, with
# the data taken away, the game must say where it looked and end.
#
#   install_test.sh BUILD_DIR WORK_DIR [PREFIX]
#
# With PREFIX the tree is taken as installed there already (e.g. unpacked from the package).
#
# Exit status: 0 passed, 1 failed, 77 skipped (the build has no game assets yet).
set -uo pipefail

BUILD=${1:?build folder}
WORK=${2:?work folder}
rm -rf "$WORK"
mkdir -p "$WORK"
PREFIX=${3:-$WORK/prefix}
OUT=$WORK/shots
mkdir -p "$OUT"

for f in bin/Munchy bin/images/title.bmp bin/levels/grid1.jpg icons/hicolor/16x16/apps/gulpo.png; do
  if [ ! -e "$BUILD/$f" ]; then
    echo "SKIP: $BUILD/$f is missing"
    exit 77
  fi
done

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"

if [ $# -lt 3 ]; then
  cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || die "cmake --install failed: $(tail -3 "$WORK/install.log")"
fi

# ---- the installed tree --------------------------------------------------------------------

expect() {
  local missing=()
  for f in "$@"; do [ -e "$PREFIX/$f" ] || missing+=("$f"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  fail "not installed: ${missing[*]}"
  return 1
}
data=share/munchy
images=() levels=() sounds=() icons=()
for n in title statbar mun ghost bghost dot pdot dl_lostlife dl_died dl_lcomp dl_gcomp; do images+=("$data/images/$n.bmp"); done
for f in "$BUILD"/bin/levels/grid*.jpg "$BUILD"/bin/levels/grid*.dat; do levels+=("$data/levels/${f##*/}"); done
for f in "$BUILD"/bin/audio/*.wav "$BUILD"/bin/audio/*.mod; do sounds+=("$data/audio/${f##*/}"); done
translations=() languages=()
for f in "$BUILD"/bin/translations/munchy_*.qm; do
  [[ $f == *_en_XA.qm ]] && continue
  translations+=("$data/translations/${f##*/}")
  code=${f##*/munchy_}
  languages+=("${code%.qm}")
done
# The pictures with words, drawn again in every shipped language.
worded=()
for code in "${languages[@]}"; do
  for n in title statbar dl_lostlife dl_died dl_lcomp dl_gcomp; do worded+=("$data/images/$code/$n.bmp"); done
done
programs=(gulpo)
[ -e "$BUILD/bin/MunED" ] && programs+=(muned)
for p in "${programs[@]}"; do
  for s in 16 22 24 32 48 64 128 256; do icons+=("share/icons/hicolor/${s}x$s/apps/$p.png"); done
  icons+=("share/icons/hicolor/scalable/apps/$p.svg")
done
expect bin/Munchy "${images[@]}" && pass "the game and its ${#images[@]} pictures"
[ ${#worded[@]} -gt 0 ] && expect "${worded[@]}" &&
  pass "the ${#worded[@]} pictures with words of ${#languages[@]} languages" || fail "no pictures with words in other languages"
[ ! -e "$PREFIX/$data/images/en_XA" ] && pass "no pictures of the pseudo-language" || fail "images/en_XA is installed"
expect "${levels[@]}" "${sounds[@]}" && pass "${#levels[@]} level files and ${#sounds[@]} sounds"
[ ${#translations[@]} -gt 0 ] && expect "${translations[@]}" &&
  pass "${#translations[@]} translations, both programs'" || fail "no translations in $BUILD/bin/translations/"
[ ! -e "$PREFIX/$data/translations/munchy_en_XA.qm" ] && pass "the pseudo-language stays in the build" ||
  fail "the pseudo-language en_XA is installed"
expect "$data/demo/demo.replay" && cmp -s "$BUILD/bin/demo/demo.replay" "$PREFIX/$data/demo/demo.replay" &&
  pass "the title's demo, beside the levels it was played on"
# The game reads no level file through a symbolic link: each installed one is a file of its own.
linked=$(find "$PREFIX/$data/levels" -mindepth 1 ! -type f -printf '%f ')
[ -z "$linked" ] && pass "the level files are regular files" || fail "levels/ holds what is no regular file: $linked"
expect share/applications/gulpo.desktop share/metainfo/org.example.munchy.gulpo.metainfo.xml share/man/man6/munchy.6.gz &&
  pass "the game's desktop entry, metainfo and manual page"
expect "${icons[@]}" && pass "icons of ${programs[*]} at 8 sizes and scalable"
if [ -e "$BUILD/bin/MunED" ]; then
  tiles=()
  for n in start 0 1 2 3 4 5 6 7 8 9 A B C D E F; do tiles+=("$data/$n.bmp"); done
  for n in path wall erase room select paint symmetric; do tiles+=("$data/toolicons/$n.png"); done
  expect bin/MunED "${tiles[@]}" share/applications/muned.desktop share/man/man1/muned.1.gz &&
    pass "the editor, its tiles and tool icons, desktop entry and manual page"
fi
# Nothing of the build's own (tests, benchmarks, tools) comes along.
extra=$(find "$PREFIX/bin" -type f ! -name Munchy ! -name MunED -printf '%f ')
[ -z "$extra" ] && pass "bin/ holds the programs only" || fail "bin/ also holds: $extra"

# Each icon is a square of its size with an alpha channel: see-through at the corner, the
# picture opaque in the middle.
bad=""
for f in "${icons[@]}"; do
  [[ $f == *.png ]] || continue
  s=${f#share/icons/hicolor/}
  s=${s%%x*}
  got=$(identify -format '%w %h %A %[fx:int(255*p{0,0}.a)] %[fx:int(255*p{w*0.3,h/2}.a)]' "$PREFIX/$f" 2>/dev/null)
  case "$got" in "$s $s "[Bb]lend*" 0 255" | "$s $s True 0 255") ;; *) bad+=" $f($got)" ;; esac
done
[ -z "$bad" ] && pass "icons: square, sized as named, see-through corners, opaque middles" || fail "icons:$bad"

# The desktop entries: valid where they are installed, their icons and commands installed.
for entry in "$PREFIX"/share/applications/*.desktop; do
  name=${entry##*/}
  if ! out=$(desktop-file-validate "$entry" 2>&1) || [ -n "$out" ]; then
    fail "$name does not validate: $out"
  fi
  icon=$(sed -n 's/^Icon=//p' "$entry")
  exe=$(sed -n 's/^Exec=//p' "$entry")
  [ -e "$PREFIX/share/icons/hicolor/scalable/apps/$icon.svg" ] && [ -x "$PREFIX/bin/${exe%% *}" ] &&
    pass "$name: Exec=$exe and Icon=$icon are installed" || fail "$name: Exec=$exe or Icon=$icon is not installed"
done
if out=$(appstreamcli validate --no-net "$PREFIX/share/metainfo/org.example.munchy.gulpo.metainfo.xml" 2>&1); then
  pass "the metainfo validates where it is installed"
else
  fail "the installed metainfo: $out"
fi
for page in "$PREFIX"/share/man/man*/*.gz; do
  man_out=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$man_out" ] && pass "${page##*/} formats without warnings" || fail "${page##*/}: $man_out"
done

# ---- the installed game, started as the menu starts it ---------------------------------------

"$(dirname "$0")/start_installed.sh" "$PREFIX" "$OUT" || failures=$((failures + 1))

# ---- no data in either place ----------------------------------------------------------------

trap kit_end EXIT
start_xvfb "$OUT/xvfb-nodata.log" || die "no private X server"

# ---- the installed programs in German: their translation found in share/munchy/translations/ ----

for program in Munchy MunED; do
  [ -e "$PREFIX/bin/$program" ] || continue
  (cd / && LANGUAGE=de SDL_AUDIODRIVER=dummy exec "$PREFIX/bin/$program") >"$OUT/german-$program.log" 2>&1 &
  game_pid=$!
  # The game's window is named "Zandor Gulpo" in every language; the editor's caption is German.
  W=$(find_window '^(Zandor Gulpo|Munchy für Windows – Level-Editor)$' 10)
  if [ -n "$W" ] && [ "$program" = Munchy ]; then
    # The title picture drawn in German, from share/munchy/images/de/.
    place_window 492
    sleep 0.5
    shot german_title
    crop german_title 0 0 639 447 german_title_shown
    convert "$PREFIX/$data/images/de/title.bmp" -crop 639x447+0+0 +repage "$OUT/german_title_expected.png"
    d=$(differ "$OUT/german_title_shown.png" "$OUT/german_title_expected.png")
    [ "$d" = 0 ] && pass "the installed game in German shows images/de/title.bmp, pixel for pixel" ||
      fail "the installed game in German: its title differs from images/de/title.bmp in $d pixels"
  fi
  stop "$game_pid"
  game_pid=""
  if [ -n "$W" ] && ! grep -q "no translation" "$OUT/german-$program.log"; then
    pass "the installed $program finds its German translation"
  else
    fail "the installed $program in German: window '${W:-none}', said: $(head -3 "$OUT/german-$program.log")"
  fi
done

mv "$PREFIX/$data/images" "$PREFIX/$data/images.away"
SDL_AUDIODRIVER=dummy "$PREFIX/bin/Munchy" >"$OUT/nodata.log" 2>&1 &
game_pid=$!
B=$(find_window '^Gulpo$' 10)
if [ -n "$B" ]; then
  shot nodata
  answer "$B"
fi
# The game does not end itself: after the box it goes on with what it has, naming each
# missing picture as it would in the run tree.
sleep 1
real=$(cd "$PREFIX" && pwd -P)
if [ -n "$B" ] && kill -0 "$game_pid" 2>/dev/null &&
   grep -qF "neither beside the program in $real/bin/ nor in $real/share/munchy/" "$OUT/nodata.log"; then
  pass "without data: a box that names both places, and the game goes on"
else
  fail "without data: box '${B:-none}', running: $(kill -0 "$game_pid" 2>/dev/null && echo yes || echo no), said: $(cat "$OUT/nodata.log")"
fi
stop "$game_pid"
game_pid=""
mv "$PREFIX/$data/images.away" "$PREFIX/$data/images"

report_end
