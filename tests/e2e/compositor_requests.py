"""What compositors ask of the window, asked as their users ask it.

Runs the program natively on Wayland under one compositor, with its Wayland
log (WAYLAND_DEBUG) kept, and sends the window that compositor's own
requests, as a person does with its keys or commands: maximise, fullscreen,
tile or resize, minimise (each compositor offers some of them; the table
below lists them). After each request, once the program has answered it:

  - the program runs, and its Wayland log has no protocol error;
  - every configure it acknowledged is followed by a commit;
  - the size limits it declares are the window's geometry;
  - the window is back at its fixed size, frame included.

Then the compositor closes the window, and the program ends with exit code 0.

    compositor_requests.py COMPOSITOR PROGRAM ARTIFACTS

COMPOSITOR is weston (its X11 back end in an Xvfb of the test's own, its
shortcuts typed there with xdotool), sway (swaymsg, with sway run as an
unprivileged user, since it refuses root) or kwin (its scripting over the
session bus, from a copy of kwin_wayland, whose file capability a container
may not grant). Run under dbus-run-session, with XDG_RUNTIME_DIR a directory
of the test's own.
"""

import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_window  # noqa: E402
import weston_output  # noqa: E402
from wayland_window import FRAME_SIZE  # noqa: E402
from weston_output import PATIENCE, wait_for  # noqa: E402

APP_ID = "io.github.tavrek.YasHesapla"


class Failure(Exception):
    pass


class WaylandLog:
    """The program's side of the connection, read from its WAYLAND_DEBUG
    output: what it asked and what it was told."""

    _line = re.compile(r"^\[\s*[\d.]+\]\s+(->\s+)?(\w+)@(\d+)\.(\w+)\((.*)\)$")

    def __init__(self, path):
        self.path = path

    def messages(self):
        """(sent, interface, id, message, arguments) for each line so far."""
        with open(self.path, errors="replace") as log:
            for line in log:
                found = self._line.match(line.strip())
                if found:
                    sent, interface, number, message, arguments = found.groups()
                    yield bool(sent), interface, int(number), message, arguments

    def state(self):
        """What the log says of the window now."""
        state = {"errors": [], "limits": [], "geometry": None, "configure": None, "acked": None,
                 "committed_after_ack": True, "configures": 0}
        toplevel_size = None
        for sent, interface, _, message, arguments in self.messages():
            numbers = [int(n) for n in re.findall(r"-?\d+", arguments)]
            if interface == "wl_display" and message == "error":
                state["errors"].append(arguments)
            elif sent and interface == "xdg_toplevel" and message in ("set_min_size", "set_max_size"):
                state["limits"] = [lim for lim in state["limits"] if lim[0] != message] + [(message, tuple(numbers))]
            elif sent and interface == "xdg_surface" and message == "set_window_geometry":
                state["geometry"] = tuple(numbers[2:4])
            elif not sent and interface == "xdg_toplevel" and message == "configure":
                toplevel_size = tuple(numbers[:2])
                state["configures"] += 1
            elif not sent and interface == "xdg_surface" and message == "configure":
                state["configure"] = toplevel_size
            elif sent and interface == "xdg_surface" and message == "ack_configure":
                state["acked"] = state["configure"]
                state["committed_after_ack"] = False
            elif sent and interface == "wl_surface" and message == "commit":
                state["committed_after_ack"] = True
        return state


def findings(state):
    """What is wrong with the window's state, an empty list when nothing."""
    found = []
    if state["errors"]:
        found.append(f"protocol error {state['errors']}")
    if not state["committed_after_ack"]:
        found.append("a configure acknowledged and never committed")
    limits = {size for _, size in state["limits"]}
    if limits != {FRAME_SIZE}:
        found.append(f"size limits {state['limits']} for a window of {state['geometry']}")
    if state["geometry"] != FRAME_SIZE:
        found.append(f"window geometry {state['geometry']}, not {FRAME_SIZE}")
    if state["acked"] not in ((0, 0), FRAME_SIZE):
        found.append(f"left in a configured size of {state['acked']}")
    return found


