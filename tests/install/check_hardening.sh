#!/usr/bin/env bash
# Checks the installed program for the hardening of a Debian package with
# hardening-check: PIE, stack protector, checked libc calls, read-only
# relocations bound at start-up, and control-flow protection.
#
#   check_hardening.sh HARDENING_CHECK COMPILER PROGRAM
#
# PROGRAM may also be a shared object (the title bar plugin), for which
# hardening-check leaves position independence aside.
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
    # Compiled with the protection, a function that may be reached by an
    # indirect branch begins with an end-branch instruction: nearly all do.
    # Without it, none but the few the C runtime brings.
    read -r functions end_branches < <(objdump -d --no-show-raw-insn -j .text "$program" \
        | awk '/^[0-9a-f]+ <.*>:$/ { getline; all++; if ($0 ~ /endbr64/) marked++ } END { print all + 0, marked + 0 }')
    echo "check_hardening: $start_file lacks the control-flow property; $end_branches of the $functions functions of $program begin with an end-branch instruction"
    if ((end_branches * 2 < functions)); then
        echo "check_hardening: FAILED: $program was not compiled with -fcf-protection" >&2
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
