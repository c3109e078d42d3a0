"""What compositors ask of the window, asked as their users ask it.

Runs the program natively on Wayland under one compositor, with its Wayland
log (WAYLAND_DEBUG) kept, and sends the window that compositor's own
requests, as a person does with its keys or commands: maximise, fullscreen,
tile or resize, minimise and back (each compositor offers some of them; the
table below lists them). After each request, once the compositor has dealt
with it and the program has answered:

  - the program runs, and its Wayland log has no protocol error;
  - every configure it acknowledged is followed by a commit of its window;
  - the size limits it declares are the window's geometry;
  - the window is back at its fixed size, frame included, as the compositor
    itself shows it.

Then the compositor closes the window, and the program ends with exit code 0
(under sway fifty times in a row, each within five seconds). The line the
test prints says which requests the compositor answered with a configure and
which it refused.

    compositor_requests.py COMPOSITOR PROGRAM ARTIFACTS [PRELOAD]

With PRELOAD, a library preloaded into the program (late_frame_answers.cpp),
only the closes are made.

COMPOSITOR is one of:

  weston  its X11 back end in an Xvfb of the test's own, its shortcuts typed
          there with xdotool, the window seen on its screenshots;
  sway    headless, asked with swaymsg, the window seen in its tree; run as
          an unprivileged user when the test runs as root (sway refuses
          root);
  kwin    its virtual back end, asked with its own global shortcuts over the
          session bus, the window seen through its scripting; a copy of
          kwin_wayland runs, since Debian's carries a file capability that a
          container may not grant;
  mutter  nested in an Xvfb of the test's own, its key bindings typed there
          with xdotool (fullscreen bound to Super+F in its settings, where
          GNOME leaves it unbound), the window seen on screenshots.

Run under dbus-run-session, with XDG_RUNTIME_DIR a directory of the test's
own.
"""

from collections import namedtuple
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_window  # noqa: E402
import weston_output  # noqa: E402
from wayland_title_bar import close_point  # noqa: E402
from wayland_window import FRAME_SIZE  # noqa: E402
from weston_output import PATIENCE, wait_for  # noqa: E402

APP_ID = "io.github.tavrek.YasHesapla"

# A request: its name, what sends it, and whether the compositor must answer
# it with a configure (where it may refuse, the test waits until it has dealt
# with the request).
Request = namedtuple("Request", "name send configures")


class Failure(Exception):
    pass


class WaylandLog:
    """The program's side of the connection, read from its WAYLAND_DEBUG
    output: what it asked and what it was told."""

    # "[time] -> interface@id.message(arguments)", sent or received; newer
    # releases of libwayland name the event queue before the arrow and
    # write interface#id.
    _line = re.compile(r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)$")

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
        state = {"errors": [], "limits": [], "geometry": None, "configures": [], "committed_after_ack": True,
                 "answer_taken": True, "pointer_motions": 0}
        window_surface = None
        # The compositor's word that it has taken the commit that answered
        # the last acknowledged configure: a buffer attached since then
        # released (as sway 1.7 releases a buffer once it has copied it), or
        # a frame answered after that commit went out (sway 1.10 keeps the
        # last buffer until another replaces it, and answers the frames of
        # the state it shows).
        attached, answer_buffers, frames, answer_sent = None, set(), set(), False
        for sent, interface, number, message, arguments in self.messages():
            numbers = [int(n) for n in re.findall(r"-?\d+", arguments)]
            if interface == "wl_display" and message == "error":
                state["errors"].append(arguments)
            elif sent and interface == "xdg_wm_base" and message == "get_xdg_surface":
                window_surface = numbers[-1]
            elif sent and interface == "xdg_toplevel" and message in ("set_min_size", "set_max_size"):
                state["limits"] = [lim for lim in state["limits"] if lim[0] != message] + [(message, tuple(numbers))]
            elif sent and interface == "xdg_surface" and message == "set_window_geometry":
                state["geometry"] = tuple(numbers[2:4])
            elif not sent and interface == "xdg_toplevel" and message == "configure":
                state["configures"].append(tuple(numbers[:2]))
            elif sent and interface == "xdg_surface" and message == "ack_configure":
                state["committed_after_ack"] = False
                state["answer_taken"] = False
                attached, answer_buffers, answer_sent = None, set(), False
            elif sent and interface == "wl_surface" and message == "attach" and number == window_surface:
                attached = numbers[0] if numbers else None
            elif sent and interface == "wl_surface" and message == "frame" and number == window_surface:
                frames.add(numbers[0])
            elif sent and interface == "wl_surface" and message == "commit" and number == window_surface:
                state["committed_after_ack"] = True
                answer_sent = True
                if attached is not None:
                    answer_buffers.add(attached)
                    attached = None
            elif not sent and interface == "wl_buffer" and message == "release" and number in answer_buffers:
                state["answer_taken"] = True
            elif not sent and interface == "wl_callback" and message == "done" and number in frames:
                frames.discard(number)
                state["answer_taken"] = state["answer_taken"] or answer_sent
            elif not sent and interface == "wl_pointer" and message == "motion":
                state["pointer_motions"] += 1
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
    """The state once the program has answered a request: more configures
    than configures_before have come, and the window is back."""
    state = log.state()
    return state if not findings(state) and len(state["configures"]) > configures_before else None


