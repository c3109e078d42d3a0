"""The window on a Wayland output of a higher scale, set as a user sets it.

Runs the program natively on Wayland under a headless weston whose output
has scale 1 and then 2 (weston.ini's [output] scale; weston's scales are
whole numbers). Qt draws the window at the output's scale: its client area
is 483 x 215 in the compositor's units, which are that many pixels each, and
a line of one unit is as many pixels wide, with no pixel blurred beside it.

    wayland_scale.py PROGRAM ARTIFACTS

Run with XDG_RUNTIME_DIR a directory of the test's own (weston puts its
socket there).
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import weston_output  # noqa: E402
from weston_output import wait_for  # noqa: E402

CLIENT_SIZE = (483, 215)
GREY = (128, 128, 128)
YELLOW = (255, 255, 0)


def pixels(picture, left, top, length):
    """The colours of a row of length pixels from (left, top) of picture."""
    text = subprocess.run(["convert", picture, "-crop", f"{length}x1+{left}+{top}", "+repage", "-depth", "8", "txt:-"],
                          check=True, capture_output=True, text=True).stdout
    return [tuple(int(c) for c in line.split("(")[1].split(")")[0].split(",")[:3])
            for line in text.splitlines()[1:]]


def client_box(picture):
    """The box of the window's grey: its client area, (left, top, width, height)."""
    grey = "rgb({},{},{})".format(*GREY)
    box = subprocess.run(["convert", picture, "-fill", "black", "+opaque", grey, "-format", "%@", "info:"],
                         check=True, capture_output=True, text=True).stdout
    width, height, left, top = (int(n) for n in box.replace("x", "+").split("+"))
    return (left, top, width, height)


def blown_up(picture, box, scale):
    """Whether box of picture is made of blocks of scale x scale pixels of one
    colour each, as a picture drawn for scale 1 and enlarged is."""
    left, top, width, height = box
    region = ["(", picture, "-crop", f"{width}x{height}+{left}+{top}", "+repage", ")"]
    enlarged = ["(", "+clone", "-sample", f"{100 // scale}%", "-sample", f"{100 * scale}%", ")"]
    differing = subprocess.run(["convert", *region, *enlarged, "-compose", "difference", "-composite",
                                "-threshold", "0", "-format", "%[fx:mean*w*h]", "info:"],
                               check=True, capture_output=True, text=True).stdout
    return float(differing) == 0


def findings_at(scale, program, work, artifacts):
    socket = f"wayland-yas-scale-{scale}"
    weston = weston_output.start("headless", socket, work, os.path.join(work, f"weston-{scale}.log"), scale=scale)
    program_process = None
    try:
        program_process = subprocess.Popen([program], env=weston_output.program_environment(socket),
                                           stdout=open(os.path.join(work, f"program-{scale}.log"), "w"),
                                           stderr=subprocess.STDOUT)
        folder = os.path.join(artifacts, f"scale-{scale}")
        os.makedirs(folder, exist_ok=True)
        output = weston_output.Output(socket, folder)
        expected = (CLIENT_SIZE[0] * scale, CLIENT_SIZE[1] * scale)
        # The frame may show before the window's first picture.
        last = {}

        def client_shown():
            if not output.window_box():
                return None
            last["box"] = client_box(output.picture)
            return last["box"] if last["box"][2:] == expected else None

        try:
            left, top, _, _ = wait_for(client_shown, f"client area of {expected[0]}x{expected[1]} pixels")
        except TimeoutError as error:
            return [f"scale {scale}: {error}; last seen {last.get('box')}"]
        if scale > 1 and blown_up(output.picture, (left, top, *expected), scale):
            return [f"scale {scale}: the window is a picture of scale 1 blown up, not drawn at the output's scale"]
        # Along the middle of the date field, from the window's edge in: the
        # grey, the field's outline, then its yellow.
        row = pixels(output.picture, left, top + (16 + 17) * scale, 20 * scale)
        inside = row.index(YELLOW) if YELLOW in row else len(row)
        outline = [colour for colour in row[:inside] if colour != GREY]
        if len(outline) != scale or len(set(outline)) != 1:
            return [f"scale {scale}: the date field's outline is {outline}, not {scale} pixels of one colour"]
        return []
    finally:
        weston_output.stop(program_process, weston)


def main(program, artifacts):
    work = tempfile.mkdtemp()
    failures = []
    for scale in (1, 2):
        failures += findings_at(scale, program, work, artifacts)
    if failures:
        for failure in failures:
            print(f"e2e.WaylandScale: FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"e2e.WaylandScale: at scales 1 and 2 the client area is {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]} units, "
          f"its lines one unit wide, drawn at the output's scale; pictures in {artifacts}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
