#!/usr/bin/env bash
# Runs screen_reader.py, a real AT-SPI client, against the program in a real
# window: on an X server of its own, under a session bus of its own with the
# accessibility bus behind it, as a desktop with a screen reader has them.
# Afterwards nothing of that session may be left running.
#
#   screen_reader.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR
#
# The client needs Debian's python3 with python3-pyatspi; E2E_PYTHON3 and
# E2E_DBUS_RUN_SESSION name the programs to use.
set -uo pipefail

program=$1
probe=$2
artifacts=$3
test_name=e2e.ScreenReader
source "$(dirname "$0")/lib.sh"

start_x_server
[[ -n $faketime_library ]] || fail "needs libfaketime (Debian package faketime)"
set_today "$normal_today"

# The bus, the accessibility bus that it starts on demand and the program all
# in one session of their own. A runtime directory of their own, too: without
# one the accessibility bus takes a socket path in the home directory that
# every other session of the same user on the machine takes as well.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
client=(
    "${E2E_PYTHON3:-/usr/bin/python3}" "$(dirname "$0")/screen_reader.py"
    "$program" "$work/today" "$program_preload"
)
PYTHONPATH="$(dirname "$0")" PYTHONDONTWRITEBYTECODE=1 \
    timeout 120 setsid "${E2E_DBUS_RUN_SESSION:-dbus-run-session}" -- "${client[@]}" >"$work/client.log" 2>&1 &
client_pid=$!
wait "$client_pid"
status=$?
cat "$work/client.log"
[[ $status -eq 0 ]] || fail "the AT-SPI client reported failures ($(describe_status "$status"))"

session=$client_pid
ended_session() { [[ -z $(ps -o pid=,stat=,args= -s "$session" | awk '$2 !~ /^Z/') ]]; }
wait_until "$patience" ended_session ||
    fail "left running after the session ended: $(ps -o pid=,stat=,args= -s "$session" | awk '$2 !~ /^Z/')"
