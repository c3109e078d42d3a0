#!/usr/bin/env bash
# The end of a session as the program meets it: SIGTERM (logout, shutdown),
# SIGHUP (its terminal closed) and SIGINT (Ctrl+C), with no box open and with
# either box open, and with the date field's calendar dropped down. Each must
# end the program through its event loop with exit code 0, leaving nothing of
# it running: an open box is closed and destroyed first, then the window, as
# the X server sees it. A SIGHUP that the program
# was started with ignored, as nohup starts it, must leave it running.
#
#   session_end.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=e2e.SessionEnd
source "$(dirname "$0")/lib.sh"

start_x_server

for open in nothing date_message error_box calendar; do
    for signal in TERM HUP INT; do
        start_program
        windows=("$window")
        case $open in
        date_message | error_box)
            open_box "$open"
            windows=("$box" "$window")
            ;;
        calendar) open_calendar ;;
        esac
        # The shell empties the log only once the watch's process runs: an
        # earlier round's "ready" left in it would let the signal go before
        # the windows are watched.
        rm -f "$work/watch.log"
        "$probe" watch "${windows[@]}" >"$work/watch.log" 2>&1 &
        watch_pid=$!
        wait_until "$patience" grep -qsx ready "$work/watch.log" || fail "could not watch the windows"
        kill -s "$signal" "$program_pid"
        finish_program "$patience"
        [[ $status -eq 0 ]] || fail "SIG$signal with '$open' open: $(describe_status "$status"), not exit code 0"
        wait "$watch_pid" || fail "the windows were not all destroyed: $(cat "$work/watch.log")"
        expected=ready$'\n'
        for id in "${windows[@]}"; do
            expected+="unmap $id"$'\n'"destroy $id"$'\n'
        done
        seen=$(cat "$work/watch.log")$'\n'
        [[ $seen == "$expected" ]] ||
            fail "SIG$signal with '$open' open: windows ended as ${seen//$'\n'/ }, not as ${expected//$'\n'/ }"
        echo "$test_name: SIG$signal, '$open' open: windows closed and destroyed in order," \
            "exit code 0, nothing left running"
    done
done

# Under nohup the program outlives the terminal: it still answers a press
# after the SIGHUP, and closes as usual.
start_program --ignore-signal=HUP
kill -s HUP "$program_pid"
press_hesapla
wait_until "$patience" age_line_shown || fail "no age line after a press that followed an ignored SIGHUP"
running || fail "an ignored SIGHUP ended the program"
"$probe" close "$window" || fail "could not ask the window to close"
finish_program "$patience"
[[ $status -eq 0 ]] || fail "closed after an ignored SIGHUP: $(describe_status "$status"), not exit code 0"
echo "$test_name: SIGHUP ignored as under nohup: the program ran on and closed with exit code 0"
