#!/usr/bin/env bash
# The window on screens of higher resolution, set as a desktop sets it (the
# X resource Xft.dpi, which a scale or text size setting of 125%, 150% or
# 200% writes), the program started as a user starts it. The window follows
# its own rule, in whole pixels: where it stands, its size, lines of one
# pixel; the drop-down calendar and the date message grow with their text,
# and so does the error box's icon.
#
#   screen_dpi.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=screen_dpi
source "$(dirname "$0")/lib.sh"

# Dots per inch and the client area. The first is the layout's own
# resolution, from which the error box's icon grows with the rest.
resolutions=(
    "96 483x215"
    "120 594x265"
    "144 743x331"
    "192 929x413"
)

# How many pixels lie between the window's grey and the inside of a control
# along a line of pixels crossing its outline: the outline's width, where a
# line scaled by a fraction blurs into two. INSIDE is an awk condition on
# the pixel's r, g and b.
outline_width() { # SHOT X Y DX DY LENGTH INSIDE (in the client area)
    local crop
    if (($4 != 0)); then crop="$6x1+$((X + $2))+$((Y + $3))"; else crop="1x$6+$((X + $2))+$((Y + $3))"; fi
    convert "$work/$1.png" -crop "$crop" +repage -depth 8 txt:- |
        awk 'NR > 1 { gsub(/[()]/, "", $2); print $2 }' |
        awk -F, -v grey="$grey" "
            \$0 == grey && !seen { next }
            { seen = 1; r = \$1; g = \$2; b = \$3 }
            $7 { print n; found = 1; exit }
            { n++ }
            END { if (!found) print -1 }"
}
yellow='r == 255 && g == 255 && b == 0'
button_face='r >= 224 && g >= 224 && b >= 224'

# The height of the red of the box's icon on a screenshot, empty while the
# box shows no red.
icon_height() { # SHOT
    local box_area
    box_area=$(xdotool getwindowgeometry --shell "$box" |
        awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { v[$1] = $2 } END { print v["WIDTH"] "x" v["HEIGHT"] "+" v["X"] "+" v["Y"] }')
    convert "$work/$1.png" -crop "$box_area" +repage -fx '(r > 0.7 && g < 0.35 && b < 0.35) ? 1 : 0' \
        -format '%[fx:maxima.r > 0 ? 1 : 0] %@' info: | awk '$1 == 1 { split($2, size, /[x+]/); print size[2] }'
}
# The box is mapped before Qt has drawn it.
icon_shown() { # SHOT
    screenshot "$1"
    [[ -n $(icon_height "$1") ]]
}

# The window is mapped before Qt has drawn it: the controls show once
# each line in `edges` reaches the inside of its control.
outlines_shown() { # SHOT
    screenshot "$1"
    local edge name start inside
    for edge in "${edges[@]}"; do
        IFS=: read -r name start inside <<<"$edge"
        [[ $(outline_width "$1" $start 40 "$inside") != -1 ]] || return 1
    done
}

# The width of the program's visible window other than the main one.
other_window_width() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid"); do
        [[ $id == "$window" ]] && continue
        xdotool getwindowgeometry --shell "$id" | awk -F= '$1 == "WIDTH" { print $2 }'
        return 0
    done
    return 1
}
calendar_closed() { ! other_window_width >/dev/null; }

# A window that shows text in the desktop's font grows with the resolution,
# by at least half as much as it (text and frames do not grow alike): a
# width at 96 dpi, then the width at each.
declare -A width_at_96
check_grown() { # NAME WIDTH
    local least=$((${width_at_96[$1]:=$2} * (96 + dpi) / (2 * 96)))
    (($2 >= least)) || fail "the $1 is $2 pixels wide, not at least $least as its ${width_at_96[$1]} at 96 dpi grown"
}

start_x_server 96
for resolution in "${resolutions[@]}"; do
    read -r dpi client <<<"$resolution"
    test_name="screen_dpi at $dpi"
    set_screen_dpi "$dpi"
    start_program

    [[ ${WIDTH}x$HEIGHT == "$client" ]] || fail "client area ${WIDTH}x$HEIGHT, not $client"
    [[ $X == 310 && $Y == 344 ]] || fail "window at ($X, $Y), not (310, 344)"

    read -r field_x row <<<"$(at 0 $((16 + 17)))"
    read -r gap_x _ <<<"$(at 316 0)"
    read -r column top <<<"$(at $((320 + 76)) 4)"
    edges=("date field's left:$field_x $row 1 0:$yellow"
        "button's left:$gap_x $row 1 0:$button_face"
        "button's top:$column $top 0 1:$button_face")
    wait_until "$patience" outlines_shown "window_$dpi" || fail "the window shows no date field and no button"
    for edge in "${edges[@]}"; do
        IFS=: read -r name start inside <<<"$edge"
        width=$(outline_width "window_$dpi" $start 40 "$inside")
        [[ $width == 1 ]] || fail "the $name outline is $width pixels wide, not 1"
    done

    xdotool mousemove --window "$window" $(at $((8 + 305 - 12)) $((16 + 17))) click 1
    calendar=$(wait_until "$patience" other_window_width) || fail "no calendar after a click on the date field's arrow"
    check_grown calendar "$calendar"
    xdotool key --clearmodifiers Escape
    wait_until "$patience" calendar_closed || fail "the calendar stayed open after Escape"

    open_box date_message
    check_grown "date message" "$(xdotool getwindowgeometry --shell "$box" | awk -F= '$1 == "WIDTH" { print $2 }')"
    answer_box

    open_box error_box
    wait_until "$patience" icon_shown "error_box_$dpi" || fail "the error box shows no icon"
    height=$(icon_height "error_box_$dpi")
    # Qt draws its icon at 96 dots per inch in 32 pixels (Qt 6.4) or 48.
    icon=$(((${icon_at_96:=$height} * dpi + 48) / 96))
    ((height >= icon - 1 && height <= icon + 1)) ||
        fail "the error box's icon is $height pixels high, not $icon as its $icon_at_96 at 96 dpi grown"
    answer_box

    "$probe" close "$window" || fail "could not ask the window to close"
    finish_program "$patience"
    [[ $status -eq 0 ]] || fail "$(describe_status "$status"), not exit code 0"
    echo "screen_dpi: at $dpi dpi the window is $client at (310, 344), its outlines 1 pixel wide, the calendar $calendar pixels wide, the red of the error icon $height pixels high"
done
