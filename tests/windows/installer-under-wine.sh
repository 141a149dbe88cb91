#!/usr/bin/env bash
# The installer, run silently in a Wine prefix of its own whose Windows has
# the code page given (1251, a Russian one; 1252, an English one): the
# programs, the read-me, the Start menu entries and the shared results
# folder are there, and each entry starts its program in that folder; a
# teacher's test and its sealed copy open in school-test; the uninstaller
# takes away all but the results folder, which holds the students' work.
# A /RESULTS= that names no folder it can make fails the install;
# installed again with /RESULTS= in each way a script or PowerShell quotes
# it, and naming a computer room's network folder, the entries start there. The command lines reach the installer to the letter.
#   installer-under-wine.sh SETUP.exe README-ru.txt RUNNER EXACT_COMMAND_LINE OPEN_SHORTCUT 1251|1252 SEALED_EXTENSION
set -euo pipefail
setup=$1 readme=$2 runner=$3 exactCommandLine=$4 openShortcut=$5 codePage=$6 sealed=$7
case "$codePage" in
    1251) locale=ru_RU ;;
    1252) locale=en_US ;;
    *) echo "installer-under-wine.sh: no locale for code page $codePage" >&2; exit 2 ;;
esac
. "$(dirname "$0")/../desktop/x-session.sh"
fail() { echo "FAIL ($codePage): $*" >&2; exit 1; }

# Wine takes its code page from the locale it runs in, made here from
# Debian's locale sources (the locales package).
mkdir "$scratch/locales"
localedef -i "$locale" -f UTF-8 "$scratch/locales/$locale.UTF-8" || fail "cannot make the locale $locale.UTF-8"
# Runs a Windows program in the prefix, in the locale.
inWine() { LOCPATH="$scratch/locales" LC_ALL="$locale.UTF-8" "$runner" "$@"; }
export WINEPREFIX="$scratch/prefix"
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
# The prefix goes once its Wine server has let go of it: it writes there until it quits.
trap '"$wineserver" -k 2>/dev/null; "$wineserver" -w 2>/dev/null
      for _ in $(seq 100); do rm -rf "$WINEPREFIX" 2>/dev/null && break; sleep 0.2; done; cleanup' EXIT

c="$WINEPREFIX/drive_c"
programs="$c/Program Files/school-cs-test"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Школьный тест"
results="$c/users/Public/Documents/Результаты теста"
setupOnWindows="Z:${setup//\//\\}"
programsOnWindows='C:\Program Files\school-cs-test'
resultsOnWindows='C:\users\Public\Documents\Результаты теста'

# Installs with the command line's arguments exactly as given.
install() { inWine "$exactCommandLine" "$setupOnWindows" "$1" >/dev/null 2>&1; }
# The Start menu entry $1 starts the program $2 in the folder $3, with the
# arguments $4.
starts() {
    local started
    started=$(inWine "$openShortcut" "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Школьный тест\\$1.lnk" \
              2>"$scratch/opened") || fail "«$1» starts no program: $(cat "$scratch/opened")"
    started=$(tr -d '\r' <<<"$started")
    [ "$started" = "$(printf 'program: %s\nfolder: %s\narguments: %s' "$2" "$3" "${4:-}")" ] ||
        fail "«$1» does not start $2 in $3${4:+ given $4}:"$'\n'"$started"
}

inWine "$setup" /S
inWine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null | tr -d '\r' |
    grep -Eq "ACP +REG_SZ +$codePage\$" || fail "Wine's code page is not $codePage"
