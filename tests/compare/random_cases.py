#!/usr/bin/env python3
"""Writes random case files for comparing two builds: every box on and off,
the loads mode with any set of actions, sizes and forces from small to large,
now and then a value the input rules refuse. Same seed, same files."""
import json
import random
import sys

MATERIALS = ["C14", "C16", "C18", "C20", "C22", "C24", "C27", "C30", "C35", "C40",
             "GL24h", "GL24c", "GL28h", "GL32h"]
DURATIONS = ["stalno", "dugotrajno", "srednjetrajno", "kratkotrajno", "trenutno"]


def num(r, lo, hi, digits=2):
    return round(r.uniform(lo, hi), digits)


def signed(r, mag, zero=0.3):
    return 0 if r.random() < zero else num(r, -mag, mag)


def case(r):
    c = {"element": r.choice(["", "Greda G1", "Krovište č/ć/š/ž", "Stup S2"]),
         "material": r.choice(MATERIALS),
         "b": num(r, 40, 300, 0), "h": num(r, 60, 1200, 0),
         "service_class": r.randint(1, 3),
         "load_duration": r.choice(DURATIONS),
         "buckling": r.random() < 0.5, "ltb": r.random() < 0.5,
         "bearing": r.random() < 0.4, "fire": r.random() < 0.4,
         "loads": r.random() < 0.45}
    if r.random() < 0.1:
        c["material"] = "Korisnički unos"
        c.update({"fmk": num(r, 10, 40), "ft0k": num(r, 5, 30), "ft90k": num(r, 0.3, 0.6),
                  "fc0k": num(r, 15, 30), "fc90k": num(r, 2, 3), "fvk": num(r, 2, 4),
                  "e0mean": num(r, 7000, 14000, 0), "e005": num(r, 5000, 11000, 0),
                  "rho_k": num(r, 290, 450, 0)})
    c.update({"n_d": signed(r, 400), "m_yd": signed(r, 120), "v_zd": signed(r, 120),
              "t_d": signed(r, 5, 0.7), "f_t90d": signed(r, 30, 0.7), "l_t90": num(r, 50, 400, 0),
              "l_cy": num(r, 0.5, 9), "l_cz": num(r, 0.5, 9), "l_ef": num(r, 0.5, 9)})
    if r.random() < 0.3:
        c["k_cr"] = num(r, 0.5, 1)
    if r.random() < 0.2:
        c["k_mod"] = num(r, 0.3, 1.2)
    if c["bearing"]:
        c.update({"f_c90d": num(r, 1, 200), "l_bearing": num(r, 40, 300, 0),
                  "a_bearing": num(r, 0, 200, 0), "l1_bearing": num(r, 0, 600, 0),
                  "support": r.choice(["diskretni", "kontinuirani"])})
    if c["fire"]:
        c.update({"t_fire": r.choice([15, 30, 45, 60, 90, 37.5]), "fire_sides": r.choice([3, 4]),
                  "eta_fi": num(r, 0.3, 0.8)})
    if c["loads"]:
        c.update({"span": num(r, 1, 14), "g_k": num(r, 0, 12), "n_g": signed(r, 100, 0.7)})
        if r.random() < 0.7:
            c.update({"q_k": num(r, 0, 10), "n_q": signed(r, 60, 0.8),
                      "q_category": r.choice("ABCDEH")})
            if r.random() < 0.2:
                c["q_duration"] = r.choice(DURATIONS)
        if r.random() < 0.5:
            c.update({"s_k": num(r, 0, 8), "n_s": signed(r, 40, 0.8)})
        if r.random() < 0.5:
            c.update({"w_k": num(r, -6, 6), "n_w": signed(r, 40, 0.8)})
            if r.random() < 0.5:
                c["l_ef_uplift"] = num(r, 0.5, 9)
        if r.random() < 0.2:
            c.update({"gamma_g": num(r, 1, 1.5), "gamma_q": num(r, 1, 1.6),
                      "gamma_g_inf": num(r, 0.8, 1.0)})
        if r.random() < 0.2:
            c.update({"w_inst_limit": r.choice([200, 300, 400]), "w_fin_limit": 150})
    if r.random() < 0.03:
        c["b"] = r.choice([0, -10, 1e300, "abc"])
    return c


def main():
    out, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    r = random.Random(seed)
    for i in range(count):
        with open(f"{out}/case_{i:05d}.json", "w", encoding="utf-8") as f:
            json.dump(case(r), f, ensure_ascii=False)


if __name__ == "__main__":
    main()
