"""A weston of the test's own, and the window on its output as a picture.

The end-to-end tests under Wayland start weston on a black desktop without a
panel, so that the program's window, frame and all, is all that is not black
on a screenshot (weston-screenshooter, which weston's --debug allows).

    weston = weston_output.start("headless", socket, work, log)
    output = weston_output.Output(socket, folder)
    box = output.window_box()       # (left, top, width, height) or None
    output.colours(box)             # distinct colours in that box of the last picture

start(backend, socket, work, log, scale=1)
    Starts weston with that back end ("headless", or "x11" on the X server of
    DISPLAY) on an 800 x 600 output, its socket in XDG_RUNTIME_DIR, its
    output to log, and waits for the socket. Returns the process. A headless
    output of scale 2 has 1600 x 1200 pixels, set in weston.ini as a user
    sets it.
stop(*processes)
    Ends the processes given, in order, and waits for each; None is skipped.
rest_pointer()
    Moves the pointer, on weston's X11 back end, into the output's bottom
    right corner, where window_box does not look; weston has it there too.
wait_for(condition, what, timeout=PATIENCE)
    Calls condition until it gives something true, and returns that. Raises
    TimeoutError naming what.
program_environment(socket, **more)
    A copy of the environment for the program on weston's socket: Qt's
    Wayland platform, no X display, a Turkish locale, and more.
Output.window_box()
    Takes a picture of the output and returns the box of what is not black in
    it, leaving out a band at the right and bottom edges (where a test may
    rest the pointer); None when nothing shows.
Output.colours(box)
    How many distinct colours the last picture has in box, a (left, top,
    width, height) of the output.
"""

import os
import subprocess
import time

PATIENCE = float(os.environ.get("E2E_PATIENCE", "60"))
OUTPUT = (800, 600)
# A band of the output's right and bottom edges that window_box ignores.
EDGE = 20

WESTON_INI = """\
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
"""


def wait_for(condition, what, timeout=PATIENCE):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"no {what} within {timeout} s")
        time.sleep(0.05)


def start(backend, socket, work, log, scale=1):
    config = os.path.join(work, "weston.ini")
    with open(config, "w") as file:
        file.write(WESTON_INI)
        if scale != 1:
            file.write(f"[output]\nname=headless\nscale={scale}\n")
    weston = subprocess.Popen(
        ["weston", f"--backend={backend}-backend.so", f"--socket={socket}", f"--width={OUTPUT[0]}",
         f"--height={OUTPUT[1]}", "--use-pixman", "--debug", f"--config={config}"],
        stdout=open(log, "w"), stderr=subprocess.STDOUT)
    runtime = os.environ["XDG_RUNTIME_DIR"]
    try:
        wait_for(lambda: os.path.exists(os.path.join(runtime, socket)) or weston.poll() is not None, "weston socket")
    except TimeoutError:
        weston.kill()
        raise
    if weston.poll() is not None:
        raise RuntimeError(f"weston ended with {weston.returncode}; see {log}")
    return weston


def stop(*processes):
    """Ends each process given, in order (a client before its compositor),
    and waits for it; None stands for one that never started."""
    for process in processes:
        if process is not None:
            process.terminate()
            process.wait(timeout=20)


def rest_pointer():
    """Weston's X11 back end takes its pointer's place from the X pointer
    only as that enters weston's window, and then moves it by the distances
    between the X pointer's places. An entry that weston misses, as its
    window appears while weston is still starting, leaves its pointer
    elsewhere for good: drawn inside the picture, and every click landing off
    its mark. The pointer leaves weston's window and enters it anew each time
    it rests, so that weston takes the place it rests at."""
    subprocess.run(["xdotool", "mousemove", str(OUTPUT[0] + EDGE), str(OUTPUT[1] + EDGE),
                    "mousemove", str(OUTPUT[0] - 1), str(OUTPUT[1] - 1)], check=True)


def program_environment(socket, **more):
    environment = dict(os.environ, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", LANG="tr_TR.UTF-8",
                       LC_ALL="tr_TR.UTF-8", **more)
    environment.pop("DISPLAY", None)
    return environment


class Output:
    def __init__(self, socket, folder):
        self.socket = socket
        self.folder = folder
        self.picture = None

    def _take(self):
        before = set(os.listdir(self.folder))
        subprocess.run(["weston-screenshooter"], cwd=self.folder, env=dict(os.environ, WAYLAND_DISPLAY=self.socket),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=PATIENCE)
        taken = sorted(set(os.listdir(self.folder)) - before)
        if not taken:
            return None
        if self.picture:
            os.remove(self.picture)
        self.picture = os.path.join(self.folder, taken[-1])
        return self.picture

    def _fact(self, operations, fact):
        return subprocess.run(["convert", self.picture, *operations, "-format", fact, "info:"], check=True,
                              capture_output=True, text=True).stdout.strip()

    def window_box(self):
        if not self._take():
            return None
        picture_width, picture_height = (int(n) for n in self._fact([], "%w %h").split())
        seen = f"{picture_width - EDGE}x{picture_height - EDGE}+0+0"
        width, height, left, top = (int(n) for n in self._fact(["-crop", seen, "+repage"], "%@")
                                    .replace("x", "+").split("+"))
        # ImageMagick gives an empty box when all of it is black.
        if width == 0 or height == 0:
            return None
        return (left, top, width, height)

    def colours(self, box):
        left, top, width, height = box
        return int(self._fact(["-crop", f"{width}x{height}+{left}+{top}"], "%k"))