def run(*command, **options):
    return subprocess.run([str(part) for part in command], check=True, timeout=PATIENCE, **options)


def difference_box(picture, background):
    """The box (left, top, width, height) of the largest patch where picture
    differs from background by more than a tenth (a shadow cast on the
    desktop differs less), None where no patch is larger than the pointer's
    picture (at most 32 pixels square), wherever that shows."""
    patches = subprocess.run(
        ["convert", picture, background, "-compose", "difference", "-composite", "-separate",
         "-evaluate-sequence", "max", "-threshold", "10%", "-define", "connected-components:verbose=true",
         "-define", "connected-components:exclude-header=true", "-connected-components", "8", "null:"],
        capture_output=True, text=True, check=True).stdout
    # Each line: "id: WxH+X+Y centroid area colour"; the differing patches
    # are white.
    boxes = [(int(area), [int(n) for n in re.split(r"[x+]", box)])
             for box, area in re.findall(r"(\d+x\d+\+\d+\+\d+) \S+ (\d+) gray\(255\)", patches)]
    if not boxes or max(boxes)[0] <= 32 * 32:
        return None
    width, height, left, top = max(boxes)[1]
    return (left, top, width, height)


class PointerDesk:
    """A compositor nested in an Xvfb of the test's own, reached with
    xdotool: it handles the X input in order, so once the program hears of
    a pointer move made after a request, the compositor has dealt with it."""

    def xdotool(self, *arguments):
        run("xdotool", *arguments)

    def key(self, keys):
        return lambda: self.xdotool("key", keys)

    def focus(self):
        box = wait_for(self.window_box, "the window on the compositor's output")
        self.middle = (box[0] + box[2] // 2, box[1] + box[3] // 2)
        # A click in the window's middle gives it the keyboard.
        self.xdotool("mousemove", *self.middle, "click", 1)

    def handled(self, log):
        before = log.state()["pointer_motions"]

        def moved():
            # Moved again until the window hears of it: a window that is
            # still being shown (mutter animates it) is not under the
            # pointer yet.
            self.nudge = 1 - getattr(self, "nudge", 0)
            self.xdotool("mousemove", self.middle[0] + self.nudge, self.middle[1])
            return log.state()["pointer_motions"] > before

        wait_for(moved, "the program's pointer move after the request")

    def seen(self):
        # The compositor's picture of the window, pointer rested aside.
        weston_output.rest_pointer()
        box = self.window_box()
        return box[2:] if box else None


class Weston(PointerDesk):
    name = "weston"

    def __init__(self, work, children):
        if not atspi_window.start_x_server(children):
            raise Failure("Xvfb gave no display")
        self.socket = "wayland-yas-requests"
        children.append(weston_output.start("x11", self.socket, work, os.path.join(work, "weston.log")))
        self.output = weston_output.Output(self.socket, work)
        self.window_box = self.output.window_box

    def program_environment(self):
        return weston_output.program_environment(self.socket)

    def resize(self):
        # Super and the right button dragged: weston's resize.
        self.xdotool("mousemove", *self.middle, "keydown", "super", "mousedown", 3)
        self.xdotool("mousemove", self.middle[0] + 60, self.middle[1] + 40, "mouseup", 3, "keyup", "super")

    def requests(self):
        return [Request("maximise", self.key("super+shift+m"), True), Request("resize", self.resize, False),
                Request("fullscreen", self.key("super+shift+f"), True)]

    def close(self, program_process):
        # Weston has no shortcut that closes a window (Super+K kills its
        # program): a click on the window's close button.
        box = wait_for(lambda: (lambda b: b if b and b[2:] == FRAME_SIZE else None)(self.window_box()),
                       "the window at its size before the close")
        self.xdotool("mousemove", *close_point(box), "click", 1)


class Mutter(PointerDesk):
    name = "mutter"

    def __init__(self, work, children):
        if not atspi_window.start_x_server(children):
            raise Failure("Xvfb gave no display")
        self.work = work
        self.socket = "wayland-yas-mutter"
        # GNOME binds no key to fullscreen; a person binds one in the
        # settings, read here from a key file of the test's own.
        settings = os.path.join(work, "config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as file:
            file.write("[org/gnome/desktop/wm/keybindings]\ntoggle-fullscreen=['<Super>f']\n")
        environment = dict(os.environ, GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=os.path.join(work, "config"))
        environment.pop("WAYLAND_DISPLAY", None)
        children.append(subprocess.Popen(["mutter", "--nested", "--wayland", "--no-x11", "--wayland-display",
                                          self.socket], env=environment,
                                         stdout=open(os.path.join(work, "mutter.log"), "w"), stderr=subprocess.STDOUT))
        wait_for(lambda: os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], self.socket)), "mutter's socket")
        # The desktop as mutter paints it without a window, pointer rested
        # where the pictures have it.
        self.background = os.path.join(work, "background.bmp")
        self.xdotool("mousemove", weston_output.OUTPUT[0] - 1, weston_output.OUTPUT[1] - 1)
        wait_for(lambda: self.take(self.background) and self.colours(self.background) > 1, "mutter's desktop")

    def take(self, path):
        # Through GDK: ImageMagick's import takes seconds a picture of an X
        # screen that a nested compositor draws on.
        if not getattr(self, "screen", None):
            self.screen = Gdk.Display.open(os.environ["DISPLAY"]).get_default_screen().get_root_window()
        Gdk.pixbuf_get_from_window(self.screen, 0, 0, *weston_output.OUTPUT).savev(path, "bmp", [], [])
        return True

    def colours(self, path):
        return int(subprocess.run(["convert", path, "-format", "%k", "info:"], capture_output=True, text=True,
                                  check=True).stdout)

    def window_box(self):
        picture = os.path.join(self.work, "picture.bmp")
        self.take(picture)
        return difference_box(picture, self.background)

    def program_environment(self):
        return weston_output.program_environment(self.socket)

    def requests(self):
        # Mutter's own key bindings; minimised, the window comes back with
        # Alt+Tab, as from the window switcher.
        minimise_and_back = [self.key("super+h"),
                             lambda: wait_for(lambda: self.window_box() is None, "the window minimised"),
                             self.key("alt+Tab")]
        return [Request("maximise", self.key("super+Up"), False), Request("tile left", self.key("super+Left"), False),
                Request("fullscreen", self.key("super+f"), False),
                Request("minimise and back", lambda: [step() for step in minimise_and_back], False)]

    def close(self, program_process):
        self.key("alt+F4")()


