# Sourced by x-session.sh with SCREEN_READER=orca: starts, on the test's X
# display, a D-Bus session of the test's own, the accessibility bus and the
# Orca screen reader (orca-alone.py), and returns once Orca listens to the
# keys of every program. Orca's settings and its log (orca.log, what it
# heard and would have said) go to $scratch. The programs started then talk to it through the toolkit's
# bridge, which hands each key to Orca before the window gets it. Where
# any of it cannot start, the test is skipped (status 77) and says why.
skip() {
    echo "SKIP: $*" >&2
    exit 77
}
atSpiLauncher=/usr/libexec/at-spi-bus-launcher
for tool in orca dbus-daemon dbus-send "$atSpiLauncher"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps installs it)"
done
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" GSETTINGS_BACKEND=memory
exec 4>"$scratch/session-bus"
dbus-daemon --session --nofork --nopidfile --print-address=4 >"$scratch/dbus.log" 2>&1 &
pids+=($!)
waitUntil 10 test -s "$scratch/session-bus" || skip "the D-Bus session did not start: $(tail -1 "$scratch/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$scratch/session-bus")
export DBUS_SESSION_BUS_ADDRESS
"$atSpiLauncher" --launch-immediately >"$scratch/at-spi.log" 2>&1 &
pids+=($!)
accessibilityBus() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        tr -d ' '
}
waitUntil 30 eval '[ -n "$(accessibilityBus)" ]' || skip "the accessibility bus did not start: $(tail -1 "$scratch/at-spi.log")"
a11yBus=$(accessibilityBus)
onAccessibilityBus() { dbus-send --bus="$a11yBus" --print-reply "$@" 2>/dev/null; }

"$(dirname "${BASH_SOURCE[0]}")/orca-alone.py" "$scratch/orca" "$scratch/orca.log" >"$scratch/orca.out" 2>&1 &
pids+=($!)
orcaPid=$!
# Orca listens once it has asked the registry for events (its key listener
# comes first).
orcaListens() {
    onAccessibilityBus --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
        org.a11y.atspi.Registry.GetRegisteredEvents | grep -q 'string'
}
waitUntil 60 eval 'orcaListens || ! kill -0 $orcaPid' && kill -0 $orcaPid 2>/dev/null ||
    skip "Orca did not start: $(tail -1 "$scratch/orca.out")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Waits until the program named $1 has joined the accessibility bus: from
# then on its keys go through Orca.
waitHeardByScreenReader() {
    local name=$1
    programJoined() {
        local app
        for app in $(onAccessibilityBus --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
            org.a11y.atspi.Accessible.GetChildren | sed -n 's/.*string "\(:[0-9.]*\)".*/\1/p'); do
            onAccessibilityBus --dest="$app" /org/a11y/atspi/accessible/root org.freedesktop.DBus.Properties.Get \
                string:org.a11y.atspi.Accessible string:Name | grep -q "\"$name\"" && return 0
        done
        return 1
    }
    waitUntil 60 programJoined || fail "$name did not join the accessibility bus"
}

# Whether Orca's log holds a line the extended regular expression $1 matches
# (for each key it heard, Orca logs the window it came from, as "WINDOW:
# [role | title]").
orcaLogged() { grep -Eq "$1" "$scratch/orca.log"; }
