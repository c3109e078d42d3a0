#!/usr/bin/env bash
# The program started for a display that cannot be reached, as after a
# session has ended or with a display named wrongly: one line on stderr
# naming the display, exit code 1, no abort. Where Qt reaches another
# display after one that failed, the window opens and Qt's own words about
# the one that failed are still printed.
#
#   unreachable_display.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=unreachable_display
source "$(dirname "$0")/lib.sh"

# No X server has this display number, and the runtime directory below holds
# no Wayland socket.
stale=:59999
[[ ! -e /tmp/.X11-unix/X${stale#:} ]] || fail "an X server answers on $stale"
mkdir -p -m 700 "$work/empty-runtime"

# The program names itself by its file, as the system gives it.
named=$(readlink -f "$program")
said="$named: cannot reach the display to open a window on:"
# The environment, then what the line says after the program's name.
cases=(
    "DISPLAY=$stale|$said X display \"$stale\" (DISPLAY)"
    "WAYLAND_DISPLAY=nonexistent|$said Wayland display \"nonexistent\" (WAYLAND_DISPLAY)"
    "WAYLAND_DISPLAY=nonexistent DISPLAY=$stale|$said Wayland display \"nonexistent\" (WAYLAND_DISPLAY), X display \"$stale\" (DISPLAY)"
    "QT_QPA_PLATFORM=wayland DISPLAY=$stale|$said Wayland display \"wayland-0\" (QT_QPA_PLATFORM=wayland)"
    "QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=nonexistent|$said X display (DISPLAY is not set)"
    "QT_QPA_PLATFORM=wayland;xcb DISPLAY=$stale|$said Wayland display \"wayland-0\" (QT_QPA_PLATFORM=wayland;xcb), X display \"$stale\" (DISPLAY)"
    # Qt's other names for its Wayland client, one for each way of drawing.
    "QT_QPA_PLATFORM=wayland-egl DISPLAY=$stale|$said Wayland display \"wayland-0\" (QT_QPA_PLATFORM=wayland-egl)"
    "QT_QPA_PLATFORM=wayland-generic WAYLAND_DISPLAY=nonexistent|$said Wayland display \"nonexistent\" (WAYLAND_DISPLAY)"
    "QT_QPA_PLATFORM=xcb;wayland-egl DISPLAY=$stale|$said X display \"$stale\" (DISPLAY), Wayland display \"wayland-0\" (QT_QPA_PLATFORM=xcb;wayland-egl)"
)
for case in "${cases[@]}"; do
    variables=${case%%|*}
    expected=${case#*|}
    # (Word splitting of $variables is meant: one variable a word.)
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/empty-runtime" \
        $variables "$program" >"$work/stdout" 2>"$work/stderr" </dev/null
    status=$?
    test_name="unreachable_display with $variables"
    [[ $status -eq 1 ]] || fail "$(describe_status "$status"), not exit code 1; it said: $(cat "$work/stderr")"
    [[ $(cat "$work/stderr") == "$expected" ]] ||
        fail "it said on stderr:
$(cat "$work/stderr")
and not the one line:
$expected"
    [[ ! -s $work/stdout ]] || fail "it wrote on stdout: $(cat "$work/stdout")"
done
echo "unreachable_display: ${#cases[@]} environments, each one line on stderr naming the display, exit code 1"

# A Wayland display that cannot be reached, and an X display that can: Qt
# falls back to X, the window opens, and what Qt said of Wayland is kept.
test_name=unreachable_display
start_x_server
start_program WAYLAND_DISPLAY=nonexistent
"$probe" close "$window" || fail "could not ask the window to close"
finish_program "$patience"
[[ $status -eq 0 ]] || fail "$(describe_status "$status"), not exit code 0"
grep -q 'wl_display' "$work/program.log" || fail "Qt's words on the Wayland display it could not reach were lost"
echo "unreachable_display: with WAYLAND_DISPLAY unreachable and DISPLAY reachable the window opened on X, Qt's words on Wayland kept"
