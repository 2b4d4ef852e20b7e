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
