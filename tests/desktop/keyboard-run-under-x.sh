#!/usr/bin/env bash
# A whole run of test10, test20 or school-test by keyboard alone at a real X server: Xvfb
# with a window manager and a Russian keyboard layout, keys sent through the
# server with xdotool. Each question is answered as the expected record
# marks it, and the record the run leaves must be that one byte for byte.
# Every step waits for the window it types into to have the keyboard, never
# for a fixed time.
#   keyboard-run-under-x.sh PROGRAM ANSWER_KEY EXPECTED_RECORD [RUNNER FOREGROUND_PROBE]
# A RUNNER such as scripts/wine-run runs the program through it, and the
# FOREGROUND_PROBE (foreground-window.exe) tells when Windows, too, has
# given a window the keyboard. With TEST_FILE in the environment the
# PROGRAM is school-test, given that teacher's test.
set -euo pipefail
program=$1 answerKey=$2 expected=$3 runner=${4:-} probe=${5:-} testFile=${TEST_FILE:-}
keyRepeat=off
. "$(dirname "$0")/x-session.sh"

startProgram
waitActive "$windowTitle"
keys Return                                  # "Начать Тест" has the focus
waitActive 'Регистрация'
xdotool type --delay 60 'Иван Петров'        # keys of the Russian layout
keys Return
waitActive "$windowTitle"
typeVariant                                  # the chooser's text replaced, completed as typed
keys Tab Return                              # "ОК"
answerAsRecorded keys Tab Return             # "Проверить" on the last page

# While the record is written the window takes no key: the next goes once it is.
hasRecord() { cmp -s "$scratch/results/Иван Петров.txt" "$expected"; }
waitUntil 60 hasRecord || fail "no record as $expected after \"Проверить\""
waitActive "$windowTitle"
keys Return                                  # "Просмотреть результаты подробно"
keys Return                                  # "Выход"
waitEnded 600 || fail "the program did not end after \"Выход\""
cmp "$scratch/results/Иван Петров.txt" "$expected" || fail "the record differs from $expected"
# Orca heard the keys in the program's window, which it took for a frame.
[ "${SCREEN_READER:-}" != orca ] || orcaLogged "WINDOW: +\\[frame \\| $windowTitle\\]" ||
    fail "Orca heard no key in the window, or took it for no frame"
echo "keyboard run under X: the record is exact"
