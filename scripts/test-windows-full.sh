#!/usr/bin/env bash
# The whole program on Windows under Wine (called by scripts/test-windows.sh
# when the Qt prefix for MinGW is there; see that script for the steps).
# Usage: scripts/test-windows-full.sh   (build folders build-windows-full/, build/;
# others through LAMVERA_WINDOWS_BUILD and LAMVERA_LINUX_BUILD)
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)
WIN=${LAMVERA_WINDOWS_BUILD:-build-windows-full}
LINUX=${LAMVERA_LINUX_BUILD:-build} # the normal build of scripts/test.sh: only its two report tools are needed
CASES=tests/tools/cases
# Wine reads the command line in the locale's character set: UTF-8.
export LC_ALL=C.UTF-8
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wine}"
. scripts/wine-prefix.sh
make_wine_prefix

# The fonts a Windows machine has: Tahoma in its font folder (Wine's own, as
# on Linux), Arial and Courier New as Liberation Sans and Mono, the fonts with
# their metrics that fontconfig gives the Linux build for those names.
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
for pair in "Arial:Liberation Sans" "Courier New:Liberation Mono"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%:*}" /t REG_SZ /d "${pair#*:}" /f \
    >/dev/null 2>&1
done
wineserver -w

SECONDS=0
bash scripts/build-windows.sh "$WIN"
echo "   (Windows build and packages: ${SECONDS} s)"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WIN/CMakeCache.txt")
RUNTIME_W=$(winepath -w "$PWD/$WIN/runtime")
# The user's temporary folder named with Croatian letters, as in the profile
# of a user called so: every test below writes its files there.
USER_TEMP="$PWD/$WIN/Korisnik čćšž/Temp"
mkdir -p "$USER_TEMP"
for v in TMP TEMP; do
  wine reg add 'HKCU\Environment' /v "$v" /t REG_SZ /d "$(winepath -w "$USER_TEMP")" /f >/dev/null 2>&1
done
wineserver -w
# The test programs are not beside the fonts the programs carry.
LAMVERA_FONT_DIR=$(winepath -w "$PWD/$WIN/runtime/fonts")
export LAMVERA_FONT_DIR

echo "== tests under Wine"
SECONDS=0
# Left out: tests that run a Windows program directly from a Linux tool (the
# manual page, the schema and poppler checks, the report tool's python-docx and
# project checks). The same checks run below on the Windows documents.
LINUX_ONLY='report_man_page|word_docx_schema|cli_pdf_poppler|cli_pdf_no_blank_page|cli_docx_python|cli_project'
# A Wine process now and then fails to start or never ends under the load
# of the parallel tests (no output of ours, a timeout): a failing test runs
# once more, and only a failure that repeats fails the stage.
WINEPATH="$RUNTIME_W" \
  ctest --test-dir "$WIN" --output-on-failure -j "$JOBS" -E "^($LINUX_ONLY)\$" --repeat until-pass:2
echo "   (tests: ${SECONDS} s)"

echo "== the window on the windows platform (Xvfb)"
# The tests above draw on the offscreen platform; these start the window on
# Windows' own platform, calculate the default example and a three-span beam,
# choose figures from the list and calculate with F9 (pictures in $WIN/ui/).
# No window manager is needed, but a Wine session of its own is. A Wine
# session (the wineserver and its desktop process, explorer.exe) takes its
# display driver from the $DISPLAY of the process that starts it, and lingers
# about a second after its last program has ended. A program started in that
# time joins it. The tests above ran without a display, so their session has
# Wine's null driver: a window shown in it is never painted, and
# qWaitForWindowExposed times out (the tests that never show the window pass).
# Xvfb starting slowly, or a window manager started first, hid this; on a fast
# machine the window tests joined the old session every time. So the old
# session is waited out, and this one ends before its display does. The
# diagnostic "no driver could be loaded" stays on.
SECONDS=0
wineserver -w
WINDOW_TESTS='Window.OpensWithTheDefaultExampleAndNoResult:Window.DefaultExampleListAndMemo:'\
'Window.StabilityBoxesKeepTheResultAndListClicksChooseFigures:Window.F9AndCtrlReturnCalculateFromAnywhere:'\
'Window.ContinuousBeamCalculates'
WINEDEBUG=-all,err+winediag LAMVERA_QPA_PLATFORM=windows WINEPATH="$RUNTIME_W" \
  xvfb-run -a -s "-screen 0 1920x1080x24" \
  sh -c 'rc=0; wine "$@" || rc=$?; wineserver -w; exit "$rc"' _ \
  "$WIN/tests/ui/window_tests.exe" --gtest_brief=1 --gtest_filter="$WINDOW_TESTS"
echo "   (window: ${SECONDS} s)"

echo "== the Linux report tools"
cmake -S . -B "$LINUX" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$LINUX" -j "$JOBS" --target lamvera-report lamvera-core-report

# The Windows report tool as a Linux command, for the check scripts.
WRAP="$PWD/$WIN/lamvera-report-wine"
printf '#!/bin/sh\nWINEPATH="%s" exec wine "%s" "$@"\n' "$RUNTIME_W" "$PWD/$WIN/cli/lamvera-report.exe" >"$WRAP"
chmod +x "$WRAP"
CORE_WIN="$PWD/$WIN/tools/lamvera-core-report.exe"

echo "== Windows and Linux give the same bytes"
# Every case file of the tests and the 12-member project.
COMPARED=("$CASES"/*.json tests/cli/project/project12.json)
SECONDS=0
OUT="$PWD/$WIN/compare"
rm -rf "$OUT"
mkdir -p "$OUT"
export LINUX WRAP CORE_WIN OUT RUNTIME_W
# One case on one system: report text (with --docx, --pdf and --figures), --json,
# for a single case the core printer's text, then the document parts unpacked.
# One run of a tool into Out (stdout) and Err (stderr appended); its exit
# status. A Wine process that fails to start under the load of the parallel
# runs exits non-zero before our program writes anything: such a run (no
# output at all) is tried once more, a failure of the program itself stays.
run_tool() { # out file, err file, command...
  local out=$1 err=$2 rc=0; shift 2
  "$@" >"$out" 2>>"$err" || rc=$?
  if [ "$rc" -ne 0 ] && [ ! -s "$out" ]; then
    rc=0
    "$@" >"$out" 2>>"$err" || rc=$?
  fi
  return "$rc"
}
export -f run_tool
run_case() { # system (linux|windows), case file, name, extra options...
  local sys=$1 file=$2 name=$3; shift 3
  local dir="$OUT/$sys/$name" rc=0
  local report=("$PWD/$LINUX/cli/lamvera-report") core=("$PWD/$LINUX/tools/lamvera-core-report")
  if [ "$sys" = windows ]; then report=("$WRAP"); core=(env WINEPATH="$RUNTIME_W" wine "$CORE_WIN"); fi
  mkdir -p "$dir"
  : >"$dir/report.err"
  run_tool "$dir/report.txt" "$dir/report.err" \
    "${report[@]}" "$@" --docx "$dir/report.docx" --pdf "$dir/report.pdf" "$file" || rc=$?
  echo "$rc" >"$dir/report.rc"
  rc=0
  run_tool "$dir/report.json" "$dir/report.err" "${report[@]}" "$@" --json "$file" || rc=$?
  echo "$rc" >"$dir/json.rc"
  if [ $# -eq 0 ] && [ "$(head -c1 "$file")" = "{" ]; then
    rc=0
    run_tool "$dir/core.txt" "$dir/report.err" "${core[@]}" --date 16.12.2026 "$file" || rc=$?
    echo "$rc" >"$dir/core.rc"
  fi
  # One document, or for an array of cases a folder of them.
  local d
  for d in "$dir/report.docx" "$dir"/report.docx/*.docx; do
    [ -f "$d" ] || continue
    mkdir -p "$dir/docx/$(basename "$d" .docx)"
    unzip -q -o "$d" 'word/document.xml' 'word/styles.xml' 'word/media/*' \
      -d "$dir/docx/$(basename "$d" .docx)" 2>/dev/null || true
  done
  for d in "$dir/report.pdf" "$dir"/report.pdf/*.pdf; do
    [ -f "$d" ] || continue
    pdftotext -enc UTF-8 "$d" - >>"$dir/report.pdf.txt"
  done
  rm -rf "$dir/report.pdf"
  # Today's date in the short form of the user's locale is the one thing the
  # system may write differently (Wine's user locale is not the C locale):
  # it is taken from the report text (for an array of cases or a project from
  # the PDF's; a project's own "Datum:" on the cover is text, not a date)
  # and replaced by a mark everywhere.
  local date
  date=$(sed -n 's/^Datum: \([0-9][0-9./-]*\)$/\1/p' "$dir/report.txt" "$dir/report.pdf.txt" 2>/dev/null | head -n 1)
  if [ -n "$date" ]; then
    grep -rlF --include=report.txt --include=report.pdf.txt --include=document.xml --include=report.json \
      -e "$date" "$dir" | while read -r f; do
      sed -i "s#$date#DATUM#g" "$f"
    done
  fi
}
export -f run_case
size_args() {
  case $1 in
    size-keep-width) echo "--size --keep-width" ;;
    size-*) echo "--size" ;;
  esac
}
{
  for f in "${COMPARED[@]}"; do
    name=$(basename "$f" .json)
    extra=$(size_args "$name")
    # No blank at the end of a line: xargs -L would join it with the next.
    for sys in linux windows; do echo "$sys $f $name${extra:+ $extra}"; done
  done
} | xargs -P "$JOBS" -L 1 bash -c 'run_case "$@"' _
# The document files and their parts are compared by content, the .docx and
# the PDF themselves carry the time of writing. The text, the JSON, the exit
# statuses, every unpacked part of the .docx (document.xml, styles.xml, the
# metafiles) and the PDF's text must be the same.
fail=0
for f in "${COMPARED[@]}"; do
  name=$(basename "$f" .json)
  l="$OUT/linux/$name" w="$OUT/windows/$name"
  if diff -r -q -x report.docx -x report.err "$l" "$w" >/dev/null && [ -s "$l/report.txt" ] &&
     [ -n "$(find "$w/docx" -name document.xml 2>/dev/null)" ] && [ -s "$w/report.pdf.txt" ]; then
    echo "  same: $name (text, JSON, exit status, document.xml, styles.xml, metafiles, PDF text)"
  else
    echo "DIFFERENT: $name" >&2
    diff -r -q -x report.docx -x report.err "$l" "$w" | head -n 20 >&2 || true
    diff -r -x report.docx -x report.err -x docx "$l" "$w" | head -n 20 >&2 || true
    fail=1
  fi
done
[ "$fail" -eq 0 ] || exit 1

echo "== a case file, folder and element named with Croatian letters"
NAMED="$OUT/Krovište čćšž"
mkdir -p "$NAMED/linux" "$NAMED/windows"
printf '{"element": "Krovište č/ć/š/ž", "loads": true, "span": 4, "g_k": 2, "q_k": 3}' \
  >"$NAMED/Krovište č ć š ž.json"
for sys in linux windows; do
  run_case "$sys" "$NAMED/Krovište č ć š ž.json" "Krovište-$sys"
  mv "$OUT/$sys/Krovište-$sys" "$NAMED/$sys/Mapa čćšž"
done
if ! diff -r -q -x report.docx -x report.err "$NAMED/linux" "$NAMED/windows" ||
   ! grep -q "Krovište č/ć/š/ž" "$NAMED/windows/Mapa čćšž/report.txt" ||
   ! grep -q "Krovište č/ć/š/ž" "$NAMED/windows/Mapa čćšž/report.pdf.txt"; then
  echo "DIFFERENT: the case named with Croatian letters" >&2
  exit 1
fi
echo "  same: Krovište č/ć/š/ž"
echo "   (comparison: ${SECONDS} s)"

echo "== the reader checks on the Windows documents"
SECONDS=0
tests/word/validate_reports.sh "$WRAP" "$WIN/tests/word/docx-sample" "$OUT/schema"
PDF="$OUT/pdf"
# The cases of the Linux test cli_pdf_poppler.
tests/word/write_pdf_cases.sh "$WRAP" "$PDF"
# The PDF's text against its .docx.
if ! /usr/bin/python3 tests/word/check_pdf.py "$PDF" >"$PDF/check.log" 2>&1; then
  echo "check_pdf.py on the Windows PDFs failed:" >&2
  tail -n 20 "$PDF/check.log" >&2
  exit 1
fi
echo "  check_pdf.py: the Windows PDFs read as their .docx"
# The cases of the Linux test cli_pdf_no_blank_page: no page without text.
if ! QT_QPA_PLATFORM=offscreen /usr/bin/python3 tests/cli/check_pdf_pages.py "$WRAP" \
    tests/cli/project/project12.json "$OUT/pdf-pages" >"$OUT/pdf-pages.log" 2>&1; then
  echo "check_pdf_pages.py on the Windows PDFs failed:" >&2
  tail -n 20 "$OUT/pdf-pages.log" >&2
  exit 1
fi
echo "  check_pdf_pages.py: no Windows PDF page without text"
echo "   (reader checks: ${SECONDS} s)"

echo "== the installer under Wine"
SECONDS=0
SETUP="$PWD/$WIN/lamvera-$VERSION-setup.exe"
DRIVE_C="$WINEPREFIX/drive_c"
INSTALLED="$DRIVE_C/Program Files/Lamvera"
MENU="$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Lamvera"
wine "$SETUP" /S
wineserver -w
for f in lamvera.exe lamvera-report.exe uninstall.exe Qt6Widgets.dll platforms/qwindows.dll COPYING.txt \
         fonts/LiberationSans-Regular.ttf; do
  [ -f "$INSTALLED/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -f "$MENU/Lamvera.lnk" ] || { echo "no Start-menu entry" >&2; exit 1; }
INST_OUT="$OUT/installed"
mkdir -p "$INST_OUT"
DEFAULT_CASE="$PWD/$CASES/default.json"
rc=0
# The installed program with its own fonts folder only.
(cd "$INST_OUT" && env -u QT_QPA_PLATFORM -u WINEPATH -u LAMVERA_FONT_DIR \
  wine "$INSTALLED/lamvera-report.exe" --docx default.docx --pdf default.pdf - <"$DEFAULT_CASE" \
  >default.txt) || rc=$?
if [ "$rc" -ne 0 ] || ! grep -q "PRESJEK ZADOVOLJAVA" "$INST_OUT/default.txt" ||
   ! unzip -l "$INST_OUT/default.docx" word/document.xml >/dev/null ||
   ! pdftotext -enc UTF-8 "$INST_OUT/default.pdf" "$INST_OUT/default.pdf.txt" ||
   ! grep -q "Slika 1" "$INST_OUT/default.pdf.txt" ||
   ! pdffonts "$INST_OUT/default.pdf" | grep -q "LiberationSerif"; then
  echo "the installed lamvera-report.exe failed (exit status $rc)" >&2
  exit 1
fi
echo "  installed lamvera-report.exe wrote default.docx and default.pdf"
wine "$INSTALLED/uninstall.exe" /S
wineserver -w
if [ -e "$INSTALLED" ] || [ -e "$MENU" ]; then
  echo "the uninstaller left files behind:" >&2
  find "$INSTALLED" "$MENU" 2>/dev/null | head >&2
  exit 1
fi
echo "  uninstalled: nothing left"
echo "   (installer: ${SECONDS} s)"
echo "Windows OK: lamvera-$VERSION-win64.zip, lamvera-$VERSION-setup.exe"
