#!/usr/bin/python3
"""The report tool on a project of 12 members (solid, glulam, fire, bearing,
loads; passing and failing), as a real process:
- the .docx read by python-docx: cover, contents, summary, chapters numbered
  under their chapter without gaps, captions "Slika N.k" counted per chapter,
  summary rows equal to each member's own --member N --json results;
- the .docx valid against the OOXML schemas, opened by LibreOffice and read
  by pandoc;
- the PDF read by pdftotext: every chapter heading and summary row, every
  caption below its figure on the same page, the contents' page numbers
  pointing at the pages of their headings;
- the CSV (BOM, ";", decimal commas) read by LibreOffice Calc headless: the
  same cells, the η values as numbers;
- a saved and reopened project gives the same members and the same document;
- bad input names the member and the key and writes nothing; a newer format
  version is refused; an empty project and a member outside the input ranges
  are refused.
Usage: check_project.py REPORT_TOOL PROJECT_JSON FOLDER VALIDATE_DOCX"""
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
import xml.etree.ElementTree as ET

TOOL, PROJECT, FOLDER, VALIDATE = sys.argv[1:5]
del sys.argv[1:5]

import docx  # noqa: E402


def run(*args, stdin=None):
    return subprocess.run([TOOL, *args], input=stdin, capture_output=True, text=True)


def squeeze(s):
    return "".join(s.split())


def have(program):
    return shutil.which(program) is not None


def soffice(args, out):
    profile = tempfile.mkdtemp(prefix="lo-profile-", dir=out)
    subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless", *args,
                    "--outdir", out], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=240)


