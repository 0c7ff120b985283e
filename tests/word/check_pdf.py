#!/usr/bin/python3
"""Checks the report PDF as poppler-utils read it, against the .docx of the
same case read with python-docx: pdftotext finds the title, every heading,
every "Slika N:" caption and every verdict; pdffonts lists only embedded
fonts; pdfimages finds no raster image (the figures are vectors).
Exits 77 (skipped) when poppler-utils is not installed."""
import re
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

FOLDER = sys.argv.pop(1) if len(sys.argv) > 1 else "."
TOOLS = ("pdftotext", "pdffonts", "pdfimages")
if any(shutil.which(t) is None for t in TOOLS):
    print("poppler-utils is not installed: skipped")
    sys.exit(77)

import docx  # noqa: E402


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def squeezed(text):
    return re.sub(r"\s+", "", text)


def docx_paragraphs(path):
    doc = docx.Document(path)
    paras = list(doc.paragraphs)
    for table in doc.tables:
        for row in table.rows:
            for cell in row.cells:
                paras.extend(cell.paragraphs)
    return paras


# The cases written with their .docx for the page checks.
PAGE_CASES = ("default", "loads", "fire", "bearing", "every-box", "uplift")


def page_lines(path):
    """Each page's height and its text lines as (top, bottom, text), in points."""
    xml = run("pdftotext", "-bbox-layout", path, "-")
    xml = re.sub(r"<!DOCTYPE[^>]*>", "", xml)
    ns = "{http://www.w3.org/1999/xhtml}"
    pages = []
    for page in ET.fromstring(xml).iter(ns + "page"):
        lines = []
        for line in page.iter(ns + "line"):
            text = " ".join(w.text or "" for w in line.iter(ns + "word"))
            lines.append((float(line.get("yMin")), float(line.get("yMax")), text))
        pages.append((float(page.get("height")), lines))
    return pages


class ReportPdf(unittest.TestCase):
    def check_case(self, name, min_headings):
        pdf = f"{FOLDER}/{name}.pdf"
        text = run("pdftotext", "-enc", "UTF-8", pdf, "-")
        flat = squeezed(text)
        paras = docx_paragraphs(f"{FOLDER}/{name}.docx")
        headings = [p.text for p in paras if p.style.name.startswith("Heading")]
        self.assertGreaterEqual(len(headings), min_headings)
        title = headings[0]
        self.assertTrue(squeezed(text).startswith(squeezed(title)), title)
        for h in headings:
            self.assertIn(squeezed(h), flat, h)
        captions = [p.text for p in paras if re.match(r"Slika \d+: ", p.text)]
        for c in captions:
            self.assertIn(squeezed(c), flat, c)
        verdicts = [p.text for p in paras if "ZADOVOLJAVA" in p.text]
        for v in verdicts:
            self.assertIn(squeezed(v), flat, v)
        self.assertEqual(flat.count("ZADOVOLJAVA"), sum(v.count("ZADOVOLJAVA") for v in verdicts))
        return text, captions, verdicts

    def test_default_example(self):
        text, captions, verdicts = self.check_case("default", 15)
        self.assertEqual([c.split(":")[0] for c in captions], [f"Slika {n}" for n in range(1, 9)])
        self.assertGreaterEqual(len(verdicts), 18)
        self.assertIn("PRESJEKZADOVOLJAVA", squeezed(text))
        self.assertIn("ρk", text)  # Greek letters as text, subscripts as smaller runs
        self.assertIn("Greda G1", text)

    def test_element_with_markup_characters(self):
        text, _, _ = self.check_case("element", 15)
        self.assertIn('Čvor ŠĐŽ <w:p>&"x"', text)

    def test_every_font_embedded(self):
        for name in ("default", "element"):
            rows = run("pdffonts", f"{FOLDER}/{name}.pdf").splitlines()[2:]
            self.assertTrue(rows)
            fonts = set()
            for row in rows:
                cols = row.split()
                # name type... emb sub uni object ID: emb is the fifth column from the end
                self.assertEqual(cols[-5], "yes", row)
                fonts.add(cols[0].split("+")[-1])
            self.assertIn("LiberationSans", fonts)
            self.assertIn("LiberationSerif", fonts)

    def test_pages_break_between_whole_lines_and_after_no_heading(self):
        # Every line inside one page's text area (the margins of the report:
        # 57 pt at the top and at the bottom; below it only the page number),
        # and no page ending with a heading, over the cases of the report.
        for name in PAGE_CASES:
            headings = {squeezed(p.text) for p in docx_paragraphs(f"{FOLDER}/{name}.docx")
                        if p.style.name.startswith("Heading")}
            pages = page_lines(f"{FOLDER}/{name}.pdf")
            self.assertGreater(len(pages), 1, name)
            for number, (height, lines) in enumerate(pages, 1):
                body = []
                for top, bottom, text in lines:
                    where = f"{name} page {number}: {text}"
                    if top >= height - 57:
                        self.assertEqual(text, str(number), where)  # the footer
                        continue
                    self.assertGreaterEqual(top, 57 - 1, where)
                    self.assertLessEqual(bottom, height - 57 + 1, where)
                    body.append((top, text))
                if number < len(pages):
                    self.assertNotIn(squeezed(max(body)[1]), headings, f"{name} page {number}")

    def test_no_raster_image(self):
        for name in ("default", "element"):
            rows = run("pdfimages", "-list", f"{FOLDER}/{name}.pdf").splitlines()[2:]
            self.assertEqual(rows, [])


if __name__ == "__main__":
    unittest.main()
