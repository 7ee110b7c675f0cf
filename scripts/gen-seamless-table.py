#!/usr/bin/env python3
"""Generates src/pipes/seamless/seamless_table.cpp, the seamless pipe grid.

Each diameter offers a run of the wall series with a few walls left out or
written marked; each offered pair holds a mass per metre from the steel pipe
formula x = c * s * (D - s), rounded half up, and its inverse, the rounded
reciprocal of that mass. The named pairs hold their listed figures instead, and
a few offered pairs hold none. All arithmetic is exact: rationals, with pi kept
between two bounds that must round alike.

    scripts/gen-seamless-table.py            rewrite the table
    scripts/gen-seamless-table.py --check    fail if the committed table differs
"""

import math
import pathlib
import sys
from fractions import Fraction

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "src/pipes/seamless/seamless_table.cpp"

# ---- The page's lists, transcribed mechanically from the pipe tables.

DIAMETERS = ['5', '6', '7', '8', '9', '10', '11', '12', '13', '14', '15', '16', '17', '18', '19', '20', '21.3', '22',
 '25', '26.9', '28', '30', '31.8', '32', '33.7', '35', '38', '40', '42', '42.4', '44.5', '45', '48.3', '50',
 '51', '54', '57', '60', '60.3', '63.5', '68', '70', '73', '76', '82.5', '83', '89', '95', '102', '104',
 '108', '114', '121', '127', '133', '140', '146', '152', '159', '165', '168', '178', '180', '194', '203',
 '219', '245', '273', '299', '324', '325', '251', '256', '377', '402', '406', '426', '450', '457', '(465)',
 '480', '500', '508', '530', '(550)']
SERIES = ['0.3', '0.4', '0.5', '0.6', '0.8', '1.0', '1.2', '1.4', '1.5', '1.6', '1.8', '2.0', '2.2', '2.5', '2.6',
 '2.8', '3.0', '3.2', '3.5', '4.0', '4.5', '5.0', '5.5', '6.0', '6.5', '7.0', '7.5', '8.0', '8.5', '9.0',
 '9.5', '10.0', '11.0', '12.0', '13.0', '14.0', '15.0', '16.0', '17.0', '18.0', '19.0', '20.0', '22.0',
 '24.0', '25.0', '26.0', '28.0', '30.0', '32.0', '34.0', '35.0', '36.0', '38.0', '40.0', '42.0', '45.0',
 '48.0', '50.0', '56.0', '60.0', '63.0', '65.0', '70.0', '75.0']
WALL_RUNS = [(1, 1, '0.3', '1.5', 9, [], {}), (2, 2, '0.3', '2.0', 12, [], {}), (3, 5, '0.3', '2.5', 14, [], {}),
 (6, 8, '0.3', '3.5', 18, ['2.6'], {}), (9, 11, '0.3', '4.0', 19, ['2.6'], {}),
 (12, 15, '0.3', '5.0', 21, ['2.6'], {}), (16, 18, '2.5', '4.0', 7, [], {'2.6': '2.6*', '3.2': '3.2*'}),
 (19, 20, '2.5', '8.0', 15, [], {'2.6': '2.6*', '3.2': '3.2*', '6.5': '(6.5)', '7.5': '(7.5)'}),
 (21, 28, '2.5', '8.0', 15, [], {}), (29, 34, '2.5', '10.0', 19, [], {}), (35, 35, '3.0', '10.0', 16, [], {}),
 (36, 36, '3.0', '11.0', 17, [], {}), (37, 37, '3.0', '13.0', 19, [], {}),
 (38, 40, '3.0', '14.0', 20, [], {}), (41, 42, '3.0', '16.0', 22, [], {}),
 (43, 44, '3.0', '19.0', 25, [], {}), (45, 46, '3.5', '19.0', 23, [], {}),
 (47, 49, '3.5', '24.0', 26, [], {}), (50, 50, '4.0', '24.0', 25, [], {}),
 (51, 53, '4.0', '28.0', 28, [], {}), (54, 54, '4.0', '30.0', 29, [], {}),
 (55, 55, '4.0', '32.0', 30, [], {}), (56, 59, '4.5', '36.0', 32, [], {}),
 (60, 60, '5.0', '36.0', 31, [], {}), (61, 64, '5.0', '45.0', 35, [], {}),
 (65, 66, '6.0', '50.0', 35, [], {}), (67, 68, '6.5', '50.0', 34, [], {}),
 (69, 71, '7.5', '75.0', 38, [], {}), (72, 72, '8.0', '75.0', 37, [], {}),
 (73, 73, '8.0', '75.0', 36, ['8.5'], {}), (74, 82, '9.0', '75.0', 35, [], {}),
 (83, 83, '9.0', '75.0', 34, ['19.0'], {}),
 (84, 85, '9.0', '75.0', 28, ['16.0', '17.0', '18.0', '19.0', '20.0', '22.0', '24.0'], {})]
