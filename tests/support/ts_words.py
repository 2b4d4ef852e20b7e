#!/usr/bin/env python3
# The words a screen reader reads for menu items whose source texts are given, as a translation
# file (translations/munchy_XX.ts) translates them, or as the source itself says them in English:
# the Alt letter's "&" left out ("&&" read as one "&"), "%1" filled in where an item is written
# SOURCE@ARG ("Zoom &%1x@2" reads "Zoom 2x"). Used by tests/e2e/e2e_atspi_words.sh to know what
# a program's menus must read over AT-SPI in each language.
#
#   ts_words.py --english SOURCE[@ARG]...
#   ts_words.py --ts translations/munchy_de.ts --contexts REGEX SOURCE[@ARG]...
#
# One line a source, in order; "-" (a separator) stays "-". A source is looked for in every
# context whose name matches REGEX ("^munchy::editor::"); it must be there, finished, and
# translated one way only. Exit status 0, or 2 with each source that is not said on standard
# error (and its line left empty).

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def spoken(text):
    """A menu item's words as the screen reader has them: the Alt letter's "&" left out."""
    return re.sub(r"&(&?)", lambda m: m.group(1), text)


def translations(ts_file, contexts):
    """{source: {translation, ...}} over the finished messages of the contexts matching."""
    found = {}
    unfinished = set()
    pattern = re.compile(contexts)
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        if not pattern.search(context.findtext("name") or ""):
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
                unfinished.add(source)
                continue
            found.setdefault(source, set()).add(translation.text)
    return found, unfinished


def main():
    parser = argparse.ArgumentParser(description="What menu items read in a language.")
    parser.add_argument("--english", action="store_true", help="the sources themselves")
    parser.add_argument("--ts", help="the translation file")
    parser.add_argument("--contexts", default="", help="a regular expression for the contexts looked in")
    parser.add_argument("sources", nargs="*")
    args = parser.parse_args()
    if args.english == bool(args.ts):
        parser.error("give --english or --ts")
    found, unfinished = ({}, set()) if args.english else translations(args.ts, args.contexts)
    name = os.path.basename(args.ts or "")
    status = 0
    for item in args.sources:
        source, _, arg = item.partition("@")
        if source == "-":
            print("-")
            continue
        if args.english:
            words = source
        elif source in unfinished and source not in found:
            print("%s: %r is not translated yet" % (name, source), file=sys.stderr)
            words, status = "", 2
        elif source not in found:
            print("%s: no message %r in a context like %r" % (name, source, args.contexts), file=sys.stderr)
            words, status = "", 2
        elif len(found[source]) > 1:
            print("%s: %r is translated %d ways: %s" % (name, source, len(found[source]), sorted(found[source])),
                  file=sys.stderr)
            words, status = "", 2
        else:
            words = next(iter(found[source]))
        print(spoken(words.replace("%1", arg) if arg else words))
    return status


if __name__ == "__main__":
    sys.exit(main())