class Sway:
    """Sway, headless, run by an unprivileged user when the test runs as
    root (sway refuses root); swaymsg asks as sway's key bindings do, and
    answers once sway has done it."""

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
        self.compositor = subprocess.Popen(user + ["sway", "--config", config], env=environment,
                                           stdout=open(os.path.join(work, "sway.log"), "w"), stderr=subprocess.STDOUT)
        children.append(self.compositor)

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
        def send():
            for command in commands:
                answer = self.swaymsg(command)
                if answer.returncode != 0:
                    raise Failure(f"swaymsg {command}: {answer.stdout} {answer.stderr}")
        return send

    def focus(self):
        pass

    def handled(self, log):
        pass

    def taken(self, log):
        # Sway's tree shows its own plans for the window, not what the
        # window committed: a command sent while sway still waits for the
        # window's answer to the last one joins that wait, and the answer's
        # size then overrides the command's (sway 1.7 loses a resize so).
        return log.state()["answer_taken"]

    def seen(self):
        tree = json.loads(run("swaymsg", "--socket", self.ipc, "-t", "get_tree", capture_output=True, text=True).stdout)
        nodes = [tree]
        while nodes:
            node = nodes.pop()
            if node.get("app_id") == APP_ID:
                # The window's natural size, as sway has it from the window
                # when it first appears. Sway frames a window it tiles
                # whatever the window asks; floating, as a dialog is, the
                # window has no frame but its own.
                size = (node["geometry"]["width"], node["geometry"]["height"])
                floating_framed = node.get("type") == "floating_con" and node.get("border") != "csd"
                return f"{size} in sway's {node.get('border')} frame" if floating_framed else size
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return None

    def requests(self):
        # Sway has no maximise; its scratchpad is where a window goes out of
        # sight, as minimised.
        return [Request("fullscreen", self.command("fullscreen enable"), True),
                Request("resize", self.command("resize set 700 500"), True),
                Request("tile", self.command("floating disable"), True),
                Request("float", self.command("floating enable"), True),
                Request("to the scratchpad and back", self.command("move scratchpad", "scratchpad show"), False)]

    def close(self, program_process):
        self.command("kill")()


