#!/usr/bin/env bash
# Times lamvera-report as a whole process (median of several runs) for the
# project report: a project of 50 members (the 12 members of the project test,
# repeated) written as one .docx, beside the default example's single-member
# .docx; and the peak memory of the 50-member and of a 12-member project, which
# should grow with the document, not with all members' reports held at once.
# Usage: bench/project/bench-project.sh [build dir]   (default build)
set -euo pipefail
cd "$(dirname "$0")/../.."
EXE="${1:-build}/cli/lamvera-report"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
echo '{}' > "$WORK/default.json"
/usr/bin/python3 bench/project/make_projects.py "$WORK" 12 50
/usr/bin/python3 - "$EXE" "$WORK" <<'PY'
import statistics, subprocess, sys, time
exe, work = sys.argv[1], sys.argv[2]
def median_ms(args, runs=7):
    subprocess.run(args, stdout=subprocess.DEVNULL, check=False)  # warm-up
    t = []
    for _ in range(runs):
        s = time.perf_counter()
        subprocess.run(args, stdout=subprocess.DEVNULL, check=False)
        t.append((time.perf_counter() - s) * 1000)
    return statistics.median(t), min(t), max(t)
def peak_kb(args):
    r = subprocess.run(["/usr/bin/time", "-f", "%M", *args], stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, check=False)
    return int(r.stderr.strip().splitlines()[-1])
single = median_ms([exe, "--docx", f"{work}/one.docx", f"{work}/default.json"])
project = median_ms([exe, "--docx", f"{work}/p50.docx", f"{work}/p50.json"])
for name, (med, lo, hi), target in [
    ("single-member .docx, default example", single, ""),
    ("50-member project .docx", project, "; target <= 1000 ms"),
]:
    print(f"{name}: median {med:.1f} ms (min {lo:.1f}, max {hi:.1f}){target}")
m12 = peak_kb([exe, "--docx", f"{work}/p12.docx", f"{work}/p12.json"])
m50 = peak_kb([exe, "--docx", f"{work}/p50.docx", f"{work}/p50.json"])
import os
s12, s50 = os.path.getsize(f"{work}/p12.docx") // 1024, os.path.getsize(f"{work}/p50.docx") // 1024
print(f"peak memory: 12 members {m12} kB (document {s12} kB), 50 members {m50} kB (document {s50} kB)")
PY
