#!/usr/bin/env bash
# A whole run of test10 by keyboard alone at a real X server: Xvfb with a
# window manager and a Russian keyboard layout, keys sent through the server
# with xdotool. The record it leaves must be byte for byte the expected one.
#   keyboard-run-under-x.sh TEST10 ANSWER_KEY EXPECTED_RECORD [RUNNER]
# A RUNNER such as scripts/wine-run runs the program through it.
set -euo pipefail
program=$1 answerKey=$2 expected=$3 runner=${4:-}
for tool in Xvfb openbox xdotool setxkbmap; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)" >&2; exit 1; }
done
# Without a UTF-8 locale (a login by su or ssh) the window's legacy title,
# which xdotool searches, loses its Cyrillic letters.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
fail() {
    echo "FAIL: $*" >&2
    echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null)" >&2
    ls -la "$scratch/results" >&2
    for f in "$scratch"/results/*; do [ -f "$f" ] && od -c "$f" | head -20 >&2; done
    exit 1
}

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$scratch/display")"
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
setxkbmap ru
sleep 0.5

mkdir "$scratch/results"
(cd "$scratch/results" && exec env -u QT_QPA_PLATFORM $runner "$program") &
pids+=($!)
app=$!
window=$(timeout 60 xdotool search --sync --name '^Тест$' | head -1) || fail "the window did not appear"
# The window manager may still be starting: it takes the request once it is up.
for _ in $(seq 100); do xdotool windowactivate --sync "$window" 2>/dev/null && break; sleep 0.2; done
keys() { xdotool key --clearmodifiers --delay 60 "$@"; }
# Waits until the window titled $1 has the keyboard, and a moment more for
# the program to take the focus over: keys typed at once, faster than any
# student types, could still go to the window that had it before.
waitActive() {
    for _ in $(seq 300); do
        [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && { sleep 0.5; return 0; }
        sleep 0.1
    done
    fail "no window \"$1\" took the keyboard"
}

waitActive 'Тест'
sleep 1                                      # a program under Wine takes its first keys late
keys Return                                  # "Начать Тест" has the focus
waitActive 'Регистрация'
xdotool type --delay 60 'Иван Петров'        # keys of the Russian layout
keys Return
waitActive 'Тест'
keys Home shift+End                          # the chooser's text, selected
xdotool type --delay 60 'Вариант 2'          # completed as it is typed
keys Tab Return                              # "ОК"

# Questions 1 to 7 right, 8 to 10 wrong: from the first option, with none
# selected, Space selects it and each Down moves on and selects the next.
k=0
while read -r correct; do
    k=$((k + 1))
    target=$correct
    [ "$k" -gt 7 ] && target=$((correct % 5 + 1))
    if [ "$target" -eq 1 ]; then keys space; else for _ in $(seq $((target - 1))); do keys Down; done; fi
    keys Tab Return                          # "Далее  ->", "Проверить" on the last page
done < <("$answerKey" test10 2)

keys Return                                  # "Просмотреть результаты подробно"
keys Return                                  # "Выход"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after \"Выход\""
cmp "$scratch/results/Иван Петров.txt" "$expected" || fail "the record differs from $expected"
echo "keyboard run under X: the record is exact"
