#!/usr/bin/env bash
# Runs orca_speech.py, which has Debian's screen reader Orca listen to the
# program while keys are pressed, on an X server of its own and under a
# session bus of its own with the accessibility bus behind it, as a
# desktop with a screen reader has them. Afterwards nothing of that session
# may be left running. Orca's debug log is kept in ARTIFACT_DIR.
#
#   orca_speech.sh PROGRAM WINDOW_PROBE ARTIFACT_DIR ANNOUNCED_BY
#
# ANNOUNCED_BY is "notification" or "announcement": how the program's Qt
# announces results (see orca_speech.py). E2E_PYTHON3 and
# E2E_DBUS_RUN_SESSION name the programs to use.
set -uo pipefail

program=$1
probe=$2
artifacts=$3
announced_by=$4
test_name=e2e.OrcaSpeech
source "$(dirname "$0")/lib.sh"

command -v orca >/dev/null || fail "needs Orca (Debian package orca)"
start_x_server
[[ -n $faketime_library ]] || fail "needs libfaketime (Debian package faketime)"
set_today "$normal_today"

# A runtime directory of their own for the buses, as in the screen reader's
# test.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
driver=(
    "${E2E_PYTHON3:-/usr/bin/python3}" "$(dirname "$0")/orca_speech.py"
    "$program" "$work/today" "$program_preload" "$work" "$announced_by"
)
PYTHONDONTWRITEBYTECODE=1 \
    timeout 1200 setsid "${E2E_DBUS_RUN_SESSION:-dbus-run-session}" -- "${driver[@]}" >"$work/driver.log" 2>&1 &
driver_pid=$!
wait "$driver_pid"
status=$?
cat "$work/driver.log"
# Orca's debug log kept whatever the outcome: what it said, and why.
mkdir -p "$artifacts"
rm -f "$artifacts/orca-debug.log" "$artifacts/orca.out"
cp "$work/orca-debug.log" "$work/orca.out" "$artifacts"/ 2>/dev/null
if [[ $status -ne 0 ]]; then
    fail "Orca did not say what was expected ($(describe_status "$status")); its debug log is kept in $artifacts"
fi
echo "$test_name: Orca's debug log is kept in $artifacts"

session=$driver_pid
ended_session() { [[ -z $(ps -o pid=,stat=,args= -s "$session" | awk '$2 !~ /^Z/') ]]; }
wait_until 10 ended_session ||
    fail "left running after the session ended: $(ps -o pid=,stat=,args= -s "$session" | awk '$2 !~ /^Z/')"
