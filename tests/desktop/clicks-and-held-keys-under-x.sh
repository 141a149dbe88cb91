#!/usr/bin/env bash
# A student's slips at a real X server, in runs of test10: double clicks on
# the buttons that move on, Enter held down on the start screen, in the name
# prompt and on the report, and the desktop's close command (as a taskbar
# sends it, through the window manager) while the prompt is up and while
# the program waits for a results file another program holds. No screen is
# skipped, the typed name names the file, the record is exact, and the close
# command ends the program at once, writing nothing. Each CASE is a run of
# its own, on an X server of its own: doubleClicks, heldEnter,
# closeOverPrompt or closeWhileWaiting.
#   clicks-and-held-keys-under-x.sh CASE TEST10 ANSWER_KEY EXPECTED_RECORD APPEND_HELPER SCREEN_COLOUR
set -euo pipefail
case=$1 program=$2 answerKey=$3 expected=$4 appendHelper=$5 screenColour=$6
case $case in
    doubleClicks | closeOverPrompt | closeWhileWaiting) keyRepeat=off ;; # only held keys want it
    heldEnter) ;;
    *) echo "FAIL: no case $case" >&2; exit 1 ;;
esac
. "$(dirname "$0")/x-session.sh"

# Points of test10's window: "Начать Тест", "ОК", and where "Проверить" and
# "Просмотреть результаты подробно" overlap.
startButton=(368 96) okButton=(364 192) checkThenDetails=(328 196)
# A student reads the screen, then double-clicks at a point of the window:
# the pause outlasts the double-click interval from the moment the button
# appeared, in which it takes no click, so that the first click counts.
doubleClick() { sleep 0.5; xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 80 1; }
# Enter held for a second: the server repeats it from 660 ms on.
holdEnter() { xdotool keydown Return; sleep 1; xdotool keyup Return; }
closeCommand() { wmctrl -c 'Тест'; }
# Which panel the window shows after the check: a point of the details
# panel that the report panel leaves in the window's silver.
panelShown() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    case "$("$screenColour" $((X + 40)) $((Y + 60)))" in
        c0c0c0) echo report ;; b4b4b4) echo details ;; *) echo unknown ;;
    esac
}
# Waits until the window shows the colour $3 within two points of $1,$2
# (the light left edge of a button), that is, until the button is up.
waitShown() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    for _ in $(seq 100); do
        for dx in -2 -1 0 1 2; do
            [ "$("$screenColour" $((X + $1 + dx)) $((Y + $2)))" = "$3" ] && return 0
        done
        sleep 0.1
    done
    fail "$4 did not appear"
}
expectPanel() {
    for _ in $(seq 50); do [ "$(panelShown)" = "$1" ] && return 0; sleep 0.1; done
    fail "$2: the window shows the $(panelShown) screen, not the $1"
}
record="$scratch/results/Иван Петров.txt"
waitRecord() {
    waitUntil 30 test -s "$record" || true
    cmp "$record" "$expected" || fail "$1: the record differs from $expected"
}
onlyFiles() {
    [ "$(cd "$scratch/results" && ls -A | tr '\n' '/')" = "$1" ] || fail "$2: the results folder holds other files"
}

case $case in
    # Double clicks all through a run, the last on the report's button.
    doubleClicks)
        startProgram
        waitActive 'Тест'
        doubleClick "${startButton[@]}"              # the second click lands on the window
        waitActive 'Регистрация'
        xdotool type --delay 60 'Иван Петров'
        keys Return
        waitActive 'Тест'
        typeVariant
        doubleClick "${okButton[@]}"                 # the second click lands on "Далее  ->"
        lastPage() { waitShown 280 192 ffffff "Проверить"; doubleClick "${checkThenDetails[@]}"; }
        answerAsRecorded lastPage
        waitRecord "double clicks"
        expectPanel report "double click on Проверить"
        doubleClick "${checkThenDetails[@]}"         # onto the details, not past them
        expectPanel details "double click on Просмотреть результаты подробно"
        keys Return                                  # "Выход" has the focus
        waitEnded 50 || fail "double clicks: the details' \"Выход\" did not end the program"
        onlyFiles 'Иван Петров.txt/' "double clicks"
        ;;

    # Enter held down on the start screen, in the prompt and on the report.
    heldEnter)
        startProgram
        waitActive 'Тест'
        holdEnter                                    # the prompt comes up and stays
        waitActive 'Регистрация'
        xdotool type --delay 60 'Иван Петров'
        holdEnter                                    # the chooser comes, and nothing after it
        waitActive 'Тест'
        typeVariant
        keys Tab Return
        answerAsRecorded keys Tab Return
        waitRecord "held Enter"
        expectPanel report "Enter held in the prompt"
        holdEnter                                    # the details come, the program stays
        ! waitEnded 10 || fail "held Enter on the report ended the program" # waited past the exit pause
        expectPanel details "Enter held on the report"
        closeCommand
        waitEnded 20 || fail "held Enter: the close command did not end the program"
        onlyFiles 'Иван Петров.txt/' "held Enter"
        ;;

    # The close command while the name prompt is up.
    closeOverPrompt)
        startProgram
        waitActive 'Тест'
        keys Return
        waitActive 'Регистрация'
        closeCommand
        waitEnded 20 || fail "the close command over the prompt did not end the program"
        onlyFiles '' "closed over the prompt"
        ;;

    # The close command while the program waits for a results file another
    # program holds: it ends long before the wait's five seconds.
    closeWhileWaiting)
        startProgram
        (cd "$scratch/results" && exec "$appendHelper" hold 'Иван Петров' 30000 >"$scratch/holder") &
        pids+=($!)
        holder=$!
        waitUntil 10 test -s "$scratch/holder" || true
        [ "$(cat "$scratch/holder")" = locked ] || fail "the other program did not take the file"
        waitActive 'Тест'
        keys Return
        waitActive 'Регистрация'
        xdotool type --delay 60 'Иван Петров'
        keys Return
        waitActive 'Тест'
        typeVariant
        keys Tab Return
        answerAsRecorded keys Tab Return
        # The wait for the file has begun: the program has it open.
        holdsRecordOpen() { ls -l "/proc/$app/fd" 2>/dev/null | grep -qF -- "$record"; }
        waitUntil 10 holdsRecordOpen || fail "the program did not open the busy file"
        kill -0 "$app" 2>/dev/null || fail "the program ended before the close command"
        closeCommand
        waitEnded 20 || fail "the close command did not end the wait for the busy file"
        kill "$holder"
        wait "$holder" 2>/dev/null || true
        [ ! -s "$record" ] || fail "a record was written after the close command"
        onlyFiles 'Иван Петров.txt/' "closed while waiting"
        ;;
esac
echo "clicks and held keys under X, $case: no screen skipped, the records exact, every close at once"
