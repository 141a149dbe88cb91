#!/usr/bin/env bash
# Started where no display can be opened, each program says so in one line
# on the error output and ends with status 1: no toolkit advice, no abort.
#   no-display.sh PROGRAM...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number no X server here holds: neither its lock file nor its
# socket, in the file system or the abstract namespace.
free=
for n in $(seq 170 299); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    free=$n; break
done
[ -n "$free" ] || fail "no free display number"

# The environment of each case (what is set besides it is cleared), and the
# end of the line the program must give.
cases=(
    ""                                          "а дисплея нет (DISPLAY не задан)"
    "DISPLAY=:$free"                            "а дисплей не открывается (DISPLAY=:$free)"
    "DISPLAY=не-дисплей"                        "а дисплей не открывается (DISPLAY=не-дисплей)"
    "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-$free DISPLAY=:$free"
                                                "а дисплей не открывается (DISPLAY=:$free, WAYLAND_DISPLAY=wayland-$free)"
    "QT_QPA_PLATFORM=xcb DISPLAY=:$free"        "а дисплей не открывается (QT_QPA_PLATFORM=xcb, DISPLAY=:$free)"
)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for program in "$@"; do
    program=$(realpath "$program") name=$(basename "$program")
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        settings=${cases[i]} expected="$name: нужен рабочий стол: программа открывает окно, ${cases[i + 1]}"
        status=0
        # shellcheck disable=SC2086 # the settings are words
        (cd "$scratch" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $settings \
            timeout 60 "$program" >"$scratch/out" 2>"$scratch/err") || status=$?
        [ "$status" -eq 1 ] || fail "$name with '$settings': status $status, not 1; it said: $(cat "$scratch/err")"
        [ "$(cat "$scratch/err")" = "$expected" ] || fail "$name with '$settings' said: $(cat "$scratch/err")"
        [ ! -s "$scratch/out" ] || fail "$name with '$settings' wrote to the standard output: $(cat "$scratch/out")"
    done
    rm "$scratch/out" "$scratch/err"
    [ -z "$(ls -A "$scratch")" ] || fail "$name left files: $(ls -A "$scratch")"
done
echo "no display: one line from each program, status 1"
