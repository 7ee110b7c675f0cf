#!/usr/bin/env python3
"""Fails on an include that points up a layer or across to another product family.

calc <- platform <- pages <- sections, stock, pipes <- app: a file may include
its own layer and those below it, never one above, and a product family never
another family.
"""
import pathlib
import re
import sys

RANK = {"calc": 0, "platform": 1, "pages": 2, "sections": 3, "stock": 3, "pipes": 3, "app": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.M)


def violations(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in RANK:
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target not in RANK or target == layer:
                continue
            if RANK[target] >= RANK[layer]:
                yield f"{path.relative_to(src.parent)}: includes {target}/, which is not below {layer}/"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
    found = list(violations(src))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
