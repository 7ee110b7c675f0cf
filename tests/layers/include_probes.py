#!/usr/bin/env python3
"""Proves that an include up a layer or across to another family cannot pass,
however it is spelled.

Each probe is a one-line file that sits where a file of the layer sits (in a copy
of the source tree made of links) and is preprocessed with that layer's own
compile command from compile_commands.json. It must end as its row says:
  refused   the compiler cannot find the header: the layer's include root lacks it
  reported  it compiles, and the dependency check names the header it reached
  allowed   it compiles and nothing is reported
Every probe that is not allowed must also be reported by the check of the
sources. A last case feeds ninja's dependency log format to the check.

usage: include_probes.py LAYERS.json COMPILE_COMMANDS.json CHECK_LAYERS.py
"""
import json
import os
import runpy
import shlex
import subprocess
import sys
import tempfile
import types
from pathlib import Path

REFUSED, REPORTED, ALLOWED = "refused", "reported", "allowed"

# (probing layer, the include as written, what must happen). {x} is a header of
# layer x, as the code spells it ("app/shortcuts.h"); {/x} the same by absolute
# path; {.} a header of the probing layer's own folder by its bare name.
CASES = [
    ("ferroves_platform", '"{ferroves_app}"', REFUSED),
    ("ferroves_platform", "<{ferroves_app}>", REFUSED),
    ("ferroves_platform", '"../{ferroves_app}"', REPORTED),
    ("ferroves_platform", '"../../src/{ferroves_app}"', REPORTED),
    ("ferroves_platform", '"{/ferroves_app}"', REPORTED),
    ("ferroves_platform", "<{/ferroves_app}>", REPORTED),
    ("ferroves_platform", '"../../check/reference_model.h"', REPORTED),  # a project file of no layer
    ("ferroves_pipes", '"{ferroves_stock}"', REFUSED),
    ("ferroves_pipes", "<{ferroves_stock}>", REFUSED),
    ("ferroves_pipes", '"../{ferroves_stock}"', REPORTED),
    ("ferroves_pipes", '"{/ferroves_stock}"', REPORTED),
    # What the layers may do stays possible.
    ("ferroves_platform", '"{ferroves_calc}"', ALLOWED),
    ("ferroves_platform", "<{ferroves_calc}>", ALLOWED),
    ("ferroves_platform", '"../{ferroves_calc}"', ALLOWED),
    ("ferroves_platform", '"{.}"', ALLOWED),
    ("ferroves_pipes", '"{ferroves_pages}"', ALLOWED),
    ("ferroves_app", '"{ferroves_stock}"', ALLOWED),
]

# Headers named first where they fit.
PREFERRED = {"ferroves_app": "app/shortcuts.h"}


def load_checker(path):
    return types.SimpleNamespace(**runpy.run_path(path, run_name="check_layers"))


