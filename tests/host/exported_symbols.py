#!/usr/bin/env python3
"""The shared library exports its public surface and its C entries, and nothing else.

Usage: exported_symbols.py LIBRARY INCLUDE_DIR

Every symbol the library defines for the dynamic linker belongs to a class or function that a
public header marks with VEVEZO_EXPORT (its members, meta-object, vtable and type information),
to the namespace's meta-object of the public enumerations, or is a C entry of vevezo.h. The
count of exported symbols is printed.
"""
import glob
import os
import re
import subprocess
import sys

MARKED = re.compile(r"VEVEZO_EXPORT\s+([^;{]*)")
NAME_BEFORE_PAREN = re.compile(r"([A-Za-z_]\w*)\s*\(")
CLASS_NAME = re.compile(r"^([A-Za-z_]\w*)")
# Symbols of the linker and of the sanitizers, not of the library.
TOOLING = re.compile(r"^(_edata|_end|__bss_start|__odr_asan\..*|VEVEZO_\d+)$")


def exported_names(include):
    """The names the public headers mark for export: classes and functions."""
    names = set()
    for header in glob.glob(os.path.join(include, "vevezo", "*.h")) + [
            os.path.join(include, "vevezo.h")]:
        with open(header, encoding="utf-8") as f:
            for declaration in MARKED.findall(f.read()):
                function = NAME_BEFORE_PAREN.search(declaration)
                match = function or CLASS_NAME.match(declaration.strip())
                if match:
                    names.add(match.group(1))
    return names


def allowed(symbol, names):
    if TOOLING.match(symbol) or symbol in names:
        return True
    for prefix in ("typeinfo name for ", "typeinfo for ", "vtable for ", ""):
        if symbol.startswith(prefix + "vevezo::"):
            rest = symbol[len(prefix + "vevezo::"):]
            head = re.match(r"[A-Za-z_]\w*", rest)
            return head is not None and (head.group(0) in names or
                                         head.group(0) == "staticMetaObject")
    return False


def main():
    library, include = sys.argv[1], sys.argv[2]
    names = exported_names(include)
    listing = subprocess.run(["nm", "-D", "--defined-only", "-C", library], check=True,
                             capture_output=True, text=True).stdout
    # Names without the version node the library's symbols carry ("…@@VEVEZO_0").
    symbols = [re.sub(r"@@?VEVEZO_\d+$", "", line.split(" ", 2)[2])
               for line in listing.splitlines() if line.count(" ") >= 2]
    leaks = [symbol for symbol in symbols if not allowed(symbol, names)]
    for leak in leaks:
        print(f"exported but not public: {leak}", file=sys.stderr)
    print(f"{len(symbols)} symbols exported, {len(leaks)} outside the public surface")
    return 1 if leaks else 0


if __name__ == "__main__":
    sys.exit(main())
