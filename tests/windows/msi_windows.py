"""The Windows installer under Wine: installed per machine with msiexec,
the installed program started from Program Files, upgraded in place by a
later version, and removed without a trace.

    python3 msi_windows.py --program YasHesapla.exe --driver Driver.exe --work WINE_FOLDER

Both versions are built here from the program file with
packaging/windows/make-msi, the recipe scripts/windows delivers 1.0 with.
"Without a trace" is judged against the prefix
as it was before the first install: every file under C:\\ and every
registry key.
"""

import argparse
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

from wine_session import Session, drive, windows_path  # noqa: E402

INSTALLED = "C:\\Program Files\\Yas Hesapla\\YasHesapla.exe"
# A per-machine install's Start menu entry: Windows puts it into the All
# Users profile (ProgramMenuFolder with ALLUSERS set); Wine 8 into the
# installing user's own Programs folder. Either counts, and only one.
SHORTCUTS = ("ProgramData/Microsoft/Windows/Start Menu/Programs/Yaş Hesaplama.lnk",
             "users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Yaş Hesaplama.lnk")
UNINSTALL = "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\"


def files(session):
    drive = session.drive_c()
    return {str(path.relative_to(drive)) for path in drive.rglob("*")}


def registry_keys(session):
    """Every key of the prefix's registry files, by file; Wine writes them
    when its wineserver ends."""
    session.settle()
    keys = set()
    for name in ("system.reg", "user.reg"):
        for line in (session.prefix / name).read_text(encoding="ascii", errors="replace").splitlines():
            match = re.match(r"^\[(.*)\]", line)
            if match:
                keys.add(f"{name}:{match.group(1)}")
    return keys


def registry_text(session):
    session.settle()
    return (session.prefix / "system.reg").read_text(encoding="ascii", errors="replace")


def products(session):
    """The installed products' uninstall entries: {product code: version}."""
    found = {}
    for block in registry_text(session).split("\n\n"):
        match = re.match(r"^\[" + re.escape(UNINSTALL) + r"(\{[0-9A-F-]+\})\]", block)
        if match:
            version = re.search(r'^"DisplayVersion"="([^"]*)"', block, re.MULTILINE)
            found[match.group(1)] = version.group(1) if version else None
    return found


# What the installer service keeps for itself, as every Windows has it: its
# folder and the keys that hold each product's entries. Left empty, they are
# no trace of the program; anything inside them is.
INSTALLER_FOLDERS = {"windows/Installer"}
INSTALLER_CONTAINERS = {
    key.replace("\\", "\\\\") for key in (
        "Software\\Classes\\Installer\\Features",
        "Software\\Classes\\Installer\\Products",
        "Software\\Classes\\Installer\\UpgradeCodes",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UpgradeCodes",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Components",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products",
    )
}


def install(session, msi, name):
    session.wine(["msiexec", "/i", msi, "/qn"], name)


def check_installed(session, program, version):
    drive = session.drive_c()
    installed = drive / "Program Files" / "Yas Hesapla" / "YasHesapla.exe"
    assert installed.read_bytes() == pathlib.Path(program).read_bytes(), f"{installed} is not the program"
    shortcuts = [path for pattern in SHORTCUTS for path in drive.glob(pattern)]
    assert len(shortcuts) == 1, f"Start menu entries {shortcuts}, expected one"
    link = shortcuts[0].read_bytes()
    # A plain shortcut names the program file it starts.
    assert INSTALLED.encode("utf-16-le") in link or INSTALLED.encode("ascii") in link, (
        f"the shortcut does not start {INSTALLED}")
    entries = products(session)
    assert list(entries.values()) == [version], f"installed products {entries}, expected one of version {version}"
    return entries


def start(session, program, name):
    owner = drive(session, program, ["layout", "close"], name).one("owner")
    assert owner[0] == "Yashesapla", f"{program}: not titled Yashesapla, its owner window {owner}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--work", required=True)
    arguments = parser.parse_args()

    with Session(arguments.work, "msi") as session:
        session.driver = pathlib.Path(arguments.driver).resolve()
        msi, later = session.folder / "YasHesapla-1.0-x64.msi", session.folder / "YasHesapla-1.1-x64.msi"
        for version, package in (("1.0", msi), ("1.1", later)):
            subprocess.run([ROOT / "packaging" / "windows" / "make-msi", arguments.program, version, package],
                           check=True)

        # The program started once from the build before: what Wine writes of
        # its own on a first start with a display (its monitors, from Wine
        # 10 on) is then in the prefix before the first install.
        start(session, windows_path(arguments.program), "driver-before")
        files_before, keys_before = files(session), registry_keys(session)

        install(session, msi, "install-1.0")
        first = check_installed(session, arguments.program, "1.0")
        start(session, INSTALLED, "driver-1.0")

        # The later version replaces the earlier in place: one product, the
        # later one, its files and its one shortcut.
        install(session, later, "install-1.1")
        second = check_installed(session, arguments.program, "1.1")
        assert set(first).isdisjoint(second), "the later version has the earlier one's product code"
        start(session, INSTALLED, "driver-1.1")

        session.wine(["msiexec", "/x", later, "/qn"], "remove-1.1")
        assert products(session) == {}, f"left installed: {products(session)}"
        left_files = sorted(path for path in files(session) - files_before
                            if not (path in INSTALLER_FOLDERS and (session.drive_c() / path).is_dir()))
        assert not left_files, f"left behind: {left_files}"
        left_keys = sorted(key for key in registry_keys(session) - keys_before
                           if key.split(":", 1)[1] not in INSTALLER_CONTAINERS)
        assert not left_keys, f"registry keys left behind: {left_keys}"
    print("msi_windows: installed, started, upgraded and removed")


if __name__ == "__main__":
    main()
