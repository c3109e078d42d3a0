"""The date field as an assistive tool (voice control, a braille display's
routing) meets it over AT-SPI: its text set, typed into, deleted, cut,
copied and pasted through the EditableText interface, its Increase and
Decrease actions done, and "Hesapla" pressed through its action. Each edit
changes the field as the same typing or paste would, and what the field
then shows is what the window computes, checked against age_oracle, which
works the age out apart from the program; an edit the field refuses leaves
it as it was. The field offers no Value: a day count is nothing a person
can use.

    dbus-run-session -- python3 date_field_atspi.py PROGRAM ARTIFACT_DIR

The program runs in a Turkish locale on an X server of its own, with the
accessibility bridge on. Screenshots of a failure are kept in ARTIFACT_DIR.
"""

import datetime
import sys
import time

import pyatspi
from gi.repository import GLib

import age_oracle
import atspi_window

PROGRAM, ARTIFACTS = sys.argv[1], sys.argv[2]
CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
BOX_TITLE = "Yashesapla"
LINES = ("Bulunduğunuz yaş", "Yaşınız", "Okul kaydı rehberliği")
FIELD = "Doğum tarihi"
# How long a press of a button has to close its box before it is pressed
# again: a button clicks a tenth of a second after it is pressed.
PRESS_TAKES_EFFECT = 5


def date_message_open():
    return atspi_window.xdotool_found("--onlyvisible", "--name", f"^{BOX_TITLE}$")


def press_ok_of_date_message(window):
    """Presses the OK of the date message that the application lists as
    showing, and tells whether the box then closes. The registry may still
    list the box closed before, hidden or showing, until news of its end
    reaches it; a press of that one is lost, so the caller asks again."""
    box = next((child for child in window.accessible.parent
                if child is not None and child.name == BOX_TITLE and atspi_window.showing(child)), None)
    button = next(iter(atspi_window.descendants(box, pyatspi.ROLE_PUSH_BUTTON)), None) if box is not None else None
    if button is None:
        return False
    try:
        atspi_window.press(button)
    except GLib.GError:  # the box ended while it was pressed
        return False
    return atspi_window.wait_until(lambda: date_message_open() is None, PRESS_TAKES_EFFECT) is not None


class Window:
    def __init__(self):
        self.accessible = atspi_window.find_window(CAPTION)

    def field(self):
        return atspi_window.control(self.accessible, FIELD).accessible

    def field_text(self):
        return atspi_window.control(self.accessible, FIELD).text

    def shown(self):
        return tuple(atspi_window.control(self.accessible, line).text for line in LINES)

    def press_hesapla(self):
        atspi_window.press(atspi_window.control(self.accessible, "Hesapla"))


def main(run):
    run.start_display()
    run.start([PROGRAM], atspi_window.program_environment())
    window = Window()
    today = datetime.date.today()
    tomorrow = today + datetime.timedelta(days=1)
    field = window.field()
    if field.childCount != 0:
        run.fail(f"the field offers {field.childCount} children; its inner text field must stay hidden")
    try:
        value = field.queryValue().currentValue
    except NotImplementedError:
        value = None
    if value is not None:
        run.fail(f"the field offers the value {value}")
    editable = field.queryEditableText()
    # Each character where the field draws it: tools click there.
    fx, fy, fwidth, fheight = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for offset in range(field.queryText().characterCount):
        x, y, width, height = field.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        if width <= 0 or not (fx <= x and x + width <= fx + fwidth and fy <= y and y + height <= fy + fheight):
            run.fail(f"character {offset} lies at {(x, y, width, height)}, outside the field at "
                     f"{(fx, fy, fwidth, fheight)}")

    def check_answer(meant, text, where):
        """Presses Hesapla and checks the lines against the oracle, or the
        date message where meant is None, and the field's text after it."""
        window.press_hesapla()
        if meant is None:
            run.wait_for(f"the date message after {where}", date_message_open)
            # Closed with its button, as a screen reader user does.
            run.wait_for("the date message to close on its button", lambda: press_ok_of_date_message(window))
            if window.shown() != ("", "", ""):
                run.fail(f"{where}: lines {window.shown()} stand beside the date message")
        else:
            expected = age_oracle.texts(meant, today)
            end = time.monotonic() + atspi_window.PATIENCE
            while (seen := window.shown()) != expected and time.monotonic() < end:
                time.sleep(0.05)
            if seen != expected:
                run.fail(f"{where}: the window shows {seen}, not {expected} for {meant}")
        if window.field_text() != text:
            run.fail(f"{where}: the field shows {window.field_text()!r}, not {text!r}")
        print(f"date_field_atspi: {where} -> {text!r}: "
              f"{'date message' if meant is None else ' / '.join(window.shown()[:2])}")

    # (what is done, the date meant or None for the date message, the
    # field's text afterwards)
    steps = [
        ("text set to 03.04.1990", lambda: editable.setTextContents("03.04.1990"),
         datetime.date(1990, 4, 3), "3.04.1990"),
        ("ISO text set", lambda: editable.setTextContents("1985-07-15"), datetime.date(1985, 7, 15), "15.07.1985"),
        ("words set: refused", lambda: editable.setTextContents("dün"), datetime.date(1985, 7, 15), "15.07.1985"),
        ("all deleted, then a date inserted", lambda: (editable.deleteText(0, 10),
                                                       editable.insertText(0, "03.04.1990", 10)),
         datetime.date(1990, 4, 3), "3.04.1990"),
        ("the year deleted", lambda: editable.deleteText(5, 9), None, "3.04."),
        ("a year inserted", lambda: editable.insertText(5, "1985", 4), datetime.date(1985, 4, 3), "3.04.1985"),
        ("a day typed over the day", lambda: editable.insertText(0, "9", 1), datetime.date(1985, 4, 9), "9.04.1985"),
        ("letters inserted: refused", lambda: editable.insertText(0, "abc", 3), datetime.date(1985, 4, 9),
         "9.04.1985"),
        ("copied, another set, pasted back over it", lambda: (editable.copyText(0, 9),
                                                              editable.setTextContents("1.1.2000"),
                                                              editable.pasteText(0)),
         datetime.date(1985, 4, 9), "9.04.1985"),
        ("all cut, then pasted back", lambda: (editable.cutText(0, 9), editable.pasteText(0)),
         datetime.date(1985, 4, 9), "9.04.1985"),
        ("31 April set", lambda: editable.setTextContents("31.04.1990"), None, "31.04.1990"),
        ("tomorrow set", lambda: editable.setTextContents(tomorrow.strftime("%d.%m.%Y")),
         None, tomorrow.strftime("%-d.%m.%Y")),
        ("29 February 2020 set", lambda: editable.setTextContents("29.2.2020"), datetime.date(2020, 2, 29),
         "29.02.2020"),
        # With the caret on the day, the day is the section in hand; it wraps
        # within its month.
        ("the day marked, Increase", lambda: (field.queryText().setCaretOffset(0),
                                              atspi_window.press(field, "Increase")),
         datetime.date(2020, 2, 1), "1.02.2020"),
        ("Decrease twice", lambda: (atspi_window.press(field, "Decrease"), atspi_window.press(field, "Decrease")),
         datetime.date(2020, 2, 28), "28.02.2020"),
    ]
    for where, action, meant, text in steps:
        action()
        run.wait_for(f"the field to show {text!r} after {where}", lambda: window.field_text() == text)
        check_answer(meant, text, where)

    print(f"date_field_atspi: {len(steps)} edits through AT-SPI read back")


with atspi_window.Run("date_field_atspi", ARTIFACTS) as run:
    main(run)