class KWin:
    """KWin on its virtual back end. Its global shortcuts, the actions a
    person's keys invoke, are invoked over the session bus, and answer once
    KWin has done them; what KWin has of the window comes from a script run
    in KWin, which prints it to KWin's log."""

    name = "kwin"

    def __init__(self, work, children):
        self.work = work
        self.socket = "wayland-yas-kwin"
        self.log = os.path.join(work, "kwin.log")
        self.questions = 0
        # Debian's kwin_wayland carries a file capability, which a container
        # may refuse (exec fails with EPERM); a copy carries none.
        binary = os.path.join(work, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), binary)
        environment = dict(os.environ, HOME=work, QT_LOGGING_RULES="kwin_scripting.debug=true")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            environment.pop(name, None)
        children.append(subprocess.Popen([binary, "--virtual", "--socket", self.socket, "--no-lockscreen"],
                                         env=environment, stdout=open(self.log, "w"), stderr=subprocess.STDOUT))
        wait_for(lambda: self.reachable("org.kde.KWin", "/Scripting")
                 and self.reachable("org.kde.kglobalaccel", "/component/kwin"), "KWin on the session bus")

    def reachable(self, service, path):
        return subprocess.run(["gdbus", "introspect", "--session", "--dest", service, "--object-path", path],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

    def call(self, service, path, method, *arguments):
        return run("gdbus", "call", "--session", "--dest", service, "--object-path", path, "--method", method,
                   *arguments, capture_output=True, text=True).stdout

    def shortcut(self, name):
        return lambda: self.call("org.kde.kglobalaccel", "/component/kwin",
                                 "org.kde.kglobalaccel.Component.invokeShortcut", name)

    def window(self, action=""):
        """What KWin has of the window, after the script's action on it
        (w): its frame's size and whether it is minimised; None where KWin
        has no such window."""
        self.questions += 1
        mark = f"yas-question-{self.questions}"
        script = os.path.join(self.work, f"{mark}.js")
        with open(script, "w") as file:
            # KWin 6 lists windows, KWin 5 clients.
            file.write(f"""
let found = null;
for (const w of (workspace.windowList ? workspace.windowList() : workspace.clientList())) {{
    if (w.desktopFileName != "{APP_ID}")
        continue;
    {action}
    found = {{size: [w.frameGeometry.width, w.frameGeometry.height], minimized: w.minimized}};
}}
print("{mark} " + JSON.stringify(found));
""")
        scripting = ("org.kde.KWin", "/Scripting")
        self.call(*scripting, "org.kde.kwin.Scripting.loadScript", script, mark)
        self.call(*scripting, "org.kde.kwin.Scripting.start")
        try:
            line = wait_for(lambda: next((line for line in open(self.log, errors="replace") if mark + " " in line),
                                         None), "KWin's script's answer")
        finally:
            self.call(*scripting, "org.kde.kwin.Scripting.unloadScript", mark)
        return json.loads(line.split(mark + " ", 1)[1])

    def program_environment(self):
        return weston_output.program_environment(self.socket)

    def focus(self):
        pass

    def handled(self, log):
        pass

    def seen(self):
        window = self.window()
        return tuple(window["size"]) if window and not window["minimized"] else None

    def requests(self):
        restore = "w.minimized = false; if (workspace.windowList) workspace.activeWindow = w; else workspace.activeClient = w;"
        return [Request("maximise", self.shortcut("Window Maximize"), False),
                Request("fullscreen", self.shortcut("Window Fullscreen"), True),
                Request("tile left", self.shortcut("Window Quick Tile Left"), False),
                Request("minimise and back", lambda: (self.shortcut("Window Minimize")(), self.window(restore)), False)]

    def close(self, program_process):
        self.shortcut("Window Close")()


def start_program(desk, program, log_path, check_leaks=True, preload=None):
    environment = dict(desk.program_environment(), WAYLAND_DEBUG="1")
    if preload:
        environment["LD_PRELOAD"] = preload
        # The sanitizer's runtime would otherwise insist on coming first.
        environment["ASAN_OPTIONS"] = environment.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    if not check_leaks:
        # In a sanitizer build the leak check at exit takes seconds of its
        # own (up to 7 s with both cores busy), which are not the program's
        # shutdown, and the whole unwinding of each allocation that it asks
        # for here (see CMakeLists.txt) slows the start; where nothing is
        # sanitized the options do nothing.
        environment["ASAN_OPTIONS"] = environment.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        environment["LSAN_OPTIONS"] = environment.get("LSAN_OPTIONS", "") + ":fast_unwind_on_malloc=1"
    return subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=open(log_path, "w"))


