"""The Windows program's start-up beside the plain Win32 window's, under
Wine, in one run (scripts/bench-windows): both programs started in turns
by WindowStartup.exe in one Wine desktop, and the medians compared.

    python3 bench_windows.py BUILD ROUNDS
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "windows"))

from wine_session import Session, windows_path  # noqa: E402

# The goal: within this factor of the peer, in time and in memory.
GOAL = 1.05


def main():
    build, rounds = pathlib.Path(sys.argv[1]).resolve(), int(sys.argv[2])
    program = build / "YasHesapla.exe"
    peer = build / "bench" / "PlainWin32Window.exe"
    meter = build / "bench" / "WindowStartup.exe"
    with Session(build / "wine", "bench") as session:
        # A first start of each outside the count: Wine's own first start
        # in a prefix (its services, its font cache) is no program's cost.
        session.wine([meter, "1", f"program={windows_path(program)}", f"peer={windows_path(peer)}"], "warm-up")
        _, output = session.wine(
            [meter, str(rounds), f"program={windows_path(program)}", f"peer={windows_path(peer)}"], "bench")
    medians = {}
    for line in output.splitlines():
        fields = line.split("\t")
        if fields[0] == "median":
            medians[fields[1]] = (float(fields[2]), float(fields[3]))
    (program_ms, program_peak), (peer_ms, peer_peak) = medians["program"], medians["peer"]
    time_ratio, memory_ratio = program_ms / peer_ms, program_peak / peer_peak
    print(f"{rounds} starts each, interleaved, under Wine; medians:")
    print(f"  start to window shown and focused: program {program_ms:.1f} ms, peer {peer_ms:.1f} ms, ratio {time_ratio:.3f}")
    print(f"  peak working set:      program {program_peak / 1024:.0f} KiB, peer {peer_peak / 1024:.0f} KiB, "
          f"ratio {memory_ratio:.3f}")
    print(f"  program file:          program {program.stat().st_size} bytes, peer {peer.stat().st_size} bytes")
    within = time_ratio <= GOAL and memory_ratio <= GOAL
    print(f"  goal (within {GOAL}x of the peer): {'met' if within else 'not met'}")
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())
