#!/usr/bin/python3
"""Lays every PNG picture of a folder out on one sheet, each named under it, as an SVG to render.

  contact_sheet.py ASSET_DIR OUT.svg
"""

import base64
import os
import struct
import sys
from xml.sax.saxutils import escape

CELL = 176
LABEL = 22
COLUMNS = 8
PAD = 8


def png_size(file_name):
    with open(file_name, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{file_name} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def cell(index, name, file_name):
    width, height = png_size(file_name)
    scale = min(1.0, (CELL - 2 * PAD) / width, (CELL - 2 * PAD) / height)
    w, h = width * scale, height * scale
    x0 = (index % COLUMNS) * CELL
    y0 = (index // COLUMNS) * (CELL + LABEL)
    with open(file_name, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    return (f'<rect x="{x0 + 2}" y="{y0 + 2}" width="{CELL - 4}" height="{CELL - 4}" rx="8" '
            f'fill="url(#checks)"/>'
            f'<image x="{x0 + (CELL - w) / 2:.1f}" y="{y0 + (CELL - h) / 2:.1f}" '
            f'width="{w:.1f}" height="{h:.1f}" href="data:image/png;base64,{data}"/>'
            f'<text x="{x0 + CELL / 2}" y="{y0 + CELL + 14}" font-family="DejaVu Sans" '
            f'font-size="11" text-anchor="middle" fill="#222">{escape(name)} '
            f'({width}x{height})</text>')


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder, out = sys.argv[1:]
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".png"))
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * (CELL + LABEL)
    cells = "".join(cell(i, n, os.path.join(folder, n + ".png")) for i, n in enumerate(names))
    checks = ('<pattern id="checks" width="16" height="16" patternUnits="userSpaceOnUse">'
              '<rect width="16" height="16" fill="#aab0bc"/><rect width="8" height="8" '
              'fill="#bfc4ce"/><rect x="8" y="8" width="8" height="8" fill="#bfc4ce"/></pattern>')
    with open(out, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                f'<defs>{checks}</defs><rect width="{width}" height="{height}" fill="#ffffff"/>'
                f'{cells}</svg>\n')
    return 0


if __name__ == "__main__":
    sys.exit(main())
