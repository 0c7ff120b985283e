#!/usr/bin/env python3
"""Reference outputs of the case files in tests/tools/cases/.

For every case file NAME.json the reviewed outputs lie in expected/:
  NAME.txt   what `lamvera-report NAME.json` prints (report, then results list;
             for an array one line per case)
  NAME.json  what `lamvera-report --json NAME.json` prints
A case in SIZE_ARGS is a sizing case instead: NAME.txt and NAME.json are then
what lamvera-report prints with those options, and with them plus --json.
For a single case that is not a sizing case, `lamvera-core-report --date DATE`
must print NAME.txt byte for byte as well.

The report date is the only thing that changes from day to day: the line
"Datum: ..." that lamvera-report prints (today's date) is compared as
"Datum: " + DATE.

Check one case (what ctest runs, one test per case file):
  check_cases.py --report build/cli/lamvera-report \
                 --core build/tools/lamvera-core-report tests/tools/cases/NAME.json
Regenerate the reference outputs when an output changes on purpose (then
review `git diff tests/tools/cases/expected`):
  LAMVERA_UPDATE_FIXTURES=1 ctest --test-dir build -R report_case_
or the command above with --update, for one or more case files.
"""
import argparse
import difflib
import json
import os
import re
import subprocess
import sys

DATE = "16.12.2026"
DATE_LINE = re.compile(r"^Datum: .*$", re.MULTILINE)

# Sizing cases: the options of lamvera-report (--json is added for NAME.json).
SIZE_ARGS = {
    "size-solid": ["--size"],
    "size-glulam-loads": ["--size"],
    "size-keep-width": ["--size", "--keep-width"],
    "size-none-passes": ["--size"],
}


def run(cmd, case):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    p = subprocess.run(cmd + [case], capture_output=True, env=env, timeout=120)
    out = p.stdout.decode("utf-8")
    if p.returncode not in (0, 1):
        raise RuntimeError("%s: exit status %d\n%s" % (" ".join(cmd + [case]), p.returncode,
                                                      p.stderr.decode("utf-8", "replace")))
    return out


def compare(label, want_file, have, update):
    """Returns True when `have` matches the reference file (or after writing it)."""
    if update:
        tmp = want_file + ".tmp"
        with open(tmp, "w", encoding="utf-8", newline="") as f:
            f.write(have)
        os.replace(tmp, want_file)
        print("written: %s" % want_file)
        return True
    try:
        with open(want_file, encoding="utf-8", newline="") as f:
            want = f.read()
    except FileNotFoundError:
        print("%s: no reference output %s (run with --update to write it)" % (label, want_file))
        return False
    if want == have:
        print("same: %s" % label)
        return True
    diff = list(difflib.unified_diff(want.splitlines(keepends=True), have.splitlines(keepends=True),
                                     want_file, label, n=2))
    print("DIFFERENT: %s (- reference, + now)" % label)
    sys.stdout.writelines(diff[:80])
    if len(diff) > 80:
        print("... %d more diff lines" % (len(diff) - 80))
    if diff and not diff[-1].endswith("\n"):
        print()
    return False


def check(case, report, core, update):
    name = os.path.splitext(os.path.basename(case))[0]
    expected = os.path.join(os.path.dirname(case), "expected", name)
    args = SIZE_ARGS.get(name, [])
    text = DATE_LINE.sub("Datum: " + DATE, run([report] + args, case))
    ok = compare("lamvera-report %s" % " ".join(args + [name + ".json"]), expected + ".txt", text, update)
    ok &= compare("lamvera-report %s" % " ".join(args + ["--json", name + ".json"]), expected + ".json",
                  run([report] + args + ["--json"], case), update)
    with open(case, encoding="utf-8") as f:
        single = isinstance(json.load(f), dict)
    if core and single and not args:
        ok &= compare("lamvera-core-report --date %s %s.json" % (DATE, name), expected + ".txt",
                      run([core, "--date", DATE], case), False)
    return ok


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--report", required=True, help="lamvera-report")
    ap.add_argument("--core", help="lamvera-core-report")
    ap.add_argument("--update", action="store_true", help="write the reference outputs")
    ap.add_argument("cases", nargs="+")
    a = ap.parse_args()
    update = a.update or os.environ.get("LAMVERA_UPDATE_FIXTURES") == "1"
    ok = True
    for case in a.cases:
        ok &= check(case, a.report, a.core, update)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
