#!/usr/bin/env python3
"""Fails on an include that points up a layer or across to another product family.

calc <- platform <- pages <- sections, stock, pipes <- app: a layer may include
its own files and those of the layers it links, never one above, and a product
family never another family, however the include is spelled. The build writes
the layers it keeps into layers.json (each one's folders, and the layers it sees:
itself and all it links); both checks read it.

  check-layers.py LAYERS.json sources deps   (the CTest include-layers)

  sources: every #include of every file in a layer's folders, resolved as the
      compiler resolves it (the file's own folder first for quotes, then src/),
      so that "x/y.h", <x/y.h>, "../x/y.h" and absolute paths count alike. This
      also covers headers that only layers above ever compile.
  deps: what the compiler opened for every object of a layer: ninja's dependency
      log (ninja -t deps), or the .d files other generators keep.
  check-layers.py LAYERS.json depfile LAYER FILE.d...
      As deps, for dependency files made apart from the build, as compiled for
      LAYER.

A layer's file may reach any file outside the source tree (Qt, the system) and
the build's generated files; within the source tree only files of the layers it
sees.
"""
import json
import os
import re
import subprocess
import sys
from pathlib import Path

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)
SOURCE_SUFFIXES = (".h", ".hpp", ".inc", ".cpp", ".cc")
OBJECT_OF = re.compile(r"(?:^|/)CMakeFiles/([^/]+)\.dir/")


def within(path: Path, folder: Path) -> bool:
    return path == folder or folder in path.parents


class Layers:
    def __init__(self, map_file):
        data = json.loads(Path(map_file).read_text(encoding="utf-8"))
        self.source = Path(os.path.realpath(data["source"]))
        self.src = self.source / "src"
        self.build = Path(os.path.realpath(data["build"]))
        self.top_build = Path(data["top_build"])
        self.ninja = data.get("ninja", "")
        self.dirs = {name: [Path(os.path.realpath(d)) for d in layer["dirs"]] for name, layer in data["layers"].items()}
        self.sees = {name: set(layer["sees"]) for name, layer in data["layers"].items()}

    def owner(self, path: Path):
        """The layer whose folder holds the file (the deepest folder wins), or None."""
        best, depth = None, -1
        for name, dirs in self.dirs.items():
            for d in dirs:
                if within(path, d) and len(d.parts) > depth:
                    best, depth = name, len(d.parts)
        return best

    def shown(self, path: Path) -> str:
        return str(path.relative_to(self.source)) if within(path, self.source) else str(path)

    def complaint(self, layer: str, reached) -> str:
        """Why `layer` may not reach the file, or an empty text when it may."""
        real = Path(os.path.realpath(reached))
        if within(real, self.build) or not within(real, self.source):
            return ""
        owner = self.owner(real)
        if owner in self.sees[layer]:
            return ""
        if owner is None:
            return f"{self.shown(real)}, which belongs to no layer"
        return f"{self.shown(real)} of {owner}, which {layer} does not link"


def resolve(layers: Layers, including: Path, quote: str, spelled: str):
    """The file an #include names, as the compiler looks for it, or None."""
    path = Path(spelled)
    if path.is_absolute():
        candidates = [path]
    else:
        candidates = ([including.parent / path] if quote == '"' else []) + [layers.src / path]
    for candidate in candidates:
        if candidate.is_file():
            return candidate
    return None


def source_findings(layers: Layers, layer: str, files):
    for file in files:
        text = file.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            quote, spelled = match.groups()
            target = resolve(layers, file, quote, spelled)
            why = layers.complaint(layer, target) if target else ""
            if why:
                line = text.count("\n", 0, match.start()) + 1
                closing = '"' if quote == '"' else ">"
                yield f"{layers.shown(file)}:{line}: #include {quote}{spelled}{closing} reaches {why}"


def check_sources(layers: Layers):
    for layer, dirs in layers.dirs.items():
        files = sorted(f for d in dirs for f in d.rglob("*") if f.suffix in SOURCE_SUFFIXES and f.is_file())
        yield from source_findings(layers, layer, files)


def parse_depfile(text: str):
    """The prerequisites of a make-style dependency file."""
    text = text.replace("\\\n", " ")
    deps = []
    for rule in text.splitlines():
        # "target: dep dep", a blank escaped as "\ ", a dollar as "$$".
        _, sep, tail = rule.partition(": ")
        if not sep:
            continue
        for word in re.findall(r"(?:\\.|[^\s\\])+", tail):
            deps.append(re.sub(r"\\(.)", r"\1", word).replace("$$", "$"))
    return deps


def parse_ninja_deps(text: str):
    """{output: [dependency, ...]} from the output of ninja -t deps."""
    records, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            current = None
        elif line[0].isspace():
            if current is not None:
                records[current].append(line.strip())
        elif ": #deps " in line:
            current = line.split(": #deps ", 1)[0]
            records[current] = []
    return records


def dependency_records(layers: Layers):
    """{object: [dependency, ...]}, paths relative to the top build folder or absolute."""
    if layers.ninja and (layers.top_build / ".ninja_deps").exists():
        out = subprocess.run([layers.ninja, "-C", str(layers.top_build), "-t", "deps"], check=True,
                             capture_output=True, text=True).stdout
        return parse_ninja_deps(out)
    records = {}
    for depfile in layers.top_build.rglob("CMakeFiles/*.dir/**/*.d"):
        records[str(depfile.relative_to(layers.top_build))[: -len(".d")]] = parse_depfile(depfile.read_text())
    return records


def record_findings(layers: Layers, records, layer_of):
    """Complaints about each object's dependencies; layer_of maps an object to its layer or None."""
    for output, deps in sorted(records.items()):
        layer = layer_of(output)
        if layer is None:
            continue
        for dep in deps:
            why = layers.complaint(layer, layers.top_build / dep)
            if why:
                yield f"{output} ({layer}) depends on {why}"


def deps_findings(layers: Layers, records):
    """Complaints about the dependency records of the layers' objects, and about a
    layer without any (the check would pass without looking)."""

    def layer_of(output):
        match = OBJECT_OF.search(output)
        return match.group(1) if match and match.group(1) in layers.dirs else None

    seen = {layer_of(output) for output in records}
    for layer in layers.dirs:
        if layer not in seen:
            yield f"{layer}: no dependency records; build it first"
    yield from record_findings(layers, records, layer_of)


def main(argv) -> int:
    checks = argv[2:3] if argv[2:3] == ["depfile"] else argv[2:]
    if len(argv) < 3 or not set(checks) <= {"sources", "deps", "depfile"} or (checks == ["depfile"] and len(argv) < 5):
        print(__doc__, file=sys.stderr)
        return 2
    layers = Layers(argv[1])
    found = []
    if "sources" in checks:
        found += check_sources(layers)
    if "deps" in checks:
        found += deps_findings(layers, dependency_records(layers))
    if checks == ["depfile"]:
        layer = argv[3]
        if layer not in layers.dirs:
            print(f"no layer {layer}", file=sys.stderr)
            return 2
        records = {f: parse_depfile(Path(f).read_text()) for f in argv[4:]}
        found += record_findings(layers, records, lambda _: layer)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
