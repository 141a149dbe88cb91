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
#   window-fits-under-x.sh WINDOW_FIT_PROBE [SCREEN_SIZE SCALE TASKBAR]
set -euo pipefail
fitProbe=$1 screenSize=${2:-1280x1024} scale=${3:-2} taskbar=${4:-bottom 60}
keyRepeat=off
. "$(dirname "$0")/x-session.sh"

probe() {
    (cd "$scratch" && QT_SCALE_FACTOR=$1 "$fitProbe" "$2" "$3") >"$scratch/probe.log" 2>&1 ||
        { cat "$scratch/probe.log" >&2; fail "$2 at $1: not every screen lies inside the screen"; }
    grep -v '^QStandardPaths' "$scratch/probe.log"
}
probe "$scale" test20 1
probe "$scale" test10 2
# The window's frame, as the probe last saw it: width, height, left, top.
frame() { sed -n 's/.* \([0-9]*\)x\([0-9]*\) at \([0-9]*\),\([0-9]*\) of .*/\1 \2 \3 \4/p' "$scratch/probe.log"; }
probe 1 test20 2
read -r width height left top < <(frame)
[ "$left,$top" = 299,355 ] || fail "test20 at the scale of 1 left the layout's place, 299,355, for $left,$top"
probe 1.25 test20 1
read -r width height left top < <(frame)
[ $((left + width)) -eq ${screenSize%x*} ] && [ $((top - 355 * 5 / 4)) -ge -1 ] && [ $((top - 355 * 5 / 4)) -le 1 ] ||
    fail "test20 at the scale of 1.25 is at $left,$top, not at the right edge at the layout's height"
echo "every screen of both programs lies inside the screen at $screenSize, scale $scale, taskbar $taskbar"
