# Sourced by the scripts that drive programs at a real X server: starts
# Xvfb with a window manager and a Russian keyboard layout, and returns once
# the window manager has taken the screen. Needs $scratch, the array pids
# (ended by the caller) and fail.
for tool in Xvfb openbox xdotool setxkbmap; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)" >&2; exit 1; }
done
# Without a UTF-8 locale (a login by su or ssh) the window's legacy title,
# which xdotool searches, loses its Cyrillic letters.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8

# Runs the command until it succeeds, every tenth of a second for at most
# $1 seconds.
waitUntil() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
    return 1
}

# No key repeat (-r): on a loaded machine a key sent could stay down past
# the repeat delay and come twice.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -r >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
waitUntil 10 test -s "$scratch/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$scratch/display")"
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
waitUntil 30 eval 'xdotool get_num_desktops >/dev/null 2>&1' || fail "the window manager did not start"
setxkbmap ru
