#!/usr/bin/env bash
# Checks that the product's C++ sources are formatted as .clang-format says, changing nothing:
# prints each file clang-format would change and exits 1, or exits 0 when none would change.
#
#   scripts/check-format.sh [FILE...]      the product sources by default (game/ editor/ level/ translation/
#                                          maze/ platform/ levelart/ levelpack/ tools/)
#
# Format what you changed with `git clang-format` (only the lines of your change), or one file
# with `clang-format -i FILE`. Needs clang-format 14 (Debian's clang-format package); without it
# the check exits 77, which the suite counts as skipped.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2

FORMAT=${CLANG_FORMAT:-}
if [ -z "$FORMAT" ]; then
  for candidate in clang-format-14 clang-format; do
    command -v "$candidate" >/dev/null && FORMAT=$candidate && break
  done
fi
[ -n "$FORMAT" ] || { echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2; exit 77; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'game/*.cpp' 'game/*.h' 'editor/*.cpp' 'editor/*.h' 'level/*.cpp' \
    'level/*.h' 'maze/*.cpp' 'maze/*.h' 'platform/*.cpp' 'platform/*.h' 'levelart/*.cpp' 'levelart/*.h' \
    'levelpack/*.cpp' 'levelpack/*.h' 'translation/*.cpp' 'translation/*.h' 'tools/*.cpp' 'tools/*.h')
fi
[ ${#files[@]} -gt 0 ] || { echo "check-format: no files to check" >&2; exit 2; }

unformatted=0
for f in "${files[@]}"; do
  if ! "$FORMAT" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then
    [ -f "$f" ] || { echo "check-format: $f: no such file" >&2; exit 2; }
    echo "$f"
    unformatted=$((unformatted + 1))
  fi
done
if [ "$unformatted" -gt 0 ]; then
  echo "check-format: $unformatted of ${#files[@]} files are not formatted as .clang-format says" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
