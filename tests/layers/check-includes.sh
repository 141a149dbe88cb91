#!/usr/bin/env bash
# Each library includes only itself and the libraries below it, so that the
# layers stay layers: a folder's own headers name the folder they come from.
# What each library may include is the table in docs/DESIGN.md, read here,
# so that the table is true: every library folder has a row, and every
# include of a library is of itself or of a folder in its row. The table
# itself runs from the bottom up: a row lists only libraries in rows above
# it, so that no library is below one it may include and no two include
# each other, however far round.
#   check-includes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
declare -A allowed=()
status=0
# | `record/` | content, text | ... |
while IFS='|' read -r _ library mayInclude _; do
    library=$(tr -d ' `/' <<<"$library")
    mayInclude=$(tr -d ' —' <<<"$mayInclude" | tr ',' ' ')
    for lower in $mayInclude; do
        [ -n "${allowed[$lower]:-}" ] && continue
        echo "docs/DESIGN.md: $library/ lists $lower/, which has no row above it"
        status=1
    done
    allowed[$library]="$library $mayInclude"
done < <(grep -E '^\| `[a-z]+/` \|' docs/DESIGN.md)
[ ${#allowed[@]} -gt 0 ] || { echo "docs/DESIGN.md has no table of the libraries"; exit 1; }

# A library is a top-level folder whose CMakeLists.txt makes one.
for list in */CMakeLists.txt; do
    library=${list%%/*}
    grep -q '^add_library(' "$list" || continue
    [ -n "${allowed[$library]:-}" ] && continue
    echo "$library/ is a library with no row in docs/DESIGN.md's table"
    status=1
done
for library in "${!allowed[@]}"; do
    [ -d "$library" ] || { echo "docs/DESIGN.md names $library/, which is not there"; status=1; continue; }
    while IFS=: read -r file line include; do
        [[ $include == */* ]] || continue # generated in the build tree
        folder=${include%%/*}
        [[ " ${allowed[$library]} " == *" $folder "* ]] && continue
        echo "$file:$line: $library/ may not include \"$include\""
        status=1
    done < <(grep -rnoP --include='*.h' --include='*.cpp' '^#include "\K[^"]+(?=")' "$library" || true)
done
[ $status -eq 0 ] && echo "every include points down"
exit $status
