"""Reads a program's window as a screen reader does, over AT-SPI.

A small client for the end-to-end tests, on pyatspi (Debian: python3-pyatspi),
and what every script that drives the program with it needs.
It needs what a screen reader needs: a session bus with the accessibility
bus behind it (run under `dbus-run-session`) and a program whose toolkit
talks to it (Qt does with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).

    import atspi_window

    window = atspi_window.find_window("Tavrek Yaş Hesaplamaları 1.0")
    for control in atspi_window.controls(window):
        print(control.name, control.role, control.text)

    with atspi_window.TextEvents() as events:
        atspi_window.press(atspi_window.control(window, "Hesapla"))
        changes = events.wait_for(["Yaşınız"], timeout=10)
    print(changes["Yaşınız"][-1].text)          # the text inserted last
    print(atspi_window.control(window, "Yaşınız").text)

find_window(title, timeout=20)
    The top-level window of that accessible name, of any application on the
    bus; waits for it to appear. Raises TimeoutError.
controls(window)
    The window's children in the order AT-SPI gives them, the order a screen
    reader reads them in: a list of Control(name, role, text, accessible).
    role is AT-SPI's role as its enum value (pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_LABEL, ...), which prints as its constant's name; compare
    roles by value, since releases of at-spi2-core name the same role
    differently ("push button", "button"). text is the whole text of a
    control with a text interface, else None. Read anew on each call.
control(window, name)
    The child of that name, as in controls(). Raises LookupError.
press(control, action="press")
    Does the control's action of that name (case ignored), as a screen
    reader's "activate" does. Raises LookupError when it has none.
start_x_server(children)
    Starts Xvfb on a display number of its own choosing, appends its process
    to children (for the caller to end) and points DISPLAY at it. Returns
    False when the server gave no display.
end_processes(children)
    Kills those of children that still run, the last started first.
program_environment(today_file=None, preload=None, base=os.environ)
    A copy of base for the program: a Turkish locale, the accessibility
    bridge on, and, where today_file is given, the clock that preload
    (libfaketime) fakes to the day written in today_file, in libfaketime's
    notation ("@2022-06-15 12:00:00"; set_today writes it).
wait_until(condition, timeout=PATIENCE)
    Calls condition, with the client's events delivered between calls, until
    it gives something true, and returns that; None once timeout has passed.
    PATIENCE (E2E_PATIENCE, 60 s unless set) is long enough for a busy
    machine, and a wait ends as soon as its condition holds.
TextEvents()
    Records object:text-changed and accessible-name changes of every
    application while in its `with` block.
    wait_for(names, timeout=10, count=1)
        Waits until each named control has had text inserted count times and
        returns {name: [TextChange(kind, offset, length, text), ...]} with
        every text change of those controls so far, in the order they came
        (kind is "insert" or "delete"). Raises TimeoutError.
    of(name)
        The text changes of the control of that name so far.
    name_changes
        The names of the sources of accessible-name changes, in order.
Run(name, artifacts)
    One script's run, used as a context manager: the processes it starts
    (start(arguments, environment, log)) end with it.
    fail(why)
        Keeps a screenshot of the screen in artifacts, reports why and ends
        the script with status 1.
    wait_for(what, condition, seconds=PATIENCE)
        wait_until, failing the run when the time is up.
    start_display()
        start_x_server, failing the run when it gives no display.
Checks(name)
    Checks that go on after one fails, as check(condition, message): each
    failure is reported as it is found and kept in failures; the condition
    is returned.
key(*names), xdotool(*arguments), xdotool_found(*criteria)
    Keys pressed as a person presses them, other xdotool commands (their
    output), and the first window of an xdotool search (or None).
descendants(accessible, role), showing(accessible)
    The descendants of that role; whether an object is showing (False for
    one that ended while asked).
day_name(day)
    A datetime.date as the calendar names its day: "23 Ocak 2017 Pazartesi".
field_text(day)
    A datetime.date as the date field shows it: "3.04.1990".
add_months(day, months), last_of_month(day)
    The day months later, on the month's last day where the month is
    shorter, as the calendar's Page Down and Page Up move; the last day of
    day's month, as its End moves.
settle(accessible)
    Delivers every event that accessible's application sent before it
    answered a question put to it now.
FocusEvents()
    Records the names of the objects that gain the focus while in its
    `with` block, in order: names, last().
"""