def close_in_a_row(desk, program, artifacts, children, preload=None):
    """Starts and closes the program desk.closes times more; returns the
    longest time from close to end. The first close, before these, has had
    its leaks checked."""
    longest = 0.0
    for count in range(1, desk.closes):
        log_path = os.path.join(artifacts, "wayland-close.log")
        process = start_program(desk, program, log_path, check_leaks=False, preload=preload)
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


def catches_sigterm(pid):
    """Whether the process handles SIGTERM itself, from its status."""
    with open(f"/proc/{pid}/status") as status:
        caught = next(int(line.split()[1], 16) for line in status if line.startswith("SigCgt:"))
    return bool(caught & (1 << (signal.SIGTERM - 1)))


def frozen_close(desk, program, artifacts, children):
    """The session ends while the compositor no longer answers (stopped):
    its SIGTERM closes the window, and the program, which may wait for the
    compositor as it shuts down, leaves SIGTERM to its default action, so
    that the session's next SIGTERM ends it. Returns how it ended."""
    log_path = os.path.join(artifacts, "wayland-frozen.log")
    process = start_program(desk, program, log_path)
    children.append(process)
    wait_for(lambda: settled(WaylandLog(log_path), 0) and desk.seen() == FRAME_SIZE, "window before the freeze")
    desk.compositor.send_signal(signal.SIGSTOP)
    try:
        process.terminate()
        wait_for(lambda: process.poll() is not None or not catches_sigterm(process.pid),
                 "end, or SIGTERM left to its default, after the session's SIGTERM")
        if process.poll() is not None:
            how = "ended by itself"
        else:
            process.terminate()
            try:
                wait_for(lambda: process.poll() is not None, "end", timeout=desk.close_limit)
            except TimeoutError:
                raise Failure(f"frozen compositor: the program still runs {desk.close_limit} s after a second SIGTERM")
            how = "ended by the second SIGTERM"
        if process.returncode not in (0, -signal.SIGTERM):
            raise Failure(f"frozen compositor: the program ended with {process.returncode}")
    finally:
        desk.compositor.send_signal(signal.SIGCONT)
    children.remove(process)
    return how


