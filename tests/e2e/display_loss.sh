#!/usr/bin/env bash
# The display goes away under the running program, as when an X server dies
# or a remote session drops, with no box open and with either box open. Qt
# then ends the program with exit(1); it must not end by a signal (a crash,
# a core dump), and nothing of it may stay running.
#
#   display_loss.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=e2e.DisplayLoss
source "$(dirname "$0")/lib.sh"

for open in none date_message error_box; do
    start_x_server
    start_program
    [[ $open == none ]] || open_box "$open"
    kill_x_server
    finish_program "$patience"
    ((status <= 128)) || fail "display lost with box '$open': $(describe_status "$status")"
    echo "$test_name: display lost with box '$open' open: $(describe_status "$status"), no signal, nothing left running"
done
