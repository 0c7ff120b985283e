#!/usr/bin/env python3
"""Compares the outputs of two builds of lamvera-report, case by case.

Runs the old and the new lamvera-report (its report text, and with --json)
over every case file in tests/tools/cases and over a sample of loads-mode
cases made with a fixed seed (simple beam, cantilever and continuous beam,
random spans and g_k, q_k, s_k, w_k, categories, pitch, bearing and fire on
or off), and prints for each case whether the text and the JSON are the
same. For a difference it names the report sections (text) or the JSON keys
that differ, and what each difference is: one of the changes the new build
makes on purpose (REASONS), or "UNEXPECTED", which is a defect until shown
otherwise. The date line of the report is compared as one date.

  compare_builds.py --old OLD/lamvera-report --new NEW/lamvera-report
                    [--count 200] [--seed 33] [--cases tests/tools/cases]
                    [--keep DIR] [--details]

--keep writes each generated case and both builds' outputs of every case
that differs into DIR; --details prints the differing lines.
"""
import argparse
import difflib
import json
import os
import random
import re
import subprocess
import sys

DATE_LINE = re.compile(r"^Datum: .*$", re.MULTILINE)

# The changes the new build makes on purpose: a name, and the patterns of a
# text line (old or new) or a JSON path that belong to it. The first that
# matches names the change.
REASONS = [
    ("reactions table", [r"Reakcije ležajeva od karakterističnih", r"^   ležaj \d+  \|  [-\d,]+  \|  [GQSW] - ",
                         r"^   Ležaj  \|  x \[m\]  \|  Djelovanje  \|",
                         r"odizanje - najmanja reakcija", r"^reactions_k"]),
    ("bearing at every support", [r"Tlak okomito na vlakna", r"^      Ležaj: F_c,90,d", r"e_\{?1\}? = min",
                                  r"e_\{?2\}? = min", r"e_1 = min", r"e_2 = min", r"l_1", r"F_c,90,d",
                                  r"A_ef", r"k_c,90", r"sig_c,90,d", r"ležaj \d+ \(6\.1\.5\)",
                                  r"Uvjet nosivosti \(izraz 6\.3\)", r"ležaj 1 ima", r"ležaj mora"]),
    ("each check at its own worst case", [r"Najveća iskoristivost ove kontrole je u slučaju",
                                          r"Kontrola kojoj je najnepovoljniji drugi slučaj",
                                          r"^   (ležaj|polje|prepust|upeti kraj)[^|]*\|.*\|  [\d,]+$",
                                          r"^\d+\.\d+ +.* eta = ", r"^checks\[\]\.case", r"^checks\[\]\.eta",
                                          r"^checks\[\]\.pass", r"^checks\[\]\.point", r"^checks\[\]\.title",
                                          r"^checks\[\]\.clause", r"^checks\[\]$", r"^combinations\[\]\.eta_max",
                                          r"N_d = .*M_y,d = .*V_z,d", r"^Mjerodavna kombinacija",
                                          r"ukupno\s*eta_max", r"^eta_max$", r"^pass$"]),
    ("glulam deflection with G_g,mean", [r"G_\{?g,mean\}?", r"G_g,mean", r"HRN EN 14080"]),
    ("fire from the accidental combination", [r"požar", r"eta_fi", r"E_d,fi", r"ψ_2", r"psi_2",
                                              r"izvanredn", r"^eta_max_fire", r"^pass_fire",
                                              r"^checks\[\]\.case.*fire"]),
    ("deflection case in JSON", [r"^deflection\.case", r"^deflection\.checks"]),
    ("typed T_d / F_t,90,d not used in the loads mode", [r"T_d = [\d,]+ kNm se ne koristi",
                                                         r"F_t,90,d = [\d,]+ kN se ne koristi",
                                                         r"^warnings"]),
]
COMPILED = [(name, [re.compile(p) for p in pats]) for name, pats in REASONS]

# What follows from the governing case of a combination: beyond the simple
# beam of one case the bearing is checked at each support on its own, so a
# case's η no longer holds it and each combination's worst case (and the
# governing one, its input lines, its reactions) may move. Expected where the
# case has the bearing check beyond the simple beam.
GOVERNING = "governing case moves: the cases' η without the bearing (bearing at every support)"
GOVERNING_TEXT = [re.compile(p) for p in [
    r"^   K\d+( \*)?  \|", r"^      R_\d+ = [-\d,]+ kN;", r"^Mjerodavni slučaj kombinacije", r"^Kontrole za mjerodavnu kombinaciju",
    r"Mjerodavni moment M_y,d je negativan", r"l_ef = [\d,]+ m \(donji rub\)",
    r"^   (ležaj|polje|prepust|upeti kraj)[^|]*\|"]]
