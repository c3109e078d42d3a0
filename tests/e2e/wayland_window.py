"""The window under a Wayland compositor, as its users see it there.

Runs the program natively on Wayland (Qt's Wayland plugin) under a headless
weston, and reads the window as a screen reader does, over AT-SPI: its client
area is 483 x 215 and the user cannot resize it. A screenshot of the
compositor's output, kept in the artifacts, shows the title bar that Qt draws
there.

    wayland_window.py PROGRAM ARTIFACTS

Run under dbus-run-session, with XDG_RUNTIME_DIR a directory of the test's
own (weston puts its socket there).
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_window  # noqa: E402

CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
CLIENT_SIZE = (483, 215)

# A black desktop without a panel, so that the window is all that shows.
WESTON_INI = """\
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
"""


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"no {what} within {timeout} s")
        time.sleep(0.05)


def main(program, artifacts):
    failures = []
    work = tempfile.mkdtemp()
    socket = "wayland-yas-test"
    runtime = os.environ["XDG_RUNTIME_DIR"]
    with open(os.path.join(work, "weston.ini"), "w") as config:
        config.write(WESTON_INI)
    # --debug lets weston-screenshooter take the output's picture.
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--width=800", "--height=600",
         "--use-pixman", "--debug", f"--config={os.path.join(work, 'weston.ini')}"],
        stdout=open(os.path.join(work, "weston.log"), "w"), stderr=subprocess.STDOUT)
    program_process = None
    try:
        wait_for(lambda: os.path.exists(os.path.join(runtime, socket)), 20, "weston socket")
        environment = dict(os.environ, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8")
        environment.pop("DISPLAY", None)
        program_process = subprocess.Popen([program], env=environment,
                                           stdout=open(os.path.join(work, "program.log"), "w"),
                                           stderr=subprocess.STDOUT)
        window = atspi_window.find_window(CAPTION, timeout=30)
        component = window.queryComponent()
        wait_for(lambda: tuple(component.getExtents(pyatspi.DESKTOP_COORDS))[2:] != (0, 0), 20, "window extents")
        size = tuple(component.getExtents(pyatspi.DESKTOP_COORDS))[2:]
        if size != CLIENT_SIZE:
            failures.append(f"client area {size[0]}x{size[1]}, not {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]}")
        if window.getState().contains(pyatspi.STATE_RESIZABLE):
            failures.append("the window says it can be resized")
        if program_process.poll() is not None:
            failures.append(f"the program ended with {program_process.returncode}")

        # The picture of the output, title bar and all, for a person to judge.
        os.makedirs(artifacts, exist_ok=True)
        subprocess.run(["weston-screenshooter"], cwd=artifacts, env=dict(os.environ, WAYLAND_DISPLAY=socket),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    finally:
        if program_process is not None:
            program_process.terminate()
            program_process.wait(timeout=20)
        weston.terminate()
        weston.wait(timeout=20)
    if failures:
        for failure in failures:
            print(f"e2e.Wayland: FAILED: {failure}", file=sys.stderr)
        with open(os.path.join(work, "program.log")) as log:
            sys.stderr.write(log.read()[-2000:])
        return 1
    print(f"e2e.Wayland: client area {size[0]}x{size[1]}, not resizable; screenshot in {artifacts}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
