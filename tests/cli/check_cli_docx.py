"""Writes the default example's .docx and one for an element name full of XML
characters with lamvera-report, then runs the export's own python-docx checks
on them.

Usage: check_cli_docx.py REPORT_TOOL FOLDER EXPECTED_JSON CHECK_DOCX_PY"""
import json
import shutil
import subprocess
import sys
from pathlib import Path

tool, folder, expected, checker = sys.argv[1:5]
out = Path(folder)
shutil.rmtree(out, ignore_errors=True)
out.mkdir(parents=True)
shutil.copy(expected, out / "sample.json")
element = json.loads(Path(expected).read_text(encoding="utf-8"))["element"]
for name, case in [("default", {}), ("element", {"element": element})]:
    subprocess.run([tool, "--docx", str(out / f"{name}.docx"), "-"], input=json.dumps(case).encode(),
                   stdout=subprocess.DEVNULL, check=True)
sys.exit(subprocess.run([sys.executable, checker, str(out), "DefaultReport", "ElementName"]).returncode)
