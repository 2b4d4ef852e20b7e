# Sourced by the end-to-end tests that read a program as a screen reader does: a private D-Bus
# session bus, the accessibility bus on it (at-spi-bus-launcher), and QT_LINUX_ACCESSIBILITY_
# ALWAYS_ON=1 so that a Qt program started afterwards puts its tree on that bus; the programs
# and tests/support/atspi_tree.py started from the same shell then meet there. Every process it
# starts is ended by stop_atspi, by its id, and the accessibility registry, which the bus starts
# on demand, by the id the bus gives for it.
#
#   atspi_missing          prints what is missing (at-spi2-core, python3-pyatspi, dbus); true
#                          when something is, so that a test can skip
#   start_atspi LOGDIR     needs DISPLAY and a private XDG_RUNTIME_DIR (start_xvfb); exports
#                          DBUS_SESSION_BUS_ADDRESS and QT_LINUX_ACCESSIBILITY_ALWAYS_ON; its
#                          logs in LOGDIR; false, with a line said, when the bus does not come up
#   stop_atspi             ends what start_atspi started; meant for the script's exit
#
# It ends processes with `stop` of xvfb_session.sh (which e2e_kit.sh sources).
# shellcheck shell=bash

ATSPI_LAUNCHER=${ATSPI_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
# pyatspi is a Debian package: the system's Python, whatever else is on the PATH.
ATSPI_PYTHON=${ATSPI_PYTHON:-/usr/bin/python3}

atspi_session_pid=""
atspi_launcher_pid=""
atspi_registry_pid=""
atspi_address_file=""

atspi_missing() {
  local missing=()
  [ -x "$ATSPI_LAUNCHER" ] || missing+=("at-spi2-core ($ATSPI_LAUNCHER)")
  command -v dbus-daemon >/dev/null 2>&1 || missing+=("dbus-daemon")
  command -v dbus-send >/dev/null 2>&1 || missing+=("dbus-send")
  "$ATSPI_PYTHON" -c 'import pyatspi' >/dev/null 2>&1 || missing+=("python3-pyatspi")
  [ ${#missing[@]} -gt 0 ] || return 1
  echo "missing: ${missing[*]}"
}

# The reply's one string of a method call on the session bus, or nothing.
#   atspi_ask DEST PATH METHOD [ARG...]
atspi_ask() {
  timeout 5 dbus-send --session --print-reply=literal --dest="$1" "$2" "$3" "${@:4}" 2>/dev/null | sed 's/^ *//'
}

start_atspi() {
  local logs=$1 address=""
  # Nothing of a desktop's own accessibility bus: only the one started here.
  unset AT_SPI_BUS_ADDRESS AT_SPI_BUS
  atspi_address_file=$(mktemp)
  dbus-daemon --session --nofork --print-address=3 3>"$atspi_address_file" >"$logs/dbus.log" 2>&1 &
  atspi_session_pid=$!
  for _ in $(seq 50); do
    address=$(head -1 "$atspi_address_file" 2>/dev/null)
    [ -n "$address" ] && break
    kill -0 "$atspi_session_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$address" ]; then
    echo "the private session bus did not start (see $logs/dbus.log)"
    return 1
  fi
  export DBUS_SESSION_BUS_ADDRESS=$address
  "$ATSPI_LAUNCHER" --launch-immediately >"$logs/atspi-bus.log" 2>&1 &
  atspi_launcher_pid=$!
  # The accessibility bus is up once the launcher holds its name on the session bus. Asked of
  # the bus itself: a call to the name before that would have the bus start a launcher of its
  # own (D-Bus activation), which this script would not know to end.
  for _ in $(seq 100); do
    [ "$(atspi_ask org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus)" = "boolean true" ] && break
    kill -0 "$atspi_launcher_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! kill -0 "$atspi_launcher_pid" 2>/dev/null ||
    [ -z "$(atspi_ask org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)" ]; then
    echo "the accessibility bus did not start (see $logs/atspi-bus.log)"
    return 1
  fi
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The process id of the accessibility registry, asked of the accessibility bus; nothing while
# it has not been started.
atspi_registry() {
  local bus
  bus=$(atspi_ask org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
  [ -n "$bus" ] || return 0
  timeout 5 dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry 2>/dev/null | awk '{ print $NF }'
}

stop_atspi() {
  # Asked while the buses still run; the registry leaves by itself once its bus is gone.
  [ -n "$atspi_session_pid" ] && [ -z "$atspi_registry_pid" ] && atspi_registry_pid=$(atspi_registry)
  [ -n "$atspi_launcher_pid" ] && stop "$atspi_launcher_pid"
  [ -n "$atspi_session_pid" ] && stop "$atspi_session_pid"
  [ -n "$atspi_registry_pid" ] && stop "$atspi_registry_pid"
  [ -n "$atspi_address_file" ] && rm -f "$atspi_address_file"
  atspi_launcher_pid=""
  atspi_session_pid=""
  atspi_registry_pid=""
  atspi_address_file=""
  return 0
}
