#!/usr/bin/env bash
# The student programs are window programs, so that no console opens beside
# the test; test-results is a console program, run from one.
#   subsystems.sh OBJDUMP TEST20 TEST10 TEST_RESULTS
set -euo pipefail
objdump=$1
shift
subsystem() { "$objdump" -p "$1" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p'; }
for program in "$1" "$2"; do
    [ "$(subsystem "$program")" = "(Windows GUI)" ] || { echo "FAIL: $program: $(subsystem "$program")" >&2; exit 1; }
done
[ "$(subsystem "$3")" = "(Windows CUI)" ] || { echo "FAIL: $3: $(subsystem "$3")" >&2; exit 1; }
echo "subsystems: the test programs are window programs, test-results a console program"
