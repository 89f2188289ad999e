#!/usr/bin/env bash
# Margins lay out docked elements only: in the docking example, whose margins are 30 mm, the
# docked header and footer stand inside the margins while the note placed at (10, 10) stays in
# the top-left corner, inside the margins' band.
# Usage: check-docking.sh VEVEZO EXAMPLE OUTPUT_FOLDER
set -euo pipefail
vevezo=$1
example=$2
out=$3
command -v pdftotext >/dev/null || { echo "pdftotext is missing: scripts/setup installs poppler-utils" >&2; exit 1; }
mkdir -p "$out"
pdf="$out/docking.pdf"
"$vevezo" render "$example" -o "$pdf" >/dev/null
words=$(pdftotext -bbox "$pdf" -)

# xMin yMin xMax yMax of a word, in points from the top-left corner of the paper.
box() {
    sed -n "s/.*xMin=\"\([0-9.]*\)\" yMin=\"\([0-9.]*\)\" xMax=\"\([0-9.]*\)\" yMax=\"\([0-9.]*\)\">$1<\/word>.*/\1 \2 \3 \4/p" \
        <<<"$words" | head -n 1
}
page=$(sed -n 's/.*<page width="\([0-9.]*\)" height="\([0-9.]*\)">.*/\1 \2/p' <<<"$words")
margin=$(awk 'BEGIN { print 30 / 25.4 * 72 }') # 30 mm in points
failed=0
# WORD WHAT CONDITION: the condition (awk, over the word's x0 y0 x1 y1, the page's w h and the
# margin m) must hold for the first WORD of the PDF.
expect() {
    local word=$1 what=$2 condition=$3
    local found
    found=$(box "$word")
    [ -n "$found" ] || { echo "no word $word in the PDF" >&2; failed=1; return; }
    if ! awk -v b="$found" -v p="$page" -v m="$margin" "BEGIN {
            split(b, v, \" \"); split(p, s, \" \");
            x0 = v[1]; y0 = v[2]; x1 = v[3]; y1 = v[4]; w = s[1]; h = s[2];
            exit !($condition) }"; then
        echo "$word ($found on a page of $page, margins $margin) is not $what" >&2
        failed=1
    fi
}
expect Header "inside the top and left margins" "x0 >= m && y0 >= m"
expect Footer "inside the bottom and left margins" "x0 >= m && y1 <= h - m"
expect Body "right of the left-docked band" "x0 >= m + 90 * 0.75"
expect Note "where it was placed (10, 10 pixels), inside the margins' band" "x0 < 20 && y0 < 20 && y1 < m"
[ "$failed" -eq 0 ] || exit 1
echo "docked elements stand inside the margins; the placed note stays at its place"
