#!/usr/bin/env bash
# Starts the installed program as a desktop's menu would, on an X server of
# its own, and checks that its window maps, is the designed size, and closes
# with exit code 0 when asked as a window manager asks, leaving nothing
# running. Used on the package installed in a root of another release.
#
#   installed_window.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=installed
source "$(dirname "$0")/../e2e/lib.sh"

start_x_server
start_program
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "window is not mapped"
[[ $WIDTH == 483 && $HEIGHT == 215 ]] || fail "client area is ${WIDTH}x$HEIGHT, not 483x215"
"$probe" close "$window" || fail "could not ask the window to close"
finish_program 10
[[ $status -eq 0 ]] || fail "$(describe_status "$status"), not exit code 0"
echo "$test_name: $program mapped its window, 483x215, and closed with exit code 0"
