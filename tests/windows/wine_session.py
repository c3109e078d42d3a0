"""A Wine prefix and a headless desktop for the Windows program's tests.

One prefix is made per build folder (wine/base: wineboot, Wine's own fonts
copied in, a Turkish user, "Times New Roman" mapped to Liberation Serif, one
shared Wine desktop) and each test works in a fresh copy of it, with an
X server of its own. A test's Wine processes and their wineserver are ended
by that prefix's `wineserver -k`; Wine's output goes to files, since Wine's
helper processes inherit pipes and hold them open.
"""

import fcntl
import os
import pathlib
import shutil
import subprocess
import time

WINE = shutil.which("wine") or "wine"
WINESERVER = shutil.which("wineserver") or "wineserver"
FONTS = pathlib.Path("/usr/share/wine/fonts")
# The Wine desktop every process of a test shares, large enough for the
# window at (310, 344) at 120 dpi and a message box centred on the screen.
DESKTOP = "1280x1024"

SETTINGS = f"""REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Times New Roman"="Liberation Serif"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="{DESKTOP}"
"""


def windows_path(path):
    """The path as Wine's Z: drive shows it."""
    return "Z:" + str(pathlib.Path(path).resolve()).replace("/", "\\")


def base_environment(prefix, display=None):
    environment = {
        key: value for key, value in os.environ.items()
        if not key.startswith(("WINE", "LC_", "DISPLAY", "WAYLAND"))
    }
    environment.update({
        "WINEPREFIX": str(prefix),
        "WINEDEBUG": "-all",
        # No Mono or Gecko to install, and no menu entries or file
        # associations of the host's desktop written for what msiexec
        # installs.
        "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
        # The Turkish user: short date dd.MM.yyyy, code page 1254.
        "LANG": "tr_TR.UTF-8",
        "LC_ALL": "tr_TR.UTF-8",
    })
    if display is not None:
        environment["DISPLAY"] = display
    return environment


def _run(arguments, environment, log, check=True):
    with open(log, "ab") as output:
        result = subprocess.run(arguments, env=environment, stdin=subprocess.DEVNULL,
                                stdout=output, stderr=output)
    if check and result.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, arguments))} ended with {result.returncode} (log: {log})")
    return result.returncode


def _make_base(base, log):
    environment = base_environment(base)
    _run([WINE, "wineboot", "--init"], environment, log)
    _run([WINESERVER, "-w"], environment, log)
    fonts = base / "drive_c" / "windows" / "Fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    for font in FONTS.iterdir():
        shutil.copy2(font, fonts / font.name)
    settings = base / "settings.reg"
    settings.write_text(SETTINGS, encoding="ascii")
    _run([WINE, "regedit", "/S", windows_path(settings)], environment, log)
    _run([WINESERVER, "-w"], environment, log)
    settings.unlink()


