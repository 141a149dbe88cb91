#!/usr/bin/env bash
# A whole run of test10 by keyboard alone at a real X server: Xvfb with a
# window manager and a Russian keyboard layout, keys sent through the server
# with xdotool. The record it leaves must be byte for byte the expected one.
# Every step waits for the window it types into to have the keyboard, never
# for a fixed time.
#   keyboard-run-under-x.sh TEST10 ANSWER_KEY EXPECTED_RECORD [RUNNER FOREGROUND_PROBE]
# A RUNNER such as scripts/wine-run runs the program through it, and the
# FOREGROUND_PROBE (foreground-window.exe) tells when Windows, too, has
# given a window the keyboard.
set -euo pipefail
program=$1 answerKey=$2 expected=$3 runner=${4:-} probe=${5:-}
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
. "$(dirname "$0")/x-server.sh"

mkdir "$scratch/results"
(cd "$scratch/results" && exec env -u QT_QPA_PLATFORM $runner "$program") &
pids+=($!)
app=$!
timeout 60 xdotool search --sync --name '^Тест$' >/dev/null || fail "the window did not appear"
keys() { xdotool key --clearmodifiers --delay 60 "$@"; }
# Waits until the window titled $1 has the keyboard: the window manager has
# made it the active window, and a Windows program's window has the focus
# in Windows too. Keys sent from then on reach it, in order.
isActive() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
waitActive() {
    waitUntil 60 isActive "$1" || fail "no window \"$1\" took the keyboard"
    [ -z "$probe" ] || $runner "$probe" "$1" >/dev/null || fail "Windows gave \"$1\" no keyboard focus"
}

waitActive 'Тест'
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

# While the record is written the window takes no key: the next goes once it is.
hasRecord() { cmp -s "$scratch/results/Иван Петров.txt" "$expected"; }
waitUntil 60 hasRecord || fail "no record as $expected after \"Проверить\""
waitActive 'Тест'
keys Return                                  # "Просмотреть результаты подробно"
keys Return                                  # "Выход"
hasEnded() { ! kill -0 "$app" 2>/dev/null; }
waitUntil 60 hasEnded || fail "the program did not end after \"Выход\""
cmp "$scratch/results/Иван Петров.txt" "$expected" || fail "the record differs from $expected"
echo "keyboard run under X: the record is exact"
