#!/usr/bin/env python3
"""Independent cross-check of the report fixtures.

Recomputes the key values of every fixture case from the Eurocode 5 formulas
in plain Python (no code shared with the C++ calculation), formats them the
way the report does (exact binary value, rounded half away from zero, decimal
comma) and checks that the expected lines occur in the fixture files.

Run: python3 tests/calc/check_fixtures.py   (exit code 0 when all match)
"""
import math
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")

C18 = dict(name="C18", glulam=False, fmk=18, ft0k=10.0, ft90k=0.4, fc0k=18, fvk=3.4, e005=6000)
C24 = dict(name="C24", glulam=False, fmk=24, ft0k=14.5, ft90k=0.4, fc0k=21, fvk=4.0, e005=7400)
GL24H = dict(name="GL24h", glulam=True, fmk=24, ft0k=19.2, ft90k=0.5, fc0k=24, fvk=3.5, e005=9600)

BASE = dict(b=100, h=200, mat=C24, kmod=0.8, gm=1.3, kcr=0.67, km=0.7, nd=0, myd=0, vzd=0,
            td=0, ft90=0, lt90=200, buck=False, ltb=False, lcy=3, lcz=3, lef=4)

CASES = {
    "a_tension.txt": dict(nd=50),
    "b_tension_torsion_shear.txt": dict(nd=50, td=1, vzd=10),
    "c_no_action.txt": dict(b=80, h=120, mat=C18),
    "d_compression_bending_stability.txt": dict(nd=-50, myd=5, vzd=10, buck=True, ltb=True,
                                                lef=10),
    "e_tension_bending.txt": dict(nd=50, myd=10),
    "f_one_axis_stocky.txt": dict(mat=GL24H, b=80, h=400, nd=-100, myd=20, ft90=3, lt90=100,
                                  buck=True, ltb=True, lcy=2.0, lcz=1.5, lef=20),
    "g_default_example.txt": dict(b=160, h=240, nd=-50, myd=12, vzd=15, td=0.5, buck=True,
                                  lcy=3.0, lcz=3.0),
}


def fix(x, n):
    q = Decimal(1).scaleb(-n)
    s = str(Decimal(x).quantize(q, rounding=ROUND_HALF_UP))
    if s.startswith("-") and Decimal(s) == 0:
        s = s[1:]
    return s.replace(".", ",")


def kh(glulam, d):
    if glulam:
        return 1.0 if d >= 600 else min((600 / d) ** 0.1, 1.1)
    return 1.0 if d >= 150 else min((150 / d) ** 0.2, 1.3)


def kc(beta, lr):
    if lr <= 0.3:
        return 1.0
    k = 0.5 * (1 + beta * (lr - 0.3) + lr * lr)
    return 1 / (k + math.sqrt(k * k - lr * lr))


def alpha(r):
    ratios = [1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 10.0]
    alphas = [0.208, 0.219, 0.231, 0.246, 0.258, 0.267, 0.282, 0.291, 0.299, 0.312]
    if r <= 1:
        return 0.208
    if r >= 10:
        return (1 - 0.63 / r) / 3
    i = next(i for i in range(1, 10) if r <= ratios[i])
    return alphas[i - 1] + (alphas[i] - alphas[i - 1]) * (r - ratios[i - 1]) / (ratios[i] - ratios[i - 1])


