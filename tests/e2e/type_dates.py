"""Types birth dates into the real window as a person does and reads back
what the window shows.

    dbus-run-session -- python3 type_dates.py PROGRAM ARTIFACT_DIR

The program runs in a Turkish locale on an X server of its own, with the
accessibility bridge on. Keys go in with xdotool, in the order of the
field's sections (day, month, year); "Hesapla" is pressed with a real mouse
click. The three result lines and the field are read back through AT-SPI,
as a screen reader reads them, and compared with age_oracle, which works
the age out apart from the program. Screenshots of a failure are kept in
ARTIFACT_DIR.
"""

import datetime
import sys
import time

import pyatspi

import age_oracle
import atspi_window
from atspi_window import xdotool, xdotool_found

PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
BOX_TITLE = "Yashesapla"
DATE_MESSAGE = "Lütfen TARİHİ doğru girin..."
# The result lines by their accessible names, top to bottom.
LINES = ("Bulunduğunuz yaş", "Yaşınız", "Okul kaydı rehberliği")
FIELD = "Doğum tarihi"
# The button's middle, in the window's client area.
BUTTON = (320 + 76, 16 + 17)
# How long a wait goes on before it counts as a failure: every wait ends as
# soon as what it waits for happens, and the limit is generous so that a
# machine with every core busy passes as an idle one does.
PATIENCE = atspi_window.PATIENCE


class Window:
    def __init__(self, run):
        self.run = run
        self.id = run.wait_for("the window", lambda: xdotool_found("--onlyvisible", "--name", f"^{CAPTION}$"))
        self.accessible = atspi_window.find_window(CAPTION, timeout=PATIENCE)

    def text(self, name):
        return atspi_window.control(self.accessible, name).text

    def shown(self):
        return tuple(self.text(line) for line in LINES)

    def field_text(self):
        return self.text(FIELD)

    def click(self, x, y):
        xdotool("mousemove", "--window", self.id, str(x), str(y), "click", "1")

    def click_day(self):
        """A click on the first digit of the field, where the day stands."""
        field = atspi_window.control(self.accessible, FIELD).accessible
        x, y, width, height = field.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")

    def press_hesapla(self):
        self.click(*BUTTON)

    def focus(self, window=None):
        """Gives the window (or a box of it) the keyboard focus and waits
        until it has it: keys typed before would go elsewhere."""
        window = window or self.id
        xdotool("windowfocus", window)
        self.run.wait_for(f"the focus on window {window}", lambda: xdotool("getwindowfocus") == window)

    def type(self, keys):
        """Keys as a person types them, into the window once it has the
        focus: text, and key names in braces."""
        self.focus()
        for part in keys.replace("{", "\0{").replace("}", "}\0").split("\0"):
            if part.startswith("{"):
                xdotool("key", "--clearmodifiers", part[1:-1])
            elif part:
                xdotool("type", "--delay", "40", part)

    def date_message_open(self):
        return xdotool_found("--onlyvisible", "--name", f"^{BOX_TITLE}$")


def main(run):
    run.start_display()
    program = run.start([PROGRAM], atspi_window.program_environment())
    window = Window(run)

    today = datetime.date.today()
    tomorrow = today + datetime.timedelta(days=1)
    empty = ("", "", "")
    # How the field is reached, what is typed, the date meant (None where
    # the date message must come instead of an age), and the field's text.
    cases = [
        ("click", "3.4.1990", datetime.date(1990, 4, 3), "3.04.1990"),
        ("click", "{ctrl+a}1990-04-03", datetime.date(1990, 4, 3), "3.04.1990"),
        ("tab", "29022020", datetime.date(2020, 2, 29), "29.02.2020"),
        ("click", "15.7.85", datetime.date(1985, 7, 15), "15.07.1985"),
        ("click", "{ctrl+a}03/10/2021", datetime.date(2021, 10, 3), "3.10.2021"),
        ("click", "31.04.1990", None, "31.04.1990"),
        ("tab", "1.1.1950", datetime.date(1950, 1, 1), "1.01.1950"),
        ("click", tomorrow.strftime("%d.%m.%Y"), None, tomorrow.strftime("%-d.%m.%Y")),
        ("click", "29.2.2019", None, "29.02.2019"),
        ("click", today.strftime("%d%m%Y"), today, today.strftime("%-d.%m.%Y")),
    ]
    for reach, keys, meant, field in cases:
        where = f"{keys!r} typed after a {reach}"
        if reach == "tab":
            # The button has the focus since the last press; Tab moves on
            # to the field's first section, the day.
            window.type("{Tab}")
        else:
            window.click_day()
        window.type(keys)
        window.press_hesapla()
        if meant is None:
            box = run.wait_for(f"the date message for {where}", window.date_message_open)
            if window.shown() != empty:
                run.fail(f"{where}: lines {window.shown()} stand beside the date message")
            window.focus(box)
            atspi_window.key("Return")
            run.wait_for("the date message to close", lambda: window.date_message_open() is None)
        else:
            expected = age_oracle.texts(meant, today)
            end = time.monotonic() + PATIENCE
            while (seen := window.shown()) != expected and time.monotonic() < end:
                time.sleep(0.05)
            if seen != expected:
                run.fail(f"{where}: the window shows {seen}, not {expected}")
            if window.date_message_open():
                run.fail(f"{where}: a box opened")
        if window.field_text() != field:
            run.fail(f"{where}: the field shows {window.field_text()!r}, not {field!r}")
        if meant is not None:
            print(f"type_dates: {keys!r} -> {field}: {seen[0]} / {seen[1]}")
        else:
            print(f"type_dates: {keys!r} -> {field}: date message, lines empty")

    if program.poll() is not None:
        run.fail(f"the program ended with {program.returncode}")
    print(f"type_dates: {len(cases)} dates typed and read back")


with atspi_window.Run("type_dates", ARTIFACTS) as run:
    main(run)
