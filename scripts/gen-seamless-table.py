#!/usr/bin/env python3
"""Writes src/pipes/seamless/seamless_table.cpp, the seamless pipe grid.

Each diameter offers a run of the wall series with a few walls left out or
written marked; each offered pair holds a mass per metre from the steel pipe
formula x = c * s * (D - s), rounded half up, and its inverse, the rounded
reciprocal of that mass. The pairs named below hold their own figures instead,
and a few offered pairs hold none. All arithmetic is exact: rationals, with pi
kept between two bounds that must round alike.

  gen-seamless-table.py [FILE]          write the table (default: the file in src/pipes/seamless)
  gen-seamless-table.py --check [FILE]  exit 1 with a diff when FILE differs from what it writes
"""

import sys
from fractions import Fraction
from types import MappingProxyType
from typing import Mapping, NamedTuple, Optional

sys.dont_write_bytecode = True  # no cache left in the tree by the check
from table_file import literal, main, round_half_up  # noqa: E402


class WallRun(NamedTuple):
    """The walls offered by the diameters at list places first_place to last_place (from 1)."""
    first_place: int
    last_place: int
    first: str  # the run of the series from this wall
    last: str  # to this one
    count: int  # the walls offered, to check the run by
    without: tuple = ()  # walls of the run left out
    marked: Mapping[str, str] = MappingProxyType({})  # walls the list writes otherwise


class Pair(NamedTuple):
    diameter: str
    wall: str


class Figures(NamedTuple):
    mass: Fraction  # kg per metre
    inverse: Fraction  # metres per kg


class Cell(NamedTuple):
    wall: str
    figures: Optional[Figures]  # None: offered without figures


class Row(NamedTuple):
    diameter: str
    cells: list
    cooperation: bool  # the footnote of the row: cooperation, or the brackets one


def pairs_with_figures(text):
    """{Pair: figure} of lines holding a diameter, then walls each followed by its figure."""
    figures = {}
    for line in text.strip().splitlines():
        diameter, *rest = line.split()
        assert rest and len(rest) % 2 == 0, line
        for wall, figure in zip(rest[::2], rest[1::2]):
            pair = Pair(diameter, wall)
            assert pair not in figures, f"{pair} is named twice"
            figures[pair] = Fraction(figure)
    return figures


def pairs(text):
    """The Pairs of lines holding a diameter, then walls."""
    out = []
    for line in text.strip().splitlines():
        diameter, *walls = line.split()
        out += [Pair(diameter, wall) for wall in walls]
    assert len(set(out)) == len(out), "a pair is named twice"
    return out


# ---- The page's lists, and the figures the grid holds apart from the rule.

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
WALL_RUNS = [
    WallRun(1, 1, '0.3', '1.5', 9),
    WallRun(2, 2, '0.3', '2.0', 12),
    WallRun(3, 5, '0.3', '2.5', 14),
    WallRun(6, 8, '0.3', '3.5', 18, without=('2.6',)),
    WallRun(9, 11, '0.3', '4.0', 19, without=('2.6',)),
    WallRun(12, 15, '0.3', '5.0', 21, without=('2.6',)),
    WallRun(16, 18, '2.5', '4.0', 7, marked={'2.6': '2.6*', '3.2': '3.2*'}),
    WallRun(19, 20, '2.5', '8.0', 15, marked={'2.6': '2.6*', '3.2': '3.2*', '6.5': '(6.5)', '7.5': '(7.5)'}),
    WallRun(21, 28, '2.5', '8.0', 15),
    WallRun(29, 34, '2.5', '10.0', 19),
    WallRun(35, 35, '3.0', '10.0', 16),
    WallRun(36, 36, '3.0', '11.0', 17),
    WallRun(37, 37, '3.0', '13.0', 19),
    WallRun(38, 40, '3.0', '14.0', 20),
    WallRun(41, 42, '3.0', '16.0', 22),
    WallRun(43, 44, '3.0', '19.0', 25),
    WallRun(45, 46, '3.5', '19.0', 23),
    WallRun(47, 49, '3.5', '24.0', 26),
    WallRun(50, 50, '4.0', '24.0', 25),
    WallRun(51, 53, '4.0', '28.0', 28),
    WallRun(54, 54, '4.0', '30.0', 29),
    WallRun(55, 55, '4.0', '32.0', 30),
    WallRun(56, 59, '4.5', '36.0', 32),
    WallRun(60, 60, '5.0', '36.0', 31),
    WallRun(61, 64, '5.0', '45.0', 35),
    WallRun(65, 66, '6.0', '50.0', 35),
    WallRun(67, 68, '6.5', '50.0', 34),
    WallRun(69, 71, '7.5', '75.0', 38),
    WallRun(72, 72, '8.0', '75.0', 37),
    WallRun(73, 73, '8.0', '75.0', 36, without=('8.5',)),
    WallRun(74, 82, '9.0', '75.0', 35),
    WallRun(83, 83, '9.0', '75.0', 34, without=('19.0',)),
    WallRun(84, 85, '9.0', '75.0', 28, without=('16.0', '17.0', '18.0', '19.0', '20.0', '22.0', '24.0')),
]
# The list places (from 1) of the diameters whose footnote is the cooperation one.
COOPERATION = [16, 17, 18, 20, 22, 23, 25, 26, 29, 30, 31, 33, 35, 38, 39, 45, 50, 60, 61, 62, 70, 73, 74, 79, 83]
# Diameters weighed with c = 0.02466, and with c = 3.14 * 7.85 / 1000; the rest with pi * 7.85 / 1000.
C_02466 = ['165', '178', '256', '324', '406', '457', '508']
C_314 = ['31.8', '33.7', '42.4', '48.3', '60.3']
# Diameters weighed as another diameter.
D_OVERRIDE = {'251': '351', '256': '356'}

