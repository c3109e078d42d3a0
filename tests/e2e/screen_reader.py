"""The program as a screen reader meets it, over AT-SPI: every control named,
in the order a sighted user reads the window; "Hesapla" pressed through its
accessible action; the new results announced by text-changed events and read
back; where the window announces them through a notification (Qt before 6.8),
that notification shown with the three lines; the program ended by SIGTERM
with exit code 0.

    screen_reader.py PROGRAM TODAY_FILE PRELOAD

Run under dbus-run-session with DISPLAY naming an X server. The program is
started with PRELOAD as LD_PRELOAD, libfaketime among it, which sets its
clock from TODAY_FILE; that must hold the day below.
"""

import subprocess
import sys

import pyatspi

import atspi_window

CAPTION = "Tavrek Yaş Hesaplamaları 1.0"

# The window as read from top to bottom and, along a line, left to right;
# the form description creates the labels first, in another order.
READING_ORDER = [
    ("Doğum tarihi", pyatspi.ROLE_SPIN_BUTTON),
    ("Hesapla", pyatspi.ROLE_PUSH_BUTTON),
    ("Bulunduğunuz yaş", pyatspi.ROLE_LABEL),
    ("Yaşınız", pyatspi.ROLE_LABEL),
    ("Okul kaydı rehberliği", pyatspi.ROLE_LABEL),
]

# Born on the picker's first date, 23 January 2017; today 15 June 2022.
BIRTH_DATE = "23.01.2017"
RESULTS = {
    "Bulunduğunuz yaş": "6 YAŞINDASINIZ..",
    "Yaşınız": "5 Yıl 4 Ay 23  Gün Yaşadınız",
    "Okul kaydı rehberliği": (
        "64  Aylıksınız..ve du duruma göre : \n"
        "Velisinin yazılı isteği bulunanlar da ilkokul birinci sınıfa kaydedilir.\n"
        "Velisinin yazılı isteği yoksa Anaokulu ve Ana sınıflarına\n"
        "KAYIT yaptırabilir"
    ),
}
GUIDANCE = "Okul kaydı rehberliği"
PATIENCE = atspi_window.PATIENCE
# The results as announced: the lines in reading order.
ANNOUNCED = "\n".join(RESULTS.values())

check = atspi_window.Checks("screen reader")


def start(program, today_file, preload):
    environment = atspi_window.program_environment(today_file, preload)
    return subprocess.Popen([program], env=environment)


def main():
    program, today_file, preload = sys.argv[1:4]
    notifications = []
    # Listening before the program starts: it learns of the listener when it
    # joins the accessibility bus.
    with atspi_window.TextEvents() as events:
        process = start(program, today_file, preload)
        try:
            window = atspi_window.find_window(CAPTION, timeout=PATIENCE)
            everything = atspi_window.controls(window)
            notifications = [c for c in everything if c.accessible.getRole() == atspi_window.pyatspi.ROLE_NOTIFICATION]
            before = [c for c in everything if c not in notifications]
            check(len(notifications) <= 1, f"more than one notification: {notifications}")
            check(
                everything[len(before) :] == notifications,
                f"the notification is not the window's last child: {[(c.name, c.role) for c in everything]}",
            )
            check(
                [(c.name, c.role) for c in before] == READING_ORDER,
                f"controls read as {[(c.name, str(c.role)) for c in before]},"
                f" not {[(name, str(role)) for name, role in READING_ORDER]}",
            )
            texts = {c.name: c.text for c in before}
            check(texts.get("Doğum tarihi") == BIRTH_DATE, f"the date field reads {texts.get('Doğum tarihi')!r}")
            for name in RESULTS:
                check(texts.get(name) == "", f"{name} reads {texts.get(name)!r} before the first press")

            atspi_window.press(atspi_window.control(window, "Hesapla"))
            changes = events.wait_for(list(RESULTS), timeout=PATIENCE)
            for name, text in RESULTS.items():
                # The labels were empty: nothing deleted, the result inserted.
                expected = [atspi_window.TextChange("insert", 0, len(text), text)]
                check(changes[name] == expected, f"{name} announced {changes[name]}, not {expected}")
                shown = atspi_window.control(window, name).text
                check(shown == text, f"{name} reads {shown!r} after the press, not {text!r}")
            for notification in notifications:
                announced = notification.accessible
                check(announced.name == ANNOUNCED, f"the notification says {announced.name!r}, not {ANNOUNCED!r}")
                check(
                    announced.getState().contains(atspi_window.pyatspi.STATE_SHOWING),
                    "the notification is not showing after the press",
                )

            # The same day again: only the guidance is cleared and written
            # anew, after which the other lines would have been announced.
            atspi_window.press(atspi_window.control(window, "Hesapla"))
            changes = events.wait_for([GUIDANCE], timeout=PATIENCE, count=2)
            guidance = RESULTS[GUIDANCE]
            expected = [
                atspi_window.TextChange("insert", 0, len(guidance), guidance),
                atspi_window.TextChange("delete", 0, len(guidance), guidance),
                atspi_window.TextChange("insert", 0, len(guidance), guidance),
            ]
            check(changes[GUIDANCE] == expected, f"the second press announced {changes[GUIDANCE]} for the guidance")
            for name in RESULTS:
                if name != GUIDANCE:
                    check(len(events.of(name)) == 1, f"{name} announced an unchanged text: {events.of(name)}")
            check(not events.name_changes, f"names changed: {events.name_changes}")
        finally:
            process.terminate()
            status = process.wait(timeout=PATIENCE)
    check(status == 0, f"SIGTERM ended the program with {status}, not exit code 0")
    notified = bool(notifications)
    if check.failures:
        sys.exit(1)
    print(
        "screen reader: five controls named in reading order; Hesapla pressed through AT-SPI;"
        " three results announced and read back; a second press announced only the guidance;"
        + (" the notification named with the three lines;" if notified else "")
        + " exit code 0"
    )


if __name__ == "__main__":
    main()