COOPERATION = [16, 17, 18, 20, 22, 23, 25, 26, 29, 30, 31, 33, 35, 38, 39, 45, 50, 60, 61, 62, 70, 73, 74, 79, 83]
C_02466 = ['165', '178', '256', '324', '406', '457', '508']
C_314 = ['31.8', '33.7', '42.4', '48.3', '60.3']
D_OVERRIDE = {'251': '351', '256': '356'}
WITHOUT = [('457', '19.0'), ('(465)', '16.0'), ('(465)', '17.0'), ('(465)', '18.0'), ('(465)', '19.0'), ('480', '16.0'),
 ('480', '17.0'), ('480', '18.0'), ('480', '19.0'), ('480', '20.0'), ('480', '22.0'), ('480', '24.0'),
 ('500', '16.0'), ('500', '17.0'), ('500', '18.0'), ('500', '19.0'), ('500', '20.0'), ('500', '22.0'),
 ('500', '24.0')]
K0_LISTED = [('8', '0.6', '0.11'), ('9', '0.4', '0.0847'), ('10', '1.6', '0.332'), ('10', '2.2', '0.426'),
 ('13', '0.6', '0.184'), ('15', '2.5', '0.772'), ('18', '0.6', '0.258'), ('21.3', '2.8', '1.22'),
 ('25', '5.5', '2.65'), ('26.9', '7.0', '3.43'), ('26.9', '8.0', '3.83'), ('28', '4.5', '2.62'),
 ('30', '3.2', '2.12'), ('30', '4.0', '2.57'), ('31.8', '2.6', '1.86'), ('32', '2.6', '1.88'),
 ('35', '4.5', '3.39'), ('42.4', '8.0', '6.79'), ('42.4', '9.5', '7.71'), ('44.5', '8.5', '7.54'),
 ('48.3', '3.5', '3.87'), ('50', '9.0', '9.11'), ('50', '10.0', '9.87'), ('51', '7.5', '8.04'),
 ('54', '11.0', '11.67'), ('60.3', '8.0', '10.32'), ('60.3', '8.5', '10.86'), ('70', '5.0', '8.02'),
 ('73', '5.0', '8.39'), ('73', '7.5', '12.12'), ('73', '18.0', '24.42'), ('76', '3.2', '5.74'),
 ('76', '4.5', '7.94'), ('76', '5.0', '8.76'), ('83', '9.0', '16.43'), ('83', '15.0', '25.16'),
 ('89', '4.0', '8.39'), ('89', '6.5', '13.23'), ('89', '8.5', '16.88'), ('89', '12.0', '22.7'),
 ('89', '14.0', '25.9'), ('89', '16.0', '28.81'), ('102', '20.0', '40.45'), ('104', '7.0', '16.74'),
 ('104', '19.0', '39.82'), ('108', '14.0', '32.46'), ('114', '22.0', '49.92'), ('114', '28.0', '59.39'),
 ('121', '16.0', '41.63'), ('127', '4.5', '13.6'), ('127', '30.0', '71.77'), ('133', '20.0', '55.74'),
 ('133', '25.0', '66.58'), ('133', '28.0', '72.51'), ('140', '11.0', '35'), ('152', '22.0', '71.53'),
 ('152', '28.0', '85.63'), ('165', '7.0', '27.28'), ('165', '11.0', '41.78'), ('165', '12.0', '45.29'),
 ('165', '14.0', '52.19'), ('165', '20.0', '71.52'), ('165', '30.0', '99.88'), ('165', '34.0', '109.83'),
 ('168', '8.5', '33.44'), ('178', '12.0', '49.13'), ('178', '15.0', '60.3'), ('178', '22.0', '84.64'),
 ('178', '25.0', '94.33'), ('178', '28.0', '103.58'), ('178', '30.0', '109.5'), ('178', '34.0', '120.73'),
 ('180', '10.0', '41.93'), ('180', '26.0', '98.75'), ('194', '25.0', '104.2'), ('194', '30.0', '121.34'),
 ('194', '36.0', '140.28'), ('194', '40.0', '151.92'), ('203', '34.0', '141.71'), ('203', '36.0', '148.27'),
 ('324', '10.0', '77.44'), ('324', '11.0', '84.91'), ('324', '13.0', '99.71'), ('324', '14.0', '107.03'),
 ('324', '15.0', '114.31'), ('324', '16.0', '121.53'), ('324', '20.0', '149.94'), ('324', '22.0', '163.85'),
 ('324', '25.0', '184.34'), ('324', '26.0', '191.06'), ('324', '28.0', '204.39'), ('324', '30.0', '217.51'),
 ('324', '48.0', '326.69'), ('324', '75.0', '460.52'), ('325', '24.0', '178.16'), ('325', '45.0', '310.74'),
 ('251', '19.0', '155.57'), ('251', '45.0', '338.59'), ('256', '8.0', '68.66'), ('256', '9.0', '77.02'),
 ('256', '10.0', '85.33'), ('256', '11.0', '93.59'), ('256', '13.0', '109.97'), ('256', '14.0', '118.08'),
 ('256', '16.0', '134.16'), ('256', '17.0', '142.11'), ('256', '18.0', '150.04'), ('256', '22.0', '181.21'),
 ('256', '25.0', '204.07'), ('256', '28.0', '226.49'), ('256', '30.0', '241.19'), ('256', '35.0', '277.05'),
 ('377', '16.0', '142.45'), ('377', '56.0', '442.32'), ('406', '10.0', '97.66'), ('406', '12.0', '116.6'),
 ('406', '13.0', '126'), ('406', '14.0', '135.34'), ('406', '15.0', '144.64'), ('406', '16.0', '153.89'),
 ('406', '18.0', '172.24'), ('406', '20.0', '190.39'), ('406', '22.0', '208.34'), ('406', '25.0', '234.9'),
 ('406', '28.0', '261.02'), ('406', '30.0', '278.18'), ('406', '38.0', '344.84'), ('426', '9.0', '92.56'),
 ('426', '63.0', '563.96'), ('450', '30.0', '310.74'), ('457', '9.5', '104.83'), ('457', '10.0', '110.24'),
 ('457', '11.0', '120.99'), ('457', '12.0', '131.69'), ('457', '13.0', '142.35'), ('457', '15.0', '163.51'),
 ('457', '20.0', '215.54'), ('457', '22.0', '236.01'), ('457', '25.0', '266.34'), ('457', '28.0', '296.23'),
 ('457', '30.0', '315.91'), ('457', '48.0', '484.12'), ('(465)', '10.0', '112.72'),
 ('(465)', '15.0', '166.46'), ('480', '40.0', '436.04'), ('480', '65.0', '665.25'), ('480', '70.0', '707.78'),
 ('500', '45.0', '504.95'), ('508', '12.0', '146.77'), ('508', '40.0', '461.63'), ('508', '42.0', '482.64'),
 ('508', '50.0', '677.66'), ('508', '70.0', '756.07'), ('530', '9.5', '121.95'), ('530', '14.0', '178.16'),
 ('530', '32.0', '393'), ('530', '45.0', '538.28'), ('(550)', '12.0', '159.22')]
