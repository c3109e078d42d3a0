"""The window under a Wayland compositor, as its users see it there.

Runs the program natively on Wayland (Qt's Wayland plugin) under a headless
weston, and reads the window as a screen reader does, over AT-SPI: its client
area is 483 x 215 and the user cannot resize it. Weston leaves the frame to
the program; the program draws its dialog title bar there. The test checks
that the program loaded it, and on a screenshot of the compositor's output
(kept in the artifacts) that the frame has the title bar's size and no button
left of the close button, where Qt's own frame has minimise and maximise.

    wayland_window.py PROGRAM ARTIFACTS

Run under dbus-run-session, with XDG_RUNTIME_DIR a directory of the test's
own (weston puts its socket there).
"""

import os
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_window  # noqa: E402
import weston_output  # noqa: E402
from weston_output import wait_for  # noqa: E402

CAPTION = "Tavrek Yaş Hesaplamaları 1.0"
CLIENT_SIZE = (483, 215)
TITLE_BAR_PLUGIN = "libyashesapla-dialog-title-bar.so"
# The dialog frame: a 1-pixel border all round, a 28-pixel caption under the
# top border, and the close button, 22 pixels square, 3 pixels in from the
# caption's right end.
BORDER, CAPTION_HEIGHT, CLOSE_SIZE, CLOSE_INSET = 1, 28, 22, 3
FRAME_SIZE = (CLIENT_SIZE[0] + 2 * BORDER, CLIENT_SIZE[1] + CAPTION_HEIGHT + 2 * BORDER)


def mapped_files(pid):
    try:
        with open(f"/proc/{pid}/maps") as maps:
            return maps.read()
    except OSError:
        return ""


def frame_findings(output, box):
    """What is wrong with the window's frame, box, on the last picture."""
    left, top, width, height = box
    if (width, height) != FRAME_SIZE:
        return [f"window with its frame {width}x{height}, not {FRAME_SIZE[0]}x{FRAME_SIZE[1]}"]
    findings = []
    # Left of the close button, the width of two more buttons: plain caption.
    close_left = left + width - BORDER - CLOSE_INSET - CLOSE_SIZE
    button_top = top + BORDER + (CAPTION_HEIGHT - CLOSE_SIZE) // 2
    strip = (close_left - 2 * CLOSE_SIZE - 8, button_top, 2 * CLOSE_SIZE + 8, CLOSE_SIZE)
    colours = output.colours(strip)
    if colours != 1:
        findings.append(f"{colours} colours left of the close button, where the caption should be plain")
    if output.colours((close_left, button_top, CLOSE_SIZE, CLOSE_SIZE)) < 2:
        findings.append("no close button at the caption's right end")
    return findings


def main(program, artifacts):
    failures = []
    work = tempfile.mkdtemp()
    socket = "wayland-yas-test"
    os.makedirs(artifacts, exist_ok=True)
    weston = weston_output.start("headless", socket, work, os.path.join(work, "weston.log"))
    program_process = None
    try:
        environment = weston_output.program_environment(socket, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program_process = subprocess.Popen([program], env=environment,
                                           stdout=open(os.path.join(work, "program.log"), "w"),
                                           stderr=subprocess.STDOUT)
        window = atspi_window.find_window(CAPTION, timeout=30)
        component = window.queryComponent()
        wait_for(lambda: tuple(component.getExtents(pyatspi.DESKTOP_COORDS))[2:] != (0, 0), "window extents")
        size = tuple(component.getExtents(pyatspi.DESKTOP_COORDS))[2:]
        if size != CLIENT_SIZE:
            failures.append(f"client area {size[0]}x{size[1]}, not {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]}")
        if window.getState().contains(pyatspi.STATE_RESIZABLE):
            failures.append("the window says it can be resized")
        if program_process.poll() is not None:
            failures.append(f"the program ended with {program_process.returncode}")
        try:
            wait_for(lambda: TITLE_BAR_PLUGIN in mapped_files(program_process.pid), "title bar plugin loaded")
        except TimeoutError as error:
            failures.append(str(error))

        # The picture of the output, title bar and all, kept in the artifacts.
        output = weston_output.Output(socket, artifacts)
        failures += frame_findings(output, wait_for(output.window_box, "window on the output"))
    finally:
        weston_output.stop(program_process, weston)
    if failures:
        for failure in failures:
            print(f"e2e.Wayland: FAILED: {failure}", file=sys.stderr)
        with open(os.path.join(work, "program.log")) as log:
            sys.stderr.write(log.read()[-2000:])
        return 1
    print(f"e2e.Wayland: client area {size[0]}x{size[1]}, not resizable, in the dialog frame; screenshot in {artifacts}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
