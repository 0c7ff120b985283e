#!/usr/bin/python3
"""Reads the report .docx back with python-docx (Debian's python3-docx) and
checks what a reader of the document sees: heading styles, bold and coloured
verdicts, subscripts, tables, pictures, page setup and the page number."""
import json
import sys
import unittest

import docx
from report_reading import expected as expected_from_lines
from docx.enum.dml import MSO_COLOR_TYPE
from docx.oxml.ns import qn
from docx.shared import Pt, RGBColor
from docx.text.paragraph import Paragraph

FOLDER = sys.argv.pop(1) if len(sys.argv) > 1 else "."


def texts(doc, style):
    return [p.text for p in doc.paragraphs if p.style.name == style]


class DefaultReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.doc = docx.Document(f"{FOLDER}/default.docx")
        with open(f"{FOLDER}/sample.json", encoding="utf-8") as f:
            cls.expected = expected_from_lines(json.load(f)["default_lines"])

    def test_headings_use_the_built_in_styles(self):
        self.assertEqual(texts(self.doc, "Heading 1"), self.expected["h1"])
        self.assertEqual(texts(self.doc, "Heading 2"), self.expected["h2"])
        self.assertEqual(texts(self.doc, "Heading 3"), self.expected["h3"])
        self.assertEqual(len(self.expected["h2"]), 6)
        # The assumptions close the input section, which the plain-text report leaves out.
        self.assertEqual(self.expected["h3"][0], "1.1 Pretpostavke proračuna")
        # The outline level makes them show in the navigation pane.
        for level in (1, 2, 3):
            style = self.doc.styles[f"Heading {level}"]
            lvl = style.element.pPr.find(qn("w:outlineLvl"))
            self.assertEqual(lvl.get(qn("w:val")), str(level - 1))
        # Typed without bold, whatever the style carries.
        for p in self.doc.paragraphs:
            if p.style.name.startswith("Heading"):
                for r in p.runs:
                    self.assertIs(r.bold, False, p.text)

    def test_normal_style_and_margins(self):
        normal = self.doc.styles["Normal"]
        self.assertEqual(normal.font.name, "Arial")
        self.assertEqual(normal.font.size, Pt(10))
        s = self.doc.sections[0]
        self.assertEqual((s.top_margin, s.bottom_margin, s.left_margin, s.right_margin),
                         (Pt(57), Pt(57), Pt(62), Pt(51)))

    def test_verdicts_bold_and_coloured(self):
        verdicts = [r for p in self.doc.paragraphs for r in p.runs if r.text == "ZADOVOLJAVA"]
        self.assertGreater(len(verdicts), 5)
        for r in verdicts:
            self.assertTrue(r.bold)
            self.assertEqual(r.font.color.rgb, RGBColor(0, 128, 0))
        # A result paragraph is bold from its first to its last run, the
        # text before the verdict in the automatic colour.
        results = [p for p in self.doc.paragraphs if any(r.text == "ZADOVOLJAVA" for r in p.runs)]
        for p in results:
            self.assertTrue(all(r.bold for r in p.runs), p.text)
            self.assertEqual(p.runs[0].font.color.type, MSO_COLOR_TYPE.AUTO)
            self.assertEqual(p.paragraph_format.left_indent, Pt(36))
            self.assertEqual(p.runs[0].font.name, "Times New Roman")

    def test_subscripts_and_symbols(self):
        runs = [r for p in self.doc.paragraphs for r in p.runs]
        subs = [r.text for r in runs if r.font.subscript]
        self.assertIn("m,d", subs)
        self.assertIn("c,0,d", subs)
        self.assertTrue(any("σ" in r.text for r in runs))
        self.assertTrue(any("≤" in r.text for r in runs))
        # A subscript ends with its group.
        for i, r in enumerate(runs[:-1]):
            if r.text == "m,d" and r.font.subscript:
                self.assertFalse(runs[i + 1].font.subscript)

    def test_tables(self):
        tables = self.doc.tables
        self.assertEqual(len(tables), len(self.expected["tables"]))
        for t, e in zip(tables, self.expected["tables"]):
            self.assertEqual(len(t.rows), e["rows"])
            self.assertEqual(len(t.columns), e["cols"])
            first = t.rows[0]
            self.assertIsNotNone(first._tr.trPr.find(qn("w:tblHeader")))
            for cell, text in zip(first.cells, e["header"]):
                self.assertEqual(cell.text, text)
                shd = cell._tc.tcPr.find(qn("w:shd"))
                self.assertEqual(shd.get(qn("w:fill")), "E8E8E8")
                for r in cell.paragraphs[0].runs:
                    self.assertTrue(r.bold)
            for row in t.rows[1:]:
                self.assertIsNone(row._tr.trPr.find(qn("w:tblHeader")))
                for cell in row.cells:
                    self.assertIsNone(cell._tc.tcPr.find(qn("w:shd")))
            # No row is split over a page; a short table keeps each row with
            # the next, and the table of the summary its last row with the verdict.
            short = len(t.rows) <= 15
            after = t._tbl.getnext()
            verdict = after is not None and after.tag == qn("w:p") and "Mjerodavna iskoristivost" in "".join(
                x.text or "" for x in after.iter(qn("w:t")))
            for i, row in enumerate(t.rows):
                self.assertIsNotNone(row._tr.trPr.find(qn("w:cantSplit")))
                keep = verdict if i == len(t.rows) - 1 else short
                for cell in row.cells:
                    for p in cell.paragraphs:
                        self.assertEqual(bool(p.paragraph_format.keep_with_next), keep, (i, cell.text))
            borders = t._tbl.tblPr.find(qn("w:tblBorders"))
            self.assertEqual(len(borders), 6)
            self.assertEqual(t._tbl.tblPr.find(qn("w:tblLayout")).get(qn("w:type")), "autofit")

    def test_pictures_embedded_emf_450pt(self):
        shapes = self.doc.inline_shapes
        self.assertEqual(len(shapes), len(self.expected["captions"]))
        for s in shapes:
            self.assertAlmostEqual(s.width.pt, 450, places=3)
            self.assertAlmostEqual(s.height.pt, 185.625, places=2)
            blip = s._inline.graphic.graphicData.pic.blipFill.blip
            self.assertIsNone(blip.get(qn("r:link")))
            part = self.doc.part.related_parts[blip.embed]
            self.assertEqual(part.content_type, "image/x-emf")
            self.assertEqual(part.blob[40:44], b" EMF")
            locks = s._inline.find(qn("wp:cNvGraphicFramePr")).find(qn("a:graphicFrameLocks"))
            self.assertEqual(locks.get("noChangeAspect"), "1")

    def test_captions_follow_the_pictures(self):
        paras = self.doc.paragraphs
        captions = [p for p in paras if p.text.startswith("Slika ")]
        self.assertEqual([p.text for p in captions], self.expected["captions"])
        for p in captions:
            self.assertEqual(p.alignment, 1)
            self.assertTrue(all(r.italic for r in p.runs))
            self.assertEqual(p.runs[0].font.size, Pt(9))
            prev = p._p.getprevious()
            self.assertIsNotNone(prev.find(".//" + qn("w:drawing")), p.text)
            # The picture keeps with its caption: no page break between them.
            self.assertIs(Paragraph(prev, p._parent).paragraph_format.keep_with_next, True, p.text)
            self.assertIsNot(p.paragraph_format.keep_with_next, True, p.text)

    def test_footer_page_number_on_every_page(self):
        section = self.doc.sections[0]
        self.assertFalse(section.different_first_page_header_footer)
        footer = section.footer
        self.assertFalse(footer.is_linked_to_previous)
        p = footer.paragraphs[0]
        self.assertEqual(p.alignment, 1)
        xml = p._p.xml
        self.assertIn('w:fldCharType="begin"', xml)
        self.assertIn("PAGE", "".join(i.text for i in p._p.iter(qn("w:instrText"))))
        self.assertIn('w:fldCharType="end"', xml)


