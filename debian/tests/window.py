"""The installed program as a user meets it.

Started as the desktop's menu starts it, by the name on the PATH, on an X
server of the test's own: its window opens with the program's title at the
size it was designed for. One press of "Hesapla", with today fixed, shows
the three lines that tests/e2e/age_oracle.py works out apart from the
program, read back as a screen reader reads them. SIGTERM ends it with exit
code 0.
"""

import datetime
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import age_oracle  # noqa: E402
import atspi_window  # noqa: E402

CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
CLIENT_SIZE = (483, 215)
# The result lines by their accessible names, top to bottom.
LINES = ("Bulunduğunuz yaş", "Yaşınız", "Okul kaydı rehberliği")
# The date field's first date, pressed on a fixed today.
BIRTH = datetime.date(2017, 1, 23)
TODAY = datetime.date(2022, 6, 15)
PATIENCE = atspi_window.PATIENCE


def fail(why):
    print(f"window: FAILED: {why}", file=sys.stderr)
    sys.exit(1)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout


def main():
    program = shutil.which("YasHesapla")
    if program != "/usr/bin/YasHesapla":
        fail(f"YasHesapla on the PATH is {program}, not the installed /usr/bin/YasHesapla")
    preloads = glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1")
    if not preloads:
        fail("no libfaketime to fix today with")
    today_file = os.path.join(tempfile.mkdtemp(), "today")
    with open(today_file, "w") as today:
        today.write(f"@{TODAY.isoformat()} 12:00:00\n")

    children = []
    try:
        if not atspi_window.start_x_server(children):
            fail("Xvfb did not start")
        process = subprocess.Popen([program], env=atspi_window.program_environment(today_file, preloads[0]))
        children.append(process)

        # The window as the X server knows it: title and client area (there
        # is no window manager, and so no frame).
        found = xdotool("search", "--sync", "--onlyvisible", "--name", f"^{re.escape(CAPTION)}$").split()
        if len(found) != 1:
            fail(f"{len(found)} windows titled {CAPTION!r}")
        geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", found[0]).split())
        size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
        if size != CLIENT_SIZE:
            fail(f"the window is {size[0]}x{size[1]}, not {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]}")

        window = atspi_window.find_window(CAPTION, timeout=PATIENCE)
        atspi_window.press(atspi_window.control(window, "Hesapla"))
        expected = age_oracle.texts(BIRTH, TODAY)

        def shown():
            texts = tuple(atspi_window.control(window, name).text for name in LINES)
            return texts if all(texts) else None

        texts = atspi_window.wait_until(shown, PATIENCE)
        if texts != expected:
            fail(f"after a press of Hesapla the lines read {texts}, not {expected}")

        process.terminate()
        status = process.wait(timeout=PATIENCE)
        if status != 0:
            fail(f"SIGTERM ended the program with {status}, not exit code 0")
    finally:
        atspi_window.end_processes(children)
    print(f"window: {program} opened {CAPTION!r} at {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]};"
          f" Hesapla on {TODAY} for a birth on {BIRTH} read {expected}; exit code 0")


main()
