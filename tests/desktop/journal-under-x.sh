#!/usr/bin/env bash
# The teacher's window at a real X server, by keyboard: started in an empty
# folder, it opens the class folder from the folder chooser (Ctrl+O, the
# path typed, Enter), shows the gradebook with its grades in colour, a
# student's runs, the questions with their charts, a class list opened from
# its chooser (Ctrl+L) and the print preview (Ctrl+P), and ends on Ctrl+Q.
# Each screen is saved as a PNG: into SCREENSHOT_FOLDER when given (the
# README's pictures), else beside the run. The folder is a teacher's
# «Результаты 8 класс», in /home/Учитель where the system allows.
#   journal-under-x.sh TEST_JOURNAL CLASS_FOLDER WINDOW_SHOT [SCREENSHOT_FOLDER]
set -euo pipefail
program=$1 classFolder=$2 windowShot=$3 shots=${4:-}
keyRepeat=off
. "$(dirname "$0")/x-session.sh"
[ -n "$shots" ] || shots="$scratch/shots"
mkdir -p "$shots"

# A key the layout lacks xdotool maps for a moment, and the window may read
# the map after it is undone and lose the key: so the shortcuts' Latin
# letters are sent in the Latin layout, and the names, Cyrillic, typed in
# the Russian one, relative to the chooser's folder.
shortcut() { setxkbmap us; keys "$@"; }
typeText() { setxkbmap ru; xdotool type --delay 40 "$1"; }
# Where and as a teacher keeps them, for the pictures: the window sees the
# run's folder "home" as /home, where the system lets a user make such a
# view of the files; else it sees the run's own path.
home="$scratch/home" teacher="Учитель"
results="$home/$teacher/Результаты 8 класс" list="$home/$teacher/Список 8А" # no Latin letter, which the Russian layout lacks
mkdir -p "$home/$teacher/start"
"$classFolder" "$results" "$list"
# The window's settings (the folder last opened) stay in the run's folder.
export XDG_CONFIG_HOME="$scratch/config"
if unshare --user --map-root-user --mount sh -c 'mount --bind "$1" /home' sh "$home" 2>/dev/null; then
    seenHome=/home
    unshare --user --map-root-user --mount sh -c 'mount --bind "$1" /home && cd "$2" && exec env -u QT_QPA_PLATFORM "$3"' \
        sh "$home" "/home/$teacher/start" "$program" &
else
    seenHome=$home
    (cd "$home/$teacher/start" && exec env -u QT_QPA_PLATFORM "$program") &
fi
pids+=($!)
app=$!
takeWindow '^Результаты теста$'
waitActive 'Результаты теста'

# The window's area of the screen, saved as $1.png; with a colour, how many
# of its points have it.
shot() { "$windowShot" "$shots/$1.png" "$window" ${2:-}; }
# The picture of window $2 (the teacher's by default) saved as $1 once two
# taken one after the other are the same: the window has drawn what it shows.
steadyShot() {
    local last= now
    for _ in $(seq 100); do
        "$windowShot" "$shots/$1.png" "${2:-$window}" >/dev/null
        now=$(md5sum <"$shots/$1.png")
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.1
    done
    fail "the picture $1 did not settle"
}
# Shows in the window's picture: at least a few points of the colour $2.
shows() { [ "$(shot "$1" "$2")" -gt 3 ]; }
hasNoKeyboard() { ! hasKeyboard "$1"; }
# A path typed into the chooser titled $1 over what its field holds, and
# confirmed; a completion offered over the field takes the first Enter.
choose() {
    waitActive "$1"
    keys End shift+Home BackSpace
    typeText "$2"
    keys Return
    waitUntil 3 hasNoKeyboard "$1" || keys Return
    waitActive 'Результаты теста'
}
settings="$XDG_CONFIG_HOME/shkola-test/test-journal.conf"
openedFolder() { grep -qx "folder=$seenHome/$teacher/$(basename "$results")" "$settings" 2>/dev/null; }

shortcut ctrl+o
choose 'Папка результатов' "../$(basename "$results")"    # from the folder it started in
waitUntil 10 openedFolder || fail "the window did not open the folder typed into the chooser"
# Grades «5» in green and «2» in red: the gradebook is shown.
waitUntil 20 shows journal-1-gradebook 1b7a2e || fail "the gradebook shows no grade «5»"
shows journal-1-gradebook c01c28 || fail "the gradebook shows no grade «2»"
shortcut ctrl+f
typeText 'Борисов'
shortcut ctrl+1 Down                        # into the table, its first row: the student's runs below
steadyShot journal-1-gradebook

shortcut ctrl+f BackSpace ctrl+3           # every student again; «Вопросы»
waitUntil 10 shows journal-2-questions 2e6db4 || fail "«Вопросы» shows no bars of shares right"
keys Down Down Down Down Down Down Down Down Down Down Down Down Down # a question down the table: its text, the charts of its variant
steadyShot journal-2-questions

shortcut ctrl+l
choose 'Список класса' "../$(basename "$list")"          # from the results folder
shortcut ctrl+5
steadyShot journal-3-class-lists

shortcut ctrl+1 ctrl+p
waitActive 'Печать'
steadyShot journal-4-print-preview "$(xdotool getactivewindow)"
keys Escape
waitActive 'Результаты теста'

shortcut ctrl+q
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$app" 2>/dev/null || fail "Ctrl+Q did not end the window"
for picture in journal-1-gradebook journal-2-questions journal-3-class-lists journal-4-print-preview; do
    [ -s "$shots/$picture.png" ] || fail "no picture $picture.png"
done
echo "the teacher's window under X: the folder opened from the chooser by keys, the gradebook shown${4:+, pictures in $shots}"
