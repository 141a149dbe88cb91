#!/usr/bin/env bash
# The window's frame under Wine, as Windows keeps it: a fixed dialog frame
# with a title (WS_CAPTION), no sizing border (WS_THICKFRAME), no system
# menu and no minimise or maximise button; and the desktop's close command
# ends the program.
#   window-frame-under-wine.sh FOREGROUND_PROBE RUNNER PROGRAM.exe...
set -euo pipefail
probe=$1 runner=$2
shift 2
. "$(dirname "$0")/../desktop/x-session.sh"

readonly WS_CAPTION=0x00C00000 WS_THICKFRAME=0x00040000 WS_SYSMENU=0x00080000
readonly WS_MINIMIZEBOX=0x00020000 WS_MAXIMIZEBOX=0x00010000
for program in "$@"; do
    (cd "$scratch" && exec "$runner" "$program") &
    app=$!
    pids+=($app)
    # The window first: a prefix's first program makes it, and the probe must not start meanwhile.
    timeout 60 xdotool search --sync --name '^Тест$' >/dev/null || fail "$program: the window did not appear"
    style=$("$runner" "$probe" 'Тест' --close | tr -d '\r') || fail "$program: the window did not come up"
    style=$((style))
    name=$(basename "$program")
    [ $((style & WS_CAPTION)) -eq $((WS_CAPTION)) ] || fail "$name: no title and dialog frame: $(printf 0x%08X $style)"
    for bit in WS_THICKFRAME WS_SYSMENU WS_MINIMIZEBOX WS_MAXIMIZEBOX; do
        [ $((style & ${!bit})) -eq 0 ] || fail "$name: the window has $bit: $(printf 0x%08X $style)"
    done
    hasEnded() { ! kill -0 "$app" 2>/dev/null; }
    waitUntil 60 hasEnded || fail "$name: the close command did not end the program"
    echo "$name: style $(printf 0x%08X $style), a fixed dialog frame"
done
