"""The window's title bar under a Wayland compositor, used with a mouse.

Runs weston with its X11 back end inside an Xvfb of the test's own, the
program natively on Wayland in it, and moves weston's pointer with xdotool as
a person moves a mouse. Where the window is, the test reads off screenshots of
weston's output (the window is all that is not black). A person:

  1. drags the caption: the window follows, at its size;
  2. double-clicks the caption: a dialog does not maximise;
  3. presses the close button, thinks better of it and lets go elsewhere:
     the program goes on;
  4. clicks the close button: the program ends, with exit code 0.

    wayland_title_bar.py PROGRAM ARTIFACTS

Run under dbus-run-session, with XDG_RUNTIME_DIR a directory of the test's
own (weston puts its socket there).
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_window  # noqa: E402
import weston_output  # noqa: E402
from wayland_window import BORDER, CLOSE_INSET, CLOSE_SIZE, FRAME_SIZE  # noqa: E402
from weston_output import OUTPUT, PATIENCE, wait_for  # noqa: E402

# Where on the frame a person points: the caption's middle line, and the
# close button's middle, from the frame's right edge.
CAPTION_Y = BORDER + 14
CLOSE_FROM_RIGHT = BORDER + CLOSE_INSET + CLOSE_SIZE // 2


class Failure(Exception):
    pass


class Desk:
    """Weston's output as the test sees and touches it: the pointer moved
    with xdotool on weston's X window, the window read off pictures."""

    def __init__(self, output):
        self.output = output

    def pointer(self, *arguments):
        subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True)

    def frame(self, rest=True):
        """The window's frame on the output as (left, top, width, height), or
        None when nothing shows. With rest, the pointer is moved out of the
        picture first; a held pointer stays where it is, over the window."""
        if rest:
            weston_output.rest_pointer()
        return self.output.window_box()

    def framed_window(self):
        """The window's frame once it shows at the dialog frame's size."""
        frame = self.frame()
        return frame if frame and frame[2:] == FRAME_SIZE else None


def caption_point(frame):
    return (frame[0] + 80, frame[1] + CAPTION_Y)


def close_point(frame):
    return (frame[0] + frame[2] - CLOSE_FROM_RIGHT, frame[1] + CAPTION_Y)


def drag_caption(desk, frame):
    """Presses on the caption and moves the pointer, towards the output's
    middle, until the window is seen to follow; then lets go. Returns the
    window's frame afterwards.

    The compositor moves the window with the pointer once it has taken the
    move over, which a busy machine delays: the pointer goes on moving, 30
    steps out and then to and fro. Where the window stays put all the same,
    the pointer lets go and presses again, as a person would: weston 14 with
    Qt 6.8 moves no window on the press that first activates it, whatever
    title bar Qt draws."""
    start = caption_point(frame)
    middle = (frame[0] + frame[2] / 2, frame[1] + frame[3] / 2)
    step = (4 if middle[0] < OUTPUT[0] / 2 else -4, 3 if middle[1] < OUTPUT[1] / 2 else -3)
    deadline = time.monotonic() + PATIENCE
    moved = False
    while not moved:
        desk.pointer("mousemove", *start)
        desk.pointer("mousedown", 1)
        for count in range(1, 61):
            reach = count if count <= 30 else 29 + count % 2
            desk.pointer("mousemove", start[0] + step[0] * reach, start[1] + step[1] * reach)
            # A pointer that strays off the window before the move widens
            # what shows; only the frame itself, moved, counts.
            seen = desk.frame(rest=False)
            moved = seen and seen[2:] == FRAME_SIZE and seen[:2] != frame[:2]
            if moved or time.monotonic() > deadline:
                break
        desk.pointer("mouseup", 1)
        if not moved and time.monotonic() > deadline:
            raise Failure(f"no move of the window within {PATIENCE} s of drags on its caption")
    moved = wait_for(desk.frame, "window after the drag")
    if moved[2:] != FRAME_SIZE:
        raise Failure(f"the window is {moved[2]}x{moved[3]} after a move, not {FRAME_SIZE[0]}x{FRAME_SIZE[1]}")
    went = (moved[0] - frame[0], moved[1] - frame[1])
    if went[0] * step[0] <= 0 or went[1] * step[1] <= 0:
        raise Failure(f"the window went by {went}, not with the pointer")
    return moved


def main(program, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    work = tempfile.mkdtemp()
    socket = "wayland-yas-title-bar"
    children = []
    program_process = None
    try:
        if not atspi_window.start_x_server(children):
            raise Failure("Xvfb gave no display")
        children.append(weston_output.start("x11", socket, work, os.path.join(artifacts, "weston.log")))
        program_process = subprocess.Popen([program], env=weston_output.program_environment(socket),
                                           stdout=open(os.path.join(artifacts, "program.log"), "w"),
                                           stderr=subprocess.STDOUT)
        children.append(program_process)
        desk = Desk(weston_output.Output(socket, work))

        frame = wait_for(desk.framed_window, f"window of {FRAME_SIZE[0]}x{FRAME_SIZE[1]} on the output")

        # 1. A drag on the caption moves the window, at its size.
        frame = drag_caption(desk, frame)

        # 2. A double click on the caption; the drag afterwards shows that
        # the clicks have been handled, and the window keeps its size.
        desk.pointer("mousemove", *caption_point(frame))
        desk.pointer("click", "--repeat", 2, "--delay", 80, 1)
        frame = drag_caption(desk, frame)

        # 3. Pressed on the close button and let go on the caption: nothing
        # closes, and a drag afterwards still moves the window.
        close = close_point(frame)
        desk.pointer("mousemove", *close)
        desk.pointer("mousedown", 1)
        desk.pointer("mousemove", close[0] - 150, close[1])
        desk.pointer("mouseup", 1)
        frame = drag_caption(desk, frame)
        if program_process.poll() is not None:
            raise Failure(f"the program ended ({program_process.returncode}) on a close let go elsewhere")

        # 4. A click on the close button ends the program.
        desk.pointer("mousemove", *close_point(frame))
        desk.pointer("click", 1)
        wait_for(lambda: program_process.poll() is not None, "end of the program after a click on close")
        if program_process.returncode != 0:
            raise Failure(f"the program ended with {program_process.returncode} after a click on close")
    except (Failure, TimeoutError) as failure:
        ended = program_process.poll() if program_process else None
        print(f"e2e.WaylandTitleBar: FAILED: {failure}"
              + (f" (the program had ended, with {ended})" if ended is not None else ""), file=sys.stderr)
        return 1
    finally:
        atspi_window.end_processes(children)
    print("e2e.WaylandTitleBar: the caption moves the window, a double click does not maximise it,"
          " close ends the program only when released on it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
