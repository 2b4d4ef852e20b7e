#!/usr/bin/env bash
# What must come out the same in every build, in a Release build: configures BUILD_DIR (inside the
# test's build tree) from SOURCE_DIR as Release, builds only the golden replay's test and the maze
# tests, through LAUNCHER (ccache) when given, and runs the golden replay and the golden mazes (the
# generator's rows and the random mazes' levels of fixed seeds). The Debug and sanitizer builds
# run the same tests in their suites.
#
#   release_golden.sh SOURCE_DIR BUILD_DIR [LAUNCHER]
set -euo pipefail
src=${1:?source folder}
dir=${2:?build folder}
launcher=${3:-}
if [ -n "$launcher" ] && command -v "$launcher" >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$src} CCACHE_NOHASHDIR=1
else
  launcher=
fi
start=$(date +%s)
cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUNCHY_WERROR=ON -DMUNCHY_BENCH=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" --target replay_golden_test maze_tests game_mazes_tests -j 4 >"$dir.build.log" 2>&1 || { tail -50 "$dir.build.log"; exit 1; }
echo "configured and built in $(($(date +%s) - start)) s"
"$dir/bin/replay_golden_test"
"$dir/bin/maze_tests" --gtest_filter='*GoldenMazesAreTheSameInEveryBuild*'
QT_QPA_PLATFORM=offscreen "$dir/bin/game_mazes_tests" --gtest_filter='*LevelsOfASeedAreTheSameInEveryBuild*'

