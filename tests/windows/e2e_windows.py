"""End-to-end tests of the Windows program under Wine: the real
YasHesapla.exe in a Wine desktop with a Turkish user, driven from another
Win32 process (Driver.exe) by keys and window messages.

    python3 e2e_windows.py CASE --program YasHesapla.exe --driver Driver.exe --work WINE_FOLDER \
        --faketime LIBFAKETIME

Each case runs in a fresh copy of the build's one prefix (wine_session.py)
and ends the program with WM_CLOSE, which must give the exit code 0. What
the window must show for a birth date comes from age_oracle, which works
the age out apart from the program.
"""

import argparse
import datetime
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))

import age_oracle  # noqa: E402
from wine_session import Session, drive, windows_path  # noqa: E402

CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
DATE_MESSAGE = "Lütfen TARİHİ doğru girin..."
ERROR_TEXT = "Invalid argument to date encode."
# The first value of the picker, in the Turkish user's short date format.
FIRST_VALUE = "23.01.2017"

WS_CAPTION = 0x00C00000
WS_SYSMENU = 0x00080000
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000

# Stored layout at 96 dpi, client coordinates: left, top, width, height.
# A label's size follows its text and font (an empty one is one blank
# wide and one line high), so only its place is stored here, with its
# font's height in pixels.
LABEL1 = (16, 104, -29)
LABEL2 = (16, 136, -13)
LABEL4 = (24, 56, -37)
BUTTON = (320, 16, 153, 34)
PICKER = (8, 16, 305, 34)

# Today stands at the last day the program's dates reach: the one clock
# under which a month shift fails.
LAST_DAY = "9999-12-31 10:00:00"


def mul_div(number, numerator, denominator):
    """Windows' MulDiv: the product over the divisor, rounded half away from
    zero."""
    product = number * numerator
    quotient, remainder = divmod(abs(product), denominator)
    if 2 * remainder >= denominator:
        quotient += 1
    return quotient if product >= 0 else -quotient


def label_font_height(stored_height, text_height, dpi):
    """A label font's pixel height after the scaling rule: its size in points
    (the stored pixel height at the screen's dpi) times T / 13, at the
    screen's dpi."""
    if text_height == 13:
        return stored_height
    points = mul_div(-stored_height, 72, dpi)
    return -mul_div(mul_div(points, text_height, 13), dpi, 72)


def font_steps(text_height, dpi):
    steps = []
    for _, _, height in (LABEL1, LABEL2, LABEL4):
        steps += ["font", str(label_font_height(height, text_height, dpi))]
    return steps


def scaled(rect, text_height):
    """The window's scaling rule: each edge times T / 13, rounded."""
    def scale(value):
        return int(value * text_height / 13 + 0.5)

    left, top, width, height = rect
    return scale(left), scale(top), scale(left + width) - scale(left), scale(top + height) - scale(top)


def check_layout(driven, text_height, dpi):
    left, top, width, height = map(int, driven.one("window"))
    assert (left, top) == (310, 344), f"the window's outer corner is at ({left}, {top})"
    client = tuple(map(int, driven.one("client")))
    assert client == scaled((0, 0, 483, 215), text_height)[2:], f"client area {client}"
    style = int(driven.one("style")[0], 16)
    assert style & WS_CAPTION == WS_CAPTION and style & WS_SYSMENU, f"no caption bar with a system menu: {style:#x}"
    assert not style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), (
        f"resizable, or with a minimise or maximise box: {style:#x}")
    # Stands for the program on the taskbar, under the application title.
    assert driven.one("owner")[0] == "Yashesapla", f"owner window {driven.one('owner')}"

    controls = driven.all("control")
    classes = [control[0].lower() for control in controls]
    # The button and the picker are windows of their own above the labels.
    assert classes == ["button", "sysdatetimepick32", "static", "static", "static"], f"controls {classes}"
    button, picker = controls[0], controls[1]

    def rect(control):
        return tuple(map(int, control[1:5]))

    assert rect(button) == scaled(BUTTON, text_height), f"button at {rect(button)}"
    assert button[5] == "Hesapla"
    # What a screen reader hears of the two that take the focus: the
    # button by its caption, the picker by the name the window gives it.
    assert button[6] == "Hesapla", f"a screen reader hears {button[6]!r} for the button"
    assert picker[6] == "Doğum tarihi", f"a screen reader hears {picker[6]!r} for the date field"
    # The picker's height follows its font.
    assert rect(picker)[:3] == scaled(PICKER, text_height)[:3], f"picker at {rect(picker)}"
    labels = sorted(controls[2:], key=lambda control: rect(control)[1])
    # What the labels' fonts measure here, independently of the program.
    metrics = {int(height): (int(blank), int(line)) for height, blank, line in driven.all("font")}
    for control, (left, top, height) in zip(labels, (LABEL4, LABEL1, LABEL2)):
        place = scaled((left, top, 0, 0), text_height)[:2]
        expected = place + metrics[label_font_height(height, text_height, dpi)]
        assert rect(control) == expected, f"empty label at {rect(control)}, not {expected}"
        assert control[5] == "", f"a label shows {control[5]!r} before any press"


