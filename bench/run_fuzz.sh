#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each in turn for a given time,
# starting from the checked-in inputs that the tests replay (the build lists them in
# build-fuzz/fuzz_inputs/NAME.txt); new inputs stay in build-fuzz/corpus, crashes go to
# build-fuzz/artifacts. Prints executions, time and findings per target.
#
#   bench/run_fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#   targets: level_data editor_data checker picture ticks set_archive replay_file replay_play (all by default)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(level_data editor_data checker picture ticks set_archive replay_file replay_play); fi

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMUNCHY_FUZZ=ON -DMUNCHY_BENCH=OFF -DMUNCHY_WERROR=ON >/dev/null
cmake --build "$dir" --target "${targets[@]/#/fuzz_}"

declare -A max_len=([level_data]=2048 [editor_data]=2048 [checker]=1024 [picture]=4096 [ticks]=600 [set_archive]=32768 [replay_file]=4096 [replay_play]=32768)
summary=()
for t in "${targets[@]}"; do
  corpus=$dir/corpus/$t
  artifacts=$dir/artifacts/$t/
  mkdir -p "$corpus" "$artifacts"
  log=$dir/fuzz_$t.log
  echo "== $t: $seconds s"
  mapfile -t inputs <"$dir/fuzz_inputs/$t.txt"
  set +e
  "$dir/bin/fuzz_$t" "$corpus" "${inputs[@]}" -max_total_time="$seconds" -max_len="${max_len[$t]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts" >"$log" 2>&1
  rc=$?
  set -e
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  took=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo "$seconds")
  found=$(find "$artifacts" -type f | wc -l)
  rate=$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  line=$(printf '%-12s executions %-12s seconds %-6s exec/s %-8s findings %s (exit %s)' "$t" "$execs" "$took" "$rate" "$found" "$rc")
  echo "$line"
  summary+=("$line")
done
echo
printf '%s\n' "${summary[@]}"
