"""The date field's drop-down calendar as a screen reader meets it, over
AT-SPI, whatever today is. The calendar starts on the computer's today, so
the program runs under libfaketime with todays that put that start on every
kind of day. For each today the program starts anew, and the calendar is
opened three times, from the field reached with Tab: with F4, with Alt+Down
and with a click on the field's arrow, each of them once the first, on dates
far from today and in today's month.

Opened, the calendar is one of the application's windows; its table of days
answers as a table (six weeks of seven days under their weekday headings),
each day a list item that knows its place in it; the day the field shows is
its one selected and focused day, and the focus is told on that day, never
another. Asked about rows, columns and children it does not have, the table
answers as about no cell, and the program goes on. Each of Right, Down,
Left, Up, Page Down, Page Up, End and Home moves to the day it says, and the
focus is told on that day and no other. Escape closes the calendar and
leaves the field as it was; Enter chooses the day, which the field then
shows.

    dbus-run-session -- python3 calendar_atspi.py PROGRAM ARTIFACT_DIR FAKETIME_LIBRARY

Keys and clicks go in with xdotool. Screenshots of a failure are kept in
ARTIFACT_DIR.
"""

import datetime
import os
import re
import sys
import tempfile

import pyatspi

import atspi_window
from atspi_window import MOVES, OPENINGS, day_name, field_text

PROGRAM, ARTIFACTS, FAKETIME = sys.argv[1:4]
CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
FIELD = "Doğum tarihi"
CALENDAR = "Takvim"

TODAYS = (
    datetime.date(2025, 1, 22),
    datetime.date(2024, 2, 29),
    datetime.date(2023, 12, 31),
    datetime.date(2024, 1, 1),
    datetime.date(2026, 3, 1),
    datetime.date(2027, 2, 1),
)
SHOWN = (
    datetime.date(2017, 1, 23),
    datetime.date(2016, 2, 29),
    datetime.date(1999, 12, 31),
    datetime.date(2000, 3, 1),
    None,  # the tenth of today's month
)
HEADINGS = ("Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz")
DAY_NAME = re.compile(r"^\d{1,2} \S+ \d{4} \S+$")


# Each key, in turn, moving to its day (MOVES).
WALK = ("Right", "Down", "Left", "Up", "Next", "Prior", "End", "Home")


class Program:
    def __init__(self, run, today_file):
        self.run = run
        process = run.start([PROGRAM], atspi_window.program_environment(today_file, FAKETIME))
        self.process = process
        self.window = atspi_window.find_window(CAPTION)
        self.field = atspi_window.control(self.window, FIELD).accessible
        self.id = run.wait_for("the window on the screen",
                               lambda: atspi_window.xdotool_found("--onlyvisible", "--name", f"^{CAPTION}$"))

    def windows(self):
        return [child.name for child in self.window.parent if child is not None]

    def calendar(self):
        return next((child for child in self.window.parent if child is not None and child.name == CALENDAR), None)

    def text(self):
        return self.field.queryText().getText(0, -1)

    def open(self, opening):
        if opening == "arrow":
            atspi_window.click_arrow(self.field)
        else:
            atspi_window.key(opening)
        return self.run.wait_for("the calendar among the application's windows", self.calendar)


def heard_days(focus, mark):
    return [name for name in focus.names[mark:] if DAY_NAME.match(name or "")]


def expect_focus(run, program, focus, mark, day, after):
    """After a key: the focus told on day, and no other day told since mark."""
    run.wait_for(f"the focus on {day_name(day)!r} after {after}, not {focus.last()!r}",
                 lambda: focus.last() == day_name(day))
    atspi_window.settle(program.field)
    wrong = [name for name in heard_days(focus, mark) if name != day_name(day)]
    if wrong or focus.last() != day_name(day):
        run.fail(f"after {after} the reader was told {focus.names[mark:]}, not only {day_name(day)!r}")


def all_descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from all_descendants(child)


def answers_as_table(accessible):
    try:
        accessible.queryTable()
    except NotImplementedError:
        return False
    return True


def table_of_days(run, calendar):
    tables = [found for found in all_descendants(calendar) if answers_as_table(found)]
    if len(tables) != 1:
        run.fail(f"{len(tables)} tables of days in the calendar")
    return tables[0]


def ask_beyond_the_table(run, program, calendar):
    """Questions about rows, columns and children the table does not have,
    as a client may ask them: each answered as about no cell, and the
    program goes on."""
    table = table_of_days(run, calendar)
    grid = table.queryTable()
    outside = ((-1, 0), (0, -1), (6, 0), (0, 7), (99, 99))
    questions = [("getRowColumnExtentsAtIndex", (index,)) for index in (-1, 42, table.childCount, 10**6)]
    for row, column in outside:
        questions += [("getRowExtentAt", (row, column)), ("getColumnExtentAt", (row, column)),
                      ("isSelected", (row, column)), ("getAccessibleAt", (row, column)),
                      ("getIndexAt", (row, column)), ("getRowHeader", (row,)), ("getColumnHeader", (column,))]
    for name, arguments in questions:
        try:
            answer = getattr(grid, name)(*arguments)
        except Exception as error:  # an error in reply is an answer too
            answer = error
        if program.process.poll() is not None:
            run.fail(f"{name}{arguments} on the table of days ended the program "
                     f"(exit code {program.process.returncode})")
        if name == "getRowColumnExtentsAtIndex" and not isinstance(answer, Exception):
            _, row, column, _, _, selected = answer
            if (row, column, selected) != (-1, -1, False):
                run.fail(f"{name}{arguments} answered {answer}, a cell where the table has none")
        if name == "isSelected" and answer is True:
            run.fail(f"{name}{arguments}: selected, where the table has no cell")
    if (grid.nRows, grid.nColumns) != (6, 7):
        run.fail("the table of days no longer answers after questions beyond it")


