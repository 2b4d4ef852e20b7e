#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build (warnings as errors), then the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DMUNCHY_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=Debug
if [ "${MUNCHY_SKIP_SANITIZE:-0}" != 1 ]; then
  # LeakSanitizer is on: what Qt, fontconfig, the X libraries and the sound libraries keep
  # until exit is listed, with reasons, in tests/lsan.supp; any other leak fails the suite.
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DMUNCHY_SANITIZE=ON -DMUNCHY_BENCH=OFF
fi