class SmallReport(unittest.TestCase):
    """A hand-written report of every line kind, with what it must show written by hand."""

    @classmethod
    def setUpClass(cls):
        cls.doc = docx.Document(f"{FOLDER}/small.docx")

    def test_headings_tables_and_captions(self):
        doc = self.doc
        self.assertEqual(texts(doc, "Heading 1"), ["Naslov podebljan"])
        self.assertEqual(texts(doc, "Heading 2"), ["1. Ulazni podaci"])
        self.assertEqual(texts(doc, "Heading 3"), ["5.1 Posmik od sile Vz (M_y)"])
        self.assertEqual([p.text for p in doc.paragraphs if p.text.startswith("Slika ")],
                         ["Slika 1: Izvijanje tlačnog štapa - krivulja kc",
                          "Slika 2: Kombinacija torzije i posmika (T i Vz)"])
        shapes = [(len(t.rows), len(t.columns), [c.text for c in t.rows[0].cells]) for t in doc.tables]
        self.assertEqual(shapes, [(2, 3, ["A", "B", "C"]), (1, 1, ["η"])])
        # The short row leaves its last cell empty.
        self.assertEqual([c.text for c in doc.tables[0].rows[1].cells], ["1", "2", ""])
        self.assertIn("Tekst σc,0,d ≤ f2", [p.text for p in doc.paragraphs])
        self.assertIn("Rezultat ZADOVOLJAVA", [p.text for p in doc.paragraphs])
        self.assertEqual(len(doc.inline_shapes), 2)

    def test_reading_of_the_lines_agrees(self):
        # The reading the default report is checked with, on the hand case.
        lines = ["H1|Naslov @podebljan@", "H2|1. Ulazni podaci", "TX|Tekst ~s_{c,0,d} ~< f^{2}",
                 "RW|A\tB\tC", "RW|1\t2", "PI|4", "H3|5.1 Posmik od sile V_{z} (M_y)", "RW|~h", "PI|10",
                 "RS|Rezultat ~GZADOVOLJAVA~K"]
        e = expected_from_lines(lines)
        self.assertEqual(e["h1"], texts(self.doc, "Heading 1"))
        self.assertEqual(e["h3"], texts(self.doc, "Heading 3"))
        self.assertEqual(e["tables"], [{"rows": 2, "cols": 3, "header": ["A", "B", "C"]},
                                       {"rows": 1, "cols": 1, "header": ["η"]}])
        self.assertEqual(e["captions"][1], "Slika 2: Kombinacija torzije i posmika (T i Vz)")


class ElementName(unittest.TestCase):
    def test_xml_characters_are_text(self):
        with open(f"{FOLDER}/sample.json", encoding="utf-8") as f:
            element = json.load(f)["element"]
        doc = docx.Document(f"{FOLDER}/element.docx")
        self.assertIn("Element: " + element, [p.text for p in doc.paragraphs])
        self.assertEqual(doc.core_properties.title, texts(doc, "Heading 1")[0])


if __name__ == "__main__":
    unittest.main(verbosity=1)
