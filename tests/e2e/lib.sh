# Shared by the end-to-end scripts; sourced after they have set `program`,
# `probe` (window-probe), `artifacts` (where screenshots go when a check
# fails) and `test_name`. It gives them an X server of their own, the program
# started in a session of its own with a clock that the script can set, and
# waits that poll for what they wait for, each with a time limit.

caption_pattern='^Tavrek Yaş Hesaplamaları 1\.0$'
title_pattern='^Yashesapla$'
grey='128,128,128'

# A day on which the picker's first date, 23 January 2017, gives every label
# a text.
normal_today='@2022-06-15 12:00:00'
# The one age that cannot be computed: today the last day of the calendar,
# the birth date earlier in that year, so that tomorrow lies in the year
# 10000 with no whole year between. The error box reports it.
error_box_today='@9999-12-31 12:00:00'
error_box_birth='10.6.9999'
# The picker's first date, typed back after the error box.
first_birth='23.1.2017'
# Today past the year 9999, which the program cannot encode: the date message.
date_message_today='+3650000d'

work=$(mktemp -d)
xvfb_pid=''
program_pid=''
bus_session=''

cleanup() {
    [[ -n $program_pid ]] && kill -9 "$program_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    stop_session_bus
    # Helpers still running after a failed check, such as a window watch.
    local helpers
    helpers=$(jobs -p)
    [[ -n $helpers ]] && kill $helpers 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$test_name: FAILED: $*" >&2
    if [[ -s $work/program.log ]]; then
        echo "$test_name: the program's output, last lines:" >&2
        tail -n 20 "$work/program.log" >&2
    fi
    mkdir -p "$artifacts"
    cp "$work"/*.png "$artifacts"/ 2>/dev/null
    [[ -f $work/program.log ]] && cp "$work/program.log" "$artifacts"/
    echo "$test_name: screenshots and the program's output kept in $artifacts" >&2
    exit 1
}

now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# How long any wait goes on before it counts as a failure. Every wait ends
# as soon as what it waits for happens; the limit is only there for what
# never happens, and is generous so that a machine with every core busy
# passes as an idle one does.
patience=${E2E_PATIENCE:-60}

# Runs COMMAND... every 50 ms until it succeeds; false once SECONDS have
# passed without success.
wait_until() { # SECONDS COMMAND...
    local deadline=$(($(now_us) + $1 * 1000000))
    shift
    until "$@"; do
        (($(now_us) < deadline)) || return 1
        sleep 0.05
    done
}

# An X server on a display number it picks itself; DISPLAY names it. A key
# held down repeats only after a minute: xdotool presses and releases each key
# in turn, and on a busy machine the release may come late enough for the
# server to repeat the key. With DPI, the screen has that resolution (see
# set_screen_dpi), and the server stays as it is when its last client goes,
# as a desktop's does, which keeps the resolution set.
start_x_server() { # [DPI]
    local options=()
    [[ -n ${1:-} ]] && options=(-noreset)
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ardelay 60000 -arinterval 60000 "${options[@]}" \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until "$patience" test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    [[ -n ${1:-} ]] && set_screen_dpi "$1"
}

# The screen's resolution as a desktop sets it, for the programs started from
# now on: the X resource Xft.dpi, which a desktop's scale or text size
# setting writes.
set_screen_dpi() { # DPI
    echo "Xft.dpi: $1" | xrdb -merge || fail "xrdb could not set Xft.dpi"
    [[ $(xrdb -query) == *"Xft.dpi:"*"$1"* ]] || fail "the X server did not keep Xft.dpi: $1"
}

# A session bus of the script's own, as a desktop session has one, with a
# runtime directory of its own: the program finds its bus (and the
# accessibility bus behind it) there, as on a desktop, rather than
# launching one for itself where dbus-x11 is installed. The bus and what it
# starts run in a session of their own, which is ended with the script.
start_session_bus() {
    mkdir -p -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    rm -f "$work/bus-address"
    setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus-address" \
        >"$work/bus.log" 2>&1 &
    bus_session=$!
    wait_until "$patience" test -s "$work/bus-address" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

stop_session_bus() {
    [[ -n $bus_session ]] || return 0
    local members
    members=$(ps -o pid= -s "$bus_session")
    [[ -n $members ]] && kill $members 2>/dev/null
    bus_session=''
}

kill_x_server() {
    kill -KILL "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=''
}

faketime_library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketimeMT\.so\.1$' | head -n 1)
# What the program is started with preloaded: the clock. A program built
# with AddressSanitizer loads its runtime right after the preload; preloading
# that runtime in front of the clock instead deadlocks at start with the
# libfaketime of Debian 13, so the sanitizer is told not to insist on coming
# first.
program_preload=$faketime_library
# (ldd's whole output is read first: a grep that stops at the first match
# can end ldd by SIGPIPE, which pipefail would count as no match.)
if [[ $(ldd "$program" 2>/dev/null) == *libasan.so* ]]; then
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
fi

# What the program's clock says from now on (libfaketime's notation).
set_today() { printf '%s\n' "$1" >"$work/today"; }

# Starts the program in a Turkish locale, its clock at normal_today (or
# start_today where that is set), on the script's session bus and in a
# session of its own, so that anything it leaves running can be found. env
# options (such as --ignore-signal=HUP) may be given. A script's background
# job starts with SIGINT ignored, which the program would keep; a user's
# program does not.
start_program() { # [ENV OPTIONS...]
    [[ -n $faketime_library ]] || fail "needs libfaketime (Debian package faketime)"
    [[ -n $bus_session ]] || start_session_bus
    set_today "${start_today:-$normal_today}"
    # The preload is for the program alone: the sanitizer's runtime with the
    # clock's hangs tools that are not built with it.
    env --default-signal=INT "$@" setsid env LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 \
        LD_PRELOAD="$program_preload" FAKETIME_TIMESTAMP_FILE="$work/today" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout "$patience" xdotool search --sync --onlyvisible --name "$caption_pattern" | head -n 1)
    [[ -n $window ]] || fail "no window named like $caption_pattern"
    [[ $(ps -o sid= -p "$program_pid" | tr -d ' ') == "$program_pid" ]] ||
        fail "the program does not lead a session of its own"
    session=$program_pid
    # Geometry of the client area (X, Y, WIDTH, HEIGHT); with no window
    # manager there is no frame.
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

running() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! running; }

# Waits for the program to end and sets `status` to its exit code, or to
# 128 + N when signal N ended it. Fails when it runs on, or when something of
# its session is still running.
finish_program() { # SECONDS
    wait_until "$1" ended || fail "the program still runs after $1 s"
    wait "$program_pid"
    status=$?
    program_pid=''
    local left
    left=$(ps -o pid=,stat=,args= -s "$session" | awk '$2 !~ /^Z/')
    [[ -z $left ]] || fail "left running after the program ended: $left"
}

describe_status() {
    if (($1 > 128)); then
        echo "ended by signal $(($1 - 128)) ($(kill -l $(($1 - 128))))"
    else
        echo "exit code $1"
    fi
}

visible() { xdotool search --onlyvisible --name "$1" >/dev/null; }
box_open() { visible "$title_pattern"; }
box_closed() { ! box_open; }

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

age_line_shown() {
    screenshot age_line
    (($(navy_like_pixels age_line "${age_area[@]}") > 50))
}

# A point of the client area, given where it lies in the window at 96 dots
# per inch (483 x 215): the layout scales as a whole with the screen's
# resolution, so the point lies on the same control at any.
at() { # X Y
    echo $(($1 * WIDTH / 483)) $(($2 * HEIGHT / 215))
}

# "Hesapla" with a real click in the middle of the button.
press_hesapla() { xdotool mousemove --window "$window" $(at $((320 + 76)) $((16 + 17))) click 1; }

# Opens the error box or the date message with a press of "Hesapla" under a
# clock that provokes it; `box` is its window.
open_box() { # error_box | date_message
    case $1 in
    error_box)
        set_today "$error_box_today"
        type_birth_date "$error_box_birth"
        ;;
    date_message) set_today "$date_message_today" ;;
    *) fail "no box called $1" ;;
    esac
    press_hesapla
    box=$(timeout "$patience" xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1)
    [[ -n $box ]] || fail "no $1 after pressing Hesapla"
    set_today "$normal_today"
    opened_box=$1
}

# Gives WINDOW the keyboard focus and waits until it has it: keys typed
# before would go elsewhere.
focus_window() { # WINDOW
    timeout "$patience" xdotool windowfocus --sync "$1" || fail "window $1 did not get the focus"
}

# Types a whole date over the date field's text, as after a click and Ctrl+A.
type_birth_date() { # DATE as written in Turkish
    focus_window "$window"
    xdotool mousemove --window "$window" $(at 20 $((16 + 17))) click 1
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 30 "$1"
}

# Opens the date field's drop-down calendar with a click on its button.
calendar_shown() {
    screenshot calendar
    (($(non_grey_pixels calendar 10 60 240 140) > 5000))
}
open_calendar() {
    xdotool mousemove --window "$window" $((8 + 305 - 12)) $((16 + 17)) click 1
    wait_until "$patience" calendar_shown || fail "no calendar under the date field after a click on its button"
}

answer_box() {
    focus_window "$box"
    xdotool key --clearmodifiers Return
    wait_until "$patience" box_closed || fail "the box stayed open after Enter"
    # The birth date of the error box lies after every later today.
    [[ ${opened_box:-} == error_box ]] && type_birth_date "$first_birth"
    opened_box=''
}
