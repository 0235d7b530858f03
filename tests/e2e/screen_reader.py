#!/usr/bin/python3
"""Plays the running game as a screen reader user does, over the desktop's
accessibility bus (AT-SPI) alone: reads each panel's place and colour, flips one
through its action and hears the panels change, then wins through the panels'
actions and hears the win screen announced, and presses Play Again."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The main window's caption, and the program that finds the clicks that solve a board (solve.cpp).
TITLE, SOLVER = sys.argv[1:3]
SIDE = 5
RIGHT = 0xFF53  # the keysym


def fail(message):
    print("screen_reader: " + message, file=sys.stderr)
    sys.exit(1)


# How long a wait for what the game should do lasts: only a hung game misses it.
PATIENCE = 30


def wait_for(condition, seconds=PATIENCE):
    """Handles the bus's events until `condition` holds; what it returned, or None."""
    deadline = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.02)


def find(node, predicate):
    """The first accessible under `node` (itself included) for which `predicate` holds."""
    return pyatspi.utils.findDescendant(node, predicate) if not predicate(node) else node


def named_action(accessible, names):
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) in names:
            return lambda: actions.doAction(index)
    fail(f"{accessible.name!r} has no action called any of {names}")


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "panelflip"), None)


heard = []


def listen(event):
    try:
        heard.append((event.type, event.source.getRole(), event.source.name, event.detail1))
    except Exception:  # the source may be gone already
        pass


def read_board(table):
    """The checked panels, as (row, column) pairs counted from 1."""
    return {(cell // SIDE + 1, cell % SIDE + 1) for cell in range(SIDE * SIDE)
            if table.getChildAtIndex(cell).getState().contains(pyatspi.STATE_CHECKED)}


def cross(row, column):
    return {(r, c) for r, c in [(row, column), (row - 1, column), (row + 1, column), (row, column - 1),
                                (row, column + 1)] if 1 <= r <= SIDE and 1 <= c <= SIDE}


def solve(red):
    """The panels to press to make every panel one colour, or None: asked of the end-to-end tests' own solver."""
    board = "".join("R" if (row, column) in red else "." for row in range(1, SIDE + 1) for column in range(1, SIDE + 1))
    answer = subprocess.run([SOLVER, board], capture_output=True, text=True, check=False)
    if answer.returncode != 0:
        return None
    return {tuple(int(number) for number in line.split(",")) for line in answer.stdout.split()}


def main():
    pyatspi.Registry.registerEventListener(listen, "object:state-changed", "window:activate", "focus:")
    app = wait_for(game)
    if not app:
        fail("no application called 'panelflip' on the accessibility bus")
    frame = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and a.name == TITLE))
    if not frame:
        fail(f"no frame titled {TITLE!r}")
    table = find(frame, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
    if not table:
        fail("the panels are not a table")

    # Every panel, in screen order, named by its place, a check box checked when red.
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns, table.childCount) != (SIDE, SIDE, SIDE * SIDE):
        fail(f"a table of {grid.nRows} x {grid.nColumns} with {table.childCount} children")
    for index in range(SIDE * SIDE):
        row, column = index // SIDE + 1, index % SIDE + 1
        cell = table.getChildAtIndex(index)
        if cell.name != f"Row {row}, column {column}" or cell.getRole() != pyatspi.ROLE_CHECK_BOX:
            fail(f"child {index} is a {cell.getRoleName()} called {cell.name!r}")
        if grid.getAccessibleAt(row - 1, column - 1).name != cell.name:
            fail(f"the table's cell at {row},{column} is not {cell.name!r}")
    if not table.getChildAtIndex(0).getState().contains(pyatspi.STATE_FOCUSED):
        fail("the keyboard cursor's panel, row 1 column 1, is not focused")
    board = read_board(table)
    print(f"screen_reader: read 25 panels, {len(board)} red")

    # The arrow keys move the keyboard cursor, and the screen reader hears where to.
    heard.clear()
    pyatspi.Registry.generateKeyboardEvent(RIGHT, None, pyatspi.KEY_SYM)
    if not wait_for(lambda: ("focus:", pyatspi.ROLE_CHECK_BOX, "Row 1, column 2", 0) in heard or
                    ("object:state-changed:focused", pyatspi.ROLE_CHECK_BOX, "Row 1, column 2", 1) in heard):
        fail(f"after Right, heard {heard}")
    print("screen_reader: Right moved the focus to row 1, column 2")

    # Flip the panel at row 2, column 3 through its action: its cross changes.
    heard.clear()
    named_action(table.getChildAtIndex(7), ("Toggle", "Press"))()
    expected = board ^ cross(2, 3)
    if not wait_for(lambda: read_board(table) == expected):
        fail(f"pressing row 2, column 3 turned {sorted(board)} into {sorted(read_board(table))}")
    def changed():
        return {name for kind, _, name, _ in heard if kind == "object:state-changed:checked"}

    flipped = {f"Row {r}, column {c}" for r, c in cross(2, 3)}
    if not wait_for(lambda: changed() == flipped):
        fail(f"heard checked-state changes from {sorted(changed())}, expected {sorted(flipped)}")
    print(f"screen_reader: a press flipped {len(flipped)} panels and each was announced")

    # Win through the actions; deal anew through the menu when a board cannot be solved.
    for _ in range(40):
        presses = solve(read_board(table))
        if presses is not None:
            break
        new_game = find(frame, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == "New Game")
        before = read_board(table)
        named_action(new_game, ("Press", "Click", "click"))()
        wait_for(lambda: read_board(table) != before)
    else:
        fail("no board that can be solved in 40 deals")
    heard.clear()
    for row, column in sorted(presses):
        named_action(table.getChildAtIndex((row - 1) * SIDE + column - 1), ("Toggle", "Press"))()

    def alert():
        return find(app, lambda a: a.getRole() == pyatspi.ROLE_ALERT and a.getState().contains(pyatspi.STATE_SHOWING))

    win = wait_for(alert)
    if not win:
        fail("no alert appeared after the winning press")
    if win.name != "A winner is you!":
        fail(f"the win screen is an alert called {win.name!r}")
    if not wait_for(lambda: any(role == pyatspi.ROLE_ALERT for _, role, _, _ in heard)):
        fail("the win screen appeared without an event a screen reader hears")
    print("screen_reader: heard of the alert: " +
          ", ".join(sorted({kind for kind, role, _, _ in heard if role == pyatspi.ROLE_ALERT})))
    names = {(child.getRoleName(), child.name) for child in win}
    for wanted in [("label", "A winner is you!"), ("push button", "Play Again"), ("push button", "Quit")]:
        if wanted not in names:
            fail(f"the win screen holds {sorted(names)}, not {wanted}")
    play_again = find(win, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Play Again")
    if not wait_for(lambda: play_again.getState().contains(pyatspi.STATE_FOCUSED)):
        fail("Play Again does not have the focus")
    print("screen_reader: the win screen was announced as an alert, Play Again focused")

    named_action(play_again, ("Press", "Click", "click"))()
    if not wait_for(lambda: not alert()):
        fail("Play Again left the win screen up")
    print("screen_reader: Play Again closed the win screen")


main()
