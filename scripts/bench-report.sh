#!/usr/bin/env bash
# Times lamvera-report as a whole process (median of several runs):
#   1. the default example's report and .docx with all its figures;
#   2. the same report as a PDF (target: no slower than the .docx plus a third);
#   3. 100 cases in one array with --json.
# Usage: scripts/bench-report.sh [build dir]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
EXE="${1:-build}/cli/lamvera-report"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
echo '{}' > "$WORK/default.json"
/usr/bin/python3 - "$WORK/cases.json" <<'PY'
import json, sys
cases = [{"element": f"G{i}", "b": 100 + i, "h": 200 + 2 * i, "n_d": -20 - i % 30,
          "m_yd": 5 + i % 17, "v_zd": 10, "t_d": 0.2, "ltb": i % 2 == 0} for i in range(100)]
json.dump(cases, open(sys.argv[1], "w"))
PY
/usr/bin/python3 - "$EXE" "$WORK" <<'PY'
import statistics, subprocess, sys, time
exe, work = sys.argv[1], sys.argv[2]
def median_ms(args, runs=11):
    subprocess.run(args, stdout=subprocess.DEVNULL, check=False)  # warm-up
    t = []
    for _ in range(runs):
        s = time.perf_counter()
        subprocess.run(args, stdout=subprocess.DEVNULL, check=False)
        t.append((time.perf_counter() - s) * 1000)
    return statistics.median(t), min(t), max(t)
docx = median_ms([exe, "--docx", f"{work}/out.docx", f"{work}/default.json"])
pdf = median_ms([exe, "--pdf", f"{work}/out.pdf", f"{work}/default.json"])
json_ = median_ms([exe, "--json", f"{work}/cases.json"])
for name, (med, lo, hi), target in [
    ("report + .docx with figures, default example", docx, "<= 150 ms"),
    ("report + .pdf with figures, default example", pdf, f"<= {docx[0] * 4 / 3:.1f} ms (.docx + 1/3)"),
    ("100 cases, --json", json_, "<= 1000 ms"),
]:
    print(f"{name}: median {med:.1f} ms (min {lo:.1f}, max {hi:.1f}); target {target}")
print(f".pdf / .docx: {pdf[0] / docx[0]:.2f}")
PY
