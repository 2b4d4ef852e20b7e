#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build (warnings as errors), then the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
# The compiler cache, when there is one: paths under this clone are hashed relative to it and the
# build folder is left out of the hash, so another clone of the project in another folder (CI's)
# reuses what this one compiled. A cache folder that cannot be written (no home, a home of
# another user) moves into the build tree rather than failing every compile.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  cache_dir=$(ccache -k cache_dir 2>/dev/null || true)
  if [ -z "$cache_dir" ] || ! mkdir -p "$cache_dir" 2>/dev/null || [ ! -w "$cache_dir" ]; then
    export CCACHE_DIR=$PWD/build/ccache
  fi
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
else
  # A build folder configured while ccache was there must not keep asking for it.
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
fi
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DMUNCHY_WERROR=ON "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=Debug
if [ "${MUNCHY_SKIP_SANITIZE:-0}" != 1 ]; then
  # LeakSanitizer is on: what Qt, fontconfig, the X libraries and the sound libraries keep
  # until exit is listed, with reasons, in tests/lsan.supp; any other leak fails the suite.
  # intercept_tls_get_addr=0: GCC 12's runtime takes a heap block that happens to sit 16 bytes
  # into a page for an old glibc's thread-local header and reads the words before it; now and
  # then the leak check at exit then dies ("Tracer caught signal 11", "LeakSanitizer has
  # encountered a fatal error") though nothing leaked. glibc 2.25 and later have no such header.
  export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DMUNCHY_SANITIZE=ON -DMUNCHY_BENCH=OFF
fi
