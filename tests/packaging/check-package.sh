#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what a desktop
# reads from it; builds the Debian package, checks its files and
# dependencies, installs it into a scratch root and runs a command from it.
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# What `cmake --install` puts in place.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for f in "$scratch"/prefix/share/applications/*.desktop; do
    desktop-file-validate "$f" || fail "desktop entry $f"
done
appstreamcli validate --no-net "$scratch"/prefix/share/metainfo/*.metainfo.xml >/dev/null \
    || fail "AppStream metainfo"
for f in test20 test10 test-results; do
    man -l "$scratch/prefix/share/man/man1/$f.1" >/dev/null 2>&1 || fail "man page $f.1"
done

# The Debian package.
(cd "$build" && cpack -B "$scratch/package" >/dev/null 2>&1) || fail "cpack"
deb=$(ls "$scratch"/package/*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in ./usr/bin/test20 ./usr/bin/test10 ./usr/bin/test-results \
        ./usr/share/applications/ru.shkola.test20.desktop ./usr/share/applications/ru.shkola.test10.desktop \
        ./usr/share/metainfo/ru.shkola.test20.metainfo.xml ./usr/share/metainfo/ru.shkola.test10.metainfo.xml \
        ./usr/share/icons/hicolor/scalable/apps/school-test.svg ./usr/share/icons/hicolor/32x32/apps/school-test.png \
        ./usr/share/man/man1/test20.1 ./usr/share/man/man1/test10.1 ./usr/share/man/man1/test-results.1; do
    grep -qxF "$expected" <<<"$files" || fail "the package lacks $expected"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

# Installed into a scratch root, with dpkg's own bookkeeping.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root -i "$deb" >/dev/null 2>&1 || fail "dpkg -i into a scratch root"
"$root/usr/bin/test-results" --help | grep -q "Использование: test-results" || fail "installed test-results --help"
echo "package: every check passed"