from collections import namedtuple
import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PATIENCE = float(os.environ.get("E2E_PATIENCE", "60"))

Control = namedtuple("Control", "name role text accessible")
TextChange = namedtuple("TextChange", "kind offset length text")


def _pump(seconds):
    """Lets the client's event loop deliver what has come, for up to seconds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def _wait(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise TimeoutError(f"no {what} within {timeout} s")
        _pump(0.05)


def wait_until(condition, timeout=PATIENCE):
    try:
        return _wait(condition, timeout, "change")
    except TimeoutError:
        return None


def start_x_server(children):
    read_end, write_end = os.pipe()
    # A held key repeats only after a minute: on a busy machine xdotool's
    # release of a key may come late enough for the server to repeat it.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-ardelay", "60000", "-arinterval", "60000"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    children.append(server)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        return False
    os.environ["DISPLAY"] = f":{number}"
    return True


def program_environment(today_file=None, preload=None, base=None):
    environment = dict(os.environ if base is None else base)
    environment.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8")
    if today_file is not None:
        environment.update(
            LD_PRELOAD=preload,
            FAKETIME_TIMESTAMP_FILE=today_file,
            FAKETIME_NO_CACHE="1",
            FAKETIME_DONT_FAKE_MONOTONIC="1",
            # The clock only: file times, which libfaketime guards with a
            # semaphore shared between processes, stay as they are.
            NO_FAKE_STAT="1",
            # Built with AddressSanitizer, the program loads its runtime
            # after the preloaded clock.
            ASAN_OPTIONS=":".join(filter(None, (environment.get("ASAN_OPTIONS"), "verify_asan_link_order=0"))),
        )
    return environment


def set_today(today_file, when):
    # Replaced whole: libfaketime reads the file at every question for the
    # time, and Debian 13's takes an empty one for a fault.
    with open(today_file + ".new", "w") as today:
        today.write(when + "\n")
    os.replace(today_file + ".new", today_file)


def end_processes(children):
    for child in reversed(children):
        if child.poll() is None:
            child.kill()
            child.wait()


def find_window(title, timeout=20.0):
    seen = []

    def look():
        seen.clear()
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is None:
                continue
            for window in application:
                if window is not None:
                    seen.append(f"{application.name}: {window.name}")
                    if window.name == title:
                        return window
        return None

    try:
        return _wait(look, timeout, f"window named {title!r}")
    except TimeoutError as error:
        raise TimeoutError(f"{error}; windows on the bus: {seen or 'none'}") from None


def read_text(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def controls(window):
    result = []
    for index in range(window.childCount):
        child = window.getChildAtIndex(index)
        result.append(Control(child.name, pyatspi.Role(int(child.getRole())), read_text(child), child))
    return result


def control(window, name):
    for found in controls(window):
        if found.name == name:
            return found
    raise LookupError(f"no control named {name!r}")


def press(target, action="press"):
    accessible = target.accessible if isinstance(target, Control) else target
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == action.lower():
            actions.doAction(index)
            return
    names = [actions.getName(index) for index in range(actions.nActions)]
    raise LookupError(f"{accessible.name!r} has no action {action!r}, only {names}")


class TextEvents:
    _kinds = ("object:text-changed", "object:property-change:accessible-name")

    def __init__(self):
        self.changes = []
        self.name_changes = []

    def _record(self, event):
        source = event.source.name if event.source is not None else None
        if event.type.startswith("object:text-changed:"):
            kind = event.type.rsplit(":", 1)[1]
            self.changes.append((source, TextChange(kind, event.detail1, event.detail2, event.any_data)))
        else:
            self.name_changes.append(source)

    def __enter__(self):
        # Each registration returns once the registry has told the
        # applications of it, so whatever is done to them afterwards is
        # reported.
        for kind in self._kinds:
            pyatspi.Registry.registerEventListener(self._record, kind)
        return self

    def __exit__(self, *exception):
        for kind in self._kinds:
            pyatspi.Registry.deregisterEventListener(self._record, kind)
        return False

    def of(self, name):
        return [change for source, change in self.changes if source == name]

    def wait_for(self, names, timeout=10.0, count=1):
        def all_inserted():
            return all(sum(change.kind == "insert" for change in self.of(name)) >= count for name in names)

        _wait(all_inserted, timeout, f"text inserted {count} time(s) in each of {names}")
        return {name: self.of(name) for name in names}


class Run:
    def __init__(self, name, artifacts):
        self.name = name
        self.artifacts = artifacts
        self.children = []

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        end_processes(self.children)
        return False

    def fail(self, why):
        os.makedirs(self.artifacts, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(self.artifacts, f"{self.name}-failure.png")],
                       check=False)
        print(f"{self.name}: FAILED: {why}", file=sys.stderr)
        sys.exit(1)

    def wait_for(self, what, condition, seconds=PATIENCE):
        result = wait_until(condition, seconds)
        if not result:
            self.fail(f"waited {seconds} s for {what}")
        return result

    def start_display(self):
        if not start_x_server(self.children):
            self.fail("Xvfb did not start")

    def start(self, arguments, environment, log=None):
        process = subprocess.Popen(arguments, env=environment, stdout=log or subprocess.DEVNULL,
                                   stderr=subprocess.STDOUT)
        self.children.append(process)
        return process


class Checks:
    def __init__(self, name):
        self.name = name
        self.failures = []

    def __call__(self, condition, message):
        if not condition:
            self.failures.append(message)
            print(f"{self.name}: FAILED: {message}", file=sys.stderr)
        return condition


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout.strip()


def key(*names):
    xdotool("key", "--clearmodifiers", *names)


def xdotool_found(*criteria):
    found = subprocess.run(["xdotool", "search", *criteria], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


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


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.GError:  # an object that ended while it was asked
        return False


def settle(accessible):
    # The answer comes after every event the application sent before it, on
    # the same connection; they wait in the client's queue until delivered.
    # Extents are never taken from a cache: the question reaches the
    # application.
    accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


class FocusEvents:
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


MONTHS = ("Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım",
          "Aralık")
WEEKDAYS = ("Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar")


def day_name(day):
    return f"{day.day} {MONTHS[day.month - 1]} {day.year} {WEEKDAYS[day.weekday()]}"


def field_text(day):
    return f"{day.day}.{day.month:02}.{day.year}"


def add_months(day, months):
    month = day.month - 1 + months
    year = day.year + month // 12
    month = month % 12 + 1
    last = (datetime.date(year + month // 12, month % 12 + 1, 1) - datetime.timedelta(days=1)).day
    return datetime.date(year, month, min(day.day, last))


def last_of_month(day):
    return add_months(day.replace(day=1), 1) - datetime.timedelta(days=1)


# The ways the date field opens its calendar: its two keys, and a click on
# its arrow (click_arrow).
OPENINGS = ("F4", "alt+Down", "arrow")
# The keys of the open calendar, each with the day it moves to from a day.
MOVES = {
    "Right": lambda day: day + datetime.timedelta(days=1),
    "Left": lambda day: day - datetime.timedelta(days=1),
    "Down": lambda day: day + datetime.timedelta(days=7),
    "Up": lambda day: day - datetime.timedelta(days=7),
    "Next": lambda day: add_months(day, 1),
    "Prior": lambda day: add_months(day, -1),
    "End": last_of_month,
    "Home": lambda day: day.replace(day=1),
}


def click_arrow(field):
    """A click on the date field's arrow, the field's right end, as the
    mouse finds it."""
    x, y, width, height = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + width - 10), str(y + height // 2), "click", "1")
