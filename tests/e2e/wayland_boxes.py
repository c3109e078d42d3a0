"""The program's boxes under Wayland, in the dialog frame of its main window.

Runs the program natively on Wayland under a headless compositor, opens its
two boxes from the window over AT-SPI and answers them there: the date
message (a birth date after today) and the error box (an age beyond the
calendar, with today 31 December 9999 through libfaketime). Each box has the
program's dialog title bar around it, as the main window has: its frame is
its client area grown by the title bar's border and caption.

    wayland_boxes.py COMPOSITOR PROGRAM ARTIFACTS FAKETIME

COMPOSITOR is one of:

  weston  leaves the frame to the program: the box is found in weston's
          scene graph (weston-debug), and on a screenshot of the output
          (kept in ARTIFACTS) its frame has the close button at the
          caption's right end;
  sway    would draw a frame of its own for a box that asks for one: the
          box is found in sway's tree, framed by itself alone.

Run under dbus-run-session, with XDG_RUNTIME_DIR a directory of the test's
own.
"""

from collections import namedtuple
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_window  # noqa: E402
import weston_output  # noqa: E402
from compositor_requests import Sway  # noqa: E402
from wayland_window import BORDER, CAPTION, CAPTION_HEIGHT, CLOSE_INSET, CLOSE_SIZE  # noqa: E402
from weston_output import PATIENCE, wait_for  # noqa: E402

BOX_TITLE = "Yashesapla"
FIELD = "Doğum tarihi"
# A box, the clock it is opened under and the birth date that opens it.
Box = namedtuple("Box", "name today birth")
BOXES = [
    Box("the date message", "@2025-01-22 12:00:00", "01.01.2100"),
    # The age would end in the year 10000, with no whole year between.
    Box("the error box", "@9999-12-31 12:00:00", "10.06.9999"),
]


def framed(client):
    """The size of a window of that client area in the dialog frame: a border
    all round, and the caption under the top one."""
    width, height = client
    return (width + 2 * BORDER, height + CAPTION_HEIGHT + 2 * BORDER)