def check_table(run, calendar, day, after):
    """The table of days answers as a table, with day its one selected and
    focused day."""
    table = table_of_days(run, calendar)
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns) != (6, 7):
        run.fail(f"the table has {grid.nRows} rows and {grid.nColumns} columns")
    headings = tuple(grid.getColumnHeader(column).name for column in range(7))
    if headings != HEADINGS:
        run.fail(f"the columns are headed {headings}")
    selected, focused = [], []
    for index in range(table.childCount):
        cell = table.getChildAtIndex(index)
        if cell is None:
            run.fail(f"child {index} of the table is missing")
        state = cell.getState()
        if state.contains(pyatspi.STATE_SELECTED):
            selected.append((index, cell.name))
        if state.contains(pyatspi.STATE_FOCUSED):
            focused.append((index, cell.name))
    if [name for _, name in selected] != [day_name(day)] or focused != selected:
        run.fail(f"{after}: selected {selected}, focused {focused}, not {day_name(day)!r}")
    index = selected[0][0]
    row, column = grid.getRowAtIndex(index), grid.getColumnAtIndex(index)
    cell = grid.getAccessibleAt(row, column)
    if cell.name != day_name(day) or column != day.weekday():
        run.fail(f"{after}: {day_name(day)!r} is at row {row}, column {column} of the table")
    # A list item, which a screen reader reads alone, where it reads a table
    # cell's whole row, the week, as the keyboard enters it. Where Qt's
    # bridge has the table cell interface (from Qt 6.5), the day answers
    # there for its place, its table and its weekday's heading.
    if cell.getRole() != pyatspi.ROLE_LIST_ITEM:
        run.fail(f"{after}: {day_name(day)!r} is a {cell.getRoleName()}, not a list item")
    try:
        place = cell.queryTableCell()
    except NotImplementedError:
        return
    found, cell_row, cell_column = place.position
    headings = [heading.name for heading in place.columnHeaderCells]
    if (found, cell_row, cell_column) != (True, row, column) or place.get_table() != table \
            or headings != [HEADINGS[column]]:
        run.fail(f"{after}: {day_name(day)!r} answers as the table cell at {place.position}"
                 f" under {headings}, not at row {row}, column {column} under {HEADINGS[column]!r}")


def work_the_calendar(run, program, focus, opening, shown, close, beyond=False):
    """Shows shown in the field, opens the calendar, walks it, closes it
    with close ("Escape" or "Return"). With beyond, the table is also asked
    about places it does not have."""
    program.field.queryEditableText().setTextContents(field_text(shown))
    run.wait_for(f"the field to show {field_text(shown)}", lambda: program.text() == field_text(shown))
    mark = len(focus.names)
    calendar = program.open(opening)
    expect_focus(run, program, focus, mark, shown, f"opening with {opening}")
    check_table(run, calendar, shown, f"opened with {opening} on {shown}")
    if beyond:
        ask_beyond_the_table(run, program, calendar)
    day = shown
    for pressed in WALK:
        mark = len(focus.names)
        atspi_window.key(pressed)
        before, day = day, MOVES[pressed](day)
        if day != before:
            expect_focus(run, program, focus, mark, day, pressed)
    check_table(run, calendar, day, f"walked from {shown}")
    mark = len(focus.names)
    atspi_window.key(close)
    run.wait_for("the calendar to close", lambda: program.windows() == [CAPTION])
    expected = field_text(day if close == "Return" else shown)
    run.wait_for(f"the field to show {expected} after {close}", lambda: program.text() == expected)
    run.wait_for(f"the focus back on the field after {close}", lambda: focus.last() == FIELD)
    if heard_days(focus, mark):
        run.fail(f"{close} closing the calendar told {heard_days(focus, mark)}")


def main(run):
    run.start_display()
    work = tempfile.mkdtemp()
    today_file = os.path.join(work, "today")
    openings = 0
    for number, today in enumerate(TODAYS):
        atspi_window.set_today(today_file, f"@{today.isoformat()} 12:00:00")
        with atspi_window.FocusEvents() as focus:
            program = Program(run, today_file)
            atspi_window.xdotool("windowfocus", "--sync", program.id)
            atspi_window.key("Tab")
            run.wait_for("the field to take the focus", lambda: focus.last() == FIELD)
            # Each opening comes first for two of the todays: the first
            # opening makes the calendar, on today.
            order = OPENINGS[number % 3:] + OPENINGS[:number % 3]
            for turn, opening in enumerate(order):
                shown = SHOWN[(number * 3 + turn) % len(SHOWN)] or today.replace(day=10)
                work_the_calendar(run, program, focus, opening, shown, "Escape" if turn == 1 else "Return",
                                  beyond=number == 0 and turn == 0)
                openings += 1
            print(f"calendar_atspi: today {today}: opened with {', '.join(order)}, each day told as reached")
            program.process.terminate()
            program.process.wait(timeout=atspi_window.PATIENCE)
    print(f"calendar_atspi: {len(TODAYS)} todays, {openings} openings, {len(WALK)} keys each: "
          "the focus told on the day reached, and only there")


with atspi_window.Run("calendar_atspi", ARTIFACTS) as run:
    main(run)
