"""The date field's drop-down calendar as a screen reader meets it, over
AT-SPI: while it is open it is one of the application's windows, its month
buttons are named, the focus rests on the day the field shows, and each day
is named with its whole date in Turkish, also after the arrow keys have
crossed into the next month. Escape closes it and leaves the field as it
was; Enter chooses the day under the keyboard.

    dbus-run-session -- python3 calendar_atspi.py PROGRAM ARTIFACT_DIR

The program runs in a Turkish locale on an X server of its own, with the
accessibility bridge on; keys go in with xdotool. Screenshots of a failure
are kept in ARTIFACT_DIR.
"""

import os
import subprocess
import sys

import pyatspi

import atspi_window

PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
FIELD = "Doğum tarihi"

children = []


def fail(why):
    os.makedirs(ARTIFACTS, exist_ok=True)
    subprocess.run(["import", "-window", "root", os.path.join(ARTIFACTS, "calendar-failure.png")], check=False)
    print(f"calendar_atspi: FAILED: {why}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=atspi_window.PATIENCE):
    result = atspi_window.wait_until(condition, seconds)
    if not result:
        fail(f"waited {seconds} s for {what}")
    return result


def start_display():
    if not atspi_window.start_x_server(children):
        fail("Xvfb did not start")


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def descendants(accessible, role):
    found = []
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


class FocusEvents:
    """The names of the objects that gained the focus, in order."""

    def __init__(self):
        self.names = []

    def _record(self, event):
        if event.detail1 and event.source is not None:
            self.names.append(event.source.name)

    def __enter__(self):
        pyatspi.Registry.registerEventListener(self._record, "object:state-changed:focused")
        return self

    def __exit__(self, *exception):
        pyatspi.Registry.deregisterEventListener(self._record, "object:state-changed:focused")
        return False

    def last(self):
        return self.names[-1] if self.names else None


def application_windows(window):
    return [child.name for child in window.parent if child is not None]


def open_calendar(window, focus, day):
    """F4 in the field; waits for the calendar among the application's
    windows and for the focus to rest on day."""
    key("F4")
    calendar = wait_for("the calendar among the application's windows",
                        lambda: next((child for child in window.parent
                                      if child is not None and child.name == "Takvim"), None))
    wait_for(f"the focus to rest on {day!r}, not {focus.last()!r}", lambda: focus.last() == day)
    # It stays there: nothing takes it away afterwards.
    atspi_window._pump(0.5)
    if focus.last() != day:
        fail(f"the focus moved on from {day!r} to {focus.last()!r}")
    return calendar


def main():
    start_display()
    environment = dict(os.environ, LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    children.append(program)
    window = atspi_window.find_window(CAPTION)
    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{CAPTION}$"],
                               capture_output=True, text=True, check=True).stdout.split()[0]
    field = atspi_window.control(window, FIELD)
    if application_windows(window) != [CAPTION]:
        fail(f"before the calendar opens, the application lists {application_windows(window)}")

    with FocusEvents() as focus:
        # The field is reached with Tab from the button, which has the
        # focus first.
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        key("Tab")
        wait_for("the field to take the focus", lambda: focus.last() == FIELD)

        calendar = open_calendar(window, focus, "23 Ocak 2017 Pazartesi")
        buttons = sorted(button.name for button in descendants(calendar, pyatspi.ROLE_PUSH_BUTTON)
                         if button.name in ("Önceki ay", "Sonraki ay"))
        if buttons != ["Sonraki ay", "Önceki ay"]:
            fail(f"the month buttons are named {buttons}")
        days = {cell.name for cell in descendants(calendar, pyatspi.ROLE_TABLE_CELL)}
        for day in ("1 Ocak 2017 Pazar", "31 Ocak 2017 Salı", "24 Ocak 2017 Salı"):
            if day not in days:
                fail(f"no day named {day!r} among {sorted(days)}")
        print(f"calendar_atspi: open: windows {application_windows(window)}, {len(days)} days named, "
              f"focus on {focus.last()!r}")

        # A week on, then into February, and a day back into January.
        for keys, day in (("Down", "30 Ocak 2017 Pazartesi"), ("Down", "6 Şubat 2017 Pazartesi"),
                          ("Left", "5 Şubat 2017 Pazar"), ("Prior", "5 Ocak 2017 Perşembe")):
            key(keys)
            wait_for(f"the focus on {day!r} after {keys}, not {focus.last()!r}", lambda: focus.last() == day)
            print(f"calendar_atspi: {keys} -> {focus.last()!r}")

        key("Escape")
        wait_for("the calendar to leave the application's windows",
                 lambda: application_windows(window) == [CAPTION])
        if field.accessible.queryText().getText(0, -1) != "23.01.2017":
            fail("Escape changed the field")

        # Chosen with Enter, the day is the field's.
        open_calendar(window, focus, "23 Ocak 2017 Pazartesi")
        key("Right")
        wait_for("the focus on 24 January", lambda: focus.last() == "24 Ocak 2017 Salı")
        key("Return")
        wait_for("the field to show the chosen day",
                 lambda: field.accessible.queryText().getText(0, -1) == "24.01.2017")
        wait_for("the calendar to close", lambda: application_windows(window) == [CAPTION])
        print("calendar_atspi: Escape left 23.01.2017, Enter chose 24.01.2017")

    if program.poll() is not None:
        fail(f"the program ended with {program.returncode}")


try:
    main()
finally:
    atspi_window.end_processes(children)
