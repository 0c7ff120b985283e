#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs each for a bounded time, starting from the checked-in seed corpus.
# Usage: scripts/fuzz.sh [seconds per target]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-60}"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAMVERA_FUZZ=ON >/dev/null
TARGETS=(number markup casefile pipeline)
cmake --build build-fuzz -j "$(nproc)" --target "${TARGETS[@]/#/fuzz_}"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for t in "${TARGETS[@]}"; do
  mkdir -p "$WORK/$t"
  echo "== fuzz_$t for ${SECONDS_PER_TARGET}s"
  # New inputs go to the scratch folder; the seeds are read from the repository.
  rc=0
  ./build-fuzz/fuzz/fuzz_$t -max_total_time="$SECONDS_PER_TARGET" -timeout=20 \
    -rss_limit_mb=2560 -artifact_prefix="$WORK/$t-" -print_final_stats=1 \
    "$WORK/$t" "fuzz/corpus/$t" >"$WORK/$t.log" 2>&1 || rc=$?
  grep -E "^(stat::number_of_executed_units|Done)" "$WORK/$t.log" || true
  if [ "$rc" -ne 0 ]; then
    echo "fuzz_$t failed (exit $rc):" >&2
    tail -n 60 "$WORK/$t.log" >&2
    for f in "$WORK/$t"-*; do [ -f "$f" ] && { echo "  input $f (base64):" >&2; base64 -w0 "$f" >&2; echo >&2; }; done
    exit 1
  fi
done
