#!/usr/bin/env bash
# The X display of the Windows layer's tests, beside their Wine prefix
# (cmake/wine-run reads PREFIX/display).
#
#   display.sh start PREFIX HOLDER
#       an Xvfb of its own, its name in PREFIX/display, and Wine's desktop
#       on it, kept up by HOLDER (win32_tests --hold) until the stop
#   display.sh stop PREFIX     the prefix's Wine processes and the Xvfb ended
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
action=$1
prefix=$2
mkdir -p "$prefix"

case $action in
start)
    # Xvfb writes the number of the display it took to the descriptor it is
    # given, once it accepts clients.
    fifo=$prefix/display.fifo
    mkfifo "$fifo"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$fifo" >"$prefix/xvfb.log" 2>&1 </dev/null &
    echo $! >"$prefix/xvfb.pid"
    read -r -t 60 number <"$fifo"
    rm -f "$fifo"
    echo ":$number" >"$prefix/display"
    rm -f "$prefix/held"
    # The prefix is made first (cmake/wine-run), then the holder started
    # beside it, with its output in files.
    "$here/../../cmake/wine-run" "$prefix" cmd /c exit >/dev/null 2>&1
    DISPLAY=":$number" WINEPREFIX=$prefix/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        setsid wine "$3" --hold "Z:${prefix//\//\\}\\held" \
        >"$prefix/holder.log" 2>&1 </dev/null &
    for ((waited = 0; waited < 600; waited++)); do
        [[ -e $prefix/held ]] && exit 0
        sleep 0.1
    done
    echo "display.sh: Wine's desktop did not come up" >&2
    exit 1
    ;;
stop)
    if [[ -d $prefix/wine ]]; then
        WINEPREFIX=$prefix/wine wineserver -k >/dev/null 2>&1 || true
    fi
    if [[ -s $prefix/xvfb.pid ]]; then
        kill "$(<"$prefix/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$prefix/xvfb.pid" "$prefix/display" "$prefix/display.fifo"
    exit 0
    ;;
esac
