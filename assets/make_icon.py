#!/usr/bin/env python3
"""Draws the application icon: a 5 x 5 board whose red cross is one click's move.
Writes icon/panelflip.svg, icon/panelflip-N.png for the usual Linux sizes and
those a web app's manifest names, icon/panelflip-maskable-N.png for the manifest's
maskable icon and icon/panelflip.ico with the Windows sizes, all from the same
shapes, with the standard library only."""

import struct
import zlib
from pathlib import Path

VIEW = 256
BACKGROUND = (60, 60, 70)
GREY = (224, 221, 212)
RED = (220, 30, 40)
SIZES = (16, 24, 32, 48, 64, 128, 192, 256, 512)
MASKABLE_SIZE = 512
ICO_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
MARGIN, PITCH, GAP = 16, 45, 5
CROSS = {(1, 2), (2, 1), (2, 2), (2, 3), (3, 2)}


def shapes(board=1.0):
    """Rectangles (x, y, width, height, colour) in a 256-unit square, back to front;
    the board scaled by `board` about the middle, the background still filling it all."""
    yield 0, 0, VIEW, VIEW, BACKGROUND
    middle = VIEW / 2
    for row in range(5):
        for column in range(5):
            colour = RED if (row, column) in CROSS else GREY
            x, y = MARGIN + column * PITCH + GAP / 2, MARGIN + row * PITCH + GAP / 2
            yield (middle + (x - middle) * board, middle + (y - middle) * board,
                   (PITCH - GAP) * board, (PITCH - GAP) * board, colour)


# A maskable icon may be cut to any shape holding the circle of 40 % of its size
# about the middle: the board's corners come within it.
MASKABLE_BOARD = 0.8 * VIEW / (2 ** 0.5 * (VIEW - 2 * MARGIN))


def svg():
    rects = "\n".join(
        f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="#{c[0]:02x}{c[1]:02x}{c[2]:02x}"/>'
        for x, y, w, h, c in shapes())
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" viewBox="0 0 {VIEW} {VIEW}">\n{rects}\n</svg>\n'


def render(size, board=1.0):
    """The shapes at `size` pixels, four by four samples a pixel: rows of RGB bytes, top row first."""
    samples = 4
    scale = VIEW / size
    rects = list(shapes(board))
    rows = []
    for py in range(size):
        row = bytearray()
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
    return rows


def png(size, alpha=False, board=1.0):
    """PNG-encodes the rendering; with `alpha`, as RGBA (opaque), the form icons hold."""
    rows = render(size, board)
    if alpha:
        rows = [bytes(byte for i in range(0, len(row), 3) for byte in (*row[i:i + 3], 255)) for row in rows]

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6 if alpha else 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 9)) + chunk(b"IEND", b""))


def dib(size):
    """An icon image as Windows keeps small ones: a 32-bit bitmap, bottom row first,
    then the AND mask, all clear since the alpha channel says everything."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes(byte for i in range(0, len(row), 3) for byte in (row[i + 2], row[i + 1], row[i], 255))
                      for row in reversed(render(size)))
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def ico():
    """Every Windows size in one file; the largest as PNG, as Windows Vista and later read it."""
    images = [png(size, alpha=True) if size == 256 else dib(size) for size in ICO_SIZES]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, image in zip(ICO_SIZES, images):
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def main():
    folder = Path(__file__).with_name("icon")
    folder.mkdir(exist_ok=True)
    (folder / "panelflip.svg").write_text(svg())
    for size in SIZES:
        (folder / f"panelflip-{size}.png").write_bytes(png(size))
    (folder / f"panelflip-maskable-{MASKABLE_SIZE}.png").write_bytes(png(MASKABLE_SIZE, board=MASKABLE_BOARD))
    (folder / "panelflip.ico").write_bytes(ico())
    print(f"wrote {folder}: panelflip.svg, {len(SIZES)} PNG sizes, a maskable one and panelflip.ico")


if __name__ == "__main__":
    main()
