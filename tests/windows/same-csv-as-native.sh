#!/usr/bin/env bash
# test-results.exe under Wine and the native test-results, over one folder of
# results files: the two CSV files must be the same to the byte, and so must
# the CSV sent through a pipe with "-".
#   same-csv-as-native.sh NATIVE_TEST_RESULTS WINDOWS_TEST_RESULTS APPEND_HELPER DATA_DIR RUNNER
set -euo pipefail
native=$1 windows=$2 appendHelper=$3 data=$4 runner=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/class"
cp "$data"/*.txt "$scratch/class/"
cd "$scratch/class"
for name in "Иван Петров" "Мария" "Ольга Сидорова"; do "$appendHelper" append "$name" 3; done
ln "Мария.txt" "Мария, вторая ссылка.txt" # one file under two names is read once
fail() { echo "FAIL: $*" >&2; exit 1; }
compare() {
    "$native" --csv ../native.csv >/dev/null 2>&1 || true
    status=0
    "$runner" "$windows" --csv ../windows.csv >/dev/null 2>&1 || status=$?
    [ "$status" = 3 ] || fail "test-results.exe exited with $status, not 3, for one file under two names"
    [ -s ../native.csv ] || fail "the native tool wrote no CSV"
    cmp ../native.csv ../windows.csv || { diff ../native.csv ../windows.csv >&2; fail "the CSV files differ"; }
}
compare
{ "$runner" "$windows" --csv - 2>/dev/null || true; } | cat >../piped.csv
cmp ../native.csv ../piped.csv || fail "the CSV through a pipe differs from the native one"
# Each replaces its own earlier report; a file that is no report stays.
rm "Мария, вторая ссылка.txt" # the programs append to no file that has a second name
"$appendHelper" append "Мария" 1
ln "Мария.txt" "Мария, вторая ссылка.txt"
compare
echo "учительские заметки" >../notes.csv
status=0
"$runner" "$windows" --csv ../notes.csv >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] && [ "$(cat ../notes.csv)" = "учительские заметки" ] || fail "test-results.exe overwrote a file that is no report ($status)"
echo "test-results.exe: the same CSV as the native build ($(wc -l <../native.csv) lines)"
