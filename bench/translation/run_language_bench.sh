#!/usr/bin/env bash
# The start-up cost of a language, three ways, English (LANG=C) against German, Japanese and
# Arabic: the translators and their parts in a loop (translation_bench); the whole editor
# process of `MunED --version`, which puts the translators in place before it answers; and the
# editor window on Qt's offscreen platform from the program's start to its first paint
# (editor_window_bench startup), with the translators' own share. The runs of the last two take
# turns language by language, so that the machine's other work falls on all alike; each prints
# the fastest and the median of its rounds, the whole process its CPU time too. The settings folder is a fresh one, so that the
# language is the desktop's as the variables give it.
#
#   bench/translation/run_language_bench.sh [BUILD_DIR [ROUNDS]]     (build, 21)
set -uo pipefail
BUILD=${1:-build}
ROUNDS=${2:-21}
RUN="$BUILD/bin"
for p in translation_bench editor_window_bench MunED; do
  [ -x "$RUN/$p" ] || { echo "build the $p target first ($RUN/$p)"; exit 1; }
done
[ -f "$RUN/translations/munchy_de.qm" ] || { echo "build the translations first ($RUN/translations/)"; exit 1; }

HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME="$HOME/.config" QT_QPA_PLATFORM=offscreen
trap 'rm -rf "$HOME" "$XDG_RUNTIME_DIR"' EXIT

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== the translators and their parts (translation_bench)"
"$RUN/translation_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E '^(Benchmark|BM_.*_median)'

# The last two in Python, which times a child to the microsecond, its CPU time too.
python3 - "$RUN" "$ROUNDS" <<'PY'
import os, re, resource, statistics, subprocess, sys, time

run, rounds = sys.argv[1], int(sys.argv[2])
base = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
languages = {
    "C": {"LANG": "C"},
    "de": {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"},
    "ja": {"LANGUAGE": "ja", "LANG": "ja_JP.UTF-8"},
    "ar": {"LANGUAGE": "ar", "LANG": "ar_EG.UTF-8"},
}

def timed(command, env):
    """Wall and CPU milliseconds of one run, and what it printed."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    try:
        out = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                             timeout=60).stdout
    except subprocess.TimeoutExpired:  # a box waiting for an answer: the run tree is not whole
        sys.exit("%s did not end within 60 s: is the run tree whole (its pictures built)?" % command[0])
    wall = (time.perf_counter() - start) * 1e3
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1e3
    return wall, cpu, out

def spread(values):
    return "fastest %.2f, median %.2f" % (min(values), statistics.median(values))

print("== MunED --version, the whole process: %d rounds taking turns, ms" % rounds)
walls = {code: [] for code in languages}
cpus = {code: [] for code in languages}
for _ in range(rounds):
    for code, env in languages.items():
        wall, cpu, _ = timed([run + "/MunED", "--version"], {**base, **env})
        walls[code].append(wall)
        cpus[code].append(cpu)
for code in languages:
    print("  %-2s wall %s; CPU %s" % (code, spread(walls[code]), spread(cpus[code])))

print("== the editor window, start to its first paint (offscreen): %d rounds taking turns, ms" % rounds)
paints = {code: [] for code in languages}
shares = {code: [] for code in languages}
shown = {}
for _ in range(rounds):
    for code, env in languages.items():
        _, _, out = timed([run + "/editor_window_bench", str(time.time_ns()), "startup"], {**base, **env})
        paint = re.search(r"^start-up to the first paint: ([0-9.]+) ms", out, re.M)
        share = re.search(r"the translators \(([^)]*)\) ([0-9.]+) ms", out)
        if paint and share:
            paints[code].append(float(paint.group(1)))
            shares[code].append(float(share.group(2)))
            shown[code] = share.group(1)
for code in languages:
    if paints[code]:
        print("  %-2s (%s): first paint %s; the translators put in place %s" %
              (code, shown[code], spread(paints[code]), spread(shares[code])))
    else:
        print("  %-2s: the window bench printed no start-up" % code)
PY