class Weston:
    def __init__(self, work, children, artifacts):
        self.socket = "wayland-yas-boxes"
        children.append(weston_output.start("headless", self.socket, work, os.path.join(work, "weston.log")))
        self.output = weston_output.Output(self.socket, artifacts)

    def program_environment(self):
        return weston_output.program_environment(self.socket)

    def views(self):
        """The top-level windows on weston's output, by title, as (left, top,
        width, height), from weston's scene graph."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=dict(os.environ, WAYLAND_DISPLAY=self.socket),
                               capture_output=True, text=True, timeout=PATIENCE).stdout
        views = {}
        for title, left, top, right, bottom in re.findall(
                r"top-level window '([^']*)'.*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", graph):
            left, top, right, bottom = int(left), int(top), int(right), int(bottom)
            views[title] = (left, top, right - left, bottom - top)
        return views

    def box_findings(self, client):
        view = self.views().get(BOX_TITLE)
        if view is None:
            return ["no box on weston's output"]
        left, top, width, height = view
        expected = framed(client)
        if (width, height) != expected:
            return [f"box with its frame {width}x{height}, not {expected[0]}x{expected[1]}"]
        if not self.output.window_box():
            return ["nothing on weston's screenshot"]
        close_left = left + width - BORDER - CLOSE_INSET - CLOSE_SIZE
        button_top = top + BORDER + (CAPTION_HEIGHT - CLOSE_SIZE) // 2
        if self.output.colours((close_left, button_top, CLOSE_SIZE, CLOSE_SIZE)) < 2:
            return ["no close button at the box's caption's right end"]
        return []


class SwayDesk(Sway):
    def box_findings(self, client):
        tree = json.loads(subprocess.run(["swaymsg", "--socket", self.ipc, "-t", "get_tree"], capture_output=True,
                                         text=True, timeout=PATIENCE, check=True).stdout)
        nodes = [tree]
        while nodes:
            node = nodes.pop()
            if node.get("name") == BOX_TITLE and node.get("app_id"):
                size = (node["geometry"]["width"], node["geometry"]["height"])
                findings = []
                # Sway draws no frame of its own where the window draws one.
                if node.get("border") != "csd":
                    findings.append(f"in sway's {node.get('border')} frame")
                expected = framed(client)
                if size != expected:
                    findings.append(f"box with its frame {size[0]}x{size[1]}, not {expected[0]}x{expected[1]}")
                return findings
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return ["no box in sway's tree"]


def showing_box(window):
    """The box the application lists as showing; one closed before may be
    listed still, hidden, until news of its end reaches the registry."""
    for child in window.parent:
        if child is not None and child.name == BOX_TITLE and atspi_window.showing(child):
            return child
    return None


def client_size(box):
    """The box's client area as Qt gives it, once laid out; under Wayland a
    window knows its size but not its place."""
    size = tuple(box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))[2:]
    return size if 0 not in size else None


def press_ok(window):
    box = showing_box(window)
    buttons = atspi_window.descendants(box, pyatspi.ROLE_PUSH_BUTTON) if box is not None else []
    if not buttons:
        return False
    try:
        atspi_window.press(buttons[0])
    except GLib.GError:  # the box ended while it was pressed
        return False
    return atspi_window.wait_until(lambda: showing_box(window) is None, 5) is not None


def last_findings(find):
    """Calls find until it finds nothing wrong, and returns what it found
    last: nothing, or what was still wrong when the time was up."""
    found = []

    def right():
        found[:] = find()
        return not found

    try:
        wait_for(right, "nothing wrong")
    except TimeoutError:
        pass
    return found


def main(compositor, program, artifacts, faketime):
    os.makedirs(artifacts, exist_ok=True)
    work = tempfile.mkdtemp()
    children = []
    failures = []
    desk = None
    today_file = os.path.join(work, "today")
    try:
        desk = Weston(work, children, artifacts) if compositor == "weston" else SwayDesk(work, children)
        atspi_window.set_today(today_file, BOXES[0].today)
        environment = atspi_window.program_environment(today_file, faketime, base=desk.program_environment())
        program_log = open(os.path.join(artifacts, "program.log"), "w")
        program_process = subprocess.Popen([program], env=environment, stdout=program_log, stderr=subprocess.STDOUT)
        children.append(program_process)
        window = atspi_window.find_window(CAPTION, timeout=PATIENCE)
        for box in BOXES:
            atspi_window.set_today(today_file, box.today)
            atspi_window.control(window, FIELD).accessible.queryEditableText().setTextContents(box.birth)
            atspi_window.press(atspi_window.control(window, "Hesapla"))
            shown = atspi_window.wait_until(lambda: showing_box(window))
            if shown is None:
                failures.append(f"{box.name} did not open")
                break
            client = atspi_window.wait_until(lambda: client_size(shown))
            if client is None:
                failures.append(f"{box.name} has no size")
                break
            # The compositor may show the box a moment after the
            # application lists it.
            findings = last_findings(lambda: desk.box_findings(client))
            failures += [f"{box.name}, client area {client[0]}x{client[1]}: {finding}" for finding in findings]
            if not atspi_window.wait_until(lambda: press_ok(window)):
                failures.append(f"{box.name} did not close on its OK")
                break
        if program_process.poll() is not None:
            failures.append(f"the program ended with {program_process.returncode}")
    finally:
        atspi_window.end_processes(children)
        for log in ("weston.log", "sway.log"):
            if os.path.exists(os.path.join(work, log)):
                shutil.copy(os.path.join(work, log), artifacts)
        shutil.rmtree(work, ignore_errors=True)
        if getattr(desk, "runtime", None):
            shutil.rmtree(desk.runtime, ignore_errors=True)
    if failures:
        for failure in failures:
            print(f"e2e.WaylandBoxes.{compositor}: FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"e2e.WaylandBoxes.{compositor}: " + ", ".join(box.name for box in BOXES)
          + " in the program's dialog frame, each closed on its OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
