#!/usr/bin/env bash
# Each program carries its own test's texts and none of the other's.
#   own-test-only.sh TEST_TEXTS APPS_DIR
set -euo pipefail
texts=$1 apps=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for program in test20 test10; do "$texts" "$program" >"$scratch/$program"; done
status=0
for pair in "test20 test10" "test10 test20"; do
    set -- $pair
    own=$(grep -c -a -F -f "$scratch/$1" "$apps/$1" || true)
    foreign=$(grep -a -o -F -f "$scratch/$2" "$apps/$1" | head -3 || true)
    [ "$own" -gt 0 ] || { echo "FAIL: $1 shows none of its own texts: the check finds nothing"; status=1; }
    [ -z "$foreign" ] || { echo "FAIL: $1 carries texts of $2: $foreign"; status=1; }
done
[ $status -eq 0 ] && echo "each program carries its own test only"
exit $status