K1_LISTED = [('63.5', '3.0', '0.223214'), ('63.5', '3.2', '0.210084'), ('63.5', '4.0', '0.170357'),
 ('63.5', '4.5', '0.152671'), ('63.5', '5.0', '0.138696'), ('63.5', '5.5', '0.127064'),
 ('63.5', '6.0', '0.117508'), ('63.5', '6.5', '0.109409'), ('63.5', '7.0', '0.102564'),
 ('63.5', '7.5', '0.096525'), ('63.5', '8.0', '0.091324'), ('63.5', '9.0', '0.082644'),
 ('63.5', '9.5', '0.079051'), ('63.5', '10.0', '0.075815'), ('63.5', '11.0', '0.070224'),
 ('63.5', '12.0', '0.065616'), ('63.5', '13.0', '0.061766'), ('63.5', '14.0', '0.058513'),
 ('70', '3.0', '0.2016129'), ('70', '3.2', '0.189753'), ('70', '3.5', '0.174216'), ('70', '4.0', '0.153609'),
 ('70', '4.5', '0.137551'), ('70', '5.0', '0.124688'), ('70', '5.5', '0.114285'), ('70', '6.0', '0.105596'),
 ('70', '6.5', '0.098231'), ('70', '7.0', '0.0919111'), ('70', '7.5', '0.086505'), ('70', '8.0', '0.081766'),
 ('70', '16.0', '0.046926'), ('73', '3.2', '0.181488'), ('73', '3.5', '0.166666'), ('73', '4.0', '0.146842'),
 ('73', '4.5', '0.131578'), ('73', '5.0', '0.119189'), ('73', '6.0', '0.100908'), ('73', '6.5', '0.093808'),
 ('73', '7.0', '0.087796'), ('73', '7.5', '0.082508'), ('73', '8.0', '0.078003'), ('73', '8.5', '0.073964'),
 ('73', '9.0', '0.070372'), ('73', '9.5', '0.067204'), ('73', '11.0', '0.059453'), ('73', '12.0', '0.055401'),
 ('73', '13.0', '0.051975'), ('73', '14.0', '0.049091'), ('73', '15.0', '0.046598'),
 ('73', '16.0', '0.044464'), ('73', '17.0', '0.042589'), ('73', '19.0', '0.039525'), ('76', '3.0', '0.18518'),
 ('76', '3.2', '0.17421'), ('82.5', '4.0', '0.12919'), ('480', '35.0', '0.002604')]

