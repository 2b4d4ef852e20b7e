#!/usr/bin/env bash
# Validates the files the desktop reads, as they are written in the source tree.
#
#   validate.sh desktop FILE...    desktop-file-validate; any hint or warning fails too
#   validate.sh metainfo FILE...   appstreamcli validate --no-net
#   validate.sh svg FILE...        rsvg-convert renders each at 256 x 256
set -uo pipefail
kind=${1:?desktop, metainfo or svg}
shift
status=0
for f in "$@"; do
  case "$kind" in
    desktop)
      out=$(desktop-file-validate "$f" 2>&1) || status=1
      [ -z "$out" ] || { echo "$out"; status=1; } ;;
    metainfo)
      appstreamcli validate --no-net "$f" || status=1 ;;
    svg)
      rsvg-convert -w 256 -h 256 "$f" >/dev/null || { echo "$f does not render"; status=1; } ;;
    *)
      echo "unknown kind $kind"
      exit 2 ;;
  esac
done
exit $status
