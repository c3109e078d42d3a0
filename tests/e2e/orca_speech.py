"""What Orca, the screen reader, says while a blind user works the window with
the keyboard: "Hesapla" pressed twice, a birth date after today typed and
pressed, an age that cannot be computed pressed; then, with the program
started anew on other todays, the calendar opened from the field (Tab, then
F4, Alt+Down or a click on the field's arrow), walked by day, week and
month, to a month's first and last day, and closed with Enter and with
Escape. Opening the calendar, Orca names the field's day with its month and
year; each key that moves in it, the day reached; each of them once, and no
other day. Closing it, Orca says the field with its date, and no day. Every
check compares what Orca would speak, as its debug log records it, with the
literal text.

    orca_speech.py PROGRAM TODAY_FILE PRELOAD WORK_DIR ANNOUNCED_BY

Run under dbus-run-session with DISPLAY naming an X server of its own. The
program is started with PRELOAD as LD_PRELOAD, libfaketime among it, which
sets its clock from TODAY_FILE; that must hold 15 June 2022. ANNOUNCED_BY is
how the program's Qt announces results: "notification" (before 6.8) or
"announcement". Orca gets a home and settings of its own under WORK_DIR, and
no speech synthesiser: it still logs what it would say.
"""

import codecs
import datetime
import os
import pty
import queue
import re
import subprocess
import sys
import threading
import time
import tty

import atspi_window
from atspi_window import MOVES, OPENINGS

CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
FIELD = "Doğum tarihi"
# Born on the picker's first date, 23 January 2017; today 15 June 2022. The
# three result lines in reading order, top to bottom.
RESULT_LINES = (
    "6 YAŞINDASINIZ..",
    "5 Yıl 4 Ay 23  Gün Yaşadınız",
    "64  Aylıksınız..ve du duruma göre : \n"
    "Velisinin yazılı isteği bulunanlar da ilkokul birinci sınıfa kaydedilir.\n"
    "Velisinin yazılı isteği yoksa Anaokulu ve Ana sınıflarına\n"
    "KAYIT yaptırabilir",
)
FUTURE_DATE = "01.01.2030"
# The one age that cannot be computed: today the last day of the calendar,
# the birth date earlier that year. The error box reports it.
ERROR_BOX_TODAY = "@9999-12-31 12:00:00"
ERROR_BOX_BIRTH = "10.06.9999"
ERROR_BOX_TEXT = "Invalid argument to date encode."
NORMAL_TODAY = "@2022-06-15 12:00:00"
FIRST_DATE = "23.01.2017"
DATE_MESSAGE = "Lütfen TARİHİ doğru girin..."
# The todays the calendar is opened on, the program started anew for each:
# the calendar starts on today when it is first opened. The first is the
# today of the presses before.
CALENDAR_TODAYS = (NORMAL_TODAY, "@2025-01-22 12:00:00", "@2024-02-29 12:00:00")
# The openings of the calendar (OPENINGS), each the first of one today's
# round. Keys in the open calendar, each moving to its day (MOVES), from 23
# January 2017: the first walk, closed with Enter, crosses into the next
# week, the next month and back, and lands on the 31st with Down and on a
# month's first and last day, Page Down from 31 January on February's last;
# the second is closed with Escape, the third with Enter again.
WALK_TO_ENTER = ("Right", "Down", "Next", "Home", "End", "Left", "Up", "Prior")
WALK_TO_ESCAPE = ("Left", "Up", "Next", "End")
WALK_TO_ENTER_AGAIN = ("Down",)
# A day's name anywhere in what Orca says.
DAY_NAME = re.compile(
    r"\b\d{1,2} (?:" + "|".join(atspi_window.MONTHS) + r") \d{4} (?:" + "|".join(atspi_window.WEEKDAYS) + r")\b"
)
# How Orca words what the window shows, from the release of Orca that
# first words it so: Debian 12 has Orca 43, Debian 13 Orca 48.
WORDING = {
    43: {
        "button": "Hesapla push button.",
        "field": "Doğum tarihi {} spin button.",
    },
    48: {
        "button": "Hesapla button.",
        "field": "Doğum tarihi spin button {}.",
    },
}
# How long Orca may take to speak after a key; generous for a busy machine.
SPEECH_TIMEOUT = 30.0
# How long Orca may take from its start to its first words. It loads much
# Python first, and on a loaded machine that alone can take longer than a
# key's answer; the wait ends as soon as it speaks, or as it ends.
ORCA_START_TIMEOUT = 240.0
# How long another Orca of the same user may keep this test's from starting.
ORCA_TURN_TIMEOUT = 600.0
# What Orca 48 logs as it notes objects dead, and as it forgets them; it
# forgets once a minute at the latest.
DEAD_NOTED = "AXObject: Adding to known dead objects"
CACHE_CLEARED = "AXObject: Clearing local cache"
ORCA_CACHE_TIMEOUT = 180.0

