#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what a desktop
# reads from it; has Debian's own checker look at the Debian package, checks
# its files and dependencies, installs it into a scratch root and runs a
# command from it.
#   check-package.sh make BUILD_DIR   makes the package, in BUILD_DIR/package-check
#   check-package.sh BUILD_DIR        checks the build and that package
# cpack builds whatever is out of date first, so the package is made while
# no other test runs, and checked beside them.
set -euo pipefail
# Every time in the package is the one given as the sources' (here, Nov 14 2023).
if [ "$1" = make ]; then
    build=$(cd "$2" && pwd)
    rm -rf "$build/package-check"
    cd "$build" && SOURCE_DATE_EPOCH=1700000000 exec cpack -B "$build/package-check" >/dev/null
fi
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
for f in test20 test10 school-test test-results test-journal; do
    for page in "$scratch/prefix/share/man/man1/$f.1.gz" "$scratch/prefix/share/man/ru/man1/$f.1.gz"; do
        man -l "$page" >/dev/null 2>&1 || fail "man page $page"
        if zcat "$page" | sed -n '/^\.SH \(SEE ALSO\|СМ. ТАКЖЕ\)/,$p' | grep -q "^\.BR $f "; then
            fail "$page lists itself among the pages to see"
        fi
    done
done

# A double click on a teacher's test or on its sealed copy opens school-test:
# the desktop database made of the types finds each by its name, and the
# sealed copy by its first bytes under any name.
XDG_DATA_DIRS="$scratch/prefix/share" update-mime-database "$scratch/prefix/share/mime" || fail "the MIME types"
grep -qx 'MimeType=application/x-school-test;text/x-gift;' "$scratch/prefix/share/applications/ru.shkola.school-test.desktop" \
    || fail "school-test's desktop entry opens neither a test nor its sealed copy"
grep -qx 'Exec=school-test %f' "$scratch/prefix/share/applications/ru.shkola.school-test.desktop" \
    || fail "school-test's desktop entry is not given the file opened"
example="$scratch/prefix/share/doc/school-cs-test/examples/example.gift"
"$scratch/prefix/bin/school-test" --check "$example" >/dev/null || fail "the example test has problems"
"$scratch/prefix/bin/school-test" --seal "$example" -o "$scratch/Тест.schtest" >/dev/null || fail "the example test sealed"
cp "$scratch/Тест.schtest" "$scratch/copy-of-no-name"
cp "$example" "$scratch/Тест.gift"
typeOf() { XDG_DATA_DIRS="$scratch/prefix/share" gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for c in "Тест.schtest application/x-school-test" "copy-of-no-name application/x-school-test" "Тест.gift text/x-gift"; do
    [ "$(typeOf "$scratch/${c% *}")" = "${c#* }" ] || fail "${c% *} is $(typeOf "$scratch/${c% *}"), not ${c#* }"
done

# The same bytes from any folder: no path of the source or the build is
# compiled in, and no compressed page keeps the time it was compressed.
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for f in test20 test10 school-test test-results test-journal; do
    ! grep -qaF -e "$source/" -e "$build/" "$scratch/prefix/bin/$f" || fail "$f holds the path of its source or build"
done
while read -r page; do
    [ "$(od -An -tu4 -j4 -N4 "$page" | tr -d ' ')" = 0 ] || fail "$page keeps the time it was compressed"
done < <(find "$scratch/prefix" -name '*.gz')

# The Debian package, and what lintian says of it: no error, no warning.
deb=$(ls "$build"/package-check/*.deb) || fail "no package was made"
times=$( (TZ=UTC ar tv "$deb"; (dpkg-deb --ctrl-tarfile "$deb"; dpkg-deb --fsys-tarfile "$deb") | TZ=UTC tar -tvi --full-time) \
    | grep -oE '([A-Z][a-z]{2} +[0-9]+ [0-9:]{5} [0-9]{4}|[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8})' | sort -u)
[ "$times" = "$(printf '2023-11-14 22:13:20\nNov 14 22:13 2023')" ] || fail "times in the package besides the sources': $times"
lintian --fail-on error,warning "$deb" \
    || fail "lintian found errors or warnings"
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in ./usr/bin/test20 ./usr/bin/test10 ./usr/bin/school-test ./usr/bin/test-results ./usr/bin/test-journal \
        ./usr/share/applications/ru.shkola.school-test.desktop ./usr/share/mime/packages/ru.shkola.school-test.xml \
        ./usr/share/man/man1/school-test.1.gz ./usr/share/man/ru/man1/school-test.1.gz \
        ./usr/share/doc/school-cs-test/examples/example.gift \
        ./usr/share/applications/ru.shkola.test20.desktop ./usr/share/applications/ru.shkola.test10.desktop \
        ./usr/share/applications/ru.shkola.test-journal.desktop ./usr/share/metainfo/ru.shkola.test-journal.metainfo.xml \
        ./usr/share/metainfo/ru.shkola.test20.metainfo.xml ./usr/share/metainfo/ru.shkola.test10.metainfo.xml \
        ./usr/share/icons/hicolor/scalable/apps/ru.shkola.school-test.svg \
        ./usr/share/man/man1/test20.1.gz ./usr/share/man/man1/test10.1.gz ./usr/share/man/man1/test-results.1.gz \
        ./usr/share/man/ru/man1/test20.1.gz ./usr/share/man/ru/man1/test10.1.gz ./usr/share/man/ru/man1/test-results.1.gz \
        ./usr/share/man/man1/test-journal.1.gz ./usr/share/man/ru/man1/test-journal.1.gz \
        ./usr/share/doc/school-cs-test/copyright ./usr/share/doc/school-cs-test/changelog.Debian.gz; do
    grep -qxF "$expected" <<<"$files" || fail "the package lacks $expected"
done
for size in 16 24 32 48 64 128 256; do
    grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/ru.shkola.school-test.png" <<<"$files" \
        || fail "the package lacks the ${size} x ${size} icon"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

# Installed into a scratch root, with dpkg's own bookkeeping.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# dpkg wants ldconfig and start-stop-daemon, which an ordinary user's PATH lacks.
PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$root" --force-depends --force-not-root -i "$deb" >/dev/null 2>&1 \
    || fail "dpkg -i into a scratch root"
"$root/usr/bin/test-results" --help | grep -q "Использование: test-results" || fail "installed test-results --help"
"$root/usr/bin/school-test" --check "$root/usr/share/doc/school-cs-test/examples/example.gift" \
    | grep -q "^Тест «Устройства компьютера, 7 класс»: 2 варианта" || fail "installed school-test --check of the example"
echo "package: every check passed"
