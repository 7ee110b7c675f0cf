"""Writes a generated table file, or checks that the committed one is current.

  GENERATOR [OUTPUT]      write the table (default: its file in the source tree)
  GENERATOR --check FILE  exit 1 when FILE differs from what the generator writes
"""

import sys
from pathlib import Path


def main(generate, relative_path, argv=None):
    argv = sys.argv[1:] if argv is None else argv
    default = Path(__file__).resolve().parent.parent / relative_path
    text = generate()
    if argv[:1] == ["--check"]:
        target = Path(argv[1]) if len(argv) > 1 else default
        if target.read_text(encoding="utf-8") != text:
            print(f"{target} is not what {Path(sys.argv[0]).name} writes; re-run it", file=sys.stderr)
            return 1
        return 0
    target = Path(argv[0]) if argv else default
    target.write_text(text, encoding="utf-8")
    return 0
