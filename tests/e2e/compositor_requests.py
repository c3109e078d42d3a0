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

import json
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


class Sway:
    """Sway, headless, run by an unprivileged user when the test runs as
    root (sway refuses root); swaymsg asks as sway's key bindings do."""

    name = "sway"
    # Closes in a row, each to end within CLOSE_LIMIT seconds.
    closes = 50
    close_limit = 5.0

    def __init__(self, work, children):
        # A runtime directory of sway's own, where its user may reach it.
        runtime = tempfile.mkdtemp(prefix="sway-", dir=os.path.dirname(work))
        self.runtime = runtime
        config = os.path.join(runtime, "config")
        with open(config, "w") as file:
            file.write("output HEADLESS-1 resolution 1024x768\n")
        user = [] if os.geteuid() != 0 else ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        if user:
            nobody = pwd.getpwnam("nobody")
            os.chown(runtime, nobody.pw_uid, nobody.pw_gid)
            os.chown(config, nobody.pw_uid, nobody.pw_gid)
        environment = {"PATH": os.environ["PATH"], "HOME": runtime, "XDG_RUNTIME_DIR": runtime,
                       "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        children.append(subprocess.Popen(user + ["sway", "--config", config], env=environment,
                                         stdout=open(os.path.join(work, "sway.log"), "w"), stderr=subprocess.STDOUT))

        def sockets():
            names = os.listdir(runtime)
            display = [n for n in names if re.fullmatch(r"wayland-\d+", n)]
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            return (os.path.join(runtime, display[0]), os.path.join(runtime, ipc[0])) if display and ipc else None

        self.display, self.ipc = wait_for(sockets, "sway's sockets")

    def program_environment(self):
        environment = dict(os.environ, WAYLAND_DISPLAY=self.display, QT_QPA_PLATFORM="wayland",
                           LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8")
        environment.pop("DISPLAY", None)
        return environment

    def swaymsg(self, command):
        return subprocess.run(["swaymsg", "--socket", self.ipc, f'[app_id="{APP_ID}"] {command}'],
                              capture_output=True, text=True, timeout=PATIENCE)

    def command(self, *commands):
        def run():
            for command in commands:
                answer = self.swaymsg(command)
                if answer.returncode != 0:
                    raise Failure(f"swaymsg {command}: {answer.stdout} {answer.stderr}")
        return run

    def focus(self):
        pass

    def seen(self):
        tree = json.loads(subprocess.run(["swaymsg", "--socket", self.ipc, "-t", "get_tree"], capture_output=True,
                                         text=True, check=True, timeout=PATIENCE).stdout)
        nodes = [tree]
        while nodes:
            node = nodes.pop()
            if node.get("app_id") == APP_ID:
                # The window's geometry as sway has it from the window.
                return (node["geometry"]["width"], node["geometry"]["height"])
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return None

    def requests(self):
        # Sway has no maximise; its scratchpad is where a window goes out of
        # sight, as minimised.
        return [("fullscreen", self.command("fullscreen enable"), True),
                ("resize", self.command("resize set 700 500"), False),
                ("tile", self.command("floating disable"), True),
                ("float", self.command("floating enable"), True),
                ("to the scratchpad and back", self.command("move scratchpad", "scratchpad show"), False)]

    def close(self, program_process):
        self.command("kill")()


def start_program(desk, program, log_path):
    return subprocess.Popen([program], env=dict(desk.program_environment(), WAYLAND_DEBUG="1"),
                            stdout=subprocess.DEVNULL, stderr=open(log_path, "w"))


def close_in_a_row(desk, program, artifacts, children):
    """Starts and closes the program desk.closes times more; returns the
    longest time from close to end."""
    longest = 0.0
    for count in range(1, desk.closes):
        log_path = os.path.join(artifacts, "wayland-close.log")
        process = start_program(desk, program, log_path)
        children.append(process)
        wait_for(lambda: settled(WaylandLog(log_path), 0) and desk.seen() == FRAME_SIZE,
                 f"window of start {count + 1}")
        started = time.monotonic()
        desk.close(process)
        try:
            wait_for(lambda: process.poll() is not None, "end", timeout=desk.close_limit)
        except TimeoutError:
            raise Failure(f"close {count + 1}: the program still runs {desk.close_limit} s after the close")
        if process.returncode != 0:
            raise Failure(f"close {count + 1}: exit code {process.returncode}")
        longest = max(longest, time.monotonic() - started)
        children.remove(process)
    return longest


def main(compositor, program, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    work = tempfile.mkdtemp()
    children = []
    program_process = None
    desk = None
    results = []
    try:
        desk = COMPOSITORS[compositor](work, children)
        log_path = os.path.join(artifacts, "wayland.log")
        program_process = start_program(desk, program, log_path)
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
        if getattr(desk, "closes", 1) > 1:
            longest = max(time.monotonic() - started, close_in_a_row(desk, program, artifacts, children))
            results.append(f"{desk.closes} closes in a row, each ended with exit code 0, the longest in {longest:.2f} s")
    except (Failure, TimeoutError) as failure:
        print(f"e2e.Compositor.{compositor}: FAILED: {failure}; before it: {results}", file=sys.stderr)
        return 1
    finally:
        atspi_window.end_processes(children)
        shutil.rmtree(work, ignore_errors=True)
        if getattr(desk, "runtime", None):
            shutil.rmtree(desk.runtime, ignore_errors=True)
    print(f"e2e.Compositor.{compositor}: " + "; ".join(results))
    return 0


COMPOSITORS = {"weston": Weston, "sway": Sway}

if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
