#!/usr/bin/env bash
# Sets up, builds and starts the game from the run tree build-run/bin/. A Release build of the
# programs and their data only (no tests, no benchmarks, warnings not errors), in a folder of
# its own so that it and scripts/test.sh (build/, build-asan/) never rebuild each other's work.
# Arguments go to the game, e.g. scripts/run.sh --level LEVEL.jpg
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMUNCHY_TESTS=OFF -DMUNCHY_BENCH=OFF -DMUNCHY_WERROR=OFF -DMUNCHY_SANITIZE=OFF >/dev/null
cmake --build build-run
exec build-run/bin/Munchy "$@"
