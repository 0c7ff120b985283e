#!/usr/bin/env bash
# Lamvera on Windows, as far as a Debian machine can show it.
# With the prefix of Qt, libzip and libUEMF for MinGW (lamvera-win64-deps.tar.xz,
# see scripts/build-windows.sh for where it is looked for):
#   1. cross-builds the whole program and every test program
#      (scripts/build-windows.sh), with the portable zip and the installer;
#   2. runs the CTest tests under Wine, the window tests on the offscreen
#      platform, except those that run a Linux-only tool on a program directly;
#      python-docx and LibreOffice read the .docx that the Windows build wrote;
#   3. checks that lamvera-report.exe under Wine gives the same bytes as the
#      Linux build for every case file in tests/tools/cases/ (text, --json,
#      document.xml, styles.xml and the metafiles of the .docx, the PDF's text)
#      and lamvera-core-report.exe the same text, also for a case file and a
#      folder named with Croatian letters; the schema and PDF checks read the
#      Windows documents;
#   4. installs the installer silently under Wine, writes the default example's
#      .docx and PDF with the installed lamvera-report.exe, uninstalls and
#      checks that nothing is left.
# Without the prefix it says so and does what it did before the prefix existed:
#   1. cross-compiles the Qt-free core (calculation, markup and number text,
#      figures on the recording canvas, input rules, plain-text views, case-file
#      reader) and its tests with MinGW-w64, GoogleTest built from Debian's sources;
#   2. runs those tests under Wine (ctest with Wine as the emulator);
#   3. builds lamvera-core-report for Windows and for Linux and checks that the
#      Windows one, under Wine, prints exactly the same bytes and exit status
#      for every case file in tests/tools/cases/.
# Usage: scripts/test-windows.sh   (build folders build-windows-full/, build/ or
# without the prefix build-windows/, build-core/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=$(nproc)
WIN=build-windows
NATIVE=build-core
CASES=tests/tools/cases
DATE=16.12.2026

# Wine in a prefix of its own, quiet, made before the first test needs it
# (making it takes longer than a test list may).
export WINEDEBUG=-all
export WINEPREFIX="$PWD/$WIN/wine"
. scripts/wine-prefix.sh
make_wine_prefix

if DEPS_TARBALL=$(bash scripts/build-windows.sh --probe 2>/dev/null); then
  echo "== the Qt prefix for MinGW: $DEPS_TARBALL"
  exec bash scripts/test-windows-full.sh
fi
echo "NOTICE: the Qt prefix for MinGW (lamvera-win64-deps.tar.xz) was not found:" \
     "only the Qt-free core is built and tested for Windows." >&2

# nlohmann-json staged for the cross build (see stage-json.sh).
. scripts/stage-json.sh
DEPS="$PWD/$WIN/deps"
stage_nlohmann_json "$DEPS"

COMMON=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAMVERA_QT=OFF -DLAMVERA_BENCH=OFF)
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  COMMON+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER")
fi
TESTS=(markup_tests calc_tests draw_tests input_tests casefile_tests projectfile_tests corereport_tests
       projectsummary_tests)

echo "== Windows core build (MinGW-w64)"
cmake -S . -B "$WIN" "${COMMON[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DLAMVERA_GTEST_SOURCE_DIR=/usr/src/googletest \
  -Dnlohmann_json_DIR="$DEPS/share/cmake/nlohmann_json" >/dev/null
cmake --build "$WIN" -j "$JOBS" --target "${TESTS[@]}" lamvera-core-report

echo "== core tests under Wine"
# A failing test runs once more: a Wine process now and then fails to start
# under the load of the parallel tests; a failure that repeats fails.
ctest --test-dir "$WIN" --output-on-failure -j "$JOBS" --repeat until-pass:2

echo "== the same report printer on Linux"
cmake -S . -B "$NATIVE" "${COMMON[@]}" >/dev/null
cmake --build "$NATIVE" -j "$JOBS" --target lamvera-core-report

echo "== Windows and Linux print the same bytes"
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
run_both() { # name, case file, how the printers get it: "file" or "stdin"
  local name=$1 file=$2 how=$3
  local lrc=0 wrc=0 arg=$file
  [ "$how" = stdin ] && arg=-
  "$NATIVE/tools/lamvera-core-report" --date "$DATE" "$arg" <"$file" >"$OUT/$name.linux" || lrc=$?
  wine "$WIN/tools/lamvera-core-report.exe" --date "$DATE" "$arg" <"$file" \
    >"$OUT/$name.windows" 2>"$OUT/$name.err" || wrc=$?
  if [ "$lrc" -ne "$wrc" ] || ! cmp -s "$OUT/$name.linux" "$OUT/$name.windows"; then
    echo "DIFFERENT: $name (exit status Linux $lrc, Windows $wrc)" >&2
    diff "$OUT/$name.linux" "$OUT/$name.windows" | head -n 20 >&2 || true
    cat "$OUT/$name.err" >&2
    exit 1
  fi
  if [ ! -s "$OUT/$name.linux" ]; then
    echo "EMPTY: $name printed nothing" >&2
    exit 1
  fi
  echo "  same: $name ($(wc -c <"$OUT/$name.linux") bytes, exit status $lrc)"
}
# The default example through standard input, then every case file by name.
run_both default-stdin "$CASES/default.json" stdin
for f in "$CASES"/*.json; do
  run_both "$(basename "$f" .json)" "$f" file
done
