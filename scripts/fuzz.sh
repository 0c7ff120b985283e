#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs each for a bounded time, starting from the checked-in seed corpus.
# Usage: scripts/fuzz.sh [seconds per target]
#   No argument: CI's times, 300 s in all: fuzz_case (the fast target over every
#   mode and key) 60 s, fuzz_writers (.docx and PDF) 60 s, fuzz_figures 30 s,
#   fuzz_number, fuzz_markup, fuzz_casefile, fuzz_project and fuzz_connection 30 s each.
#   One number: that many seconds for every target.
# A target that does not end within its time and a minute more is stopped and
# counts as a finding. A finding fails the run: the log's end is printed, and
# each input that found it is kept in build-fuzz/findings/ (named by the
# target) and printed in base64, so that a CI log alone is enough to replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAMVERA_FUZZ=ON >/dev/null
TARGETS=(case writers figures number markup casefile project connection)
declare -A TIME=([case]=60 [writers]=60 [figures]=30 [number]=30 [markup]=30 [casefile]=30 [project]=30 [connection]=30)
if [ $# -gt 0 ]; then
  for t in "${TARGETS[@]}"; do TIME[$t]="$1"; done
fi
cmake --build build-fuzz -j "$(nproc)" --target "${TARGETS[@]/#/fuzz_}"

# The targets that read a case file share one seed corpus and one dictionary.
corpus_of() { case "$1" in case|figures|writers) echo case ;; *) echo "$1" ;; esac; }

FINDINGS="$PWD/build-fuzz/findings"
mkdir -p "$FINDINGS"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for t in "${TARGETS[@]}"; do
  mkdir -p "$WORK/$t"
  rm -f "$FINDINGS/$t"-* "$FINDINGS/$t.log"
  seeds="fuzz/corpus/$(corpus_of "$t")"
  extra=()
  [ "$(corpus_of "$t")" = case ] && extra=(-dict=fuzz/case.dict -max_len=8192)
  [ "$t" = connection ] && extra=(-dict=fuzz/connection.dict -max_len=4096)
  echo "== fuzz_$t for ${TIME[$t]}s"
  # New inputs go to the scratch folder; the seeds are read from the repository.
  # libFuzzer's own limit counts from its start; the outer one also bounds a
  # run that hangs in a single input or at its end.
  rc=0
  timeout -k 10 "$((TIME[$t] + 60))" \
    ./build-fuzz/fuzz/fuzz_$t -max_total_time="${TIME[$t]}" -timeout=20 \
    -rss_limit_mb=2560 -artifact_prefix="$FINDINGS/$t-" -print_final_stats=1 "${extra[@]}" \
    "$WORK/$t" "$seeds" >"$WORK/$t.log" 2>&1 || rc=$?
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|Done)" "$WORK/$t.log" || true
  if [ "$rc" -ne 0 ]; then
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
      echo "fuzz_$t did not end within $((TIME[$t] + 60)) s:" >&2
    else
      echo "fuzz_$t failed (exit $rc):" >&2
    fi
    tail -n 60 "$WORK/$t.log" >&2
    cp "$WORK/$t.log" "$FINDINGS/$t.log"
    for f in "$FINDINGS/$t"-*; do
      [ -f "$f" ] && { echo "  input $f (base64):" >&2; base64 -w0 "$f" >&2; echo >&2; }
    done
    exit 1
  fi
done