def main(compositor, program, artifacts, preload=None):
    os.makedirs(artifacts, exist_ok=True)
    work = tempfile.mkdtemp()
    children = []
    program_process = None
    desk = None
    results = []
    try:
        desk = COMPOSITORS[compositor](work, children)
        log_path = os.path.join(artifacts, "wayland.log")
        program_process = start_program(desk, program, log_path, preload=preload)
        children.append(program_process)
        log = WaylandLog(log_path)
        try:
            wait_for(lambda: settled(log, 0), "window shown at its fixed size")
        except TimeoutError:
            raise Failure(f"shown: {findings(log.state())}; the compositor shows the window at {desk.seen()}")
        # The compositor takes the window up once it has handled its commit,
        # and only then can be asked anything of it.
        wait_for(lambda: desk.seen() == FRAME_SIZE, "the window at its size on the compositor's side")
        if hasattr(desk, "taken"):
            wait_for(lambda: desk.taken(log), "word from the compositor that it took the first frame")
        desk.focus()
        for name, send, configures in [] if preload else desk.requests():
            before = len(log.state()["configures"])
            send()
            try:
                if not configures:
                    desk.handled(log)
                wait_for(lambda: settled(log, before if configures else -1), f"answer to {name}")
                # The compositor shows what the window committed once it
                # has taken the commit up.
                wait_for(lambda: desk.seen() == FRAME_SIZE, f"window back at its size after {name}")
                if hasattr(desk, "taken"):
                    wait_for(lambda: desk.taken(log), f"word from the compositor that it took the answer to {name}")
            except TimeoutError as timeout:
                if program_process.poll() is not None:
                    raise Failure(f"{name}: the program ended with {program_process.returncode}")
                raise Failure(f"{name}: {timeout}; {findings(log.state())};"
                              f" the compositor shows the window at {desk.seen()}")
            # The sizes the compositor asked for on the way, other than the
            # window's own (a configure of size 0 leaves it to the window).
            asked = [size for size in log.state()["configures"][before:] if size not in ((0, 0), FRAME_SIZE)]
            results.append(f"{name}: " + (f"answered at {asked[0][0]}x{asked[0][1]}, back" if asked else "no other size asked"))
        started = time.monotonic()
        desk.close(program_process)
        wait_for(lambda: program_process.poll() is not None, "end of the program after the compositor's close")
        if program_process.returncode != 0:
            raise Failure(f"closed: exit code {program_process.returncode}")
        results.append(f"closed: exit code 0 in {time.monotonic() - started:.2f} s")
        if getattr(desk, "closes", 1) > 1:
            longest = close_in_a_row(desk, program, artifacts, children, preload)
            results.append(f"{desk.closes} closes in a row, each ended with exit code 0, after the first the longest"
                           f" in {longest:.2f} s")
            if not preload:
                results.append(f"closed under a frozen compositor: {frozen_close(desk, program, artifacts, children)}")
    except (Failure, TimeoutError, subprocess.CalledProcessError) as failure:
        print(f"e2e.Compositor.{compositor}: FAILED: {failure}; before it: {results}", file=sys.stderr)
        return 1
    finally:
        atspi_window.end_processes(children)
        for log in ("weston.log", "sway.log", "kwin.log", "mutter.log"):
            if os.path.exists(os.path.join(work, log)):
                shutil.copy(os.path.join(work, log), artifacts)
        shutil.rmtree(work, ignore_errors=True)
        if getattr(desk, "runtime", None):
            shutil.rmtree(desk.runtime, ignore_errors=True)
    print(f"e2e.Compositor.{compositor}: " + "; ".join(results))
    return 0


COMPOSITORS = {"weston": Weston, "sway": Sway, "kwin": KWin, "mutter": Mutter}

if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
