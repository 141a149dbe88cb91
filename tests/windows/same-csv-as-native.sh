#!/usr/bin/env bash
# test-results.exe under Wine and the native test-results, over one folder of
# results files: the two CSV files must be the same to the byte.
#   same-csv-as-native.sh NATIVE_TEST_RESULTS WINDOWS_TEST_RESULTS APPEND_HELPER DATA_DIR RUNNER
set -euo pipefail
native=$1 windows=$2 appendHelper=$3 data=$4 runner=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/class"
cp "$data"/*.txt "$scratch/class/"
cd "$scratch/class"
for name in "Иван Петров" "Мария" "Ольга Сидорова"; do "$appendHelper" append "$name" 3; done
"$native" --csv ../native.csv >/dev/null 2>&1 || true
"$runner" "$windows" --csv ../windows.csv >/dev/null 2>&1 || true
[ -s ../native.csv ] || { echo "FAIL: the native tool wrote no CSV" >&2; exit 1; }
cmp ../native.csv ../windows.csv || { echo "FAIL: the CSV files differ" >&2; diff ../native.csv ../windows.csv >&2; exit 1; }
echo "test-results.exe: the same CSV as the native build ($(wc -l <../native.csv) lines)"