def results(driven):
    """The three result lines of each labels step, top to bottom (year of
    age, age, guidance: Label4, Label1, Label2 by their places), each read
    as its text and as a screen reader hears it."""
    labels = driven.all("label")
    assert len(labels) % 3 == 0, f"labels {labels}"
    shown = []
    for index in range(0, len(labels), 3):
        lines = sorted(labels[index:index + 3], key=lambda label: int(label[1]))
        for *_, text, name in lines:
            assert name == text, f"a screen reader hears {name!r} for the line {text!r}"
        year, age, guidance = (text for *_, text, _ in lines)
        shown.append((year, age, guidance.replace("\r", "\n")))
    return shown


def presses_today(driven):
    """Today's date around each press; a press that a midnight split has
    no one date to be checked against."""
    befores, afters = driven.all("today-before"), driven.all("today-after")
    days = []
    for before, after in zip(befores, afters):
        days.append(datetime.date.fromisoformat(before[0]) if before == after else None)
    return days


def months_before(today, months):
    """The 15th of the month that many calendar months before today."""
    zero_based = today.year * 12 + today.month - 1 - months
    return datetime.date(zero_based // 12, zero_based % 12 + 1, 15)


def picker_text(date):
    return date.strftime("%d.%m.") + f"{date.year:04d}"


# Each step list goes into the picker from the button, fresh, with Tab:
# the focus is on the button after the first show and after each press.
def typed(date):
    return ["keys", "Tab", "wait-focus", "SysDateTimePick32", "date", picker_text(date),
            "keys", "Tab", "wait-focus", "Button"]


CASES = {}


def case(function):
    CASES[function.__name__] = function
    return function


@case
def layout_96_dpi(context):
    with context.session("layout_96_dpi") as session:
        driven = drive(session, windows_path(context.program), ["layout", "labels", *font_steps(13, 96), "close"],
                       "driver")
        check_layout(driven, 13, 96)
        assert driven.one("focus")[0].lower() == "button", f"first focus on {driven.one('focus')}"
        assert driven.all("picker") == [[FIRST_VALUE]], f"first value {driven.all('picker')}"
        for label in driven.all("label"):
            assert label[4:] == ["", ""], f"an empty line heard as {label[5]!r}"


@case
def layout_120_dpi(context):
    with context.session("layout_120_dpi") as session:
        session.registry('[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:00000078\n', "dpi")
        driven = drive(session, windows_path(context.program), ["layout", *font_steps(16, 120), "close"], "driver")
        # MS Sans Serif at 120 dpi: a text height of 16.
        check_layout(driven, 16, 120)


@case
def first_value_and_focus(context):
    """Enter on the first show presses the button, which has the focus,
    and the first value is 23 January 2017."""
    with context.session("first_value_and_focus") as session:
        for attempt in range(2):
            driven = drive(session, windows_path(context.program),
                           ["keys", "Enter", "wait-labels", "press", "labels", "close"], f"driver-{attempt}")
            today = presses_today(driven)[0]
            if today is not None:
                break
        assert today is not None, "each try met a midnight"
        expected = age_oracle.texts(datetime.date(2017, 1, 23), today)
        by_enter, by_press = results(driven)
        assert by_enter == by_press == expected, f"shown {by_enter}, {by_press}; expected {expected}"


@case
def presses(context):
    """A table of birth dates typed into the picker, each pressed and read
    back against the oracle, in an order where a press with no guidance
    follows one with guidance."""
    today = datetime.date.today()
    dates = [
        datetime.date(1990, 6, 10),
        datetime.date(2000, 2, 29),
        months_before(today, 40),
        months_before(today, 50),
        months_before(today, 12),
        months_before(today, 62),
        months_before(today, 68),
        months_before(today, 70),
        months_before(today, 80),
        datetime.date(1900, 1, 1),
        datetime.date(1899, 12, 29),
        datetime.date(2024, 2, 29),
    ]
    with context.session("presses") as session:
        steps = []
        for date in dates:
            steps += typed(date) + ["press", "labels"]
        pending = list(range(len(dates)))
        for attempt in range(3):
            driven = drive(session, windows_path(context.program), [*steps, "close"], f"driver-{attempt}")
            shown = results(driven)
            days = presses_today(driven)
            for index in list(pending):
                if days[index] is None:
                    continue
                expected = age_oracle.texts(dates[index], days[index])
                assert shown[index] == expected, f"{dates[index]}: shown {shown[index]}, expected {expected}"
                pending.remove(index)
            if not pending:
                break
        assert not pending, "each try of these dates met a midnight"


def check_box(driven, index, caption, text, icon, button, focus_back=True):
    """A message box as the driver read it: caption, text, icon, the window
    disabled behind it, and one button, the default, that is IDOK (1) and
    reads BUTTON (None: the system's own word for OK); once it has gone, the
    focus back on the button, where it was."""
    box = driven.all("box")[index]
    assert box[:3] == [caption, text, icon], f"box {box[:3]}, expected {[caption, text, icon]}"
    assert box[3] == "owner-disabled", "the window takes input beside its message box"
    buttons = box[8:]
    assert len(buttons) == 1 and buttons[0].endswith("#1*"), f"buttons {buttons}: one, IDOK and the default"
    if button is not None:
        assert buttons[0] == f"{button}#1*", f"the button reads {buttons[0]}, not {button}"
    if focus_back:
        assert driven.all("box-closed")[index][0] == "Button", f"focus after the box: {driven.all('box-closed')}"


def date_message_steps(later):
    return [*typed(datetime.date(1990, 6, 10)), "press", "labels",
            *typed(later), "press", "labels", "box", "labels",
            # Escape closes it as OK does.
            "press", "box", "esc", "labels",
            *typed(datetime.date(1990, 6, 10)), "press", "labels", "close"]


def check_date_message(driven, caption):
    check_box(driven, 0, caption, DATE_MESSAGE, "none", "OK")
    check_box(driven, 1, caption, DATE_MESSAGE, "none", "OK")
    before, during, after, after_escape, again = results(driven)
    assert before[0] and before[1], f"no result before the date message: {before}"
    # A press that ends in a message leaves no result standing.
    empty = ("", "", "")
    assert during == empty and after == empty and after_escape == empty, f"lines {during}, {after}, {after_escape}"
    assert again == before, f"the next press shows {again}, not {before}"


@case
def date_message(context):
    """A birth date after today: the date message, captioned with the
    application title."""
    later = datetime.date.today() + datetime.timedelta(days=400)
    with context.session("date_message") as session:
        driven = drive(session, windows_path(context.program), date_message_steps(later), "driver")
        check_date_message(driven, "Yashesapla")


def error_box_steps():
    return [*typed(datetime.date(1990, 6, 10)), "press", "labels",
            *typed(datetime.date(9999, 6, 1)), "press", "labels", "box", "labels",
            *typed(datetime.date(1990, 6, 10)), "press", "labels", "close"]


def year_of_age_at_last_day(birth):
    """The year-of-age line for today at the last day, worked out from the
    rule alone (the oracle's calendar ends a day too early for the
    reference date, 1 January 10000)."""
    reference = age_oracle.day_number(datetime.date(9999, 12, 31)) + 1.0
    years = int((reference - age_oracle.birth_value(birth)) / age_oracle.DAYS_PER_YEAR)
    return f"{years + 1} YAŞINDASINIZ.."


def check_error_box(driven, caption):
    # MessageBoxW's own button, in the user's language. A task-modal box
    # has no owner, and Wine 8 activates no window once it has gone, where
    # Windows returns to the window that was active (docs/windows.md).
    check_box(driven, 0, caption, ERROR_TEXT, "error", None, focus_back=False)
    before, during, after, again = results(driven)
    expected = year_of_age_at_last_day(datetime.date(1990, 6, 10))
    assert before[0] == expected and before[1], f"before the error box: {before}, expected {expected}"
    empty = ("", "", "")
    assert during == empty and after == empty, f"lines {during}, {after} with the error box"
    assert again == before, f"the program goes on: {again}, not {before}"


@case
def error_box(context):
    """Today 31.12.9999 and a birth date in that year: the month shift fails
    and the default error box shows it; the program goes on."""
    with context.session("error_box", context.faketime(LAST_DAY)) as session:
        driven = drive(session, windows_path(context.program), error_box_steps(), "driver")
        assert {day[0] for day in driven.all("today-before")} == {"9999-12-31"}
        check_error_box(driven, "Yashesapla")


@case
def other_program_name(context):
    """The same program file as OKUL.YAS.EXE: both boxes captioned Okul."""
    later = datetime.date.today() + datetime.timedelta(days=400)
    with context.session("other_program_name") as session:
        other = session.folder / "OKUL.YAS.EXE"
        shutil.copy2(context.program, other)
        driven = drive(session, windows_path(other), date_message_steps(later), "driver-date-message")
        check_date_message(driven, "Okul")
    with context.session("other_program_name_last_day", context.faketime(LAST_DAY)) as session:
        other = session.folder / "OKUL.YAS.EXE"
        shutil.copy2(context.program, other)
        check_error_box(drive(session, windows_path(other), error_box_steps(), "driver-error-box"), "Okul")


class Context:
    def __init__(self, arguments):
        self.program = pathlib.Path(arguments.program).resolve()
        self.driver = pathlib.Path(arguments.driver).resolve()
        self.work = pathlib.Path(arguments.work)
        self.faketime_library = arguments.faketime

    def faketime(self, when):
        """The clock of every Wine process of a session (libfaketime; the
        monotonic clock and file times stay real, for Wine's own waits and
        its prefix checks)."""
        return {
            "LD_PRELOAD": self.faketime_library,
            "FAKETIME": "@" + when,
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "NO_FAKE_STAT": "1",
        }

    def session(self, name, environment=None):
        session = Session(self.work, name, environment)
        session.driver = self.driver
        return session


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--program", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--faketime", required=True, help="libfaketime, which fixes today for the cases that need it")
    arguments = parser.parse_args()
    CASES[arguments.case](Context(arguments))
    print(f"e2e_windows: {arguments.case} passed")


if __name__ == "__main__":
    main()
