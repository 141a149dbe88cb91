# Sourced by the tests at a real X server: starts Xvfb with a window manager
# and a Russian keyboard layout, for keys and clicks sent through the server
# with xdotool, and returns once the window manager has taken the screen.
# Sets DISPLAY and $scratch, and the helpers below; the caller sets $program
# and, to run it through Wine, $runner and $probe (foreground-window.exe),
# and with keyRepeat=off turns the keyboard's auto-repeat off (a key sent on
# a loaded machine could stay down past the repeat delay and come twice).
# With SCREEN_READER=orca in the environment the Orca screen reader listens
# to every key and window of the program (screen-reader.sh).
# screenSize (1280x1024 unless set) is the screen's; taskbar="bottom 60"
# or "left 72" keeps a strip of that many pixels free of windows, as a
# taskbar does (the window manager's margins, in _NET_WORKAREA).
for tool in Xvfb openbox xdotool setxkbmap wmctrl; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)" >&2; exit 1; }
done
# Without a UTF-8 locale (a login by su or ssh) the window's legacy title,
# which xdotool searches, loses its Cyrillic letters.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
pids=()
# A Wine prefix made in $scratch goes once its Wine server has let go of
# it: the server writes there until it quits.
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    if [ -n "${WINEPREFIX:-}" ] && [[ $WINEPREFIX == "$scratch"/* ]]; then
        local wineserver
        wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
        "$wineserver" -k 2>/dev/null || true
        "$wineserver" -w 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
fail() {
    echo "FAIL: $*" >&2
    echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null)" >&2
    ls -la "$scratch/results" >&2
    for f in "$scratch"/results/* "$scratch"/results/.txt; do [ -f "$f" ] && od -c "$f" | head -20 >&2; done
    for log in xvfb openbox; do [ ! -s "$scratch/$log.log" ] || { echo "$log:" >&2; tail -5 "$scratch/$log.log" >&2; }; done
    exit 1
}

# Runs the command until it succeeds, every tenth of a second for at most
# $1 seconds.
waitUntil() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 "${screenSize:-1280x1024}x24" -nolisten tcp $([ "${keyRepeat:-on}" = off ] && echo -r) \
    >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
waitUntil 10 test -s "$scratch/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$scratch/display")"
# The window manager, started again should it end before it takes the
# screen (now and then it ends at once, leaving no word, on a loaded machine).
managerConfig=()
if [ -n "${taskbar:-}" ]; then
    read -r side pixels <<<"$taskbar"
    sed "s|<$side>0</$side>|<$side>$pixels</$side>|" /etc/xdg/openbox/rc.xml >"$scratch/openbox.xml"
    managerConfig=(--config-file "$scratch/openbox.xml")
fi
managerEnded=()
for _ in 1 2 3; do
    openbox "${managerConfig[@]}" >>"$scratch/openbox.log" 2>&1 &
    pids+=($!)
    windowManager=$!
    waitUntil 60 eval 'wmctrl -m >/dev/null 2>&1 || ! kill -0 $windowManager 2>/dev/null' || break
    wmctrl -m >/dev/null 2>&1 && break
    wait "$windowManager" && managerEnded+=(0) || managerEnded+=($?)
done
wmctrl -m >/dev/null 2>&1 ||
    fail "the window manager did not start on $DISPLAY ($(kill -0 $windowManager 2>/dev/null && echo running || echo "ended with status ${managerEnded[*]}"))"
setxkbmap ru
[ "${SCREEN_READER:-}" != orca ] || . "$(dirname "${BASH_SOURCE[0]}")/screen-reader.sh"

# The program's window title: «Тест», and a teacher's test's title after it.
windowTitle=Тест
[ -z "${testFile:-}" ] || windowTitle="Тест: $(sed -n 's|^// school-test: название = ||p' "$testFile" | tr -d '\r')"
# Starts the program in an empty results folder, given the file $testFile
# when set (school-test and a teacher's test); sets $app and $window.
startProgram() {
    rm -rf "$scratch/results"
    mkdir "$scratch/results"
    # Under Wine the file is named as Windows names it: drive Z: is this
    # machine's root.
    local file=${testFile:-}
    [ -z "${runner:-}" ] || [ -z "$file" ] || file="Z:${file//\//\\}"
    (cd "$scratch/results" && exec env -u QT_QPA_PLATFORM ${runner:-} "$program" ${file:+"$file"}) &
    pids+=($!)
    app=$!
    takeWindow "^$windowTitle\$"
    [ "${SCREEN_READER:-}" != orca ] || waitHeardByScreenReader "$(basename "$program" .exe)"
}
# Waits for a window whose title matches $1 and activates it; sets $window.
takeWindow() {
    window=$(timeout 60 xdotool search --sync --name "$1" | head -1) || fail "the window did not appear"
    # Until the window manager has taken the window it may refuse the request.
    for _ in $(seq 100); do
        xdotool windowactivate --sync "$window" 2>/dev/null && [ "$(xdotool getactivewindow)" = "$window" ] && break
        sleep 0.2
    done
}
keys() { xdotool key --clearmodifiers --delay 60 "$@"; }
# Waits until the window titled $1 has the keyboard: the window manager has
# made it the active window and the X server sends it the keys, and a
# Windows program's window has the focus in Windows too, which $probe
# tells. Keys sent from then on reach it, in order.
hasKeyboard() {
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] &&
        [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]
}
waitActive() {
    waitUntil 60 hasKeyboard "$1" || fail "no window \"$1\" took the keyboard"
    [ -z "${probe:-}" ] || $runner "$probe" "$1" >/dev/null || fail "Windows gave \"$1\" no keyboard focus"
}
# Waits up to $1 tenths of a second for the program to end.
waitEnded() {
    for _ in $(seq "$1"); do kill -0 "$app" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}
# The variant's name and the marks ("+" or "-", one a line) of the record
# $1: a built-in test's, or a teacher's test's, whose title and fingerprint
# come first and whose question lines are numbered.
recordLines() { iconv -f CP1251 -t UTF-8 "$1" | tr -d '\r'; }
recordVariant() { recordLines "$1" | awk 'NR == 1 && !/^Тест: / { print; exit } NR == 3 { print; exit }'; }
recordMarks() { recordLines "$1" | sed -n 's/^\(.* вопрос\|Вопрос [0-9]*\): \([+-]\)$/\2/p'; }
typeVariant() { keys Home shift+End; xdotool type --delay 60 "$(recordVariant "$expected")"; }
# Answers the variant of the record $expected from its first page by keys,
# each question as the record marks it: right, or wrong by the option after
# the correct one. From the first option, with none selected, Space selects
# it and each Down moves on and selects the next. Each page is left by Tab
# and Enter on "Далее  ->", the last by the command given.
answerAsRecorded() {
    local k target correct options marks=() key=()
    mapfile -t marks < <(recordMarks "$expected")
    mapfile -t key < <("$answerKey" "${testFile:-$(basename "$program" .exe)}" "$(recordVariant "$expected")")
    [ "${#key[@]}" -gt 0 ] && [ "${#key[@]}" -eq "${#marks[@]}" ] || fail "$expected holds no record of $program"
    for k in "${!key[@]}"; do
        read -r correct options <<<"${key[k]}"
        target=$correct
        [ "${marks[k]}" = + ] || target=$((correct % options + 1))
        if [ "$target" -eq 1 ]; then keys space; else for _ in $(seq $((target - 1))); do keys Down; done; fi
        if [ "$k" -lt $((${#key[@]} - 1)) ]; then keys Tab Return; else "$@"; fi
    done
}
