#!/usr/bin/env bash
# The growth and overhead figures of lamvera-report as ratios measured in one
# run, each from whole processes (median wall time of several runs, peak
# memory from /usr/bin/time, instructions from callgrind):
#   1. a project .docx of 1000 members against one of 50 members (the 12
#      members of the project test, repeated): time and peak memory;
#   2. a text and a --json run of the default example against --help;
#   3. the one-member .docx of the default example: instructions of the whole
#      process and of one export (an array of three cases less an array of one,
#      halved: the export without the program's and the font library's start);
#   4. a project .docx whose element name is 1 MB long against a short name:
#      of one letter, and of letters, escaped, non-ASCII and markup
#      characters in turn (every pass over the name taken in short pieces).
# With a second program (an earlier build), its figures are printed beside.
# Usage: bench/report/bench-ratios.sh [build dir] [earlier lamvera-report]
set -euo pipefail
cd "$(dirname "$0")/../.."
EXE="$(realpath "${1:-build}/cli/lamvera-report")"
OLD="${2:+$(realpath "$2")}"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
/usr/bin/python3 bench/project/make_projects.py "$WORK" 50 1000
/usr/bin/python3 - tests/cli/project/project12.json "$WORK" <<'PY'
import json, sys
project = json.load(open(sys.argv[1], encoding="utf-8"))
members = project["members"]
work = sys.argv[2]
for name, element in (("short", "E"), ("long", "E" * (1 << 20)), ("mixed", "a<é_" * (1 << 18))):
    json.dump(dict(project, members=[dict(members[0], element=element)]), open(f"{work}/{name}.json", "w"))
json.dump({}, open(f"{work}/default.json", "w"))
json.dump([{}], open(f"{work}/one.json", "w"))
json.dump([{}, {}, {}], open(f"{work}/three.json", "w"))
PY
/usr/bin/python3 - "$WORK" "$EXE" ${OLD:+"$OLD"} <<'PY'
import os, re, shutil, statistics, subprocess, sys, tempfile, time
work, programs = sys.argv[1], sys.argv[2:]

def run(args):
    subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False, cwd=work)

def median_s(args, runs):
    run(args)  # warm-up
    t = []
    for _ in range(runs):
        s = time.perf_counter()
        run(args)
        t.append(time.perf_counter() - s)
    return statistics.median(t)

def peak_kb(args):
    r = subprocess.run(["/usr/bin/time", "-f", "%M", *args], stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, check=False, cwd=work)
    return int(r.stderr.strip().splitlines()[-1])

def instructions(args):
    out = os.path.join(work, "callgrind.out")
    r = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *args],
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False, cwd=work)
    os.remove(out)
    return int(re.search(r"Collected : (\d+)", r.stderr).group(1))

def fresh(path):
    shutil.rmtree(os.path.join(work, path), ignore_errors=True)
    return path

def figures(exe):
    f = {}
    t50 = median_s([exe, "--docx", "p50.docx", "p50.json"], 5)
    t1000 = median_s([exe, "--docx", "p1000.docx", "p1000.json"], 3)
    m50 = peak_kb([exe, "--docx", "p50.docx", "p50.json"])
    m1000 = peak_kb([exe, "--docx", "p1000.docx", "p1000.json"])
    f["1000-member .docx / 50-member .docx, time (target <= 25)"] = (t1000 / t50, f"{t1000:.2f} s / {t50:.2f} s")
    f["1000-member .docx / 50-member .docx, peak memory (target <= 4)"] = (m1000 / m50, f"{m1000 // 1024} MB / {m50 // 1024} MB")
    help_ = instructions([exe, "--help"])
    for name, args in (("text", ["default.json"]), ("--json", ["--json", "default.json"])):
        i = instructions([exe, *args])
        f[f"{name} run / --help, instructions (target <= 1.3)"] = (i / help_, f"{i / 1e6:.1f} M / {help_ / 1e6:.1f} M")
    th = median_s([exe, "--help"], 11)
    tt = median_s([exe, "--json", "default.json"], 11)
    f["--json run / --help, time"] = (tt / th, f"{tt * 1000:.1f} ms / {th * 1000:.1f} ms")
    whole = instructions([exe, "--docx", "one.docx", "default.json"])
    one = instructions([exe, "--docx", fresh("d1"), "one.json"])
    three = instructions([exe, "--docx", fresh("d3"), "three.json"])
    f["one-member .docx, instructions of the process"] = (whole / 1e6, "M")
    f["one-member .docx, instructions of one export"] = ((three - one) / 2e6, "M")
    ts = median_s([exe, "--docx", "short.docx", "short.json"], 7)
    tl = median_s([exe, "--docx", "long.docx", "long.json"], 7)
    f["1 MB element name / short name, .docx time (target <= 2)"] = (tl / ts, f"{tl * 1000:.0f} ms / {ts * 1000:.0f} ms")
    tm = median_s([exe, "--docx", "mixed.docx", "mixed.json"], 7)
    f["1 MB mixed element name / short name, .docx time"] = (tm / ts, f"{tm * 1000:.0f} ms / {ts * 1000:.0f} ms")
    return f

results = [figures(p) for p in programs]
for key in results[0]:
    cells = []
    for r in results:
        v, note = r[key]
        cells.append(f"{v:8.2f}  ({note})" if note != "M" else f"{v:8.1f} M")
    print(f"{key}:\n    " + ("   |   was ".join(cells) if len(cells) > 1 else cells[0]))
if len(results) > 1:
    for key in ("one-member .docx, instructions of the process", "one-member .docx, instructions of one export"):
        print(f"{key}, new / earlier: {results[0][key][0] / results[1][key][0]:.3f} (target <= 0.55)")
PY
