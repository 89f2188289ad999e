#!/usr/bin/env bash
# Validates designs against the design schema: design files (*.xml) as they are, and every design
# inside a report set (*.rpp, *.zrp), which the program first writes out as an .rpp and which is
# then read as the GB18030 text it is.
# Usage: validate-designs.sh SCHEMA VEVEZO FILE_OR_FOLDER...
set -euo pipefail
schema=$1
vevezo=$2
shift 2
command -v xmllint >/dev/null || { echo "xmllint is missing: scripts/setup installs libxml2-utils" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files=()
for place in "$@"; do
    if [ -d "$place" ]; then
        mapfile -t -O "${#files[@]}" files < <(find "$place" -maxdepth 1 -type f \
            \( -name '*.xml' -o -name '*.rpp' -o -name '*.zrp' \) | sort)
    else
        files+=("$place")
    fi
done
[ ${#files[@]} -gt 0 ] || { echo "no designs found in $*" >&2; exit 1; }

failed=0
checked=0
validate() { # FILE NAME
    if ! xmllint --noout --schema "$schema" "$1" 2>"$work/errors"; then
        echo "$2 does not follow the schema:" >&2
        cat "$work/errors" >&2
        failed=1
    fi
    checked=$((checked + 1))
}

for file in "${files[@]}"; do
    case "$file" in
    *.xml)
        validate "$file" "$file"
        ;;
    *)
        "$vevezo" convert "$file" "$work/set.rpp" >/dev/null
        iconv -f GB18030 -t UTF-8 "$work/set.rpp" >"$work/set.xml"
        count=$(xmllint --xpath 'count(//BVReport)' "$work/set.xml")
        [ "$count" -gt 0 ] || { echo "$file holds no design" >&2; failed=1; }
        for ((i = 1; i <= count; i++)); do
            xmllint --xpath "(//BVReport)[$i]" "$work/set.xml" >"$work/design.xml"
            validate "$work/design.xml" "design $i of $file"
        done
        ;;
    esac
done
[ "$failed" -eq 0 ] || exit 1
echo "$checked designs follow the schema"