# The listed 677.66 for "508" x "50.0" would weigh more than the 56 and 60 mm walls
# of the same pipe; the pair keeps the rule's own figure (564.71, inverse 0.00177).
K0_NOT_TAKEN = {("508", "50.0"): "677.66"}

# ---- Exact arithmetic.


def pi_bounds(digits=60):
    """Lower and upper rational bounds of pi, 10**-digits apart (Machin's formula)."""
    scale = 10 ** (digits + 10)

    def arctan_inv(n):
        # sum of (-1)^k / ((2k+1) n^(2k+1)); each truncated term is off by less than two units
        total, power, k, terms = 0, scale // n, 0, 0
        while power:
            term = power // (2 * k + 1)
            total += term if k % 2 == 0 else -term
            power //= n * n
            k += 1
            terms += 1
        return total, terms

    a, ta = arctan_inv(5)
    b, tb = arctan_inv(239)
    approx = 16 * a - 4 * b
    slack = 16 * 2 * (ta + 1) + 4 * 2 * (tb + 1)
    return Fraction(approx - slack, scale), Fraction(approx + slack, scale)


PI_LOW, PI_HIGH = pi_bounds()


def number(text):
    """The number in a list text: '(465)' is 465, '2.6*' is 2.6."""
    return Fraction(text.strip("()*"))


def round_half_up(value, decimals):
    step = Fraction(10) ** -decimals
    return math.floor(value / step + Fraction(1, 2)) * step


def significant_decimals(value, digits):
    """Decimals that keep `digits` significant digits of a positive value."""
    exponent = 0
    while value >= 10 ** (exponent + 1):
        exponent += 1
    while value < Fraction(10) ** exponent:
        exponent -= 1
    return digits - 1 - exponent


def rounded(bounds, rule):
    """The rounding of a value known between two bounds; both must round alike."""
    low, high = (rule(b) for b in bounds)
    if low != high:
        raise SystemExit(f"pi is not known closely enough: {low} against {high}")
    return low


def mass_rule(diameter, wall, small):
    """The rule's mass per metre of an offered pair."""
    d = Fraction(D_OVERRIDE.get(diameter, number(diameter)))
    s = number(wall)
    if diameter in C_02466:
        bounds = [Fraction("0.02466")] * 2
    elif diameter in C_314:
        bounds = [Fraction("3.14") * Fraction("7.85") / 1000] * 2
    else:
        bounds = [p * Fraction("7.85") / 1000 for p in (PI_LOW, PI_HIGH)]
    xs = [c * s * (d - s) for c in bounds]
    if small:
        return rounded(xs, lambda x: round_half_up(x, 3 if x >= 1 else significant_decimals(x, 3)))
    return rounded(xs, lambda x: round_half_up(x, 2))


def inverse_rule(mass, small):
    return round_half_up(1 / mass, 4 if small else 5)


def literal(value):
    """A long double literal of an exact decimal, always with a point."""
    sign, value = ("-", -value) if value < 0 else ("", value)
    decimals = 0
    while (value * 10 ** decimals).denominator != 1:
        decimals += 1
    whole = int(value * 10 ** decimals)
    text = str(whole).rjust(decimals + 1, "0")
    head, tail = (text[:-decimals], text[-decimals:]) if decimals else (text, "0")
    return f"{sign}{head}.{tail}L"


