#!/usr/bin/env python3
"""Draws assets/win.png, the win screen's picture: a solved board of red panels
in a burst of light, with confetti. 1024 x 768, standard library only."""

import math
import random
import struct
import zlib
from pathlib import Path

WIDTH, HEIGHT = 1024, 768
RED = (220, 20, 30)
GREY = (236, 233, 216)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def background(x, y):
    dx, dy = x - WIDTH / 2, y - HEIGHT / 2
    distance = math.hypot(dx, dy) / math.hypot(WIDTH / 2, HEIGHT / 2)
    ray = (math.atan2(dy, dx) / (2 * math.pi) * 24) % 2 < 1
    glow = mix((255, 244, 170), (250, 150, 40), min(distance * 1.3, 1.0))
    return mix(glow, (255, 255, 235), 0.25) if ray else glow


def main():
    pixels = [[background(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]

    def fill(left, top, width, height, colour):
        for y in range(max(top, 0), min(top + height, HEIGHT)):
            row = pixels[y]
            for x in range(max(left, 0), min(left + width, WIDTH)):
                row[x] = colour

    random.seed(1024)
    for _ in range(160):
        size = random.randint(8, 22)
        colour = random.choice([RED, GREY, (255, 255, 255), (60, 60, 160)])
        fill(random.randrange(WIDTH), random.randrange(HEIGHT), size, size * 2 // 3, colour)

    # The solved board: 5 x 5 red panels on a grey frame, with a soft shadow.
    pitch, panel = 84, 76
    left, top = (WIDTH - 5 * pitch) // 2, (HEIGHT - 5 * pitch) // 2
    fill(left + 14, top + 18, 5 * pitch + 8, 5 * pitch + 8, (150, 80, 30))
    fill(left - 8, top - 8, 5 * pitch + 8, 5 * pitch + 8, GREY)
    for row in range(5):
        for column in range(5):
            x, y = left + column * pitch, top + row * pitch
            fill(x, y, panel, panel, RED)
            fill(x + 6, y + 6, panel - 30, 8, (245, 110, 110))  # a highlight on each panel

    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    out = Path(__file__).with_name("win.png")
    out.write_bytes(png)
    print(f"wrote {out} ({len(png)} bytes)")


if __name__ == "__main__":
    main()