for f in test20.exe test10.exe school-test.exe test-results.exe test-journal.exe uninstall.exe; do [ -f "$programs/$f" ] || fail "not installed: $f"; done
cmp "$programs/README-ru.txt" "$readme" || fail "the installed README-ru.txt is not $readme"
[ -d "$results" ] || fail "no shared results folder"
starts "Тест (20 вопросов)" "$programsOnWindows\\test20.exe" "$resultsOnWindows"
starts "Тест (10 вопросов)" "$programsOnWindows\\test10.exe" "$resultsOnWindows"
starts "Сводка результатов" "$programsOnWindows\\test-journal.exe" "$resultsOnWindows" "\"$resultsOnWindows\""
starts "Папка результатов" 'C:\windows\explorer.exe' "$resultsOnWindows" "\"$resultsOnWindows\""
# A file type's key's default value, or nothing. Its name, which Wine's
# locale spells, comes in the console's code page (866 for Russian), which
# no UTF-8 pattern matches: the bytes are read as bytes.
valueOf() { inWine reg query "HKLM\\Software\\Classes\\$1" /ve 2>/dev/null | tr -d '\r' | LC_ALL=C sed -n 's/^ *([^)]*) *REG_SZ *//p'; }
# (Not $c, which names drive C: to the end.)
for fileType in "gift SchoolTest.Gift" "$sealed SchoolTest.Sealed"; do
    extension=${fileType% *} typeName=${fileType#* }
    [ "$(valueOf ".$extension")" = "$typeName" ] || fail ".$extension is not a file type of school-test: $(valueOf ".$extension")"
    [ "$(valueOf "$typeName\\shell\\open\\command")" = "\"$programsOnWindows\\school-test.exe\" \"%1\"" ] ||
        fail "a double click on .$extension does not open it in school-test: $(valueOf "$typeName\\shell\\open\\command")"
done
echo "an earlier record" >"$results/Иван.txt"

inWine "$programsOnWindows\\uninstall.exe" /S
for _ in $(seq 150); do   # the uninstaller runs on from a copy of itself
    [ -e "$programs" ] || [ -e "$menu" ] || break
    sleep 0.2
done
[ -e "$programs" ] && fail "the programs are still there"
[ -e "$menu" ] && fail "the Start menu entries are still there"
for type in .gift ".$sealed" SchoolTest.Gift SchoolTest.Sealed; do
    inWine reg query "HKLM\\Software\\Classes\\$type" >/dev/null 2>&1 && fail "the file type $type is still there"
done
[ "$(cat "$results/Иван.txt")" = "an earlier record" ] || fail "the uninstaller touched the results"

# A folder that is not named, or cannot be made (under a file), fails the
# install before it installs anything.
while read -r arguments; do
    status=0
    install "$arguments" || status=$?
    [ "$status" = 2 ] || fail "setup.exe $arguments ended with $status, not 2"
    [ -e "$programs" ] && fail "setup.exe $arguments installed the programs"
done <<'EOF'
/S /RESULTS=
/S "/RESULTS="
/S "/RESULTS=C:\windows\win.ini\Результаты"
EOF

# A class share, \\учитель\Результаты: Wine finds it under dosdevices/unc.
mkdir -p "$WINEPREFIX/share" "$WINEPREFIX/dosdevices/unc/учитель"
ln -s "$WINEPREFIX/share" "$WINEPREFIX/dosdevices/unc/учитель/Результаты"
while IFS='|' read -r arguments folder; do
    install "$arguments" || fail "setup.exe $arguments failed"
    starts "Тест (10 вопросов)" "$programsOnWindows\\test10.exe" "$folder"
    starts "Сводка результатов" "$programsOnWindows\\test-journal.exe" "$folder" "\"$folder\""
done <<'EOF'
/S "/RESULTS=C:\Школа\Результаты 8Б"|C:\Школа\Результаты 8Б
/S /RESULTS="C:\Школа\Результаты 8А"|C:\Школа\Результаты 8А
/S /RESULTS=C:\Школа\Результаты 8В /NCRC|C:\Школа\Результаты 8В
/S /RESULTS=\\учитель\Результаты\|\\учитель\Результаты
EOF
[ "$(cat "$results/Иван.txt")" = "an earlier record" ] || fail "installing again touched the local results"

# Over an install of the earlier kind, in the folder of the product's
# Cyrillic name: its programs go, and its results folder is this one's.
old="$c/Program Files/Школьный тест"
mkdir -p "$old"
for f in test20.exe test10.exe test-results.exe test-journal.exe README-ru.txt uninstall.exe; do cp "$programs/$f" "$old/"; done
inWine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\school-cs-test' /v UninstallString \
    /d '"C:\Program Files\Школьный тест\uninstall.exe"' /f >/dev/null 2>&1 || fail "cannot make the earlier install's key"
install /S || fail "setup.exe /S over an earlier install failed"
[ -e "$old" ] && fail "the earlier install's programs are still there"
starts "Тест (10 вопросов)" "$programsOnWindows\\test10.exe" '\\учитель\Результаты'
echo "installer ($codePage): installed, entries start in the results folder, uninstalled, results kept;" \
     "/RESULTS= quoted either way and a class share; an unusable one refused; an earlier install replaced"
