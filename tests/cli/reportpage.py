#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a report page of regfit --report as XML, as a strict parser must:
a page that is not well-formed fails here. Prints what the page holds as
JSON: its title, the text of each paragraph and warning, each table by its
caption (header and rows of cell texts, and which columns are right-aligned)
and each chart (title, markers, lines, whether any drawn coordinate leaves
the drawing, and whether its texts, at the widest their characters may be,
stay whole inside it and clear of each other)."""
import json
import sys
import xml.etree.ElementTree as ET

H = "{http://www.w3.org/1999/xhtml}"
S = "{http://www.w3.org/2000/svg}"


def text(e):
    return "".join(e.itertext())


def table(t):
    header = [text(c) for c in t.iter(H + "th")]
    right = [c.get("class") == "r" for c in t.iter(H + "th")]
    rows = [[text(c) for c in r.iter(H + "td")] for r in t.find(H + "tbody").iter(H + "tr")]
    return {"header": header, "right": right, "rows": rows}


def inside(svg, values):
    _, _, w, h = (float(v) for v in svg.get("viewBox").split())
    return all(0 <= x <= w and 0 <= y <= h for x, y in values)


# The widest a character of the labels may be, as a share of the font size:
# what the drawing leaves room for.
CHAR_WIDTH = 0.62


def labels(svg):
    """Each unrotated text's estimated extent: (left, right, baseline)."""
    size = float(next(svg.iter(S + "g")).get("font-size"))
    spans = []
    for t in svg.iter(S + "text"):
        if t.get("transform"):
            continue
        x, y, w = float(t.get("x")), float(t.get("y")), len(text(t)) * CHAR_WIDTH * size
        shift = {"start": 0, "middle": w / 2, "end": w}[t.get("text-anchor")]
        spans.append((x - shift, x - shift + w, y))
    return spans


def apart(spans):
    """No two texts on one baseline overlap."""
    rows = {}
    for left, right, y in spans:
        rows.setdefault(y, []).append((left, right))
    for row in rows.values():
        row.sort()
        if any(a[1] > b[0] for a, b in zip(row, row[1:])):
            return False
    return True


def chart(svg):
    circles = [(float(c.get("cx")), float(c.get("cy"))) for c in svg.iter(S + "circle")]
    lines = []
    for p in svg.iter(S + "polyline"):
        lines.append([tuple(float(v) for v in pair.split(",")) for pair in p.get("points").split()])
    return {
        "title": text(next(svg.iter(S + "text"))),
        "markers": len(circles),
        "lines": [len(l) for l in lines],
        "inside": inside(svg, circles + [pt for l in lines for pt in l]),
        "texts_inside": inside(svg, [(l, y) for l, r, y in labels(svg)] +
                               [(r, y) for l, r, y in labels(svg)]),
        "texts_apart": apart(labels(svg)),
        "texts": [text(t) for t in svg.iter(S + "text")],
    }


def main():
    root = ET.parse(sys.argv[1]).getroot()
    body = root.find(H + "body")
    page = {
        "title": text(root.find(H + "head").find(H + "title")),
        "header": text(body.find(H + "header")),
        "paragraphs": [text(p) for p in body.iter(H + "p") if p.get("class") != "warning"],
        "warnings": [text(p) for p in body.iter(H + "p") if p.get("class") == "warning"],
        "tables": {text(t.find(H + "caption")): table(t) for t in body.iter(H + "table")},
        "charts": [chart(s) for s in body.iter(S + "svg")],
        "external": [e.get(a) for e in root.iter() for a in ("src", "href") if e.get(a)],
    }
    json.dump(page, sys.stdout, ensure_ascii=False)


main()
