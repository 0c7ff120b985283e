#!/bin/sh
# Compares lamvera-report of an old commit with this worktree's build over
# every case file in tests/tools/cases and a fixed-seed sample of loads-mode
# cases (scripts/compare_builds.py prints the table and the reasons).
#
#   scripts/compare-builds.sh [OLD_COMMIT] [-- options of compare_builds.py]
#
# The old commit (default 3e5d876) is exported with git archive into
# build-compare/OLD_COMMIT and its lamvera-report built there once (-j 6);
# the new one is build/cli/lamvera-report, built as usual.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
old=${1:-3e5d876}
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
src="$root/build-compare/$old"
if [ ! -x "$src/build/cli/lamvera-report" ]; then
    mkdir -p "$src"
    git -C "$root" archive "$old" | tar -x -C "$src"
    cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$src/build" -j 6 --target lamvera-report
fi
cmake --build "$root/build" -j 6 --target lamvera-report
exec python3 "$root/scripts/compare_builds.py" --old "$src/build/cli/lamvera-report" \
    --new "$root/build/cli/lamvera-report" "$@"
