#!/usr/bin/env bash
# Checks the installed program for the hardening of a Debian package with
# hardening-check: PIE, stack protector, checked libc calls, read-only
# relocations bound at start-up, and control-flow protection.
#
#   check_hardening.sh HARDENING_CHECK COMPILER PROGRAM
#
# hardening-check finds control-flow protection in the property note that the
# linker writes only when every object linked has it, the C runtime's start
# files among them; where those files lack it (Debian builds its C library
# without it), no program of the release can have the note. The check then
# asks hardening-check for the rest, and looks for the protection where the
# compiler put it: an end-branch instruction at the program's indirect-branch
# targets; without it only the few of the C runtime remain.
set -uo pipefail

hardening_check=$1
compiler=$2
program=$3

options=()
start_file=$("$compiler" -print-file-name=Scrt1.o)
if [[ $(uname -m) == x86_64 ]] && ! readelf -n "$start_file" | grep -q 'x86 feature: IBT, SHSTK'; then
    end_branches=$(objdump -d --no-show-raw-insn "$program" | grep -c 'endbr64')
    echo "check_hardening: $start_file lacks the control-flow property; the program has $end_branches end-branch instructions"
    if ((end_branches < 100)); then
        echo "check_hardening: FAILED: the program was not compiled with -fcf-protection" >&2
        exit 1
    fi
    options+=(--nocfprotection)
fi
# Newer hardening-check also asks every program for AArch64's branch
# protection (BTI, PAC), which a program for another processor cannot have.
knows_branch_protection=$("$hardening_check" --nobranchprotection --quiet "$program" 2>&1)
if [[ $(uname -m) != aarch64 && $knows_branch_protection != *"Unknown option"* ]]; then
    options+=(--nobranchprotection)
fi
"$hardening_check" "${options[@]}" "$program"
