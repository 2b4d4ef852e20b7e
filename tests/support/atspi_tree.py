#!/usr/bin/python3
# Reads a running program as a screen reader does, over AT-SPI: finds the application by name on
# the accessibility bus (pyatspi.Registry.getDesktop(0)) and prints one of its windows' trees,
# its menu bar's items, or its reachable controls without a name. Used by the end-to-end test
# tests/e2e/e2e_atspi.sh inside tests/support/atspi_session.sh, and by hand (docs/testing.md).
# The rules of what counts as reachable and named are those of the in-process walk of the
# window tests (tests/support/accessible_walk.h).
#
#   atspi_tree.py --app Gulpo                      every line of the window's tree:
#                                                  role | name | description | states
#   atspi_tree.py --app MunED --menus              the menu bar's items, one a line
#   atspi_tree.py --app MunED --menu File          the items of one menu of the bar
#   atspi_tree.py --app Gulpo --unnamed            the reachable controls without a name, and a
#                                                  last line of figures
#   --window REGEX    the top-level window whose name matches (a box), else the first frame
#   --wait SECONDS    how long to wait for the application and its window (20)
#
# Run with /usr/bin/python3: pyatspi is a Debian package. Exit status 0, or 2 when the
# application or the window is not found in time, or the menu is not on the bar.

import argparse
import re
import sys
import time

import pyatspi

MENU_ROLES = {
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_TEAROFF_MENU_ITEM,
}
# Controls a pointer presses even where the keyboard's focus never comes (a tool button).
PRESSABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_LINK,
}
CELL_ROLES = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_LIST_ITEM}
DEEPEST = 64


def states_of(node):
    return node.getState().getStates()


def plain(text):
    """Text on one line, control characters escaped."""
    text = text or ""
    return "".join(c if c.isprintable() else "\\x%02x" % ord(c) for c in text.replace("\n", "\\n"))


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def find_application(name, wait):
    deadline = time.monotonic() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.name == name and app.childCount > 0:
                return app
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.2)


def find_window(app, pattern, wait):
    deadline = time.monotonic() + wait
    while True:
        for window in children(app):
            if pattern is not None:
                if re.search(pattern, window.name or ""):
                    return window
            elif window.getRole() == pyatspi.ROLE_FRAME:
                return window
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.2)


def walk(node, depth=0, in_menu=False):
    """Every node under node with its depth, leaving out what is hidden but for closed menus
    (a closed menu and its items are in the tree without being visible)."""
    if depth > DEEPEST:
        return
    role = node.getRole()
    in_menu = in_menu or role in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU) or role in MENU_ROLES
    if depth > 0 and not in_menu and pyatspi.STATE_VISIBLE not in states_of(node):
        return
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1, in_menu)


def read_as(node):
    """What a screen reader reads for a control with no name of its own: the combo box's name
    for its drop-down list, the column's header for an empty cell."""
    parent = node.parent
    if parent is None:
        return ""
    role = node.getRole()
    if role == pyatspi.ROLE_LIST and parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        return (parent.name or "").strip()
    if role in CELL_ROLES:
        try:
            table = parent.queryTable()
            column = table.getColumnAtIndex(node.getIndexInParent())
            return (table.getColumnDescription(column) or "").strip()
        except NotImplementedError:
            return ""
    return ""


def shown_text(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name or ""


def has_letter(text):
    return any(c.isalpha() for c in text or "")


def bare_figures(node):
    """The labels under node that show only a figure ("3", "000/000") with no label of words
    beside them; a label with a name of its own (not its shown text) is none of them."""
    figures = []
    for child in children(node):
        if child.getRole() != pyatspi.ROLE_LABEL or pyatspi.STATE_VISIBLE not in states_of(child):
            continue
        name = (child.name or "").strip()
        if name != shown_text(child).strip():
            continue
        if has_letter(name):
            return []
        if name and not has_letter(child.description):
            figures.append(child)
    return figures


def place(node):
    """The element's role and the names of the windows and panels above it that have one."""
    names = []
    at = node.parent
    while at is not None and at.getRole() != pyatspi.ROLE_APPLICATION:
        if at.name:
            names.append("%s '%s'" % (at.getRoleName(), plain(at.name)))
        at = at.parent
    return node.getRoleName() + (" in " + " in ".join(names) if names else "")


def print_tree(window):
    for node, depth in walk(window):
        states = ",".join(pyatspi.stateToString(s) for s in states_of(node))
        print("%s%s | %s | %s | %s" % ("  " * depth, node.getRoleName(), plain(node.name),
                                        plain(node.description), states))


def menu_bar(window):
    for node, _ in walk(window):
        if node.getRole() == pyatspi.ROLE_MENU_BAR:
            return node
    return None


def print_unnamed(window):
    reachable = focusable = named = 0
    figures = []
    for node, _ in walk(window):
        figures.extend(bare_figures(node))
        role = node.getRole()
        states = states_of(node)
        if not (pyatspi.STATE_FOCUSABLE in states or role in MENU_ROLES or role in PRESSABLE_ROLES):
            continue
        reachable += 1
        focusable += pyatspi.STATE_FOCUSABLE in states
        if (node.name or "").strip() or read_as(node):
            named += 1
        else:
            described = " described '%s'" % plain(node.description) if node.description else ""
            print("unnamed: " + place(node) + described)
    for label in figures:
        print("bare figure: %s '%s'" % (place(label), plain(label.name)))
    line = "%d reachable (%d focusable), %d named, %d unnamed" % (reachable, focusable, named, reachable - named)
    if figures:
        line += ", %d labels of a bare figure" % len(figures)
    print(line)


def main():
    parser = argparse.ArgumentParser(description="A program's accessibility tree over AT-SPI.")
    parser.add_argument("--app", required=True, help="the application's name: Gulpo, MunED")
    parser.add_argument("--window", help="a regular expression for the window's name (a box)")
    parser.add_argument("--wait", type=float, default=20, help="seconds to wait for it (20)")
    what = parser.add_mutually_exclusive_group()
    what.add_argument("--menus", action="store_true", help="the menu bar's items")
    what.add_argument("--menu", help="the items of the menu of the bar with this name")
    what.add_argument("--unnamed", action="store_true", help="reachable controls without a name")
    args = parser.parse_args()

    app = find_application(args.app, args.wait)
    if app is None:
        print("no application named %r on the accessibility bus within %g s" % (args.app, args.wait),
              file=sys.stderr)
        return 2
    window = find_window(app, args.window, args.wait)
    if window is None:
        print("no window of %r named like %r within %g s" % (args.app, args.window or "a frame", args.wait),
              file=sys.stderr)
        return 2
    if args.menus or args.menu is not None:
        bar = menu_bar(window)
        if bar is None:
            print("no menu bar in %r" % window.name, file=sys.stderr)
            return 2
        items = [item for item in children(bar) if item.getRole() in MENU_ROLES]
        if args.menus:
            for item in items:
                print(plain(item.name))
            return 0
        for item in items:
            if item.name == args.menu:
                for menu in children(item):
                    for entry in children(menu):
                        print("-" if entry.getRole() == pyatspi.ROLE_SEPARATOR else plain(entry.name))
                return 0
        print("no menu %r on the bar" % args.menu, file=sys.stderr)
        return 2
    if args.unnamed:
        print_unnamed(window)
        return 0
    print_tree(window)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:  # the reader's output cut short (| head): nothing more to say
        sys.exit(0)
