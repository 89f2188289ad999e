#!/usr/bin/env bash
# Every example the design format's description names exists, and every example is named.
# Usage: examples-exist.sh DESCRIPTION EXAMPLES_FOLDER
set -euo pipefail
description=$1
folder=$2
failed=0
while read -r name; do
    [ -f "$folder/$name" ] || { echo "$description names examples/$name, which does not exist" >&2; failed=1; }
done < <(grep -o '(examples/[^)/]\+)' "$description" | sed 's/^(examples\///; s/)$//' | sort -u)
for file in "$folder"/*; do
    grep -qF "(examples/$(basename "$file"))" "$description" ||
        { echo "$description does not name $file" >&2; failed=1; }
done
[ "$failed" -eq 0 ] || exit 1
echo "the description and $folder name the same examples"
