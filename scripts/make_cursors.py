#!/usr/bin/env python3
"""Draws the selection overlay's cursors and writes them into resources/cursors/.

32 x 32 monochrome cursors: black strokes with a white rim so they show on any screen, a small
crosshair whose centre is the hot spot, and a sign of the mode beside it.

    python3 scripts/make_cursors.py
"""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "cursors")
SIZE = 32
HOT = (9, 9)


def blank():
    return [["." for _ in range(SIZE)] for _ in range(SIZE)]


def put(g, x, y):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        g[y][x] = "B"


def crosshair(g):
    hx, hy = HOT
    for d in range(2, 9):
        for s in (-1, 1):
            put(g, hx + s * d, hy)
            put(g, hx, hy + s * d)
    put(g, hx, hy)


def rectangle(g, x0, y0, x1, y1):
    for x in range(x0, x1 + 1):
        put(g, x, y0)
        put(g, x, y1)
    for y in range(y0, y1 + 1):
        put(g, x0, y)
        put(g, x1, y)


def ellipse(g, x0, y0, x1, y1):
    cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    for i in range(720):
        import math
        a = math.radians(i / 2)
        put(g, round(cx + rx * math.cos(a)), round(cy + ry * math.sin(a)))


def line(g, xa, ya, xb, yb):
    n = max(abs(xb - xa), abs(yb - ya), 1)
    for i in range(n + 1):
        put(g, round(xa + (xb - xa) * i / n), round(ya + (yb - ya) * i / n))


def polygon(g, pts):
    for i, p in enumerate(pts):
        q = pts[(i + 1) % len(pts)]
        line(g, p[0], p[1], q[0], q[1])


def rim(g):
    """A white rim around every black pixel, so the cursor shows on dark screens too."""
    out = [row[:] for row in g]
    for y in range(SIZE):
        for x in range(SIZE):
            if g[y][x] != ".":
                continue
            near = any(0 <= x + dx < SIZE and 0 <= y + dy < SIZE and g[y + dy][x + dx] == "B"
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if near:
                out[y][x] = "W"
    return out


def write_cur(path, g):
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # bottom-up
        xb, ab = 0, 0
        for x in range(SIZE):
            c = g[y][x]
            bit = 1 << (SIZE - 1 - x)
            if c == ".":
                ab |= bit
            elif c == "W":
                xb |= bit
        xor_rows.append(struct.pack(">I", xb))
        and_rows.append(struct.pack(">I", ab))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, HOT[0], HOT[1], len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


def main():
    os.makedirs(OUT, exist_ok=True)
    cursors = {
        "shape1": lambda g: rectangle(g, 16, 17, 28, 26),
        "shape2": lambda g: ellipse(g, 15, 17, 29, 27),
        "shape": lambda g: None,
        "polygon": lambda g: polygon(g, [(16, 18), (27, 16), (29, 27), (21, 24), (17, 29)]),
    }
    for name, sign in cursors.items():
        g = blank()
        crosshair(g)
        sign(g)
        write_cur(os.path.join(OUT, name + ".cur"), rim(g))


if __name__ == "__main__":
    main()