def base_prefix(work):
    """The build's one prefix, made on first use; a test that finds another
    making it waits for that one."""
    work = pathlib.Path(work)
    work.mkdir(parents=True, exist_ok=True)
    base = work / "base"
    ready = work / "base.ready"
    with open(work / "base.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not ready.exists():
            shutil.rmtree(base, ignore_errors=True)
            started = time.monotonic()
            _make_base(base, work / "base.log")
            ready.write_text(f"made in {time.monotonic() - started:.1f} s\n")
    return base


class Session:
    """A fresh copy of the base prefix with an X server of its own: the
    Wine desktop that the program and its driver share."""

    def __init__(self, work, name, extra_environment=None):
        self.work = pathlib.Path(work)
        self.folder = self.work / name
        self.prefix = self.folder / "prefix"
        self.logs = self.folder / "logs"
        self.extra_environment = extra_environment or {}
        self.xvfb = None
        self.display = None

    def __enter__(self):
        base = base_prefix(self.work)
        shutil.rmtree(self.folder, ignore_errors=True)
        self.logs.mkdir(parents=True)
        shutil.copytree(base, self.prefix, symlinks=True)
        self._start_x_server()
        return self

    def __exit__(self, kind, value, traceback):
        self.end_wine()
        if self.xvfb is not None:
            self.xvfb.terminate()
            self.xvfb.wait()
        # A passing test leaves nothing behind; a failing one its logs and
        # its prefix.
        if kind is None:
            shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        with open(self.logs / "xvfb.log", "wb") as log:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{DESKTOP}x24", "-nolisten", "tcp"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(write_end,))
        os.close(write_end)
        # Xvfb writes its display number once it takes clients.
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise RuntimeError(f"Xvfb did not start (log: {self.logs / 'xvfb.log'})")
        self.display = f":{number}"

    def environment(self):
        environment = base_environment(self.prefix, self.display)
        environment.update(self.extra_environment)
        return environment

    def registry(self, text, name):
        """Settings of a test, as a .reg file's text, imported into the
        prefix before its program starts."""
        path = self.folder / f"{name}.reg"
        path.write_text("REGEDIT4\n\n" + text, encoding="ascii")
        self.wine(["regedit", "/S", windows_path(path)], f"regedit-{name}")

    def wine(self, arguments, name, check=True):
        """Runs a Windows program to its end; its output in logs/NAME.out and
        .err. Returns (exit code, output)."""
        out = self.logs / f"{name}.out"
        err = self.logs / f"{name}.err"
        with open(out, "wb") as stdout, open(err, "wb") as stderr:
            result = subprocess.run([WINE, *map(str, arguments)], env=self.environment(),
                                    stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr)
        text = out.read_text(encoding="utf-8", errors="replace")
        if check and result.returncode != 0:
            raise AssertionError(f"wine {' '.join(map(str, arguments))} ended with {result.returncode}:\n"
                                 f"{text}\n(logs: {out}, {err})")
        return result.returncode, text

    def end_wine(self):
        """Every process of this prefix ended, and its wineserver with them,
        so that the registry is written to the prefix's files."""
        environment = self.environment()
        subprocess.run([WINESERVER, "-k"], env=environment, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([WINESERVER, "-w"], env=environment, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def settle(self):
        """Waits for the prefix's wineserver to end by itself once its last
        process has ended; it writes the registry as it goes."""
        subprocess.run([WINESERVER, "-w"], env=self.environment(), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def drive_c(self):
        return self.prefix / "drive_c"


def parse_driver(output):
    """The driver's lines as lists of fields, its escapes undone."""
    lines = []
    for line in output.splitlines():
        fields = []
        for field in line.split("\t"):
            result, index = [], 0
            while index < len(field):
                if field[index] == "\\" and index + 1 < len(field):
                    result.append({"r": "\r", "n": "\n", "t": "\t", "\\": "\\"}.get(field[index + 1], field[index + 1]))
                    index += 2
                else:
                    result.append(field[index])
                    index += 1
            fields.append("".join(result))
        lines.append(fields)
    return lines


class Driven:
    """One run of the driver against the program; its lines by kind."""

    def __init__(self, lines):
        self.lines = lines

    def all(self, kind):
        return [line[1:] for line in self.lines if line[0] == kind]

    def one(self, kind):
        found = self.all(kind)
        assert len(found) == 1, f"one {kind!r} line expected, the driver printed {found}"
        return found[0]


def drive(session, program, steps, name):
    """Runs session.driver (Driver.exe) against PROGRAM, a path as Windows
    names it, through STEPS; its output in logs/NAME.out. The driver must
    end well, reporting no error, and the program with exit code 0."""
    code, output = session.wine([session.driver, program, *steps], name, check=False)
    lines = parse_driver(output)
    errors = [line for line in lines if line[0] == "error"]
    assert code == 0 and not errors, (
        f"the driver ended with {code}: {errors}\n{output}\n(logs: {session.logs})")
    exits = [line for line in lines if line[0] == "exit"]
    assert exits == [["exit", "0"]], f"the program ended with {exits}, not 0"
    return Driven(lines)
