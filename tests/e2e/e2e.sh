#!/usr/bin/env bash
# Uses the program in a real window on an X server of its own, as a person
# would: looks at it, clicks "Hesapla", types a date far in the future,
# answers the error box and closes the window.
#
#   e2e.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
#
# Screenshots are kept in ARTIFACT_DIR when a check fails, and always when
# E2E_KEEP_SCREENSHOTS is set.
set -uo pipefail

program=$1
probe=$2
artifacts=$3

caption_pattern='^Tavrek Yaş Hesaplamaları 1\.0$'
title_pattern='^Yashesapla$'
grey='128,128,128'

work=$(mktemp -d)
xvfb_pid=''
program_pid=''

cleanup() {
    [[ -n $program_pid ]] && kill -9 "$program_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e: FAILED: $*" >&2
    mkdir -p "$artifacts"
    cp "$work"/*.png "$artifacts"/ 2>/dev/null
    [[ -f $work/program.log ]] && cp "$work/program.log" "$artifacts"/
    echo "e2e: screenshots kept in $artifacts" >&2
    exit 1
}

# An X server on a display number it picks itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=''
for _ in $(seq 100); do
    display_number=$(cat "$work/display")
    [[ -n $display_number ]] && break
    sleep 0.1
done
[[ -n $display_number ]] || fail "Xvfb did not start"
export DISPLAY=":$display_number"

LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 "$program" >"$work/program.log" 2>&1 &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption_pattern" | head -n 1)
[[ -n $window ]] || fail "no window named like $caption_pattern"

# Geometry of the client area; with no window manager there is no frame.
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH == 483 && $HEIGHT == 215 ]] || fail "client area is ${WIDTH}x$HEIGHT, not 483x215"
[[ $X == 310 && $Y == 344 ]] || fail "window is at ($X, $Y), not (310, 344)"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "window is not mapped"

screenshot() { import -window root "$work/$1.png"; }

# Colours found in a rectangle of the client area: "count r,g,b" lines.
colours() { # shot x y width height
    convert "$work/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage \
        -depth 8 txt:- | awk 'NR > 1 { gsub(/[()]/, "", $2); split($2, c, ","); print c[1] "," c[2] "," c[3] }' |
        sort | uniq -c
}
non_grey_pixels() { colours "$@" | awk -v grey="$grey" '$2 != grey { n += $1 } END { print n + 0 }'; }
navy_like_pixels() { # dark blue: the label's text colour, anti-aliased edges aside
    colours "$@" | awk '{ split($2, c, ","); if (c[3] >= 100 && c[1] <= 60 && c[2] <= 60) n += $1 } END { print n + 0 }'
}

# The age line's area: below the year-of-age line, left of the window's edge.
age_area=(16 104 300 33)
picker_area=(8 16 280 34)

screenshot before
[[ $(non_grey_pixels before "${picker_area[@]}") -gt 1000 ]] || fail "the date picker shows nothing"
[[ $(non_grey_pixels before "${age_area[@]}") -eq 0 ]] || fail "the label area is not plain grey before the first press"

# "Hesapla" with a real click in the middle of the button.
xdotool mousemove --window "$window" $((320 + 76)) $((16 + 17)) click 1
sleep 0.5
screenshot after
[[ $(navy_like_pixels after "${age_area[@]}") -gt 50 ]] || fail "no age line after pressing Hesapla"

# A birth date far in the future, through the keyboard: to the picker, to its
# year, then the year 9999, then back to the button and press it.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Tab Right Right
xdotool type --delay 50 9999
xdotool key --clearmodifiers Tab Return
error_box=$(timeout 10 xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1)
screenshot error_box
[[ -n $error_box ]] || fail "no error box after a far-future birth date"
xdotool windowfocus --sync "$error_box"
xdotool key --clearmodifiers Return
sleep 0.5
xdotool search --onlyvisible --name "$title_pattern" >/dev/null && fail "the error box stayed open after Enter"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the error box"

# Closed as a window manager would close it.
"$probe" close "$window" || fail "could not ask the window to close"
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs after its window was closed"
wait "$program_pid"
status=$?
program_pid=''
[[ $status -eq 0 ]] || fail "exit code $status, not 0"

if [[ -n ${E2E_KEEP_SCREENSHOTS:-} ]]; then
    mkdir -p "$artifacts"
    cp "$work"/*.png "$artifacts"/
fi
echo "e2e: window found, 483x215 at (310, 344); age shown after a click; error box answered; exit code 0"