class Probes:
    def __init__(self, checker, layers, commands, work):
        self.checker = checker
        self.layers = layers
        self.commands = commands
        self.work = Path(work)

    def header_for(self, target, prober):
        """A header of `target` that needs nothing `prober` does not see but `target`
        itself, so that reaching it is the only thing a probe of it does."""
        headers = sorted(h for d in self.layers.dirs[target] for h in d.rglob("*.h"))
        preferred = PREFERRED.get(target)
        headers.sort(key=lambda h: str(h.relative_to(self.layers.src)) != preferred)
        for header in headers:
            text = header.read_text(encoding="utf-8")
            reached = [self.checker.resolve(self.layers, header, q, s) for q, s in self.checker.INCLUDE.findall(text)]
            if all(r is None or self.layers.owner(Path(os.path.realpath(r))) in self.layers.sees[prober] | {target}
                   for r in reached):
                return header
        raise SystemExit(f"no header of {target} to probe with from {prober}")

    def spelling(self, prober, written):
        def header(name):
            if name == ".":
                return self.header_for(prober, prober).name
            if name.startswith("/"):
                return str(self.header_for(name[1:], prober))
            return str(self.header_for(name, prober).relative_to(self.layers.src))

        out, rest = "", written
        while "{" in rest:
            before, _, after = rest.partition("{")
            name, _, rest = after.partition("}")
            out += before + header(name)
        return out + rest

    def command(self, layer):
        """The compile command of one of the layer's own sources, and its folder."""
        for entry in self.commands:
            words = shlex.split(entry["command"])
            source = Path(entry["file"])
            if "-o" in words and f"CMakeFiles/{layer}.dir/" in words[words.index("-o") + 1] and any(
                    self.checker.within(source, d) for d in self.layers.dirs[layer]):
                return words, source, entry["directory"]
        raise SystemExit(f"no compile command for {layer}")

    def mirror(self, layer):
        """A tree of links to the source tree, with real folders down to the
        layer's first folder, which holds links to its files: a probe put there
        reaches by a relative path what a file of the layer would."""
        place = self.layers.dirs[layer][0].relative_to(self.layers.source)
        folder = self.work / layer / place
        if folder.exists():
            return folder
        real, fake = self.layers.source, self.work / layer
        for part in place.parts + ("",):
            fake.mkdir(parents=True)
            for entry in real.iterdir():
                if entry.name != part:
                    (fake / entry.name).symlink_to(entry)
            real, fake = real / part, fake / part
        return folder

    def run(self, number, prober, written):
        folder = self.mirror(prober)
        include = self.spelling(prober, written)
        probe = folder / f"include_probe_{number}.cpp"
        probe.write_text(f"#include {include}\n", encoding="utf-8")
        depfile = probe.with_suffix(".d")
        words, source, directory = self.command(prober)
        o = words.index("-o")
        words = [w for i, w in enumerate(words) if i not in (o, o + 1) and w not in ("-c", str(source))]
        compiled = subprocess.run(words + ["-M", "-MF", str(depfile), "-MT", "probe.o", str(probe)], cwd=directory,
                                  capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
        sources = list(self.checker.source_findings(self.layers, prober, [probe]))
        if compiled.returncode != 0:
            if "No such file" not in compiled.stderr:
                raise SystemExit(f"{prober} {include}: the compiler failed for another reason:\n{compiled.stderr}")
            return REFUSED, include, sources
        records = {str(probe): self.checker.parse_depfile(depfile.read_text())}
        deps = list(self.checker.record_findings(self.layers, records, lambda _: prober))
        return (REPORTED if deps else ALLOWED), include, sources


def ninja_log_case(checker, layers):
    """ninja -t deps output with a platform object that reached an app header
    through the app's include root, and a test object that may."""
    app = layers.top_build / "layers" / "ferroves_app"
    header = next(h for h in sorted(app.rglob("*.h")))
    log = (f"CMakeFiles/ferroves_platform.dir/src/platform/probe.cpp.o: #deps 2, deps mtime 1 (VALID)\n"
           f"    {layers.src}/platform/probe.cpp\n"
           f"    {header}\n\n"
           f"tests/CMakeFiles/ferroves_tests.dir/probe.cpp.o: #deps 1, deps mtime 1 (VALID)\n"
           f"    {header}\n\n")
    found = list(checker.deps_findings(layers, checker.parse_ninja_deps(log)))
    reported = [f for f in found if "ferroves_platform" in f and "depends on" in f]
    wrong = [f for f in found if "ferroves_tests" in f]
    return len(reported) == 1 and not wrong, reported + wrong


def main(argv) -> int:
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    checker = load_checker(argv[3])
    layers = checker.Layers(argv[1])
    commands = json.loads(Path(argv[2]).read_text(encoding="utf-8"))
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        probes = Probes(checker, layers, commands, work)
        for number, (prober, written, expected) in enumerate(CASES):
            outcome, include, sources = probes.run(number, prober, written)
            scanned = bool(sources) == (expected != ALLOWED)
            ok = outcome == expected and scanned
            failures += not ok
            print(f"{'ok  ' if ok else 'FAIL'} {prober}: #include {include}: {outcome} (expected {expected}), "
                  f"sources check {'reports it' if sources else 'is silent'}")
            for line in sources:
                print(f"       {line}")
    ok, lines = ninja_log_case(checker, layers)
    failures += not ok
    print(f"{'ok  ' if ok else 'FAIL'} ninja's dependency log: {lines}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