check = atspi_window.Checks("orca")


class OrcaLog:
    """Orca's debug log, read as Orca writes it. Orca opens its debug file
    with Python's default buffering, which holds lines back in a block unless
    the file is a terminal; so the file is a pseudo-terminal, whose other end
    a thread of this reads all the time: Orca never waits for room to write,
    and the program, which waits for Orca's answer to each key, never waits
    for Orca."""

    # A record starts with a time stamp; its further lines are indented.
    _record_start = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.M)
    _speech = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{[^{}]*\}\s*$", re.S)

    def __init__(self):
        self._master, self._slave = pty.openpty()
        # Byte for byte: no echo, no carriage returns added.
        tty.setraw(self._slave)
        # Held open by this side too, so that the reading end never sees a
        # hang-up, before Orca has opened it or after it has ended.
        self.path = os.ttyname(self._slave)
        self._arrived = queue.Queue()
        self._decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self._pending = ""
        self.records = []
        self.spoken = []
        self.text = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                data = os.read(self._master, 65536)
            except OSError:
                data = b""
            self._arrived.put(data)
            if not data:
                return

    def _take(self, seconds):
        try:
            data = self._arrived.get(timeout=seconds)
        except queue.Empty:
            return
        text = self._decoder.decode(data)
        self.text.append(text)
        self._pending += text
        starts = [match.start() for match in self._record_start.finditer(self._pending)]
        # The last record is whole only once the next one has begun.
        for begin, end in zip(starts, starts[1:]):
            self._add(self._pending[begin:end])
        if starts:
            self._pending = self._pending[starts[-1] :]

    def _add(self, record):
        record = record.rstrip("\n").replace("\n" + " " * 18, "\n")
        self.records.append(record)
        match = self._speech.search(record)
        if match:
            self.spoken.append(match.group(1))

    def wait_for(self, what, condition, timeout=SPEECH_TIMEOUT, given_up=lambda: False):
        """Reads until condition() is true; False after timeout seconds, or
        as soon as given_up() is true."""
        deadline = time.monotonic() + timeout
        while not condition():
            left = deadline - time.monotonic()
            if left <= 0:
                print(f"orca: no {what} within {timeout} s", file=sys.stderr)
                return False
            if given_up():
                print(f"orca: no {what}: given up", file=sys.stderr)
                return False
            self._take(min(left, 0.2))
        return True

    def settle(self, quiet=1.0, timeout=SPEECH_TIMEOUT):
        """Reads until Orca has logged nothing for `quiet` seconds: it has
        handled what came before."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            before = len(self.text)
            self._take(quiet)
            if len(self.text) == before:
                return

    def spoken_since(self, mark):
        return self.spoken[mark:]

    def said(self, mark, utterance):
        return lambda: utterance in self.spoken[mark:]


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def private_environment(work):
    # Orca reads and writes its settings under the home and XDG folders;
    # these are the test's own, empty at the start.
    environment = dict(os.environ)
    for name, folder in (
        ("HOME", "home"),
        ("XDG_CONFIG_HOME", "config"),
        ("XDG_DATA_HOME", "data"),
        ("XDG_CACHE_HOME", "cache"),
    ):
        path = os.path.join(work, folder)
        os.makedirs(path, exist_ok=True)
        environment[name] = path
    return environment


def start_orca(work, log):
    environment = private_environment(work)
    # Orca's own words in English, whatever the machine's language; the
    # program's texts stay as the program gives them.
    environment.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", SPEECHD_CMD="/bin/false")
    return subprocess.Popen(
        ["orca", "--debug-file", log.path],
        env=environment,
        stdin=subprocess.DEVNULL,
        stdout=open(os.path.join(work, "orca.out"), "w"),
        stderr=subprocess.STDOUT,
    )


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def start_orca_in_turn(work, log):
    """Starts Orca and waits for its first words. Orca refuses to start while
    another Orca of the same user runs anywhere on the machine (another
    test's, on a shared machine) and ends at once; then this waits for that
    one to end and starts again. Gives Orca's process and whether it
    started."""
    deadline = time.monotonic() + ORCA_TURN_TIMEOUT
    while True:
        orca = start_orca(work, log)
        started = log.wait_for(
            "Orca's start", log.said(0, "Screen reader on."), ORCA_START_TIMEOUT, lambda: orca.poll() is not None
        )
        if started or orca.poll() is None:
            return orca, started
        with open(os.path.join(work, "orca.out")) as output:
            refused = "Another screen reader process is already running" in output.read()
        if not refused or time.monotonic() > deadline:
            return orca, False
        print(f"orca: another Orca runs for this user ({' '.join(other_orcas())}); waiting for its end", file=sys.stderr)
        log.wait_for("end of the other Orca", lambda: not other_orcas(), max(deadline - time.monotonic(), 0))


def restart_program(log, process, program, today_file, today, preload, work):
    mark = len(log.records)
    process.terminate()
    status = process.wait(timeout=20)
    check(status == 0, f"SIGTERM ended the program with {status}, not exit code 0")
    log.settle()
    forget_the_ended_program(log, mark)
    atspi_window.set_today(today_file, today)
    return start_program(program, today_file, preload, work)


def forget_the_ended_program(log, mark):
    """Orca 48 notes the objects of an ended program as dead by their
    handles' hash, which objects of a program started next may be given
    again: it then ignores the new window's objects as dead (their focus
    unspoken) until it clears that note, once a minute or on a change of
    children. A person starting the program anew meets the same; the test
    starts the next program once Orca has cleared what it noted."""
    dead = [number for number, record in enumerate(log.records[mark:], mark) if DEAD_NOTED in record]
    if dead:
        cleared = lambda: any(CACHE_CLEARED in record for record in log.records[dead[-1] :])
        check(log.wait_for("clearing of the ended program's objects", cleared, ORCA_CACHE_TIMEOUT),
              "Orca kept the ended program's objects as dead")


def start_program(program, today_file, preload, work):
    environment = atspi_window.program_environment(today_file, preload, base=private_environment(work))
    # Qt holds each key back until the screen reader has seen it, and loses
    # the memory of a key whose widget closed meanwhile, as a box does on
    # Return. Built with AddressSanitizer, the program would end with that
    # leak of Qt's; every other check of the sanitizer stays on, and the
    # other tests check for leaks.
    environment["ASAN_OPTIONS"] = ":".join(filter(None, (environment.get("ASAN_OPTIONS"), "detect_leaks=0")))
    return subprocess.Popen(
        [program], env=environment, stdout=open(os.path.join(work, "program.log"), "w"), stderr=subprocess.STDOUT
    )


def focus_window():
    found = subprocess.run(
        ["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{re.escape(CAPTION)}$"],
        capture_output=True,
        text=True,
    )
    window = found.stdout.split()[0] if found.stdout.split() else None
    if check(window is not None, f"no window named {CAPTION!r}"):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return window


def orca_wording():
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.\d+", version)
    major = int(found.group(1)) if found else 0
    known = [release for release in WORDING if release <= major]
    if not check(known, f"no wording known for Orca {version.strip()!r}"):
        sys.exit(1)
    return WORDING[max(known)]


def expected_announcement(announced_by):
    announcement = "\n".join(RESULT_LINES)
    # A notification is presented as an object, its role first, and Orca
    # ends what it says of an object with a full stop where the text has
    # none; an announcement is spoken as it comes.
    return f"notification {announcement}." if announced_by == "notification" else announcement


def press_hesapla_twice(log, announcement):
    for press in ("first", "second"):
        log.settle()
        mark = len(log.spoken)
        key("space")
        if not check(
            log.wait_for(f"results after the {press} press", log.said(mark, announcement)),
            f"after the {press} press Orca said {log.spoken_since(mark)}, not {announcement!r}",
        ):
            continue
        log.settle()
        spoken = log.spoken_since(mark)
        check(
            spoken.count(announcement) == 1,
            f"the results were spoken {spoken.count(announcement)} times after the {press} press: {spoken}",
        )
        # Heard once, together: no line again on its own.
        for line in RESULT_LINES:
            check(
                not any(line in utterance for utterance in spoken if utterance != announcement),
                f"{line!r} spoken again apart from the results after the {press} press: {spoken}",
            )


def press_for_a_box(log, wording, announcement, birth_date, box_text, what):
    """Types birth_date over the date field, presses "Hesapla" and closes
    the box that must come, which Orca must read out with box_text."""
    key("shift+Tab")
    key("ctrl+a")
    type_text(birth_date)
    key("Tab")
    log.settle()
    mark = len(log.spoken)
    key("space")
    check(
        log.wait_for(what, lambda: any(box_text in said for said in log.spoken[mark:])),
        f"{what}: Orca said {log.spoken_since(mark)}, not {box_text!r}",
    )
    log.settle()
    check(announcement not in log.spoken_since(mark), f"results spoken with {what}: {log.spoken_since(mark)}")
    mark = len(log.spoken)
    key("Return")
    check(
        log.wait_for("Hesapla again", log.said(mark, wording["button"])),
        f"{what} closed: Orca said {log.spoken_since(mark)}",
    )


def press_for_the_boxes(log, wording, announcement, today_file):
    press_for_a_box(
        log, wording, announcement, FUTURE_DATE, DATE_MESSAGE, "the date message for a birth date after today"
    )
    atspi_window.set_today(today_file, ERROR_BOX_TODAY)
    press_for_a_box(
        log, wording, announcement, ERROR_BOX_BIRTH, ERROR_BOX_TEXT, "the error box for an age beyond the calendar"
    )
    atspi_window.set_today(today_file, NORMAL_TODAY)


def named_days(said):
    return DAY_NAME.findall(said)


def open_with(opening):
    if opening != "arrow":
        key(opening)
        return
    window = atspi_window.find_window(CAPTION)
    atspi_window.click_arrow(atspi_window.control(window, FIELD).accessible)


def expect_day(log, pressed, day):
    """After pressing (a key, or "arrow" for a click on the field's arrow):
    Orca names day, once, and no other day."""
    log.settle()
    mark = len(log.spoken)
    open_with(pressed)
    name = atspi_window.day_name(day)
    heard = lambda: [named for said in log.spoken[mark:] for named in named_days(said)]
    if not check(log.wait_for(f"{name} after {pressed}", lambda: name in heard()),
                 f"{pressed} in the calendar: Orca said {log.spoken_since(mark)}, not {name!r}"):
        return
    log.settle()
    print(f"orca: {pressed} on {name}: {log.spoken_since(mark)}")
    check(heard() == [name], f"{pressed} in the calendar: Orca named {heard()}, not {name!r} alone,"
          f" in {log.spoken_since(mark)}")


def expect_field(log, wording, pressed, day, what):
    """After pressing: Orca says the field with day as its date, and names
    no day."""
    log.settle()
    mark = len(log.spoken)
    key(pressed)
    field = wording["field"].format(atspi_window.field_text(day))
    if check(log.wait_for(f"the date field after {what}", log.said(mark, field)),
             f"{what}: Orca said {log.spoken_since(mark)}, not {field!r}"):
        print(f"orca: {pressed} to the field on {atspi_window.field_text(day)}: {log.spoken_since(mark)}")
        named = [said for said in log.spoken_since(mark) if named_days(said)]
        check(not named, f"{what}: Orca named days: {named}")


def walk_calendar(log, wording, first_opening):
    """From "Hesapla", with the field showing FIRST_DATE: Tab to the field;
    the calendar opened three times, first_opening first, each time walked
    and closed, by turns with Enter, Escape and Enter."""
    day = datetime.date(2017, 1, 23)
    expect_field(log, wording, "Tab", day, "Tab to the field")
    first = OPENINGS.index(first_opening)
    openings = OPENINGS[first:] + OPENINGS[:first]
    walks = ((WALK_TO_ENTER, "Return"), (WALK_TO_ESCAPE, "Escape"), (WALK_TO_ENTER_AGAIN, "Return"))
    for opening, (walk, close) in zip(openings, walks):
        expect_day(log, opening, day)
        reached = day
        for pressed in walk:
            reached = MOVES[pressed](reached)
            expect_day(log, pressed, reached)
        if close == "Return":
            day = reached
        expect_field(log, wording, close, day, f"{close} in the calendar")


def calendar_rounds(log, wording, process, program, today_file, preload, work):
    """The calendar walked on each of the todays, the program started anew
    for each but the first, each round opening it first in another way;
    gives the program that runs at the end."""
    for number, today in enumerate(CALENDAR_TODAYS):
        if number > 0:
            process = restart_program(log, process, program, today_file, today, preload, work)
            mark = len(log.spoken)
            if not focus_window() or not check(log.wait_for("the focused button", log.said(mark, wording["button"])),
                                               f"the window came up on {today}: Orca said {log.spoken_since(mark)}"):
                return process
        else:
            # From the boxes' presses the focus is on "Hesapla", and the
            # field shows the date the boxes wanted; typed back.
            key("shift+Tab")
            key("ctrl+a")
            type_text(FIRST_DATE)
            key("Tab")
        log.settle()
        walk_calendar(log, wording, OPENINGS[number % len(OPENINGS)])
    return process


def work_the_window(log, wording, announcement, today_file):
    mark = len(log.spoken)
    if not focus_window():
        return
    # The window starts with the focus on "Hesapla".
    check(
        log.wait_for("the focused button", log.said(mark, wording["button"])),
        f"the window came up: Orca said {log.spoken_since(mark)}",
    )
    log.settle()
    press_hesapla_twice(log, announcement)
    press_for_the_boxes(log, wording, announcement, today_file)


def main():
    program, today_file, preload, work, announced_by = sys.argv[1:6]
    announcement = expected_announcement(announced_by)
    wording = orca_wording()
    log = OrcaLog()
    orca = None
    process = None
    try:
        orca, started = start_orca_in_turn(work, log)
        if check(started, f"Orca did not start (exit code {orca.poll()}, its output in orca.out)"):
            process = start_program(program, today_file, preload, work)
            work_the_window(log, wording, announcement, today_file)
            process = calendar_rounds(log, wording, process, program, today_file, preload, work)
    finally:
        if process:
            process.terminate()
            status = process.wait(timeout=20)
            check(status == 0, f"SIGTERM ended the program with {status}, not exit code 0")
        if orca:
            orca.terminate()
            try:
                orca.wait(timeout=20)
            except subprocess.TimeoutExpired:
                orca.kill()
                orca.wait()
        log.settle(quiet=0.2, timeout=2)
        with open(os.path.join(work, "orca-debug.log"), "w") as kept:
            kept.write("".join(log.text))
    print("orca: what Orca said, in order:")
    for said in log.spoken:
        print("    " + said.replace("\n", "\n    "))
    if check.failures:
        sys.exit(1)
    print(
        "orca: the results spoken once a press, twice for two; the date message spoken for a birth date"
        " after today, the error box for an age beyond the calendar; on"
        f" {len(CALENDAR_TODAYS)} todays the calendar opened with F4, Alt+Down and the arrow, the day opened on"
        " and each day reached named once with its date, no other day, the field spoken with its new date after"
        " Enter and its date after Escape"
    )


if __name__ == "__main__":
    main()
