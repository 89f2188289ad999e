#!/usr/bin/env bash
# Renders one example of the design format's description to PDF and checks that the PDF shows
# what the description says it shows: the list after the paragraph that begins
#   Example [`examples/NAME`](examples/NAME)
# and ends in "shows:", whose items are texts in backquotes (found in the PDF's text) or
# "N pictures" (images drawn).
# Usage: render-example.sh VEVEZO DESCRIPTION EXAMPLE OUTPUT_FOLDER
set -euo pipefail
vevezo=$1
description=$2
example=$3
out=$4
name=$(basename "$example")
for tool in pdftotext pdfimages; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup installs poppler-utils" >&2; exit 1; }
done

mapfile -t shown < <(awk -v heading="Example [\`examples/$name\`]" '
    index($0, heading) == 1 { found = 1 }
    found && !listing { listing = /shows:$/; next }
    listing && /^- / { print substr($0, 3); items = 1; next }
    listing && (items || NF) { exit }
' "$description")
[ ${#shown[@]} -gt 0 ] || { echo "$description says nothing that examples/$name shows" >&2; exit 1; }

mkdir -p "$out"
pdf="$out/${name%.*}.pdf"
"$vevezo" render "$example" -o "$pdf" >/dev/null
text=$(pdftotext "$pdf" -)
missing=0
for item in "${shown[@]}"; do
    if [[ "$item" =~ ^\`(.*)\`$ ]]; then
        wanted=${BASH_REMATCH[1]}
        if ! grep -qF -- "$wanted" <<<"$text"; then
            echo "examples/$name does not show: $wanted" >&2
            missing=1
        fi
    elif [[ "$item" =~ ^([0-9]+)\ pictures?$ ]]; then
        drawn=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
        if [ "$drawn" -ne "${BASH_REMATCH[1]}" ]; then
            echo "examples/$name draws $drawn pictures, not ${BASH_REMATCH[1]}" >&2
            missing=1
        fi
    else
        echo "$description: an item of examples/$name is neither \`text\` nor N pictures: $item" >&2
        missing=1
    fi
done
if [ "$missing" -ne 0 ]; then
    echo "--- the text of $pdf:" >&2
    echo "$text" >&2
    exit 1
fi
echo "examples/$name shows all ${#shown[@]} items"
