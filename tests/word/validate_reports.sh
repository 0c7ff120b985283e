#!/usr/bin/env bash
# The report documents of a few cases checked against the OOXML schemas:
# the default example, a section that fails its checks, one with every check
# on, an element name of XML characters and Croatian letters, and a
# connection (its figure on the connection's own path); then the
# documents of word_docx_sample (default, element name, hand-written report).
# Usage: validate_reports.sh lamvera-report SAMPLE_DIR OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 sample=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
report() { # name, case JSON; exit 0 or 1 (checks pass or fail) are both fine
  local rc=0
  printf '%s' "$2" | "$exe" --docx "$out/$1.docx" - >/dev/null || rc=$?
  [ "$rc" -le 1 ] || { echo "lamvera-report failed ($rc) for $1"; exit 1; }
}
report default '{}'
report failing '{"m_yd": 40, "v_zd": 60, "t_d": 3}'
report every-check '{"n_d": 20, "f_t90d": 5, "l_t90": 200, "ltb": true, "buckling": true, "l_ef": 6}'
report hostile '{"element": "<&\"'"'"'> čćđšž ČĆĐŠŽ"}'
report connection '{"kind": "connection", "fastener": "dowel", "joint": "steel-double-outer", "t_steel": 10}'
"$here/ooxml/validate-docx" "$out"/*.docx "$sample/default.docx" "$sample/element.docx" "$sample/small.docx"
echo "valid: $(ls "$out"/*.docx | wc -l) report documents and 3 sample documents"