GOVERNING_JSON = [re.compile(p) for p in [
    r"^combinations\[\]\.", r"^position\.", r"^placement", r"^reactions\[\]", r"^governing$"]]
# The overall result, which follows from any of the changes above.
SUMMARY = "overall eta_max / governing combination (follows from the changes above)"
SUMMARY_TEXT = [re.compile(p) for p in [
    r"eta_max = [\d,]+ .*PRESJEK", r"Mjerodavna iskoristivost: eta_max", r"Mjerodavna je kombinacija K\d+"]]
SUMMARY_JSON = [re.compile(p) for p in [r"^eta_max$", r"^pass$"]]

SYSTEMS = ["prosta greda", "konzola", "kontinuirana greda"]
MATERIALS = ["C16", "C24", "C30", "GL24h", "GL24c", "GL28h", "GL32h"]
CATEGORIES = ["A", "B", "C", "D", "E", "H"]


def number(x):
    """A value as the window writes it: decimal comma, as text."""
    return ("%.2f" % x).replace(".", ",")


def generated_cases(count, seed):
    """Loads-mode cases of keys both builds read, made by a fixed seed."""
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        system = rnd.choice(SYSTEMS)
        material = rnd.choice(MATERIALS)
        glulam = material.startswith("GL")
        b = rnd.choice([60, 80, 100, 120, 140, 160] if not glulam else [100, 120, 140, 160, 200])
        h = rnd.choice([140, 160, 180, 200, 220, 240] if not glulam else [240, 320, 400, 480, 600])
        c = {"element": "Gen %d" % (i + 1), "material": material, "b": b, "h": h,
             "service_class": rnd.choice([1, 1, 2, 3]), "loads": True, "system": system}
        if system == "kontinuirana greda":
            c["spans"] = "; ".join(number(rnd.uniform(2, 7)) for _ in range(rnd.randint(2, 4)))
        elif system == "konzola":
            c["span"] = number(rnd.uniform(0.8, 2.5))
        else:
            c["span"] = number(rnd.uniform(2, 8))
        c["g_k"] = round(rnd.uniform(0.3, 6), 2)
        if rnd.random() < 0.8:
            c["q_k"] = round(rnd.uniform(0.5, 6), 2)
            c["q_category"] = rnd.choice(CATEGORIES)
        if rnd.random() < 0.5:
            c["s_k"] = round(rnd.uniform(0.3, 4), 2)
        if rnd.random() < 0.5:
            c["w_k"] = round(rnd.uniform(-1.5, 1.5), 2)
        if rnd.random() < 0.3:
            c["pitch"] = rnd.choice([10, 15, 25, 30, 45])
        if rnd.random() < 0.5:
            c["bearing"] = True
            c["l_bearing"] = rnd.choice([40, 60, 80, 100, 120, 150])
        if rnd.random() < 0.4:
            c["fire"] = True
            c["t_fire"] = rnd.choice([30, 60])
        if rnd.random() < 0.3:
            c["ltb"] = True
            c["l_ef"] = number(rnd.uniform(1, 4))
        # The typed T_d of the default example: half the cases without it.
        if rnd.random() < 0.5:
            c["t_d"] = 0
        out.append(("gen-%03d" % (i + 1), c))
    return out


def run(exe, args, case_path):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    p = subprocess.run([exe] + args + [case_path], capture_output=True, env=env, timeout=300)
    out = DATE_LINE.sub("Datum: -", p.stdout.decode("utf-8", "replace"))
    return p.returncode, out, p.stderr.decode("utf-8", "replace")


def sections_of(lines):
    """The section and subsection heading above each line of a report."""
    top = sub = ""
    out = []
    for line in lines:
        if re.match(r"^\d+\. \S", line):
            top, sub = line.strip(), ""
        elif line.startswith(">> "):
            sub = line[3:].strip()
        out.append((top, sub))
    return out


def classify(line):
    if any(p.search(line) for p in SUMMARY_TEXT):
        return SUMMARY
    for name, pats in COMPILED:
        if any(p.search(line) for p in pats):
            return name
    if any(p.search(line) for p in GOVERNING_TEXT):
        return GOVERNING
    return None


def line_reason(line, top, sub):
    """The reason of a differing report line in its section."""
    # A line of the list of results: by the check it names.
    m = re.match(r"^\d+\.\d+ +(.*?) +[\d.()+ ]* +eta = ", line)
    if m:
        title = m.group(1)
        if "Tlak okomito" in title:
            return "bearing at every support"
        if "požar" in title:
            return "fire from the accidental combination"
        if "progib" in title:
            return "glulam deflection with G_g,mean" if GLULAM else "UNEXPECTED"
        return "each check at its own worst case"
    if "progib" in top.lower() and not classify(line):
        return "glulam deflection with G_g,mean" if GLULAM else "UNEXPECTED"
    return classify(line)


