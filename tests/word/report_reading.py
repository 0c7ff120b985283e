"""What a reader must find in the report document, read from the report lines
on their own terms (the tests' reading, independent of the exporter): the
headings, the figure captions and the shape of each table.

A line is a two-letter kind, "|" and a text in the report markup: "~" and a
code is a symbol or a colour switch, "@" toggles bold, "_{" and "^{" open a
group that the next "}" closes, anything else is literal."""

SYMBOLS = {"a": "α", "b": "β", "g": "γ", "h": "η", "l": "λ", "p": "π", "o": "ρ",
           "s": "σ", "t": "τ", "f": "φ", "r": "√", "<": "≤", ">": "≥", "e": "→",
           "x": "·", "*": "×", "+": "±", "~": "~"}
COLOURS = "GRK"

# The figure captions as the document shows them (indices run in with the text).
CAPTIONS = [
    "Poprečni presjek i proračunska djelovanja",
    "Čisti vlak paralelno s vlaknima",
    "Čisti vlak okomito na vlakna",
    "Čisti tlak paralelno s vlaknima",
    "Izvijanje tlačnog štapa - krivulja kc",
    "Raspodjela normalnih naprezanja od savijanja",
    "Raspodjela posmičnih naprezanja od Vz",
    "Torzijska posmična naprezanja",
    "Kombinacija vlaka i savijanja (+N i My)",
    "Kombinacija tlaka i savijanja (-N i My)",
    "Kombinacija torzije i posmika (T i Vz)",
]


def shown(markup):
    """The characters of a markup text as the document shows them."""
    out, i, group = [], 0, False
    while i < len(markup):
        c = markup[i]
        nxt = markup[i + 1] if i + 1 < len(markup) else ""
        if c == "~" and nxt:
            if nxt not in COLOURS:
                if nxt not in SYMBOLS:
                    raise ValueError(f"unknown symbol code ~{nxt} in {markup!r}")
                out.append(SYMBOLS[nxt])
            i += 2
        elif c == "@":
            i += 1
        elif c in "_^" and nxt == "{":
            group = True
            i += 2
        elif c == "}" and group:
            group = False
            i += 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def cells(row):
    """Cells of a table-row text: cut at tabs and line breaks; a break at the
    very end adds no empty cell."""
    parts = row.replace("\r\n", "\n").replace("\r", "\n").replace("\t", "\n").split("\n")
    if parts and parts[-1] == "" and len(parts) > 1:
        parts.pop()
    return [] if row == "" else parts


def expected(lines):
    """h1, h2, h3 (shown texts), captions ("Slika N: ..."), tables (rows,
    cols, header cells) of a list of report lines."""
    e = {"h1": [], "h2": [], "h3": [], "captions": [], "tables": []}
    prev = None
    for line in lines:
        kind, _, text = line.partition("|")
        if kind in ("H1", "H2", "H3"):
            e[kind.lower()].append(shown(text))
        elif kind == "PI":
            e["captions"].append(f"Slika {len(e['captions']) + 1}: {CAPTIONS[int(text)]}")
        elif kind == "RW":
            row = cells(text)
            if prev != "RW":
                e["tables"].append({"rows": 0, "cols": 1, "header": [shown(c) for c in row]})
            t = e["tables"][-1]
            t["rows"] += 1
            t["cols"] = max(t["cols"], len(row))
        prev = kind
    return e