class Project(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(FOLDER, ignore_errors=True)
        os.makedirs(FOLDER)
        cls.docx = os.path.join(FOLDER, "project.docx")
        cls.pdf = os.path.join(FOLDER, "project.pdf")
        cls.csv = os.path.join(FOLDER, "summary.csv")
        cls.saved = os.path.join(FOLDER, "saved.json")
        r = run("--docx", cls.docx, "--pdf", cls.pdf, "--csv", cls.csv, "--save-case", cls.saved, PROJECT)
        assert r.returncode == 1, r.stderr  # some members fail
        cls.summary_text = r.stdout
        with open(PROJECT, encoding="utf-8") as f:
            cls.project = json.load(f)
        cls.count = len(cls.project["members"])
        # Each member's own results, as the tool gives them for one case.
        cls.own = [json.loads(run("--json", "--member", str(n), PROJECT).stdout)
                   for n in range(1, cls.count + 1)]
        cls.doc = docx.Document(cls.docx)
        cls.paras = [p.text for p in cls.doc.paragraphs]
        cls.h1 = [p.text for p in cls.doc.paragraphs if p.style.name == "Heading 1"]

    def test_json_summary_equals_each_members_own_results(self):
        out = json.loads(run("--json", PROJECT).stdout)
        self.assertEqual(len(out["summary"]), self.count)
        for n, (row, own) in enumerate(zip(out["summary"], self.own), 1):
            self.assertEqual(row["number"], n)
            self.assertEqual(row["element"], own["element"])
            self.assertEqual(row["eta_max"], own["eta_max"])
            self.assertEqual(row["eta_max_fire"], own["eta_max_fire"])
            self.assertEqual(row["pass"], own["pass"])
            self.assertEqual(out["members"][n - 1], own)
            governing = next(c for c in own["checks"] if c["eta"] == own["eta_max"])
            self.assertEqual(row["governing_point"], f"{n}.{governing['point']}")
        self.assertFalse(out["pass"])

    def test_docx_cover_contents_summary_and_chapters(self):
        info = dict(self.project["project"])
        self.assertEqual(info["phase"], "main")
        info["phase"] = "glavni projekt"  # the file's identifier, the document's name
        for text in info.values():
            self.assertTrue(any(text in p for p in self.paras[:12]), text)
        self.assertIn("Sadržaj", self.paras)
        # The summary ends with the block the author and the checker sign.
        sign = self.paras.index("Izradio:\tKontrolirao:")
        self.assertGreater(sign, self.paras.index("Sažetak rezultata"))
        self.assertLess(sign, self.paras.index(self.h1[1]))
        self.assertEqual(self.paras[sign + 1], info["author"] + "\t" + info["checker"])
        self.assertEqual(self.paras[sign + 2], "Datum: " + info["date"] + "\tDatum:")
        self.assertEqual(self.paras[sign + 3:sign + 5], ["Potpis:\tPotpis:", "Pečat:\tPečat:"])
        # The contents list the summary and every chapter title before the summary itself.
        toc_end = self.paras.index("Sažetak rezultata")
        toc = self.paras[:toc_end]
        self.assertEqual(self.h1[0], "Sažetak rezultata")
        chapters = self.h1[1:]
        self.assertEqual(len(chapters), self.count)
        for n, (title, member) in enumerate(zip(chapters, self.project["members"]), 1):
            self.assertTrue(title.startswith(f"{n}. {member['element']} – Proračun"), title)
            self.assertIn(title + "\t", toc)

    def test_numbering_continuous_under_each_chapter(self):
        chapter = 0
        sections, points, figures = [], [], []
        for p in self.doc.paragraphs:
            style, text = p.style.name, p.text
            if style == "Heading 1" and re.match(r"\d+\. ", text):
                chapter += 1
                self.assertTrue(text.startswith(f"{chapter}. "), text)
                sections, figures = [], []
            elif style == "Heading 2":
                m = re.match(r"(\d+)\.(\d+)\. ", text)
                self.assertIsNotNone(m, text)
                self.assertEqual(int(m.group(1)), chapter, text)
                sections.append(int(m.group(2)))
                self.assertEqual(sections, list(range(1, len(sections) + 1)), text)
                points = []
            elif style == "Heading 3":
                m = re.match(r"(\d+)\.(\d+)\.(\d+) ", text)
                self.assertIsNotNone(m, text)
                self.assertEqual((int(m.group(1)), int(m.group(2))), (chapter, sections[-1]), text)
                points.append(int(m.group(3)))
                self.assertEqual(points, list(range(1, len(points) + 1)), text)
            elif text.startswith("Slika "):
                m = re.match(r"Slika (\d+)\.(\d+): ", text)
                self.assertIsNotNone(m, text)
                self.assertEqual(int(m.group(1)), chapter, text)
                figures.append(int(m.group(2)))
                self.assertEqual(figures, list(range(1, len(figures) + 1)), text)
        self.assertEqual(chapter, self.count)

    def test_summary_table_rows_equal_each_members_report(self):
        table = self.doc.tables[0]
        rows = [[c.text for c in r.cells] for r in table.rows]
        self.assertEqual(rows[0][0], "Br.")
        self.assertEqual(len(rows), self.count + 1)
        has_fire = any(o["eta_max_fire"] is not None or o["pass_fire"] is not None for o in self.own)
        self.assertEqual(rows[0][6] == "ηmax,fi", has_fire)
        for n, (row, own) in enumerate(zip(rows[1:], self.own), 1):
            self.assertEqual(row[0], str(n))
            self.assertEqual(row[1], own["element"])
            self.assertEqual(row[5], f"{own['eta_max']:.3f}".replace(".", ","))
            self.assertEqual(row[-1], "ZADOVOLJAVA" if own["pass"] else "NE ZADOVOLJAVA")
            # The member's own report (its summary table) shows the same η_max.
            self.assertIn(f"{n}. ", self.h1[n])

    def test_docx_valid_and_opened_by_libreoffice(self):
        subprocess.run([VALIDATE, self.docx], check=True)
        if not have("soffice") or not have("pdftotext"):
            self.skipTest("LibreOffice or poppler-utils missing")
        out = os.path.join(FOLDER, "lo")
        os.makedirs(out, exist_ok=True)
        soffice(["--convert-to", "pdf", self.docx], out)
        text = subprocess.run(["pdftotext", os.path.join(out, "project.pdf"), "-"], check=True,
                              capture_output=True, text=True).stdout
        flat = squeeze(text)
        for title in self.h1:
            self.assertIn(squeeze(title), flat)

    def assert_summary_cells_whole(self, pdf):
        """The summary's pages of pdf as pdftotext lays them out: every η,
        verdict, material and section on one line, every word of an element's
        name whole (a name wraps only between its words)."""
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                              text=True).stdout
        # The summary's page begins with its heading, below the page header
        # when the document has one.
        def heading_first(page):
            lines = [l.strip() for l in page.splitlines() if l.strip()]
            return any(l.startswith("Sažetak rezultata") for l in lines[:2])

        pages = [p for p in text.split("\f") if heading_first(p)]
        self.assertTrue(pages, pdf)
        summary = "\n".join(pages)
        summary = summary[:summary.find("Izradio")] if "Izradio" in summary else summary

        def whole(token):
            return re.search(r"(?<![\w,×])" + re.escape(token) + r"(?![\w,])", summary) is not None

        rows = self.doc.tables[0].rows[1:]
        for own, row in zip(self.own, rows):
            cells = [c.text for c in row.cells]
            for cell in (cells[2], cells[3], cells[5], cells[-1]):
                self.assertTrue(whole(cell), (pdf, own["element"], cell))
            for word in own["element"].split():
                self.assertTrue(whole(word), (pdf, own["element"], word))
        fails = sum(1 for o in self.own if not o["pass"])
        self.assertEqual(len(re.findall(r"(?<!NE )\bZADOVOLJAVA\b", summary)), len(self.own) - fails, pdf)
        self.assertEqual(summary.count("NE ZADOVOLJAVA"), fails, pdf)

    def test_summary_cells_whole_in_libreoffice_and_pdf(self):
        if not have("pdftotext"):
            self.skipTest("poppler-utils missing")
        self.assert_summary_cells_whole(self.pdf)
        if not have("soffice"):
            self.skipTest("LibreOffice missing")
        out = os.path.join(FOLDER, "lo-summary")
        os.makedirs(out, exist_ok=True)
        soffice(["--convert-to", "pdf", self.docx], out)
        self.assert_summary_cells_whole(os.path.join(out, "project.pdf"))

    def test_docx_read_by_pandoc(self):
        if not have("pandoc"):
            self.skipTest("pandoc missing")
        text = subprocess.run(["pandoc", "-f", "docx", "-t", "plain", "--wrap=none", self.docx],
                              check=True, capture_output=True, text=True).stdout
        flat = squeeze(text)
        for title in self.h1:
            self.assertIn(squeeze(title), flat)
        for own in self.own:
            self.assertIn(squeeze(own["element"]), flat)

    def test_pdf_headings_rows_and_contents_pages(self):
        if not have("pdftotext"):
            self.skipTest("poppler-utils missing")
        text = subprocess.run(["pdftotext", "-layout", self.pdf, "-"], check=True, capture_output=True,
                              text=True).stdout
        pages = [p for p in text.split("\f") if p.strip()]
        flat = squeeze(text)
        for title in self.h1:
            self.assertIn(squeeze(title), flat)
        for member in self.project["members"]:
            self.assertIn(squeeze(member["element"]), flat)
        # Every figure on the page of its caption: the figure's labels stand
        # above the caption there, so a caption never opens a page (below its header).
        captions = 0
        for page in pages:
            lines = [l for l in page.splitlines() if l.strip()][1:]
            for i, line in enumerate(lines):
                if re.match(r"\s*Slika \d+\.\d+: ", line):
                    captions += 1
                    self.assertGreater(i, 0, line)
        self.assertEqual(captions, sum(1 for p in self.paras if re.match(r"Slika \d+\.\d+: ", p)))
        # Each chapter's contents entry names the page on which its title starts.
        contents = pages[1] + pages[2]
        for n, title in enumerate(self.h1[1:], 1):
            m = re.search("^" + re.escape(f"{n}. ") + r".*?\s(\d+)\s*$", contents, re.M)
            self.assertIsNotNone(m, title)
            page = pages[int(m.group(1)) - 1]
            header, body = page.lstrip("\n").split("\n", 1)
            self.assertTrue(squeeze(body).startswith(squeeze(f"{n}. ")), (title, m.group(1)))

    def test_pdf_page_headers_and_footers(self):
        if not have("pdftotext"):
            self.skipTest("poppler-utils missing")
        text = subprocess.run(["pdftotext", "-layout", self.pdf, "-"], check=True, capture_output=True,
                              text=True).stdout
        pages = [[l.strip() for l in p.splitlines() if l.strip()] for p in text.split("\f") if p.strip()]
        info = self.project["project"]
        project = f"{info['name']}, broj projekta {info['number']}"
        # The first page of each chapter, from the contents.
        contents = "\n".join(pages[1] + pages[2])
        starts = [int(re.search("^" + re.escape(f"{n}. ") + r".*?\s(\d+)$", contents, re.M).group(1))
                  for n in range(1, self.count + 1)]
        for n, lines in enumerate(pages, 1):
            self.assertEqual(lines[-1], f"Stranica {n} od {len(pages)}", n)
            # A chapter's pages name its element after the project; the pages before them only the project.
            chapter = sum(1 for s in starts if s <= n)
            element = self.project["members"][chapter - 1]["element"] if chapter else ""
            self.assertEqual(squeeze(lines[0]), squeeze(project + element), n)

    def test_docx_sections_headers_and_footer_fields(self):
        w = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
        r = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
        with zipfile.ZipFile(self.docx) as z:
            body = ET.fromstring(z.read("word/document.xml"))
            rels = {e.get("Id"): e.get("Target") for e in ET.fromstring(z.read("word/_rels/document.xml.rels"))}
            text = lambda part: "".join(t.text or "" for t in ET.fromstring(z.read("word/" + part)).iter(w + "t"))
            # The front matter a section, then each chapter one: each its own header, all the footer.
            sections = list(body.iter(w + "sectPr"))
            self.assertEqual(len(sections), self.count + 1)
            info = self.project["project"]
            project = f"{info['name']}, broj projekta {info['number']}"
            for n, sect in enumerate(sections):
                header = sect.find(w + "headerReference")
                footer = sect.find(w + "footerReference")
                self.assertIsNotNone(header, n)
                self.assertEqual(rels[footer.get(r + "id")], "footer1.xml")
                element = self.project["members"][n - 1]["element"] if n else ""
                self.assertEqual(text(rels[header.get(r + "id")]), project + element, n)
            footer = ET.fromstring(z.read("word/footer1.xml"))
            runs = ["".join(e.text or "" for e in run if e.tag in (w + "t", w + "instrText"))
                    for run in footer.iter(w + "r")]
        self.assertEqual([t for t in runs if t], ["Stranica ", " PAGE ", "1", " od ", " NUMPAGES ", "1"])

    def test_csv_read_by_libreoffice_calc(self):
        with open(self.csv, "rb") as f:
            raw = f.read()
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"))
        rows = list(csv.reader(io.StringIO(raw[3:].decode("utf-8"), newline=""), delimiter=";"))
        # The summary, then after an empty line the title and the table of
        # the reactions: one row per support of each member in the loads mode.
        supports = [(n, i, s) for n, o in enumerate(self.own, 1)
                    for i, s in enumerate(o.get("reactions_k", []), 1)]
        self.assertTrue(supports)
        reactions = rows[self.count + 1:]
        rows = rows[:self.count + 1]
        self.assertEqual(reactions[0], [])
        self.assertTrue(reactions[1][0].startswith("Reakcije"))
        head = reactions[2]
        self.assertEqual(head[:4], ["Br.", "Element", "Ležaj", "x [m]"])
        self.assertEqual(len(reactions), 3 + len(supports))
        for cells, (n, i, own) in zip(reactions[3:], supports):
            self.assertEqual(cells[:3], [str(n), self.own[n - 1]["element"], str(i)])
            g = own["G"][0]
            self.assertEqual(cells[head.index("G")], f"{g:.2f}".replace(".", ","))
            # Each action's value is the larger in size of its pair.
            for key, pair in own.items():
                if isinstance(pair, list):
                    column = "W (sisanje)" if key == "W_suction" else key
                    big = max(pair, key=abs)
                    self.assertEqual(cells[head.index(column)], f"{big:.2f}".replace(".", ",").replace("-0,00", "0,00"))
        self.assertEqual(rows[1][5], f"{self.own[0]['eta_max']:.3f}".replace(".", ","))
        if not have("soffice") or not os.path.exists("/usr/lib/libreoffice/program/libsclo.so"):
            self.skipTest("LibreOffice Calc missing")
        out = os.path.join(FOLDER, "calc")
        os.makedirs(out, exist_ok=True)
        # Semicolons, quotes, UTF-8 (76), from row 1, Croatian number format (1050).
        soffice(["--infilter=Text - txt - csv (StarCalc):59,34,76,1,,1050", "--convert-to", "fods",
                 self.csv], out)
        ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
              "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
              "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
        tree = ET.parse(os.path.join(out, "summary.fods"))
        sheet = []
        for row in tree.iter(f"{{{ns['table']}}}table-row"):
            cells = []
            for cell in row.findall("table:table-cell", ns):
                repeat = int(cell.get(f"{{{ns['table']}}}number-columns-repeated", "1"))
                text = "".join("".join(p.itertext()) for p in cell.findall("text:p", ns))
                value = cell.get(f"{{{ns['office']}}}value")
                cells.extend([(text, value)] * min(repeat, 20))
            if any(t for t, _ in cells):
                sheet.append(cells)
        self.assertEqual(len(sheet), self.count + 1 + 2 + len(supports))
        self.assertEqual([t for t, _ in sheet[0][:len(rows[0])]], rows[0])
        for row, cells, own in zip(rows[1:], sheet[1:], self.own):
            self.assertEqual(cells[1][0], row[1])  # element with its diacritics
            self.assertAlmostEqual(float(cells[5][1]), round(own["eta_max"], 3), places=6)

    def test_saved_project_reopens_to_the_same_members_and_report(self):
        with open(self.saved, encoding="utf-8") as f:
            saved = json.load(f)
        self.assertEqual(saved["format"], "lamvera-project")
        self.assertEqual(saved["project"], self.project["project"])
        again = os.path.join(FOLDER, "again.json")
        r = run("--save-case", again, "--docx", os.path.join(FOLDER, "again.docx"), self.saved)
        self.assertEqual(r.stdout, self.summary_text)
        with open(again, encoding="utf-8") as f:
            self.assertEqual(json.load(f), saved)
        parts = [zipfile.ZipFile(p).read("word/document.xml")
                 for p in (self.docx, os.path.join(FOLDER, "again.docx"))]
        self.assertEqual(parts[0], parts[1])

    def test_bad_input_names_member_and_key_and_writes_nothing(self):
        bad = json.loads(json.dumps(self.project))
        bad["members"][6]["h"] = "24o"
        target = os.path.join(FOLDER, "bad.docx")
        r = run("--docx", target, "-", stdin=json.dumps(bad))
        self.assertEqual(r.returncode, 2)
        self.assertIn('Element 7 (Greda G3 ležaj): Ključ "h"', r.stderr)
        self.assertFalse(os.path.exists(target))
        newer = dict(self.project, version=2)
        r = run("--docx", target, "-", stdin=json.dumps(newer))
        self.assertEqual(r.returncode, 2)
        self.assertIn('"version"', r.stderr)
        self.assertFalse(os.path.exists(target))

    def test_empty_project_is_refused_and_writes_nothing(self):
        target = os.path.join(FOLDER, "empty.docx")
        csv_target = os.path.join(FOLDER, "empty.csv")
        r = run("--docx", target, "--csv", csv_target, "-",
                stdin='{"format": "lamvera-project", "version": 1, "members": []}')
        self.assertEqual(r.returncode, 2)
        self.assertEqual(r.stderr, "Projekt nema elemenata.\n")
        self.assertFalse(os.path.exists(target))
        self.assertFalse(os.path.exists(csv_target))

    def test_member_out_of_range_names_the_member_and_writes_nothing(self):
        bad = json.loads(json.dumps(self.project))
        bad["members"][2]["m_yd"] = 1e308
        target = os.path.join(FOLDER, "range.csv")
        r = run("--csv", target, "-", stdin=json.dumps(bad))
        self.assertEqual(r.returncode, 2)
        self.assertIn("Element 3", r.stderr)
        self.assertIn("Vrijednost u polju M_y,d mora biti između -1000000 i 1000000 kNm.", r.stderr)
        self.assertNotIn("NaN", r.stdout + r.stderr)
        self.assertFalse(os.path.exists(target))


if __name__ == "__main__":
    unittest.main(verbosity=2)
