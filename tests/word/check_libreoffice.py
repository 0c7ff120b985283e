#!/usr/bin/python3
"""Opens the report .docx files in LibreOffice (headless, converted to PDF with
a private profile) and checks with pdftotext that the title, every section
heading, every check heading and every figure caption are there, and that the
element name full of XML characters shows as text."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from report_reading import expected as expected_from_lines

FOLDER = sys.argv.pop(1) if len(sys.argv) > 1 else "."


def squeeze(s):
    return "".join(s.split())


def to_pdf_text(name, out):
    profile = tempfile.mkdtemp(prefix="lo-profile-", dir=out)
    subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                    "--convert-to", "pdf", "--outdir", out, f"{FOLDER}/{name}.docx"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=180)
    pdf = os.path.join(out, f"{name}.pdf")
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                          text=True).stdout
    return pdf, text


class LibreOffice(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = os.path.join(FOLDER, "pdf")
        os.makedirs(cls.out, exist_ok=True)
        with open(f"{FOLDER}/sample.json", encoding="utf-8") as f:
            sample = json.load(f)
        cls.expected = expected_from_lines(sample["default_lines"])
        cls.expected["element"] = sample["element"]

    def test_default_report_shows_every_heading_and_caption(self):
        _, text = to_pdf_text("default", self.out)
        flat = squeeze(text)
        for key in ("h1", "h2", "h3", "captions"):
            for item in self.expected[key]:
                self.assertIn(squeeze(item), flat, item)
        # Page numbers in the footer: page 1 and the last page.
        pages = text.split("\f")
        pages = [p for p in pages if p.strip()]
        self.assertGreater(len(pages), 2)
        self.assertEqual(pages[0].strip().splitlines()[-1].strip(), "1")
        self.assertEqual(pages[-1].strip().splitlines()[-1].strip(), str(len(pages)))

    def test_element_name_opens_as_text(self):
        _, text = to_pdf_text("element", self.out)
        self.assertIn(squeeze("Element: " + self.expected["element"]), squeeze(text))


if __name__ == "__main__":
    unittest.main(verbosity=1)
