#!/usr/bin/env bash
# The long soak: builds the soak program optimised, under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-soak, and plays TICKS ticks (one million by default) on
# each seed: the shipped levels, generated consistent levels and plainly broken levels.
# Prints one line of figures per seed and exits non-zero if an invariant broke.
#
#   bench/run_soak.sh [TICKS] [KIND:SEED ...]
set -euo pipefail
cd "$(dirname "$0")/.."

ticks=${1:-1000000}
shift || true
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then
  seeds=(shipped:1 shipped:2 consistent:1 consistent:2 consistent:3 broken:1 broken:2 broken:3)
fi

dir=build-soak
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMUNCHY_SANITIZE=ON -DMUNCHY_BENCH=OFF \
  -DMUNCHY_WERROR=ON >/dev/null
cmake --build "$dir" --target munsoak
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0  # as scripts/test.sh, which says why
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
"$dir/bin/munsoak" --ticks "$ticks" "${seeds[@]}"
