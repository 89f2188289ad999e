#!/usr/bin/env bash
# The schema refuses a design with one mistake, and names the mistake.
# Usage: rejects.sh SCHEMA DESIGN WORD (WORD: what the schema's message must name)
set -euo pipefail
schema=$1
design=$2
word=$3
command -v xmllint >/dev/null || { echo "xmllint is missing: scripts/setup installs libxml2-utils" >&2; exit 1; }
if errors=$(xmllint --noout --schema "$schema" "$design" 2>&1); then
    echo "the schema accepted $design" >&2
    exit 1
fi
echo "$errors"
grep -qF -- "$word" <<<"$errors" || { echo "the schema's message does not name $word" >&2; exit 1; }