def expected(c):
    """Returns (checks, extra lines) for one case."""
    m, b, h = c["mat"], c["b"], c["h"]
    A, Wy = b * h, b * h * h / 6
    iy, iz = h / math.sqrt(12), b / math.sqrt(12)
    fd = {k: c["kmod"] * m[k] / c["gm"] for k in ("fmk", "ft0k", "ft90k", "fc0k", "fvk")}
    khm, kht = kh(m["glulam"], h), kh(m["glulam"], max(b, h))
    beta = 0.1 if m["glulam"] else 0.2
    st = c["nd"] * 1000 / A if c["nd"] > 0 else 0
    sc = -c["nd"] * 1000 / A if c["nd"] < 0 else 0
    sm = abs(c["myd"]) * 1e6 / Wy
    tau = 1.5 * abs(c["vzd"]) * 1000 / (c["kcr"] * b * h)
    checks, lines = [], []
    n = 0

    def point():
        nonlocal n
        n += 1
        return "5.%d" % n

    lines.append("FX|i_{y} = h / ~r12 = %s mm;    i_{z} = b / ~r12 = %s mm" % (fix(iy, 1), fix(iz, 1)))
    for sym, k in (("m", "fmk"), ("t,0", "ft0k"), ("t,90", "ft90k"), ("c,0", "fc0k"), ("v", "fvk")):
        lines.append("FX|f_{%s,d} = k_{mod} ~x f_{%s,k} / ~g_{M} = %s ~x %s / %s = %s N/mm^{2}" % (
            sym, sym, fix(c["kmod"], 2), fix(m[k], 2), fix(c["gm"], 2), fix(fd[k], 2)))
    tension, comp = c["nd"] > 0, c["nd"] < 0
    bend, shear, tors, perp = c["myd"] != 0, c["vzd"] != 0, c["td"] != 0, c["ft90"] != 0
    lry = lrz = 0
    kcy = kcz = 1.0
    if comp and c["buck"]:
        lam_y, lam_z = c["lcy"] * 1000 / iy, c["lcz"] * 1000 / iz
        f = math.sqrt(m["fc0k"] / m["e005"]) / math.pi
        lry, lrz = lam_y * f, lam_z * f
        kcy, kcz = kc(beta, lry), kc(beta, lrz)
        lines.append("FX|~l_{y} = L_{c,y} / i_{y} = %s / %s = %s" % (
            fix(c["lcy"] * 1000, 0), fix(iy, 1), fix(lam_y, 2)))
    kcrit = 1.0
    if bend and c["ltb"]:
        scrit = 0.78 * b * b * m["e005"] / (h * c["lef"] * 1000)
        lrm = math.sqrt(m["fmk"] / scrit)
        kcrit = 1.0 if lrm <= 0.75 else (1.56 - 0.75 * lrm if lrm <= 1.4 else 1 / lrm ** 2)
        lines.append("FX|~l_{rel,m} = ~r(f_{m,k} / ~s_{m,crit}) = ~r(%s / %s) = %s" % (
            fix(m["fmk"], 1), fix(scrit, 2), fix(lrm, 3)))
    if tension:
        checks.append((point(), "Vlak paralelno s vlaknima", "6.1.2", st / (kht * fd["ft0k"])))
    if perp:
        s90 = abs(c["ft90"]) * 1000 / (b * c["lt90"])
        checks.append((point(), "Vlak okomito na vlakna", "6.1.3", s90 / fd["ft90k"]))
    if comp:
        checks.append((point(), "Tlak paralelno s vlaknima", "6.1.4", sc / fd["fc0k"]))
    bpoint = None
    if comp and c["buck"]:
        bpoint = point()
        checks.append((bpoint, "Izvijanje - centrični tlak", "6.3.2", sc / (min(kcy, kcz) * fd["fc0k"])))
    if bend:
        checks.append((point(), "Savijanje M_y", "6.1.6", sm / (khm * fd["fmk"])))
    if bend and c["ltb"]:
        checks.append((point(), "Bočno-torzijsko izvijanje", "6.3.3", sm / (kcrit * fd["fmk"])))
    if shear:
        checks.append((point(), "Posmik V_z", "6.1.7", tau / fd["fvk"]))
    ttor = kshape = 0
    if tors:
        ht, bt = max(b, h), min(b, h)
        a = alpha(ht / bt)
        ttor = abs(c["td"]) * 1e6 / (a * ht * bt * bt)
        kshape = min(1 + 0.15 * ht / bt, 2.0)
        checks.append((point(), "Torzija T", "6.1.8", ttor / (kshape * fd["fvk"])))
        lines.append("FX|k_{shape} = min{1 + 0,15 ~x h / b; 2,0} = min{1 + 0,15 ~x %s; 2,0} = %s" % (
            fix(ht / bt, 3), fix(kshape, 3)))
    tm = sm / (khm * fd["fmk"])
    if tension and bend:
        checks.append((point(), "Vlak + savijanje (+N, M_y)", "6.2.3", st / (kht * fd["ft0k"]) + tm))
        if st - sm < 0:
            lines.append("NT|Napomena: na jednom rubu presjeka javlja se tlačno naprezanje "
                         "~s_{min} = %s N/mm^{2}; ono je manje od naprezanja čistog savijanja "
                         "koje je već provjereno." % fix(st - sm, 2))
    if comp and bend:
        checks.append((point(), "Tlak + savijanje (-N, M_y)", "6.2.4", (sc / fd["fc0k"]) ** 2 + tm))
    if comp and bend and c["buck"]:
        p = point()
        lines.append("TX|Koeficijenti izvijanja k_{c,y} = %s i k_{c,z} = %s određeni su u točki %s. "
                     "Faktor k_{m} = %s (6.1.6(2), pravokutni presjek)." % (
                         fix(kcy, 3), fix(kcz, 3), bpoint, fix(c["km"], 2)))
        checks.append((p, "Izvijanje y + savijanje", "6.3.2 (6.23)", sc / (kcy * fd["fc0k"]) + tm))
        checks.append((p, "Izvijanje z + savijanje", "6.3.2 (6.24)",
                       sc / (kcz * fd["fc0k"]) + c["km"] * tm))
        if c["ltb"]:
            checks.append((p, "Bočno izvijanje + tlak", "6.3.3 (6.35)",
                           (sm / (kcrit * fd["fmk"])) ** 2 + sc / (kcz * fd["fc0k"])))
    if tors and shear:
        checks.append((point(), "Torzija + posmik (T, V_z)", "6.1.7 + 6.1.8",
                       ttor / (kshape * fd["fvk"]) + (tau / fd["fvk"]) ** 2))
    for p, title, clause, eta in checks:
        verdict = "~GZADOVOLJAVA~K" if eta <= 1.000000001 else "~RNE ZADOVOLJAVA~K"
        lines.append("RW|%s\t%s\t%s\t%s\t%s" % (p, title, clause, fix(eta, 3), verdict))
    if checks:
        emax = max(e for *_, e in checks)
        lines.append("RS|Mjerodavna iskoristivost: ~h_{max} = %s   ~e   @%s@" % (
            fix(emax, 3), "~GPRESJEK ZADOVOLJAVA~K" if emax <= 1.000000001 else "~RPRESJEK NE ZADOVOLJAVA~K"))
    else:
        lines.append("TX|Nisu zadana djelovanja - nema kontrola nosivosti.")
    return checks, lines


def main():
    failures = 0
    for name, over in CASES.items():
        c = dict(BASE, **over)
        with open(os.path.join(HERE, name), encoding="utf-8") as f:
            have = f.read().split("\n")
        checks, lines = expected(c)
        rows = [l for l in have if l.startswith("RW|5.")]
        if len(rows) != len(checks):
            print("%s: %d summary rows, expected %d" % (name, len(rows), len(checks)))
            failures += 1
        for line in lines:
            if line not in have:
                print("%s: missing %r" % (name, line))
                failures += 1
        print("%s: %d checks, %d lines checked" % (name, len(checks), len(lines)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
