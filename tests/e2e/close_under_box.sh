#!/usr/bin/env bash
# A close request to the main window, as a window manager sends it, while the
# error box or the date message is open. The window is disabled under the
# box: the request changes nothing, the box stays, and once it is answered
# the window works as before and closes with exit code 0.
#
#   close_under_box.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=e2e.CloseUnderBox
source "$(dirname "$0")/lib.sh"

start_x_server

for open in error_box date_message; do
    start_program
    open_box "$open"
    "$probe" close "$window" || fail "could not ask the window to close"
    # The answer reaches the program after the close request; once the box
    # has gone, the request has been dealt with.
    answer_box
    running || fail "a close request under the $open ended the program"
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "a close request under the $open hid the window"
    # The window still answers a press: the request did not come back after
    # the box either.
    press_hesapla
    wait_until "$patience" age_line_shown || fail "no age line after the $open was answered"
    "$probe" close "$window" || fail "could not ask the window to close"
    finish_program "$patience"
    [[ $status -eq 0 ]] || fail "closed after the $open: $(describe_status "$status"), not exit code 0"
    echo "$test_name: close request under the $open changed nothing; closed afterwards with exit code 0"
done
