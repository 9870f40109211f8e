#!/usr/bin/python3
"""Reads one of the program's windows as a screen reader does: through AT-SPI.

Usage: accessible.py PID TITLE [ROWS]
       accessible.py --listen PID LOG
       accessible.py --where PID TITLE ROLE NAME [ROW COLUMN]
TITLE is an extended regular expression that the window's whole name matches. Prints one line per
object shown in that window, the window first, as "role | name | description | text | state": the
text is what a text object holds (its line breaks as "\\n"), the state "focused" or empty. A table's
line is followed by the cells of its first ROWS rows (2 by default), as
"cell ROW,COLUMN in TABLE | name | description", read by exploring the table as a screen reader's
table navigation does. Exit status 1 when the program shows no such window.

With --listen, it runs until it is ended, and appends to LOG a line "role | name | description |
text" for each object of the program that takes the focus, read as the screen reader reads it when
the focus event comes: the one way to hear a table's editing cell, which AT-SPI gives only to the
focus, not to exploring its window.

With --where, it prints where the first object shown in that window with the role ROLE and a name
that the extended regular expression NAME matches stands: "left top width height" in the window's
pixels; with ROW and COLUMN, where that table's cell stands, counted as the cells above are. Exit
status 1 when no such object shows.

It runs on Debian's python3, whose packages hold pyatspi (python3-pyatspi).
"""

import re
import sys

import pyatspi


def program(pid):
    """The program's application object on the desktop, or None."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def shown(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1).replace("\n", "\\n")


def line(*fields):
    return " | ".join(fields)


def listen(pid, log_path):
    log = open(log_path, "a", encoding="utf-8", buffering=1)

    def on_focus(event):
        if event.detail1 != 1:
            return
        try:
            if event.source.get_process_id() != pid:
                return
            source = event.source
            log.write(line(source.getRoleName(), source.name, source.description,
                           text_of(source)) + "\n")
        except Exception as error:  # an object gone by the time it is read is worth a line too
            log.write(f"unreadable | {error}\n")

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    # As a screen reader does: their events keep the names and descriptions it has read fresh.
    pyatspi.Registry.registerEventListener(lambda event: None,
                                           "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    pyatspi.Registry.start()


def print_object(accessible, rows):
    state = "focused" if accessible.getState().contains(pyatspi.STATE_FOCUSED) else ""
    print(line(accessible.getRoleName(), accessible.name, accessible.description,
               text_of(accessible), state))
    if accessible.getRole() == pyatspi.ROLE_TABLE:
        table = accessible.queryTable()
        for row in range(min(rows, table.nRows)):
            for column in range(table.nColumns):
                cell = table.getAccessibleAt(row, column)
                print(line(f"cell {row},{column} in {accessible.name}", cell.name,
                           cell.description))
        # A table's children are its cells: read above, through the table.
        return
    for child in accessible:
        if child is not None and shown(child):
            print_object(child, rows)


def find(accessible, role, name):
    """The first object shown under `accessible`, itself included, of `role` and `name`."""
    if accessible.getRoleName() == role and name.fullmatch(accessible.name):
        return accessible
    if accessible.getRole() == pyatspi.ROLE_TABLE:
        return None
    for child in accessible:
        if child is not None and shown(child):
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def where(pid, title, role, name, cell):
    application = program(pid)
    for window in application or []:
        if window is not None and shown(window) and title.fullmatch(window.name):
            found = find(window, role, name)
            if found is not None and cell:
                found = found.queryTable().getAccessibleAt(*cell)
            if found is None:
                break
            # Qt's bridge mixes the window's and the screen's coordinates in WINDOW_COORDS: both
            # are read on the screen instead.
            extents = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(extents.x - origin.x, extents.y - origin.y, extents.width, extents.height)
            return 0
    print(f"no {role} {name.pattern} shown in a window named {title.pattern}", file=sys.stderr)
    return 1


def main():
    if sys.argv[1] == "--listen":
        listen(int(sys.argv[2]), sys.argv[3])
        return 0
    if sys.argv[1] == "--where":
        cell = tuple(int(number) for number in sys.argv[6:8])
        return where(int(sys.argv[2]), re.compile(sys.argv[3]), sys.argv[4],
                     re.compile(sys.argv[5]), cell)
    pid, title = int(sys.argv[1]), re.compile(sys.argv[2])
    rows = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    application = program(pid)
    if application is None:
        print(f"no program {pid} on the accessibility bus", file=sys.stderr)
        return 1
    for window in application:
        if window is not None and shown(window) and title.fullmatch(window.name):
            print_object(window, rows)
            return 0
    names = [window.name for window in application if window is not None and shown(window)]
    print(f"no window shown whose name is {title.pattern}; shown: {names}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
