#!/usr/bin/python3
"""The report tool under the C locale (LANG=C, LC_ALL=C.UTF-8): every date of
its documents and of its plain-text report is today's date the Croatian way
("03.01.2027."), the cover's and the chapters' alike; no short date of the
machine's locale ("01/03/27") gets in.
Usage: check_dates.py REPORT_TOOL FOLDER"""
import datetime
import os
import re
import shutil
import subprocess
import sys
import unittest
import zipfile

TOOL, FOLDER = sys.argv[1:3]
del sys.argv[1:3]

PROJECT = ('{"format": "lamvera-project", "project": {"name": "Kuća"},'
           ' "members": [{"element": "Greda G1"}, {"element": "Stup S1", "n_d": -50}]}')
# The date after its caption (the cover's "Datum: " and each chapter's "Datum: "),
# and any short date with slashes.
DATED = re.compile(r"Datum: *(\d[\d./]*)")
SLASHED = re.compile(r"\d{1,2}/\d{1,2}/\d{2,4}")


def c_locale():
    env = dict(os.environ)
    env.update({"LANG": "C", "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen"})
    env.pop("LC_TIME", None)
    return env


def run(*args, stdin):
    return subprocess.run([TOOL, *args, "-"], input=stdin, capture_output=True, text=True, env=c_locale())


class CroatianDates(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(FOLDER, ignore_errors=True)
        os.makedirs(FOLDER)
        before = datetime.date.today()
        cls.docx = os.path.join(FOLDER, "project.docx")
        cls.pdf = os.path.join(FOLDER, "project.pdf")
        r = run("--docx", cls.docx, "--pdf", cls.pdf, stdin=PROJECT)
        assert r.returncode in (0, 1), r.stderr
        cls.text = run(stdin='{"element": "Greda G1"}').stdout
        after = datetime.date.today()  # a midnight may pass while the tool runs
        cls.allowed = {d.strftime("%d.%m.%Y.") for d in (before, after)}

    def assert_dates(self, text, where, least):
        found = DATED.findall(text)
        self.assertGreaterEqual(len(found), least, where)
        for d in found:
            self.assertIn(d, self.allowed, where)
        self.assertEqual(SLASHED.findall(text), [], where)

    def test_docx_cover_and_chapters(self):
        with zipfile.ZipFile(self.docx) as z:
            xml = z.read("word/document.xml").decode("utf-8")
        # Each paragraph's runs joined, so that a caption and its date in two runs read as one.
        text = "\n".join("".join(re.findall(r"<w:t(?: [^>]*)?>([^<]*)</w:t>", p))
                         for p in xml.split("</w:p>"))
        # The cover and each of the two chapters.
        self.assert_dates(text, "document.xml", 3)

    def test_pdf_text(self):
        if not shutil.which("pdftotext"):
            self.skipTest("pdftotext (poppler-utils) is not installed")
        text = subprocess.run(["pdftotext", self.pdf, "-"], capture_output=True, text=True,
                              check=True).stdout
        self.assert_dates(text, "PDF", 3)

    def test_plain_text_report(self):
        self.assertIn("Datum: ", self.text)
        self.assert_dates(self.text, "report", 1)


if __name__ == "__main__":
    unittest.main()
