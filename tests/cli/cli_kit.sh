# What the command-line tests share: expect (a run's status and both streams) and check (a
# plain condition), counting failures in $failures. Sourced by cli_game.sh, cli_sets.sh and
# cli_generate.sh after they set WORK (a private folder) and, where every run is of one
# program, CLI_PROGRAM.

# The programs speak the language of their windows: every run here is in English, the language
# of its patterns, whatever the desktop's or a choice kept in the settings (a run that wants
# another says so itself, LANGUAGE=de expect ...).
export LANGUAGE=en XDG_CONFIG_HOME="$WORK/config"

failures=0
# expect NAME STATUS OUT_PATTERN ERR_PATTERN ARGS...: runs CLI_PROGRAM with ARGS (or ARGS as a
# whole command where CLI_PROGRAM is unset) with no display; an empty pattern wants an empty
# stream.
expect() {
  local name=$1 status=$2 outPattern=$3 errPattern=$4
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${CLI_PROGRAM:+"$CLI_PROGRAM"} "$@" \
    >"$WORK/out" 2>"$WORK/err" </dev/null
  local got=$?
  local ok=1
  [ "$got" -eq "$status" ] || { echo "FAIL: $name: status $got, wanted $status"; ok=0; }
  for stream in out err; do
    local pattern=$outPattern
    [ "$stream" = err ] && pattern=$errPattern
    if [ -z "$pattern" ]; then
      [ -s "$WORK/$stream" ] && { echo "FAIL: $name: standard $stream not empty:"; cat "$WORK/$stream"; ok=0; }
    else
      grep -qE -- "$pattern" "$WORK/$stream" || { echo "FAIL: $name: standard $stream lacks /$pattern/:"; cat "$WORK/$stream"; ok=0; }
    fi
  done
  if [ "$ok" -eq 1 ]; then echo "ok: $name"; else failures=$((failures + 1)); fi
}
# check NAME COMMAND...: a plain condition.
check() {
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}
