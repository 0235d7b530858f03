#!/usr/bin/env python3
"""Draws the application icon: a 5 x 5 board whose red cross is one click's move.
Writes icon/panelflip.svg and icon/panelflip-N.png for the usual sizes, from the
same shapes, with the standard library only."""

import struct
import zlib
from pathlib import Path

VIEW = 256
BACKGROUND = (60, 60, 70)
GREY = (224, 221, 212)
RED = (220, 30, 40)
SIZES = (16, 24, 32, 48, 64, 128, 256)
MARGIN, PITCH, GAP = 16, 45, 5
CROSS = {(1, 2), (2, 1), (2, 2), (2, 3), (3, 2)}


def shapes():
    """Rectangles (x, y, width, height, colour) in a 256-unit square, back to front."""
    yield 0, 0, VIEW, VIEW, BACKGROUND
    for row in range(5):
        for column in range(5):
            colour = RED if (row, column) in CROSS else GREY
            yield MARGIN + column * PITCH + GAP / 2, MARGIN + row * PITCH + GAP / 2, PITCH - GAP, PITCH - GAP, colour


def svg():
    rects = "\n".join(
        f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="#{c[0]:02x}{c[1]:02x}{c[2]:02x}"/>'
        for x, y, w, h, c in shapes())
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" viewBox="0 0 {VIEW} {VIEW}">\n{rects}\n</svg>\n'


def png(size):
    """Renders the shapes at `size` pixels, four by four samples a pixel."""
    samples = 4
    scale = VIEW / size
    rects = list(shapes())
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = BACKGROUND
                    for rx, ry, rw, rh, rc in rects:
                        if rx <= x < rx + rw and ry <= y < ry + rh:
                            colour = rc
                    for i in range(3):
                        total[i] += colour[i]
            row += bytes(round(t / samples ** 2) for t in total)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    folder = Path(__file__).with_name("icon")
    folder.mkdir(exist_ok=True)
    (folder / "panelflip.svg").write_text(svg())
    for size in SIZES:
        (folder / f"panelflip-{size}.png").write_bytes(png(size))
    print(f"wrote {folder}: panelflip.svg and {len(SIZES)} PNG sizes")


if __name__ == "__main__":
    main()
