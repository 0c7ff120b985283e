#!/usr/bin/env bash
# The cases whose PDF check_pdf.py reads against their .docx, written with the
# given report tool: the default example, an element name of XML characters
# and Croatian letters, fire, bearing, loads, every box ticked, and uplift
# (which fails its checks: exit status 1; the others pass: 0).
# Usage: write_pdf_cases.sh lamvera-report OUT_DIR
set -euo pipefail
exe=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
report() { # name, expected exit status, case JSON
  local rc=0
  printf '%s' "$3" | "$exe" --pdf "$out/$1.pdf" --docx "$out/$1.docx" - >/dev/null || rc=$?
  [ "$rc" -eq "$2" ] || { echo "lamvera-report gave exit status $rc for $1 (expected $2)" >&2; exit 1; }
}
report default 0 '{}'
report element 0 '{"element": "Čvor ŠĐŽ <w:p>&\"x\""}'
report loads 0 '{"loads": true, "span": 4, "g_k": 2, "q_k": 3}'
report fire 0 '{"fire": true}'
report bearing 0 '{"bearing": true}'
report every-box 0 '{"fire": true, "bearing": true, "loads": true, "span": 4, "g_k": 2, "q_k": 3, "s_k": 1, "w_k": 0.5, "ltb": true, "buckling": true, "l_ef": 4, "n_d": -20, "f_t90d": 5, "l_t90": 200}'
report uplift 1 '{"fire": true, "bearing": true, "loads": true, "span": 5.5, "g_k": 2.1, "q_k": 4, "s_k": 1.2, "w_k": -0.8, "ltb": true}'
