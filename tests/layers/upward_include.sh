#!/usr/bin/env bash
# The layer check fails, naming file and line, on an include that points up the order, on two
# folders of one layer that include each other, on a host that reaches past the public headers,
# and on a folder of src/ that is no layer; a tree without them passes.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/src/{common,data,table,elements} "$tree"/include/vevezo "$tree"/apps/vevezo
printf '#pragma once\n\n#include <QString>\n' >"$tree/src/common/Low.h"
printf '#pragma once\n#include "common/Low.h"\n' >"$tree/src/data/High.h"
printf '#pragma once\n#include "elements/Picture.h"\n' >"$tree/src/table/Cell.h"
printf '#pragma once\n#include <vevezo/Api.h>\n' >"$tree/apps/vevezo/main.cpp"
printf '#pragma once\n' >"$tree/include/vevezo/Api.h"
printf '#pragma once\n' >"$tree/src/elements/Picture.h"
"$check" "$tree"

printf '#pragma once\n\n#include "data/High.h"\n' >"$tree/src/common/Low.h"
printf '#pragma once\n#include "table/Cell.h"\n' >"$tree/src/elements/Picture.h"
printf '#include "common/Low.h"\n' >>"$tree/apps/vevezo/main.cpp"
mkdir "$tree/src/misc"
printf '#pragma once\n#include "library/Top.h"\n' >"$tree/src/misc/Loose.h"
if "$check" "$tree" 2>"$tree/out"; then
    echo "the check passed a tree with upward includes" >&2
    exit 1
fi
cat "$tree/out"
expect() {
    grep -qF "$1" "$tree/out" || { echo "missing: $1" >&2; exit 1; }
}
expect "src/common/Low.h:3: includes data/High.h from src/data/, a later layer than src/common/"
expect "src/elements/Picture.h:2: src/elements/ includes src/table/ and src/table/Cell.h:2"
expect "apps/vevezo/main.cpp:3: includes common/Low.h; a host includes only the public headers"
expect "src/misc/: a folder that is no layer of the table"
