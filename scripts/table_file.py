"""What the table generators share: exact rounding, the literal of a stored
constant, and one command line.

  GENERATOR [FILE]          write the table (FILE defaults to its place in the tree)
  GENERATOR --check [FILE]  exit 1 and show a diff when FILE is not what GENERATOR writes

Numbers are Fractions throughout: binary floating point turns ties such as
7.065 into 7.06, and a table's figures must not depend on it.
"""

import argparse
import difflib
import math
import sys
from decimal import Decimal
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def exact(value):
    """An int, Fraction, Decimal or decimal text as a Fraction; a float is refused."""
    if isinstance(value, Fraction):
        return value
    if isinstance(value, (int, Decimal, str)):
        return Fraction(value)
    raise TypeError(f"{value!r} is not an exact number")


def round_half_up(value, decimals):
    """value rounded to `decimals` decimals, halves away from zero."""
    value = exact(value)
    step = Fraction(10) ** -decimals
    units = math.floor(abs(value) / step + Fraction(1, 2))
    return (units if value >= 0 else -units) * step


def literal(value):
    """The long double literal of an exact decimal: its shortest digits, a point, L."""
    value = exact(value)
    sign, value = ("-", -value) if value < 0 else ("", value)
    rest, decimals = value.denominator, 0
    for factor in (2, 5):
        while rest % factor == 0:
            rest //= factor
    if rest != 1:
        raise ValueError(f"{value} has no finite decimal expansion")
    while (value * 10**decimals).denominator != 1:
        decimals += 1
    whole, frac = divmod(int(value * 10**decimals), 10**decimals)
    frac_text = str(frac).rjust(decimals, "0") if decimals else "0"
    return f"{sign}{whole}.{frac_text}L"


def main(generate, relative_path, argv=None):
    """Writes what generate() returns to its file, or checks the committed one."""
    name = Path(sys.argv[0]).name
    parser = argparse.ArgumentParser(prog=name, description=sys.modules["__main__"].__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true",
                        help="compare FILE with what this writes; exit 1 with a diff when they differ")
    parser.add_argument("file", nargs="?", type=Path, default=ROOT / relative_path,
                        help=f"the table file (default: {relative_path})")
    args = parser.parse_args(argv)
    text = generate()
    if not args.check:
        args.file.write_bytes(text.encode("utf-8"))
        return 0
    try:
        committed = args.file.read_bytes()
    except OSError as error:
        print(f"{name}: {error}", file=sys.stderr)
        return 1
    if committed == text.encode("utf-8"):
        return 0
    ours = text.splitlines(keepends=True)
    theirs = committed.decode("utf-8", errors="replace").splitlines(keepends=True)
    sys.stderr.writelines(difflib.unified_diff(theirs, ours, f"{args.file} (committed)", f"{args.file} ({name} writes)"))
    print(f"\n{args.file} is not what {name} writes; run scripts/{name} to rewrite it", file=sys.stderr)
    return 1
