#!/usr/bin/env bash
# The installer, run silently in a Wine prefix of its own: the programs, the
# Start menu entries and the shared results folder are there; the uninstaller
# takes away all but the results folder, which holds the students' work.
# Installed again with /RESULTS= naming a computer room's network folder,
# the entries start there and the summary reads it.
#   installer-under-wine.sh SETUP.exe RUNNER
set -euo pipefail
setup=$1 runner=$2
export WINEPREFIX=$(mktemp -d)
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
# The prefix goes once its Wine server has let go of it: it writes there until it quits.
trap '"$wineserver" -k 2>/dev/null; "$wineserver" -w 2>/dev/null
      for _ in $(seq 100); do rm -rf "$WINEPREFIX" 2>/dev/null && break; sleep 0.2; done' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
c="$WINEPREFIX/drive_c"
programs="$c/Program Files/Школьный тест"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Школьный тест"
results="$c/users/Public/Documents/Результаты теста"

"$runner" "$setup" /S
for f in test20.exe test10.exe test-results.exe test-journal.exe uninstall.exe; do [ -f "$programs/$f" ] || fail "not installed: $f"; done
for f in "Тест (20 вопросов)" "Тест (10 вопросов)" "Сводка результатов" "Папка результатов"; do
    [ -f "$menu/$f.lnk" ] || fail "no Start menu entry: $f"
done
tr -d '\0' <"$menu/Сводка результатов.lnk" | grep -q 'test-journal\.exe' \
    || fail "«Сводка результатов» does not open test-journal.exe"
[ -d "$results" ] || fail "no shared results folder"
echo "an earlier record" >"$results/Иван.txt"

"$runner" "C:\\Program Files\\Школьный тест\\uninstall.exe" /S
for _ in $(seq 150); do   # the uninstaller runs on from a copy of itself
    [ -e "$programs" ] || [ -e "$menu" ] || break
    sleep 0.2
done
[ -e "$programs" ] && fail "the programs are still there"
[ -e "$menu" ] && fail "the Start menu entries are still there"
[ "$(cat "$results/Иван.txt")" = "an earlier record" ] || fail "the uninstaller touched the results"

# A class share, \\учитель\Результаты: Wine finds it under dosdevices/unc.
share="$WINEPREFIX/share"
mkdir -p "$share" "$WINEPREFIX/dosdevices/unc/учитель"
ln -s "$share" "$WINEPREFIX/dosdevices/unc/учитель/Результаты"
"$runner" "$setup" /S '/RESULTS=\\учитель\Результаты\'
hex() { od -An -v -tx1 | tr -d ' \n'; }
holds() { # a shortcut's texts are UTF-16
    [[ "$(hex <"$menu/$1.lnk")" == *"$(printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE | hex)"* ]]
}
for f in "Тест (20 вопросов)" "Тест (10 вопросов)" "Папка результатов"; do
    holds "$f" '\\учитель\Результаты' || fail "\"$f\" does not start in the share"
done
holds "Сводка результатов" '"\\учитель\Результаты"' || fail "the summary is not given the share"
[ "$(cat "$results/Иван.txt")" = "an earlier record" ] || fail "the second install touched the local results"
echo "installer: installed, uninstalled, results kept; installed for a class share"