def settle(found, case):
    """The consequential reasons are expected only where their cause is:
    GOVERNING with the bearing check beyond the simple beam, SUMMARY beside
    some other expected change of the same case."""
    first = case[0] if isinstance(case, list) and case else case
    if not isinstance(first, dict):
        first = {}
    per_support = bool(first.get("bearing")) and first.get("system") == "kontinuirana greda"
    direct = {r for (_, r) in found if r not in (GOVERNING, SUMMARY, "UNEXPECTED")}
    out = {}
    for (where, r), lines in found.items():
        if (r == GOVERNING and not per_support) or (r == SUMMARY and not direct):
            r = "UNEXPECTED"
        out.setdefault((where, r), []).extend(lines)
    return out


def text_differences(old, new):
    """{(section, reason)}: the sections and reasons of the differing lines."""
    a, b = old.splitlines(), new.splitlines()
    sa, sb = sections_of(a), sections_of(b)
    found = {}
    matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if tag == "equal":
            continue
        changed = [(a[i], sa[i]) for i in range(i1, i2)] + [(b[j], sb[j]) for j in range(j1, j2)]
        for line, (top, sub) in changed:
            reason = line_reason(line, top, sub)
            # A line of a section that exists for a reason takes its reason.
            if reason is None:
                reason = classify(sub) or classify(top)
            found.setdefault((top.split(" (")[0], reason or "UNEXPECTED"), []).append(line)
    return found


def json_leaves(x, path=""):
    """{path: leaf} of a JSON value; the checks keyed by their title (and
    " (fire)"), the other arrays by index."""
    out = {}
    if isinstance(x, dict):
        for k, v in x.items():
            sub = path + ("." if path else "") + k
            if k == "checks" and isinstance(v, list):
                for c in v:
                    title = "%s%s" % (c.get("title", "?"), " (fire)" if c.get("fire") else "")
                    out.update(json_leaves(c, "%s{%s}" % (sub, title)))
            else:
                out.update(json_leaves(v, sub))
    elif isinstance(x, list):
        if not x:
            out[path + "[]"] = []
        for i, v in enumerate(x):
            out.update(json_leaves(v, "%s[%d]" % (path, i)))
    else:
        out[path] = x
    return out


def json_reason(path, old_case, new_case):
    """The expected change that a differing JSON path belongs to, or None."""
    generic = re.sub(r"\[\d+\]", "[]", path)
    bearing_rows = sum(1 for c in new_case.get("checks", []) if "Tlak okomito" in c.get("title", ""))
    if generic.startswith("reactions_k"):
        return "reactions table"
    if generic.startswith("warnings"):
        return "typed T_d / F_t,90,d not used in the loads mode"
    m = re.match(r"checks\{([^}]*)\}\.?(.*)", generic)
    if m:
        title, key = m.groups()
        if "Tlak okomito" in title:
            return "bearing at every support"
        if title.endswith("(fire)"):
            return "fire case in JSON" if key.startswith("case") else \
                "fire from the accidental combination"
        if "progib" in title:
            if key.startswith("case"):
                return "deflection case in JSON"
            return "glulam deflection with G_g,mean" if GLULAM else None
        if key == "point" and bearing_rows > 1:
            return "bearing at every support"
        if key.startswith("case") or key in ("eta", "pass"):
            return "each check at its own worst case"
        return None
    if generic.startswith("deflection"):
        return "glulam deflection with G_g,mean" if GLULAM else None
    if generic in ("eta_max_fire", "pass_fire"):
        return "fire from the accidental combination"
    if any(p.search(generic) for p in SUMMARY_JSON):
        return SUMMARY
    if any(p.search(generic) for p in GOVERNING_JSON):
        return GOVERNING
    return None


def json_differences(old, new):
    """{(key path, reason)} of the leaves that differ, with their values."""
    try:
        a, b = json.loads(old), json.loads(new)
    except ValueError:
        return {("(not JSON)", "UNEXPECTED"): []}
    cases = a if isinstance(a, list) else [a]
    newcases = b if isinstance(b, list) else [b]
    found = {}
    for ca, cb in zip(cases, newcases):
        la, lb = json_leaves(ca), json_leaves(cb)
        for p in sorted(set(la) | set(lb)):
            if la.get(p, "<none>") == lb.get(p, "<none>"):
                continue
            generic = re.sub(r"\[\d+\]", "[]", p)
            reason = json_reason(p, ca, cb) or "UNEXPECTED"
            found.setdefault((generic, reason), []).append(
                "%s: %r -> %r" % (p, la.get(p, "<none>"), lb.get(p, "<none>")))
    if len(cases) != len(newcases):
        found.setdefault(("(number of cases)", "UNEXPECTED"), []).append("")
    return found


