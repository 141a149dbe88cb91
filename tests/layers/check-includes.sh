#!/usr/bin/env bash
# Each library includes only itself and the libraries below it, so that the
# layers stay layers: a folder's own headers name the folder they come from.
#   check-includes.sh SOURCE_DIR
set -euo pipefail
cd "$1"
declare -A allowed=(
    [text]="text"
    [content]="content"
    [record]="record content text"
    [run]="run record content"
    [analysis]="analysis record content text"
    [reports]="reports analysis record content text"
    [desktop]="desktop"
    [window]="window desktop run record content"
    [journal]="journal desktop reports analysis record content text"
)
status=0
for library in "${!allowed[@]}"; do
    while IFS=: read -r file line include; do
        [[ $include == */* ]] || continue # generated in the build tree
        folder=${include%%/*}
        [[ " ${allowed[$library]} " == *" $folder "* ]] && continue
        echo "$file:$line: $library/ may not include \"$include\""
        status=1
    done < <(grep -rnoP '^#include "\K[^"]+(?=")' "$library" || true)
done
[ $status -eq 0 ] && echo "every include points down"
exit $status
