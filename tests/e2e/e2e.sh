#!/usr/bin/env bash
# Uses the program in a real window on an X server of its own, as a person
# would: looks at it, clicks "Hesapla", types a date far in the future,
# answers the date message and closes the window.
#
#   e2e.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
#
# Screenshots are kept in ARTIFACT_DIR when a check fails, and always when
# E2E_KEEP_SCREENSHOTS is set.
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=e2e
source "$(dirname "$0")/lib.sh"

start_x_server
start_program

[[ $WIDTH == 483 && $HEIGHT == 215 ]] || fail "client area is ${WIDTH}x$HEIGHT, not 483x215"
[[ $X == 310 && $Y == 344 ]] || fail "window is at ($X, $Y), not (310, 344)"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "window is not mapped"

screenshot before
[[ $(non_grey_pixels before "${picker_area[@]}") -gt 1000 ]] || fail "the date picker shows nothing"
[[ $(non_grey_pixels before "${age_area[@]}") -eq 0 ]] || fail "the label area is not plain grey before the first press"

press_hesapla
wait_until "$patience" age_line_shown || fail "no age line after pressing Hesapla"

# A birth date far in the future, through the keyboard: to the picker, to its
# year, then the year 9999, then back to the button and press it. No one is
# born after today: the date message, and the earlier age is taken away.
focus_window "$window"
xdotool key --clearmodifiers Tab Right Right
xdotool type --delay 50 9999
xdotool key --clearmodifiers Tab Return
box=$(timeout "$patience" xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1)
screenshot date_message
[[ -n $box ]] || fail "no date message after a far-future birth date"
answer_box
running || fail "the program ended after the date message"
screenshot after_message
[[ $(non_grey_pixels after_message "${age_area[@]}") -eq 0 ]] || fail "the earlier age line stayed beside the refused date"

# Closed as a window manager would close it.
"$probe" close "$window" || fail "could not ask the window to close"
finish_program "$patience"
[[ $status -eq 0 ]] || fail "$(describe_status "$status"), not exit code 0"

# Started under a clock beyond the years a date can have, the program still
# opens its window and refuses to compute: today cannot be read.
start_today=$date_message_today start_program
open_box date_message
answer_box
"$probe" close "$window" || fail "could not ask the window to close"
finish_program "$patience"
[[ $status -eq 0 ]] || fail "started beyond the year 9999: $(describe_status "$status"), not exit code 0"

if [[ -n ${E2E_KEEP_SCREENSHOTS:-} ]]; then
    mkdir -p "$artifacts"
    cp "$work"/*.png "$artifacts"/
fi
echo "e2e: window found, 483x215 at (310, 344); age shown after a click; a future date refused and the age line emptied; started beyond the year 9999 and answered with the date message; exit code 0"
