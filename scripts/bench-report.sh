#!/usr/bin/env bash
# Times lamvera-report as a whole process (median of several runs):
#   1. the default example's report and .docx with all its figures;
#   2. 100 cases in one array with --json.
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
for name, args, target in [
    ("report + .docx with figures, default example",
     [exe, "--docx", f"{work}/out.docx", f"{work}/default.json"], 150),
    ("100 cases, --json", [exe, "--json", f"{work}/cases.json"], 1000),
]:
    med, lo, hi = median_ms(args)
    print(f"{name}: median {med:.1f} ms (min {lo:.1f}, max {hi:.1f}); target <= {target} ms")
PY
