#!/usr/bin/env bash
# Both programs at a real X server whose screen, at the desktop's scale,
# has no room for the layout's window: 1280 x 1024 at QT_SCALE_FACTOR=2
# (640 x 512 of the window's pixels) with a taskbar's strip at the bottom.
# The probe takes each window through every screen by clicks at the points
# where the controls are drawn and keys, all sent through the X server, and
# checks on each screen that the window and every control are inside the
# part of the screen that windows may take. At the scale of 1, where the
# window fits, it stays where the layout puts it; at 1.25, where it is too
# far right, it moves left to the screen's edge, and no further.
# With a RUNNER (scripts/wine-run) the Windows probe runs under Wine at
# Windows' own scale instead: 1024 x 600 at 150 % (LogPixels 144, in a Wine
# prefix of the test's own), 683 x 400 of the window's pixels.
#   window-fits-under-x.sh WINDOW_FIT_PROBE [RUNNER]
set -euo pipefail
fitProbe=$1 runner=${2:-}
keyRepeat=off
scale=2 screenSize=1280x1024 taskbar="bottom 60"
[ -z "$runner" ] || scale=1 screenSize=1024x600 taskbar="bottom 48"
. "$(dirname "$0")/x-session.sh"
if [ -n "$runner" ]; then
    export WINEPREFIX="$scratch/wineprefix"
    $runner reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
fi

# Runs the probe at the scale given, sending through the server the clicks,
# texts and keys it asks for; prints the rest of what it says into
# $scratch/probe.log and fails when it found a fault.
probe() {
    local line status=none
    : >"$scratch/probe.log"
    while IFS= read -r line; do
        line=${line%$'\r'} # a Windows program's line end
        case $line in
            "click "*) read -r _ x y <<<"$line"; xdotool mousemove "$x" "$y" click 1 ;;
            "type "*) xdotool type --delay 60 "${line#type }" ;;
            "key "*) xdotool key --clearmodifiers "${line#key }" ;;
            "ended "*) status=${line#ended } ;;
            *) echo "$line" | tee -a "$scratch/probe.log" ;;
        esac
    done < <(cd "$scratch" && QT_SCALE_FACTOR=$1 ${runner:-} "$fitProbe" "$2" "$3" 2>>"$scratch/probe.err"; echo "ended $?")
    [ "$status" = 0 ] || { cat "$scratch/probe.err" >&2; fail "$2 at $1: not every screen lies inside the screen"; }
}
probe "$scale" test20 1
probe "$scale" test10 2
if [ -n "$runner" ]; then
    grep -q 'drawn at 1\.[0-4]' "$scratch/probe.log" || fail "test10 under Wine was not drawn smaller than 150 %"
    echo "every screen of both programs lies inside the screen at $screenSize at 150 % under Wine"
    exit 0
fi
# The window's frame, as the probe last saw it: width, height, left, top.
frame() { sed -n 's/.* \([0-9]*\)x\([0-9]*\) at \([0-9]*\),\([0-9]*\) of .*/\1 \2 \3 \4/p' "$scratch/probe.log"; }
probe 1 test20 2
read -r width height left top < <(frame)
[ "$left,$top" = 299,355 ] || fail "test20 at the scale of 1 left the layout's place, 299,355, for $left,$top"
probe 1.25 test20 1
read -r width height left top < <(frame)
# The toolkit places the window in its own units, 1.25 pixels each, and the
# frame's height, which the desktop's title font sets, goes through them
# too: the frame's top lands within two pixels of the layout's height.
[ $((left + width)) -eq ${screenSize%x*} ] && [ $((top - 355 * 5 / 4)) -ge -2 ] && [ $((top - 355 * 5 / 4)) -le 2 ] ||
    fail "test20 at the scale of 1.25 is at $left,$top, not at the right edge at the layout's height"
echo "every screen of both programs lies inside the screen at $screenSize, scale $scale, taskbar $taskbar"
