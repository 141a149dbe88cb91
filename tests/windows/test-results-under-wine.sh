#!/usr/bin/env bash
# test-results.exe under Wine as a teacher uses it: a class folder with
# Cyrillic in its name, given plainly, as a \\?\ path and as a network share
# (\\server\share); a Cyrillic class list; its output read back from a
# console window's screen and from a pipe; and its workbook. Each must be
# what the native test-results makes of the same folder.
#   test-results-under-wine.sh NATIVE_TEST_RESULTS WINDOWS_TEST_RESULTS CONSOLE_CAPTURE APPEND_HELPER DATA_DIR RUNNER
set -euo pipefail
native=$1 windows=$2 consoleCapture=$3 appendHelper=$4 data=$5 runner=$6
# The Wine prefix the runner uses: a share is a folder under its dosdevices/unc.
export WINEPREFIX=${WINEPREFIX:-${SCHOOL_TEST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/school-test}/wineprefix}
scratch=$(mktemp -d)
server="учитель-$$-$RANDOM"
trap 'rm -rf "$scratch" "$WINEPREFIX/dosdevices/unc/$server"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
"$runner" "$windows" --help >/dev/null 2>&1 || true   # the prefix made, if this is its first use

folder="Результаты теста"
mkdir "$scratch/$folder"
cp "$data"/*.txt "$scratch/$folder/"
(cd "$scratch/$folder" && for name in "Иван Петров" "Мария" "Ольга Сидорова"; do "$appendHelper" append "$name" 3; done)
printf 'Иван Петров\r\nМария\r\nАнна Кузнецова\r\n' >"$scratch/список 8б.txt"
cd "$scratch"
"$native" "$folder" --roster "список 8б.txt" >expected.out 2>expected.err \
    || fail "the native tool found faults in the class folder"
grep -q 'нет записей: Анна Кузнецова' expected.out || fail "the native tool did not read the class list"

windowsPath() { echo "Z:$(echo "$1" | tr / '\\')"; }
mkdir -p "$WINEPREFIX/dosdevices/unc/$server"
ln -s "$scratch/$folder" "$WINEPREFIX/dosdevices/unc/$server/Результаты"
for path in "$folder" "$(windowsPath "$scratch/$folder")" "\\\\?\\$(windowsPath "$scratch/$folder")" "\\\\$server\\Результаты"; do
    "$runner" "$windows" "$path" --roster "список 8б.txt" 2>/dev/null | tr -d '\r' >windows.out \
        || fail "$path: exit code $?"   # a pipe gets Windows line ends
    cmp -s expected.out windows.out || { diff expected.out windows.out >&2; fail "$path: the output differs"; }
done

# A table the output does not take is an error, as for the native tool.
for output in full closed; do
    status=0
    case $output in
    full) "$runner" "$windows" "$folder" >/dev/full 2>errors.txt || status=$? ;;
    closed) "$runner" "$windows" "$folder" >&- 2>errors.txt || status=$? ;;
    esac
    [ "$status" = 2 ] && grep -q '^test-results: не удалось записать стандартный вывод: ' errors.txt \
        || fail "the output $output: exit code $status, $(cat errors.txt)"
done

# The console shows every letter: output and problems as the native tool prints them.
"$runner" "$consoleCapture" console.txt "$windows" "$folder" --roster "список 8б.txt" 2>/dev/null \
    || fail "console: exit code $?"
cat expected.out expected.err | sed 's/ *$//' >expected.console
cmp -s expected.console console.txt || { diff expected.console console.txt >&2; fail "the console shows another text"; }

# The workbook, under a Cyrillic name, made in the folder itself (the
# files' paths stand in it): the same sheets, all but its date.
cd "$folder"
"$native" --xlsx ../native.xlsx >/dev/null 2>&1 || fail "the native tool wrote no workbook"
"$runner" "$windows" --xlsx "..\книга класса.xlsx" >/dev/null 2>&1 || fail "--xlsx: exit code $?"
cd ..
[ -s "книга класса.xlsx" ] || fail "no workbook"
[ "$(unzip -Z1 "книга класса.xlsx")" = "$(unzip -Z1 native.xlsx)" ] || fail "the workbook has other parts"
for part in $(unzip -Z1 native.xlsx); do
    [ "$part" = docProps/core.xml ] && continue   # when it was written
    pattern=$(printf '%s' "$part" | sed 's/[][*?]/\\&/g')   # unzip takes names as patterns
    cmp -s <(unzip -p native.xlsx "$pattern") <(unzip -p "книга класса.xlsx" "$pattern") \
        || fail "the workbook's $part differs"
done
# Links in a class folder: a second name of a file shows its records
# under both names, flagged, and a private file a link leads to is quoted
# nowhere. (Wine shows a Unix link as a second name of its file.)
mkdir -p links/8А
cp "$data/test10-variant2-seven-right.txt" "links/8А/Иванов Иван.txt"
ln "links/8А/Иванов Иван.txt" "links/8А/Аверин Антон.txt"
printf 'root:секрет:19000:0:99999:7:::\n' >shadow
ln -s "$scratch/shadow" "links/8А/Петров.txt"
"$runner" "$windows" --html links.html links >links.out 2>links.err || true
tr -d '\r' <links.out >links.txt
for name in "Иванов Иван" "Аверин Антон"; do
    grep -q "^8А *$name *test10" links.txt || fail "links: $name has no row"
done
[ "$(grep -c 'один файл под двумя именами' links.txt)" = 2 ] || fail "links: the two rows are not flagged"
grep -q 'один файл под двумя именами' links.html || fail "links: the page does not flag the file"
! grep -q 'секрет' links.txt links.err links.html || fail "links: the private file was quoted"

echo "test-results.exe: a Cyrillic folder, \\\\?\\ and share paths, the class list, the console and the workbook read right"