# Offered pairs without figures.
WITHOUT = pairs("""
457   19.0
(465) 16.0  17.0  18.0  19.0
480   16.0  17.0  18.0  19.0  20.0  22.0  24.0
500   16.0  17.0  18.0  19.0  20.0  22.0  24.0
""")

# Masses held apart from the rule.
LISTED_MASSES = pairs_with_figures("""
8     0.6 0.11
9     0.4 0.0847
10    1.6 0.332    2.2 0.426
13    0.6 0.184
15    2.5 0.772
18    0.6 0.258
21.3  2.8 1.22
25    5.5 2.65
26.9  7.0 3.43    8.0 3.83
28    4.5 2.62
30    3.2 2.12    4.0 2.57
31.8  2.6 1.86
32    2.6 1.88
35    4.5 3.39
42.4  8.0 6.79    9.5 7.71
44.5  8.5 7.54
48.3  3.5 3.87
50    9.0 9.11    10.0 9.87
51    7.5 8.04
54    11.0 11.67
60.3  8.0 10.32    8.5 10.86
70    5.0 8.02
73    5.0 8.39    7.5 12.12    18.0 24.42
76    3.2 5.74    4.5 7.94    5.0 8.76
83    9.0 16.43    15.0 25.16
89    4.0 8.39    6.5 13.23    8.5 16.88    12.0 22.7    14.0 25.9    16.0 28.81
102   20.0 40.45
104   7.0 16.74    19.0 39.82
108   14.0 32.46
114   22.0 49.92    28.0 59.39
121   16.0 41.63
127   4.5 13.6    30.0 71.77
133   20.0 55.74    25.0 66.58    28.0 72.51
140   11.0 35
152   22.0 71.53    28.0 85.63
165   7.0 27.28    11.0 41.78    12.0 45.29    14.0 52.19    20.0 71.52    30.0 99.88
165   34.0 109.83
168   8.5 33.44
178   12.0 49.13    15.0 60.3    22.0 84.64    25.0 94.33    28.0 103.58    30.0 109.5
178   34.0 120.73
180   10.0 41.93    26.0 98.75
194   25.0 104.2    30.0 121.34    36.0 140.28    40.0 151.92
203   34.0 141.71    36.0 148.27
324   10.0 77.44    11.0 84.91    13.0 99.71    14.0 107.03    15.0 114.31    16.0 121.53
324   20.0 149.94    22.0 163.85    25.0 184.34    26.0 191.06    28.0 204.39    30.0 217.51
324   48.0 326.69    75.0 460.52
325   24.0 178.16    45.0 310.74
251   19.0 155.57    45.0 338.59
256   8.0 68.66    9.0 77.02    10.0 85.33    11.0 93.59    13.0 109.97    14.0 118.08
256   16.0 134.16    17.0 142.11    18.0 150.04    22.0 181.21    25.0 204.07    28.0 226.49
256   30.0 241.19    35.0 277.05
377   16.0 142.45    56.0 442.32
406   10.0 97.66    12.0 116.6    13.0 126    14.0 135.34    15.0 144.64    16.0 153.89
406   18.0 172.24    20.0 190.39    22.0 208.34    25.0 234.9    28.0 261.02    30.0 278.18
406   38.0 344.84
426   9.0 92.56    63.0 563.96
450   30.0 310.74
457   9.5 104.83    10.0 110.24    11.0 120.99    12.0 131.69    13.0 142.35    15.0 163.51
457   20.0 215.54    22.0 236.01    25.0 266.34    28.0 296.23    30.0 315.91    48.0 484.12
(465) 10.0 112.72    15.0 166.46
480   40.0 436.04    65.0 665.25    70.0 707.78
500   45.0 504.95
508   12.0 146.77    40.0 461.63    42.0 482.64    50.0 677.66    70.0 756.07
530   9.5 121.95    14.0 178.16    32.0 393    45.0 538.28
(550) 12.0 159.22
""")