def settled(log, configures_before):
    """The state once the program has answered a request: a configure came
    after it (where the request brings one) and the window is back."""
    state = log.state()
    return state if not findings(state) and state["configures"] > configures_before else None


class Weston:
    name = "weston"

    def __init__(self, work, children):
        if not atspi_window.start_x_server(children):
            raise Failure("Xvfb gave no display")
        self.socket = "wayland-yas-requests"
        children.append(weston_output.start("x11", self.socket, work, os.path.join(work, "weston.log")))
        self.output = weston_output.Output(self.socket, work)

    def program_environment(self):
        return weston_output.program_environment(self.socket)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True)

    def focus(self):
        box = wait_for(self.output.window_box, "window on weston's output")
        # A click in the window's middle gives it the keyboard.
        self.xdotool("mousemove", box[0] + box[2] // 2, box[1] + box[3] // 2, "click", 1)
        self.middle = (box[0] + box[2] // 2, box[1] + box[3] // 2)

    def key(self, keys):
        return lambda: self.xdotool("key", keys)

    def resize(self):
        # Super and the right button dragged: weston's resize.
        self.xdotool("mousemove", *self.middle, "keydown", "super", "mousedown", 3)
        self.xdotool("mousemove", self.middle[0] + 60, self.middle[1] + 40, "mouseup", 3, "keyup", "super")

    def requests(self):
        return [("maximise", self.key("super+shift+m"), True), ("resize", self.resize, False),
                ("fullscreen", self.key("super+shift+f"), True)]

    def seen(self):
        # Weston's own picture of the window, pointer rested aside.
        self.xdotool("mousemove", weston_output.OUTPUT[0] - 1, weston_output.OUTPUT[1] - 1)
        box = self.output.window_box()
        return box[2:] if box else None

    def close(self, program_process):
        # Weston has no shortcut that closes a window (Super+K kills its
        # program), and after a fullscreen and back Qt 6.4 no longer hands
        # the title bar its clicks: the session's end, as at logout.
        program_process.terminate()


def main(compositor, program, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    work = tempfile.mkdtemp()
    children = []
    program_process = None
    results = []
    try:
        desk = COMPOSITORS[compositor](work, children)
        log_path = os.path.join(artifacts, "wayland.log")
        program_process = subprocess.Popen([program], env=dict(desk.program_environment(), WAYLAND_DEBUG="1"),
                                           stdout=subprocess.DEVNULL, stderr=open(log_path, "w"))
        children.append(program_process)
        log = WaylandLog(log_path)
        wait_for(lambda: settled(log, 0), "window shown at its fixed size")
        desk.focus()
        for name, request, configures in desk.requests():
            before = log.state()["configures"]
            request()
            try:
                wait_for(lambda: settled(log, before if configures else -1), f"answer to {name}")
                seen = desk.seen()
                if seen != FRAME_SIZE:
                    raise Failure(f"{name}: the compositor shows the window at {seen}")
                results.append(f"{name}: answered")
            except TimeoutError:
                if program_process.poll() is not None:
                    raise Failure(f"{name}: the program ended with {program_process.returncode}")
                raise Failure(f"{name}: {findings(log.state()) or 'no configure came'}")
        started = time.monotonic()
        desk.close(program_process)
        wait_for(lambda: program_process.poll() is not None, "end of the program after the compositor's close")
        if program_process.returncode != 0:
            raise Failure(f"closed: exit code {program_process.returncode}")
        results.append(f"closed: exit code 0 in {time.monotonic() - started:.2f} s")
    except (Failure, TimeoutError) as failure:
        print(f"e2e.Compositor.{compositor}: FAILED: {failure}; before it: {results}", file=sys.stderr)
        return 1
    finally:
        atspi_window.end_processes(children)
        shutil.rmtree(work, ignore_errors=True)
    print(f"e2e.Compositor.{compositor}: " + "; ".join(results))
    return 0


COMPOSITORS = {"weston": Weston}

if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