GLULAM = False


def main():
    global GLULAM
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--old", required=True)
    ap.add_argument("--new", required=True)
    ap.add_argument("--cases", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                    "tests", "tools", "cases"))
    ap.add_argument("--count", type=int, default=200)
    ap.add_argument("--seed", type=int, default=33)
    ap.add_argument("--keep", default="")
    ap.add_argument("--details", action="store_true")
    args = ap.parse_args()
    work = args.keep or os.path.join("/tmp", "lamvera-compare-%d" % os.getpid())
    os.makedirs(work, exist_ok=True)

    cases = []
    for name in sorted(os.listdir(args.cases)):
        if name.endswith(".json"):
            with open(os.path.join(args.cases, name), encoding="utf-8") as f:
                cases.append((name[:-5], os.path.join(args.cases, name), json.load(f)))
    for name, case in generated_cases(args.count, args.seed):
        path = os.path.join(work, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(case, f, ensure_ascii=False)
        cases.append((name, path, case))

    totals = {"same": 0, "different": 0, "old refuses": 0}
    unexpected = []
    reasons_seen = {}
    for name, path, case in cases:
        first = case[0] if isinstance(case, list) and case else case
        GLULAM = isinstance(first, dict) and str(first.get("material", "")).startswith("GL")
        size = ["--size"] + (["--keep-width"] if "keep-width" in name else []) if name.startswith("size-") else []
        results = []
        for label, extra in (("text", []), ("json", ["--json"])):
            ro, oo, eo = run(args.old, size + extra, path)
            rn, on, en = run(args.new, size + extra, path)
            if ro not in (0, 1) and rn in (0, 1):
                results.append((label, "old refuses", {}))
                continue
            if (oo, eo, ro) == (on, en, rn):
                results.append((label, "same", {}))
                continue
            diff = text_differences(oo, on) if label == "text" else json_differences(oo, on)
            if eo != en:
                for line in difflib.unified_diff(eo.splitlines(), en.splitlines(), lineterm="", n=0):
                    if line.startswith(("+", "-")) and not line.startswith(("+++", "---")):
                        reason = classify(line[1:]) or "UNEXPECTED"
                        diff.setdefault(("(stderr)", reason), []).append(line)
            if ro != rn:
                diff.setdefault(("(exit status %d -> %d)" % (ro, rn), SUMMARY), []).append("")
            diff = settle(diff, case)
            results.append((label, "different", diff))
            if args.keep:
                for tag, out in (("old", oo), ("new", on)):
                    with open(os.path.join(work, "%s.%s.%s" % (name, label, tag)), "w", encoding="utf-8") as f:
                        f.write(out)
        line = "%-36s" % name
        for label, state, diff in results:
            reasons = sorted({r for (_, r) in diff})
            line += "  %s: %-11s" % (label, state)
            if diff:
                line += " [" + "; ".join(reasons) + "]"
                for r in reasons:
                    reasons_seen.setdefault(r, set()).add(name)
                for (where, r), lines in sorted(diff.items(), key=lambda kv: (str(kv[0][0]), kv[0][1])):
                    if r in ("UNEXPECTED", "to review") or r.endswith("(to review)"):
                        unexpected.append((name, label, where, r, lines[:12]))
        states = {s for _, s, _ in results}
        key = "old refuses" if "old refuses" in states else ("different" if "different" in states else "same")
        totals[key] += 1
        print(line)
        if args.details:
            for label, state, diff in results:
                for (where, r), lines in sorted(diff.items(), key=lambda kv: (str(kv[0][0]), kv[0][1])):
                    print("    %s | %s | %s" % (label, where, r))
                    for l in lines[:6]:
                        print("        " + l)

    print()
    print("cases: %d; same: %d; different: %d; old build refuses (new keys): %d" %
          (len(cases), totals["same"], totals["different"], totals["old refuses"]))
    for r in sorted(reasons_seen):
        print("  %-48s %d cases" % (r, len(reasons_seen[r])))
    if unexpected:
        print()
        print("TO REVIEW (no expected reason):")
        for name, label, where, r, lines in unexpected:
            print("  %s %s | %s | %s" % (name, label, where, r))
            for l in lines:
                print("      " + l)
    return 0


if __name__ == "__main__":
    sys.exit(main())
