#!/usr/bin/python3
"""Every page of the report tool's PDF holds some of the document's text, not
only its header, footer or page number: over a table of cases that used to
leave a blank page (a purlin turned with the roof whose report ended right at
a page's end; the 12-member project) and one with every option on. A page is
read with pdftotext -bbox-layout; its text lines are those whose middle lies
between the page's top and bottom margin bands.
Usage: check_pdf_pages.py REPORT_TOOL PROJECT_JSON FOLDER
Exits 77 (skipped) when poppler-utils is not installed."""
import os
import re
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

TOOL, PROJECT, FOLDER = sys.argv[1:4]
del sys.argv[1:4]
if shutil.which("pdftotext") is None:
    print("poppler-utils is not installed: skipped")
    sys.exit(77)

# Header and footer stand closer to the page's edge than this, in points.
EDGE_BAND = 50

PURLIN = ('{"material": "C24", "service_class": 2, "b": 100, "h": 200, "n_d": 0, "m_yd": 0, "v_zd": 0, '
          '"t_d": 0, "buckling": false, "loads": true, "span": "4,0", "pitch": 30, '
          '"orientation": "okomito na krov", "g_k": "0,804", "q_k": 0, "s_k": "1,039", "w_k": "0,36"}')
EVERY_OPTION = ('{"fire": true, "bearing": true, "loads": true, "span": 4, "g_k": 2, "q_k": 3, "s_k": 1, '
                '"w_k": 0.5, "ltb": true, "buckling": true, "l_ef": 4, "n_d": -20, "f_t90d": 5, "l_t90": 200}')
# name, case JSON on standard input or None for the project file, expected exit status
CASES = (
    ("purlin", PURLIN, 1),
    ("every-option", EVERY_OPTION, 0),
    ("project12", None, 1),
)


def body_lines(pdf):
    """Each page's text lines between its margin bands."""
    xml = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], check=True, capture_output=True,
                         text=True).stdout
    xml = re.sub(r"<!DOCTYPE[^>]*>", "", xml)
    ns = "{http://www.w3.org/1999/xhtml}"
    pages = []
    for page in ET.fromstring(xml).iter(ns + "page"):
        height = float(page.get("height"))
        lines = []
        for line in page.iter(ns + "line"):
            middle = (float(line.get("yMin")) + float(line.get("yMax"))) / 2
            text = " ".join(w.text or "" for w in line.iter(ns + "word")).strip()
            if EDGE_BAND < middle < height - EDGE_BAND and text:
                lines.append(text)
        pages.append(lines)
    return pages


class NoBlankPage(unittest.TestCase):
    def test_every_page_has_text(self):
        shutil.rmtree(FOLDER, ignore_errors=True)
        os.makedirs(FOLDER)
        for name, case, status in CASES:
            with self.subTest(case=name):
                pdf = os.path.join(FOLDER, name + ".pdf")
                args = [TOOL, "--pdf", pdf, "-" if case else PROJECT]
                r = subprocess.run(args, input=case, capture_output=True, text=True)
                self.assertEqual(r.returncode, status, r.stderr)
                pages = body_lines(pdf)
                self.assertGreater(len(pages), 1)
                blank = [n for n, lines in enumerate(pages, 1) if not lines]
                self.assertEqual(blank, [], f"{name}: pages without text")


if __name__ == "__main__":
    unittest.main(verbosity=2)
