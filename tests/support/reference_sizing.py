#!/usr/bin/env python3
"""Independent reference for the exchanger sizing tests.

Recomputes the design of a student number from the written formulas with
exact rational arithmetic: every operation is rounded to the 64-bit
significand of the 80-bit extended format, every stored value to a single
(ties to even). Logarithms and exponentials come from the decimal module at
high precision and are then rounded like the x87 instructions would round
them. The displayed texts follow the number display rules (16-digit half-up
figure, then 7 digits half-up).

Writes session_expected.inc next to this script:
    python3 tests/support/reference_sizing.py
"""

import decimal
import math
import os
import struct
from fractions import Fraction as F

decimal.getcontext().prec = 90
D = decimal.Decimal
LN2 = D(2).ln()


# ---------------------------------------------------------------- rounding
def round_bits(x, bits, min_exp=None):
    """x rounded to `bits` significant bits, ties to even. min_exp bounds the
    exponent of the last bit (subnormals)."""
    x = F(x)
    if x == 0:
        return F(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    # scale so that 2^(bits-1) <= a / 2^e' < 2^bits
    while a >= F(2) ** (e + 1):
        e += 1
    while a < F(2) ** e:
        e -= 1
    q = e - (bits - 1)  # exponent of the last kept bit
    if min_exp is not None and q < min_exp:
        q = min_exp
    scaled = a / F(2) ** q
    m = math.floor(scaled)
    rest = scaled - m
    if rest > F(1, 2) or (rest == F(1, 2) and m % 2 == 1):
        m += 1
    return sign * m * F(2) ** q


def ext(x):
    return round_bits(x, 64)


SINGLE_MAX = F(2) ** 127 * (2 - F(1, 2 ** 23))
SINGLE_HALFWAY = (SINGLE_MAX + F(2) ** 128) / 2


def single(x):
    x = F(x)
    if abs(x) >= SINGLE_HALFWAY:
        raise OverflowError("store beyond the single range")
    r = round_bits(x, 24, min_exp=-149)
    if abs(r) > SINGLE_MAX:
        r = SINGLE_MAX if r > 0 else -SINGLE_MAX
    return r


def double(x):
    return round_bits(x, 53, min_exp=-1074)


def single_bits(x):
    return struct.unpack("<I", struct.pack("<f", float(x)))[0]


def from_bits(bits):
    return F(struct.unpack("<f", struct.pack("<I", bits))[0])


# ------------------------------------------------------- extended operations
def add(a, b): return ext(F(a) + F(b))
def sub(a, b): return ext(F(a) - F(b))
def mul(a, b): return ext(F(a) * F(b))


class Fault(Exception):
    pass


def div(a, b):
    if b == 0:
        raise Fault("Overflow" if a == 0 else "Division by zero")
    return ext(F(a) / F(b))


def to_decimal(x):
    x = F(x)
    return D(x.numerator) / D(x.denominator)


def log2_exact(x):
    return (to_decimal(x).ln()) / LN2


def power(x, y):
    x, y = F(x), F(y)
    if y == 0:
        return F(1)
    if x == 0:
        if y > 0:
            return F(0)
        raise Fault("Illegal function call")
    if x < 0:
        if y.denominator != 1:
            raise Fault("Illegal function call")
        r = power(-x, y)
        return -r if y.numerator % 2 else r
    t = ext(F(to_decimal(y) * log2_exact(x)))  # y * log2(x), one rounding
    n = round(t)                               # nearest whole, ties to even
    f = t - n                                  # exact
    two_f_minus_1 = ext(F((to_decimal(f) * LN2).exp() - 1))  # as F2XM1, correctly rounded
    two_f = ext(1 + two_f_minus_1)
    return two_f * F(2) ** n


def natural_log(x):
    x = F(x)
    if x <= 0:
        raise Fault("Illegal function call")
    ln2_ext = ext(F(LN2))
    return ext(F(to_decimal(ln2_ext) * log2_exact(x)))


def square_root(x):
    x = F(x)
    if x < 0:
        raise Fault("Illegal function call")
    if x == 0:
        return F(0)
    k = 200
    scaled = x * F(4) ** k
    whole = math.floor(scaled)
    s = math.isqrt(whole)
    if s * s != scaled:  # inexact: nudge inside the interval so ties cannot mislead
        return ext(F(2 * s + 1, 2 ** (k + 1)))
    return ext(F(s, 2 ** k))


def floor_value(x):
    return F(math.floor(F(x)))


# --------------------------------------------------------- number entry
def scan_number(text):
    """Decimal numbers of the property table and of typed entries: the
    integer of the digits scaled by ten's power in extended, then to double,
    then to single."""
    text = text.strip()
    mantissa, _, exponent = text.upper().partition("E")
    exp10 = int(exponent) if exponent else 0
    whole, _, frac = mantissa.partition(".")
    digits = int((whole + frac) or "0")
    exp10 -= len(frac)
    if exp10 >= 0:
        value = ext(digits * F(10) ** exp10)
    else:
        value = ext(F(digits, 10 ** -exp10))
    value = single(double(value))
    direct = single(F(D(text)))
    assert value == direct, (text, value, direct)
    return value


# ------------------------------------------------------- number display
def number_text(x):
    x = F(x)
    if x == 0:
        return " 0"
    sign = "-" if x < 0 else " "
    a = abs(x)
    e = math.floor(math.log10(float(a))) - 15
    while a / F(10) ** e >= 10 ** 16:
        e += 1
    while a / F(10) ** e < 10 ** 15:
        e -= 1
    fig16 = math.floor(a / F(10) ** e + F(1, 2))
    if fig16 == 10 ** 16:
        fig16, e = 10 ** 15, e + 1
    d7 = fig16 // 10 ** 9
    if (fig16 // 10 ** 8) % 10 >= 5:
        d7 += 1
    s = e + 9
    if d7 == 10 ** 7:
        d7, s = 10 ** 6, s + 1
    while d7 % 10 == 0:
        d7, s = d7 // 10, s + 1
    digits = str(d7)
    n = len(digits)
    if s >= -7 and n + s <= 7:
        k = n + s
        if k <= 0:
            numeral = "." + "0" * (-k) + digits
        elif k < n:
            numeral = digits[:k] + "." + digits[k:]
        else:
            numeral = digits + "0" * (k - n)
    else:
        x10 = s + n - 1
        numeral = digits[0] + ("." + digits[1:] if n > 1 else "")
        numeral += "E" + ("+" if x10 >= 0 else "-") + "%02d" % abs(x10)
    return sign + numeral


# ------------------------------------------------------------- the data
TABLE_ROWS = [
    " 997.7,1.0013,0.497,1.307E-3,9.47",
    " 998.2,0.9988,0.514,1.002E-3,7.01",
    " 995.7,0.9980,0.528,0.797E-3,5.43",
    " 992.2,0.9980,0.540,0.653E-3,4.35",
    " 988.0,0.9985,0.551,0.548E-3,3.57",
    " 983.2,0.9994,0.560,0.467E-3,3.00",
    " 977.8,1.0007,0.568,0.440E-3,2.56",
    " 971.8,1.0023,0.575,0.355E-3,2.23",
    " 965.3,1.0044,0.581,0.315E-3,1.96",
    " 958.4,1.0070,0.586,0.282E-3,1.75",
    " 943.1,1.0140,0.589,0.235E-3,1.45",
    " 926.1,1.0240,0.588,0.199E-3,1.25",
    " 907.4,1.0370,0.586,0.172E-3,1.09",
    " 886.9,1.0530,0.581,0.151E-3,0.98",
    " 864.7,1.0740,0.572,0.136E-3,0.92",
]
PROPS = ["rho", "cp", "k", "mu", "Pr"]
TEMPERATURES = [10 * r for r in range(1, 11)] + [120, 140, 160, 180, 200]

TUBES = {  # menu number: (label, d_out bits, d_in bits)
    3: ("1\"", 0x3D0954A8, 0x3CDA45C7),
    5: ("1 ½\"", 0x3D45AC47, 0x3D278078),
    7: ("2 ½\"", 0x3D95D0B8, 0x3D806F77),
}


def load_table():
    table = {p: [F(0)] * 201 for p in PROPS}
    for row, temperature in zip(TABLE_ROWS, TEMPERATURES):
        for prop, text in zip(PROPS, row.split(",")):
            table[prop][temperature] = scan_number(text)
    return table


def design_case(n):
    n = F(n)
    c = {"k_wall": F(40), "Tc_in": F(20), "Tc_out": single(n)}
    c["Th_in"] = single(mul(n, single(F(3, 2))))
    c["Th_out"] = single(sub(c["Th_in"], c["Tc_in"]))
    c["Mc"] = single(div(mul(n, 1000), 2))
    return c


def lookup(table, t_avg_c, t_avg_h):
    cold, hot = {}, {}
    found = {"c": False, "h": False}
    walks = [(range(0, 101, 10), 10), (range(100, 201, 20), 20)]
    for temps, step in walks:
        for t in temps:
            t, s = F(t), F(step)
            for side, avg, props in (("c", t_avg_c, cold), ("h", t_avg_h, hot)):
                if t == avg and not found[side]:
                    for p in PROPS:
                        props[p] = table[p][int(t)]
                    found[side] = True
            for side, avg, props in (("c", t_avg_c, cold), ("h", t_avg_h, hot)):
                if t > avg and not found[side]:
                    w = single(div(s, add(sub(avg, t), s)))
                    for p in PROPS:
                        hi, lo = table[p][int(t)], table[p][int(t - s)]
                        props[p] = single(add(div(sub(hi, lo), w), lo))
                    found[side] = True
    return cold, hot


def lmtd(case, choice):
    if choice == 1:
        dT1 = single(sub(case["Th_in"], case["Tc_in"]))
        dT2 = single(sub(case["Th_out"], case["Tc_out"]))
    else:
        dT1 = single(sub(case["Th_in"], case["Tc_out"]))
        dT2 = single(sub(case["Th_out"], case["Tc_in"]))
    if dT1 == dT2 and dT1 != 0:
        return dT1
    return single(div(sub(dT1, dT2), natural_log(div(dT1, dT2))))


C08, C04, C0023, C136 = (single(F(D(t))) for t in ("0.8", "0.4", "0.023", "1.36"))
PI = single(F(D("3.1415927")))
assert single_bits(PI) == 0x40490FDB
assert [single_bits(c) for c in (C08, C04, C0023, C136)] == [0x3F4CCCCD, 0x3ECCCCCD, 0x3CBC6A7F, 0x3FAE147B]


def size(case, cold, hot, LMTD, d_out, d_in, v_c):
    r = {"v_c": v_c}
    r["pi_value"] = PI
    r["t_wall"] = single(div(sub(d_out, d_in), 2))
    r["Q"] = single(mul(mul(sub(case["Tc_out"], case["Tc_in"]), case["Mc"]), cold["cp"]))
    r["Mh"] = single(div(r["Q"], mul(sub(case["Th_in"], case["Th_out"]), hot["cp"])))
    r["Mc_s"] = single(div(case["Mc"], 3600))
    q = div(r["Mc_s"], mul(mul(mul(power(d_in, 2), cold["rho"]), v_c), PI))
    r["N_tubes"] = single(floor_value(mul(q, 4)))
    r["Re_c"] = single(div(mul(mul(v_c, d_in), cold["rho"]), cold["mu"]))
    r["Nu_c"] = single(mul(mul(power(r["Re_c"], C08), power(cold["Pr"], C04)), C0023))
    r["alpha_in"] = single(div(mul(cold["k"], r["Nu_c"]), d_in))
    r["D_shell"] = single(mul(square_root(mul(power(d_out, 2), r["N_tubes"])), C136))
    r["A_flow"] = single(div(mul(sub(power(r["D_shell"], 2), mul(power(d_out, 2), r["N_tubes"])), PI), 4))
    r["P_wet"] = single(mul(add(mul(r["N_tubes"], d_out), r["D_shell"]), PI))
    r["D_h"] = single(div(mul(4, r["A_flow"]), r["P_wet"]))
    r["v_h"] = single(div(r["Mh"], mul(mul(3600, hot["rho"]), r["A_flow"])))
    r["Re_h"] = single(div(mul(mul(hot["rho"], r["v_h"]), r["D_h"]), hot["mu"]))
    r["Nu_h"] = single(mul(mul(power(r["Re_h"], C08), power(hot["Pr"], C04)), C0023))
    r["alpha_out"] = single(div(mul(hot["k"], r["Nu_h"]), r["D_h"]))
    r["K"] = single(div(1, add(add(div(1, r["alpha_in"]), div(r["t_wall"], case["k_wall"])), div(1, r["alpha_out"]))))
    r["A"] = single(div(r["Q"], mul(LMTD, r["K"])))
    r["L_single"] = single(div(r["A"], mul(mul(r["N_tubes"], d_out), PI)))
    return r


def passes(r, d_out, n):
    n = F(n)
    L = single(div(r["A"], mul(mul(mul(n, r["N_tubes"]), d_out), PI)))
    Dn = single(mul(square_root(mul(mul(power(d_out, 2), r["N_tubes"]), n)), C136))
    return {"n_pass": n, "L_n": L, "D_n": Dn, "LD": single(div(L, Dn))}


def search(r, d_out):
    for n in range(1, 101):
        p = passes(r, d_out, n)
        if 3 < p["LD"] < 6:
            return p
    return None


def design(table, student, choice, tube, v_c):
    case = design_case(student)
    tc = single(div(add(case["Tc_in"], case["Tc_out"]), 2))
    th = single(div(add(case["Th_in"], case["Th_out"]), 2))
    cold, hot = lookup(table, tc, th)
    label, out_bits, in_bits = TUBES[tube]
    d_out, d_in = from_bits(out_bits), from_bits(in_bits)
    LMTD = lmtd(case, choice)
    r = size(case, cold, hot, LMTD, d_out, d_in, single(F(D(v_c))))
    values = {"Mc": case["Mc"], "LMTD": LMTD, "d_out": d_out, "d_in": d_in, **r}
    values.update({"cold_" + p: cold[p] for p in PROPS})
    values.update({"hot_" + p: hot[p] for p in PROPS})
    return values, d_out


def ratio_at_bound(bound):
    """A single-pass area whose one-pass L/D stores exactly as `bound`, with
    N_tubes 9 and the 1 1/2 inch tube; two passes then fall below 3."""
    d_out = from_bits(TUBES[5][1])
    r = {"A": F(0), "N_tubes": F(9)}
    D1 = passes({"A": F(1), "N_tubes": F(9)}, d_out, 1)["D_n"]
    A = single(F(bound) * D1 * 9 * d_out * PI)
    for _ in range(2000):
        r["A"] = A
        LD = passes(r, d_out, 1)["LD"]
        if LD == bound:
            assert passes(r, d_out, 2)["LD"] < 3
            return A
        step = F(2) ** (math.floor(math.log2(float(A))) - 23)
        A = A + step if LD < bound else A - step
    raise RuntimeError("no area gives the bound exactly")


# ------------------------------------------------------------ the fixture
def cpp_entry(name, value):
    return '    {"%s", 0x%08Xu, "%s"},' % (name, single_bits(value), number_text(value))


def block(name, values):
    lines = ["inline constexpr ExpectedValue %s[] = {" % name]
    lines += [cpp_entry(k, v) for k, v in values.items()]
    lines.append("};")
    return "\n".join(lines)


def main():
    table = load_table()
    out = [
        "// Generated by reference_sizing.py from the written formulas; do not edit.",
        "// name, bits of the stored single, number_text of it.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        "namespace zelvaronic::testing {",
        "",
        "struct ExpectedValue {",
        "    const char* name;",
        "    std::uint32_t bits;",
        "    const char* text;",
        "};",
        "",
    ]
    # Student 45, counter flow, 1 1/2 inch, 0.5 m/s; then 4 passes by hand.
    counter, d_out = design(table, 45, 2, 5, "0.5")
    out.append(block("kCounterFlowTube5", counter))
    found = search(counter, d_out)
    assert found is not None
    out.append(block("kCounterFlowTube5Passes", found))
    out.append(block("kCounterFlowTube5FourPasses", passes(counter, d_out, 4)))
    # The second design of the same session: parallel flow, 1 inch, default velocity.
    parallel, d_out = design(table, 45, 1, 3, "0.5")
    out.append(block("kParallelFlowTube3", parallel))
    found = search(parallel, d_out)
    out.append(block("kParallelFlowTube3Passes", found) if found else "// parallel flow: no pass count fits")
    # Student 45, counter flow, 1 1/2 inch at 0.02 m/s: so many tubes that no
    # pass count from 1 to 100 brings L/D between 3 and 6.
    slow, d_out = design(table, 45, 2, 5, "0.02")
    assert search(slow, d_out) is None
    out.append(block("kNoPassFits", {"v_c": slow["v_c"], "LD_one_pass": passes(slow, d_out, 1)["LD"],
                                      "LD_two_passes": passes(slow, d_out, 2)["LD"]}))
    # Student 45, counter flow, 2 1/2 inch: the row of the tube is 80 characters.
    wide, _ = design(table, 45, 2, 7, "0.5")
    out.append(block("kCounterFlowTube7", wide))
    # Student 40, counter flow: equal differences.
    equal, _ = design(table, 40, 2, 5, "0.5")
    out.append(block("kStudent40CounterFlow", {"LMTD": equal["LMTD"]}))
    # A flow and velocity whose tube quotient lies just below 9, closer than a
    # single can tell: the count is 8, not the 9 of the rounded quotient.
    case = design_case(45)
    case["Mc"] = F(22501)
    cold, hot = lookup(table, F(65, 2), F(115, 2))
    v_c = single(F(D("0.53149724")))
    d_out, d_in = from_bits(TUBES[5][1]), from_bits(TUBES[5][2])
    q = mul(div(single(div(case["Mc"], 3600)), mul(mul(mul(power(d_in, 2), cold["rho"]), v_c), PI)), 4)
    assert q < 9 and single(q) == 9
    near = size(case, cold, hot, counter["LMTD"], d_out, d_in, v_c)
    out.append(block("kTubeCountJustBelowNine", {"Mc": case["Mc"], "v_c": v_c, "N_tubes": near["N_tubes"]}))
    # Areas whose one-pass ratio is exactly 6 and exactly 3.
    out.append(block("kAreaAtRatio", {"six": ratio_at_bound(6), "three": ratio_at_bound(3)}))
    out += ["", "}  // namespace zelvaronic::testing", ""]
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session_expected.inc")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print("\n".join(out))


if __name__ == "__main__":
    main()
