#!/usr/bin/env bash
# Times lamvera-report as a whole process (median of several runs) for the PDF
# beside the .docx, as ratios measured in one run:
#   - the default example's PDF against its .docx (target <= 1,8);
#   - a 50-member project's PDF (the 12 members of the project test, repeated)
#     against its .docx (target <= 3);
#   - a 200-member project's PDF against the 50-member one (target <= 5: linear);
#   - the PDF of a case whose element name is 1 MB against a short name (target <= 2),
#     and against a name of 1 MB of ordinary words (as many letters, a space after
#     each 7): what the PDF engine costs for drawing a million characters at all.
# Usage: bench/project/bench-pdf.sh [build dir]   (default build)
set -euo pipefail
cd "$(dirname "$0")/../.."
EXE="${1:-build}/cli/lamvera-report"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
echo '{}' > "$WORK/default.json"
/usr/bin/python3 bench/project/make_projects.py "$WORK" 50 200
/usr/bin/python3 - tests/cli/project/project12.json "$WORK" <<'PY'
import json, sys
json.dump({"element": "G" * 8}, open(f"{sys.argv[2]}/short.json", "w"))
json.dump({"element": "G" * (1 << 20)}, open(f"{sys.argv[2]}/long.json", "w"))
json.dump({"element": "GGGGGGG " * (1 << 17)}, open(f"{sys.argv[2]}/words.json", "w"))
PY
/usr/bin/python3 - "$EXE" "$WORK" <<'PY'
import statistics, subprocess, sys, time
exe, work = sys.argv[1], sys.argv[2]
def median_ms(args, runs):
    subprocess.run(args, stdout=subprocess.DEVNULL, check=False)  # warm-up
    t = []
    for _ in range(runs):
        s = time.perf_counter()
        subprocess.run(args, stdout=subprocess.DEVNULL, check=False)
        t.append((time.perf_counter() - s) * 1000)
    return statistics.median(t)
def run(kind, case, runs):
    return median_ms([exe, f"--{kind}", f"{work}/out.{kind}", f"{work}/{case}.json"], runs)
one_docx, one_pdf = run("docx", "default", 11), run("pdf", "default", 11)
p50_docx, p50_pdf = run("docx", "p50", 5), run("pdf", "p50", 5)
p200_pdf = run("pdf", "p200", 3)
short_pdf, long_pdf, words_pdf = run("pdf", "short", 5), run("pdf", "long", 3), run("pdf", "words", 3)
print(f"default example: .docx {one_docx:.1f} ms, PDF {one_pdf:.1f} ms")
print(f"50 members: .docx {p50_docx:.1f} ms, PDF {p50_pdf:.1f} ms; 200 members: PDF {p200_pdf:.1f} ms")
print(f"element name of 8 characters: PDF {short_pdf:.1f} ms; of 1 MB: PDF {long_pdf:.1f} ms; "
      f"of 1 MB of words: PDF {words_pdf:.1f} ms")
for name, ratio, target in [
    ("default PDF / .docx", one_pdf / one_docx, 1.8),
    ("50-member PDF / .docx", p50_pdf / p50_docx, 3),
    ("200-member PDF / 50-member PDF", p200_pdf / p50_pdf, 5),
    ("1 MB name PDF / short name PDF", long_pdf / short_pdf, 2),
    ("1 MB name PDF / 1 MB of words PDF", long_pdf / words_pdf, None),
]:
    print(f"{name}: {ratio:.2f}" + (f" (target <= {target})" if target else ""))
PY
