#!/usr/bin/env bash
# Sets up, builds (Release) and starts the game from the run tree build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
exec build/bin/Munchy
