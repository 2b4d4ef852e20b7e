#!/usr/bin/python3
"""Prints each object that takes the focus, as a screen reader hears of it over AT-SPI.

Listens on the session's accessibility bus for "object:state-changed:focused" and prints one
line an object, "role | name", until --seconds have passed. Prints "listening" first, once the
listener is in place. Used by tests/e2e/e2e_atspi.sh; pyatspi is Debian's: run it with
/usr/bin/python3.
"""
import argparse
import sys
import threading
import time

import pyatspi


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=5, help="how long to listen (5)")
    args = parser.parse_args()

    def heard(event):
        if event.detail1 != 1:
            return
        try:
            # Names come from strangers' files too: control characters escaped.
            name = event.source.name.encode("unicode_escape").decode("ascii")
            print(f"{event.source.getRoleName()} | {name}", flush=True)
        except Exception:  # an object gone before it was read
            pass

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    print("listening", flush=True)

    def stop():
        time.sleep(args.seconds)
        pyatspi.Registry.stop()

    threading.Thread(target=stop, daemon=True).start()
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
