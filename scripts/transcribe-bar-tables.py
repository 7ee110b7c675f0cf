#!/usr/bin/env python3
"""Transcribes the bar and sheet tables from their markdown listings into C++.

Usage: transcribe-bar-tables.py FIRST_MD SECOND_MD [OUT_DIR]

Each table is found by the sentence that introduces it and copied cell by cell:
item texts as written between their quotes, numbers as written, with the L
suffix. Nothing is computed. Run it again only when the listings change.
"""

import pathlib
import re
import sys

HEADER = ("// Transcribed from the bar and sheet tables by scripts/transcribe-bar-tables.py; "
          "do not edit by hand.\n")


def tables_after(text, anchor):
    """The rows of the first markdown table after the line holding anchor."""
    lines = text.splitlines()
    start = next(i for i, line in enumerate(lines) if anchor in line)
    rows = []
    i = start + 1
    while not lines[i].startswith("|"):
        i += 1
    while i < len(lines) and lines[i].startswith("|"):
        cells = [c.strip() for c in lines[i].strip().strip("|").split("|")]
        rows.append(cells)
        i += 1
    header, rule, body = rows[0], rows[1], rows[2:]
    assert set("".join(rule)) <= set("-: "), rule
    return header, body


def item_text(cell):
    m = re.fullmatch(r'"([^"]*)"', cell)
    assert m, cell
    return m.group(1)


def number(cell):
    assert re.fullmatch(r"\d+(\.\d+)?", cell), cell
    return (cell if "." in cell else cell + ".0") + "L"


def columns(text, anchor, item_col, pairs):
    """[(item, [(mass, inverse) per pair of columns])], checking the index column."""
    _, body = tables_after(text, anchor)
    out = []
    for n, cells in enumerate(body, start=1):
        assert cells[0] == str(n), (anchor, cells)
        out.append((item_text(cells[item_col]), [(number(cells[a]), number(cells[b])) for a, b in pairs]))
    return out


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def table_cpp(name, comment, rows, which=0):
    out = [f"// {comment}", f"constexpr calc::TMassRow {name}[{len(rows)}] = {{"]
    for item, pairs in rows:
        mass, inverse = pairs[which]
        out.append(f"    {{{cpp_string(item)}, {mass}, {inverse}}},")
    out.append("};")
    return "\n".join(out)


def unit(header, tables):
    body = "\n\n".join(tables)
    return f"{HEADER}#include \"stock/{header}\"\n\nnamespace stock {{\n\n{body}\n\n}}  // namespace stock\n"


def quoted_list(text, anchor, after, before=None):
    """The quoted items of the line holding anchor, between the texts after and before."""
    line = next(line for line in text.splitlines() if anchor in line)
    part = line.split(after, 1)[1]
    if before:
        part = part.split(before, 1)[0]
    return re.findall(r'"([^"]*)"', part)


def main():
    one = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
    two = pathlib.Path(sys.argv[2]).read_text(encoding="utf-8")
    out_dir = pathlib.Path(sys.argv[3] if len(sys.argv) > 3 else pathlib.Path(__file__).parent.parent / "src/stock")

    ordinary = columns(one, "Ordinary square table (`abcPage25`", 1, [(2, 3)])
    calibrated = columns(one, "Calibrated square table (`abcPage26`", 1, [(2, 3)])
    assert len(ordinary) == 63 and len(calibrated) == 64
    hexagon = columns(one, "Mass table (keys are `ComboBox7` indexes", 1, [(2, 3)])
    assert len(hexagon) == 41
    balls = columns(one, "The `TMassTable`, indexed by the list index of the diameter", 1, [(2, 3)])
    assert len(balls) == 13
    sheet = columns(one, "The two `TMassTable`s, indexed by the list index of the thickness", 1, [(2, 3), (4, 5)])
    assert len(sheet) == 8
    round_bar = columns(two, "The table (numbers with a decimal point", 1, [(2, 3)])
    assert len(round_bar) == 100
    # The round page's list, given apart from its table, must name the same items.
    listed = quoted_list(one, "Designation list `ComboBox30`, items 1 to 100 in list order", "exactly as listed):",
                         "Anchors")
    assert listed == [item for item, _ in round_bar], listed
    sheet_items = quoted_list(one, "| designation list | `ComboBox10` | `ComboBox37` |", "(the `NoSelectionItem`),")
    assert sheet_items == [item for item, _ in sheet], sheet_items

    files = {
        "squares_tables.cpp": unit("squares.h", [
            table_cpp("kOrdinarySquares", "Ordinary square bar by side: kg per metre, metres per kg", ordinary),
            table_cpp("kCalibratedSquares", "Calibrated square bar by side: kg per metre, metres per kg", calibrated),
        ]),
        "round_bar_tables.cpp": unit("round_bar.h", [
            table_cpp("kRoundBars", "Round bar by diameter: kg per metre, metres per kg", round_bar),
        ]),
        "hexagon_tables.cpp": unit("hexagon.h", [
            table_cpp("kHexagonBars", "Hexagonal bar across flats: kg per metre, metres per kg", hexagon),
        ]),
        "balls_tables.cpp": unit("balls.h", [
            table_cpp("kBalls", "Balls by nominal diameter: kg per ball, balls per kg", balls),
        ]),
        "checkered_tables.cpp": unit("checkered.h", [
            table_cpp("kRhombicSheet", "Rhombic checkered sheet by thickness: kg per m², m² per kg", sheet, 0),
            table_cpp("kLentilSheet", "Lentil checkered sheet by thickness: kg per m², m² per kg", sheet, 1),
        ]),
    }
    for name, content in files.items():
        (out_dir / name).write_text(content, encoding="utf-8")


if __name__ == "__main__":
    main()
