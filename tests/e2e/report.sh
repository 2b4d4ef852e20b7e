# Sourced by the end-to-end and install scripts: how a check is reported and counted. A script
# ends with a non-zero status when failures is above 0.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
die() {
  echo "FAIL: $*"
  exit 1
}

# After Game > Exit was chosen: the program game_pid must end by itself within five seconds,
# with status 0. WHAT names it in the report.
expect_exit() {
  local what=$1 status
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "Game > Exit: $what still runs"
    return
  fi
  wait "$game_pid"
  status=$?
  game_pid=""
  [ "$status" = 0 ] && pass "Game > Exit: $what ended" || fail "Game > Exit: exit status $status"
}