# Inverses held apart from the rounded reciprocal.
LISTED_INVERSES = pairs_with_figures("""
63.5  3.0 0.223214    3.2 0.210084    4.0 0.170357    4.5 0.152671    5.0 0.138696    5.5 0.127064
63.5  6.0 0.117508    6.5 0.109409    7.0 0.102564    7.5 0.096525    8.0 0.091324    9.0 0.082644
63.5  9.5 0.079051    10.0 0.075815    11.0 0.070224    12.0 0.065616    13.0 0.061766    14.0 0.058513
70    3.0 0.2016129    3.2 0.189753    3.5 0.174216    4.0 0.153609    4.5 0.137551    5.0 0.124688
70    5.5 0.114285    6.0 0.105596    6.5 0.098231    7.0 0.0919111    7.5 0.086505    8.0 0.081766
70    16.0 0.046926
73    3.2 0.181488    3.5 0.166666    4.0 0.146842    4.5 0.131578    5.0 0.119189    6.0 0.100908
73    6.5 0.093808    7.0 0.087796    7.5 0.082508    8.0 0.078003    8.5 0.073964    9.0 0.070372
73    9.5 0.067204    11.0 0.059453    12.0 0.055401    13.0 0.051975    14.0 0.049091    15.0 0.046598
73    16.0 0.044464    17.0 0.042589    19.0 0.039525
76    3.0 0.18518    3.2 0.17421
82.5  4.0 0.12919
480   35.0 0.002604
""")

# The listed 677.66 for "508" x "50.0" would weigh more than the 56 and 60 mm walls
# of the same pipe; the pair keeps the rule's own figure (564.71, inverse 0.00177).
MASSES_NOT_TAKEN = {Pair("508", "50.0"): Fraction("677.66")}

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


def name(diameter):
    return "k" + diameter.strip("()").replace(".", "_")


# ---- The lists and the grid.


def wall_lists():
    """Each diameter's offered walls, in list order, as written in the list."""
    lists = {}
    for r in WALL_RUNS:
        run = SERIES[SERIES.index(r.first) : SERIES.index(r.last) + 1]
        for left_out in r.without:
            assert left_out in run, (r.first_place, left_out)
        walls = [r.marked.get(w, w) for w in run if w not in r.without]
        assert len(walls) == r.count, (r.first_place, len(walls), r.count)
        for k in range(r.first_place, r.last_place + 1):
            assert k not in lists
            lists[k] = walls
    assert sorted(lists) == list(range(1, len(DIAMETERS) + 1))
    return [lists[k] for k in range(1, len(DIAMETERS) + 1)]


def grid():
    walls = wall_lists()
    offered = {Pair(DIAMETERS[k], w) for k in range(len(DIAMETERS)) for w in walls[k]}
    listed_mass = dict(LISTED_MASSES)
    listed_inverse = LISTED_INVERSES
    without = set(WITHOUT)
    for pair in list(listed_mass) + list(listed_inverse) + list(without) + list(MASSES_NOT_TAKEN):
        assert pair in offered, f"{pair} is not offered"
    assert not (without & (set(listed_mass) | set(listed_inverse)))
    for pair, figure in MASSES_NOT_TAKEN.items():
        assert listed_mass.pop(pair) == figure

    rows = []
    for k, diameter in enumerate(DIAMETERS, start=1):
        small = k <= 15
        assert small == (number(diameter) < 20)
        cells = []
        for wall in walls[k - 1]:
            pair = Pair(diameter, wall)
            if pair in without:
                cells.append(Cell(wall, None))
                continue
            mass = mass_rule(diameter, wall, small)
            if pair in listed_mass:
                assert listed_mass[pair] != mass, f"{pair} is listed with the rule's own mass"
                mass = listed_mass[pair]
            inverse = inverse_rule(mass, small)
            if pair in listed_inverse:
                assert listed_inverse[pair] != inverse, f"{pair} is listed with the rule's own inverse"
                inverse = listed_inverse[pair]
            cells.append(Cell(wall, Figures(mass, inverse)))
        rows.append(Row(diameter, cells, k in COOPERATION))
    assert sum(len(row.cells) for row in rows) == 2070
    assert sum(1 for row in rows for cell in row.cells if cell.figures is None) == 19
    assert len(LISTED_MASSES) == 158 and len(LISTED_INVERSES) == 56
    assert len(COOPERATION) == 25
    return rows


def generate():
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
    for row in rows:
        out.append(f"constexpr TOfferedWall {name(row.diameter)}[] = {{")
        for cell in row.cells:
            if cell.figures is None:
                out.append(f'    TOfferedWall("{cell.wall}"),')
            else:
                mass, inverse = cell.figures
                out.append(f'    {{{{"{cell.wall}", {literal(mass)}, {literal(inverse)}}}}},')
        out.append("};")
    out += ["", "}  // namespace", "", f"const TDiameterRow kSeamlessPipes[{len(rows)}] = {{"]
    for row in rows:
        note = "Footnote::Cooperation" if row.cooperation else "Footnote::Brackets"
        out.append(f'    {{"{row.diameter}", {name(row.diameter)}, {note}}},')
    out += ["};", "", "}  // namespace pipes::seamless", ""]
    return "\n".join(out)


if __name__ == "__main__":
    sys.exit(main(generate, "src/pipes/seamless/seamless_table.cpp"))