def name(diameter):
    return "k" + diameter.strip("()").replace(".", "_")


# ---- The lists and the grid.


def wall_lists():
    """Each diameter's offered walls, in list order, as written in the list."""
    lists = {}
    for first_index, last_index, first, last, count, without, marked in WALL_RUNS:
        run = SERIES[SERIES.index(first) : SERIES.index(last) + 1]
        for left_out in without:
            assert left_out in run, (first_index, left_out)
        walls = [marked.get(w, w) for w in run if w not in without]
        assert len(walls) == count, (first_index, len(walls), count)
        for k in range(first_index, last_index + 1):
            assert k not in lists
            lists[k] = walls
    assert sorted(lists) == list(range(1, len(DIAMETERS) + 1))
    return [lists[k] for k in range(1, len(DIAMETERS) + 1)]


def grid():
    walls = wall_lists()
    offered = {(DIAMETERS[k], w) for k in range(len(DIAMETERS)) for w in walls[k]}
    listed_mass = {(d, w): Fraction(v) for d, w, v in K0_LISTED}
    listed_inverse = {(d, w): Fraction(v) for d, w, v in K1_LISTED}
    without = set(WITHOUT)
    for pair in list(listed_mass) + list(listed_inverse) + list(without) + list(K0_NOT_TAKEN):
        assert pair in offered, f"{pair} is not offered"
    assert len(listed_mass) == len(K0_LISTED) and len(listed_inverse) == len(K1_LISTED)
    assert not (without & (set(listed_mass) | set(listed_inverse)))
    for pair, figure in K0_NOT_TAKEN.items():
        assert listed_mass.pop(pair) == Fraction(figure)

    rows = []
    for k, diameter in enumerate(DIAMETERS, start=1):
        small = k <= 15
        assert small == (number(diameter) < 20)
        cells = []
        for wall in walls[k - 1]:
            pair = (diameter, wall)
            if pair in without:
                cells.append((wall, None))
                continue
            mass = mass_rule(diameter, wall, small)
            if pair in listed_mass:
                assert listed_mass[pair] != mass, f"{pair} is listed with the rule's own mass"
                mass = listed_mass[pair]
            inverse = inverse_rule(mass, small)
            if pair in listed_inverse:
                assert listed_inverse[pair] != inverse, f"{pair} is listed with the rule's own inverse"
                inverse = listed_inverse[pair]
            cells.append((wall, (mass, inverse)))
        rows.append((diameter, cells, k in COOPERATION))
    assert sum(len(c) for _, c, _ in rows) == 2070
    assert sum(1 for _, c, _ in rows for _, v in c if v is None) == 19
    assert len(COOPERATION) == 25
    return rows


def render():
    out = [
        "// Generated by scripts/gen-seamless-table.py from the wall and mass rules; do not edit by hand.",
        '#include "pipes/seamless/seamless_table.h"',
        "",
        "namespace pipes::seamless {",
        "",
        "namespace {",
        "",
        "// Each wall: its list text, kg per metre, metres per kg; or offered without figures.",
    ]
    rows = grid()
    for diameter, cells, _ in rows:
        out.append(f"constexpr TOfferedWall {name(diameter)}[] = {{")
        for wall, values in cells:
            if values is None:
                out.append(f'    TOfferedWall("{wall}"),')
            else:
                out.append(f'    {{{{"{wall}", {literal(values[0])}, {literal(values[1])}}}}},')
        out.append("};")
    out += ["", "}  // namespace", "", f"const TDiameterRow kSeamlessPipes[{len(rows)}] = {{"]
    for diameter, _, cooperation in rows:
        note = "Footnote::Cooperation" if cooperation else "Footnote::Brackets"
        out.append(f'    {{"{diameter}", {name(diameter)}, {note}}},')
    out += ["};", "", "}  // namespace pipes::seamless", ""]
    return "\n".join(out)


def main():
    text = render()
    if sys.argv[1:] == ["--check"]:
        if OUTPUT.read_text(encoding="utf-8") != text:
            sys.exit(f"{OUTPUT.relative_to(ROOT)} differs from what {pathlib.Path(__file__).name} makes")
        return
    if sys.argv[1:]:
        sys.exit(__doc__)
    OUTPUT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
