#!/usr/bin/env bash
# Validates the files the desktop reads, as they are written in the source tree.
#
#   validate.sh desktop FILE...    desktop-file-validate; any hint or warning fails too
#   validate.sh metainfo FILE...   appstreamcli validate --no-net
#   validate.sh svg FILE...        rsvg-convert renders each at 256 x 256
#   validate.sh translated "CODE..." FILE...
#                                  each language's Name, GenericName, Comment and Keywords in a
#                                  desktop entry; its name, summary, caption and a translation of
#                                  every paragraph in a metainfo file
set -uo pipefail
kind=${1:?desktop, metainfo, svg or translated}
shift
if [ "$kind" = translated ]; then
  languages=${1:?the languages}
  shift
fi
status=0
for f in "$@"; do
  case "$kind" in
    translated)
      for l in $languages; do
        if [[ $f == *.desktop ]]; then
          for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$l\]=." "$f" || { echo "$f: no $key[$l]"; status=1; }
          done
        else
          english=$(grep -c '<p>' "$f")
          for tag in name summary caption; do
            grep -q "<$tag xml:lang=\"$l\">" "$f" || { echo "$f: no <$tag xml:lang=\"$l\">"; status=1; }
          done
          got=$(grep -c "<p xml:lang=\"$l\">" "$f")
          [ "$got" = "$english" ] || { echo "$f: $got paragraphs in $l, $english in English"; status=1; }
        fi
      done ;;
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
