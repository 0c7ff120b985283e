#!/bin/bash
# Compares every output of two builds over the same random cases:
#   tests/compare/compare-builds.sh OLD_BUILD NEW_BUILD [CASES] [SEED] [DOCUMENTS]
# The Qt-free outputs (report, list, verdict, JSON, sizing, figure calls) of
# all CASES, and the .docx parts and PDF text of the first DOCUMENTS cases.
set -euo pipefail
old=$1 new=$2 count=${3:-2000} seed=${4:-1} documents=${5:-40}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cases"
python3 "$here/random_cases.py" "$work/cases" "$count" "$seed"
cp "$here"/../tools/cases/*.json "$work/cases/"
failed=0
for build in old new; do
    dir=${!build}
    find "$work/cases" -name '*.json' | sort | xargs "$dir/tests/compare/lamvera_output_dump" >"$work/$build.txt"
done
if ! cmp -s "$work/old.txt" "$work/new.txt"; then
    # Under pipefail a difference (or head closing the pipe early) must not
    # end the script before every document is compared.
    diff "$work/old.txt" "$work/new.txt" | head -40 || true
    failed=1
fi
echo "core outputs of $(grep -c '^== ' "$work/old.txt") case files compared"
for f in $(find "$work/cases" -name '*.json' | sort | head -n "$documents"); do
    name=$(basename "$f" .json)
    for build in old new; do
        dir=${!build}
        mkdir -p "$work/$build-$name"
        "$dir/cli/lamvera-report" --docx "$work/$build-$name/r.docx" --pdf "$work/$build-$name/r.pdf" \
            "$f" >/dev/null 2>&1 || true
        if [ -f "$work/$build-$name/r.docx" ]; then
            (cd "$work/$build-$name" && unzip -qo r.docx -d docx && rm -f docx/docProps/core.xml)
            pdftotext "$work/$build-$name/r.pdf" "$work/$build-$name/r.txt"
            rm "$work/$build-$name/r.docx" "$work/$build-$name/r.pdf"
        fi
    done
    if ! diff -r "$work/old-$name" "$work/new-$name" >/dev/null; then
        echo "documents differ: $name"
        diff -r "$work/old-$name" "$work/new-$name" | head -10 || true
        failed=1
    fi
done
echo "documents of $documents case files compared"
exit $failed
