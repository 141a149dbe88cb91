#!/usr/bin/env bash
# school-test.exe --export under Wine: each built-in test written to a pipe
# as to the file after -o, the same bytes, every line ended by one CR LF
# (the standard output adds no CR of its own).
#   export-under-wine.sh SCHOOL_TEST RUNNER
set -euo pipefail
program=$1 runner=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"
for test in test20 test10; do
    "$runner" "$program" --export $test 2>/dev/null | cat >piped.gift || fail "--export $test to a pipe"
    "$runner" "$program" --export $test -o written.gift 2>/dev/null || fail "--export $test -o: exit code $?"
    cmp -s piped.gift written.gift || fail "$test: the pipe got other bytes than the file"
    [ "$(grep -c $'\r$' written.gift)" = "$(wc -l <written.gift)" ] || fail "$test: a line does not end with CR LF"
    ! grep -q $'\r\r' written.gift || fail "$test: a line ends with two CRs"
    rm written.gift
done
echo "export under Wine: to a pipe as to a file, in CR LF lines"
