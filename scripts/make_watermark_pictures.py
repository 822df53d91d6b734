#!/usr/bin/env python3
"""Draws the watermark's pictures and writes them into resources/watermark/.

logo.png (330 x 50, with alpha): the built-in watermark picture. sample.bmp (320 x 240): the
scene the watermark editor previews on. pos0..pos8.ico (20 x 20): the editor's position
buttons; align0..2.ico and font.ico (16 x 16): its alignment and font buttons. Shapes and
supersampling come from make_icons.py.

    python3 scripts/make_watermark_pictures.py
"""
import os
import struct
import zlib

import make_icons as mi
from make_icons import Canvas, circle, ellipse, line, rect, ring, rrect, polygon, union

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "watermark")


def png_bytes(c):
    """An 8-bit RGBA .png of a canvas."""
    raw = bytearray()
    for y in range(c.h):
        raw.append(0)
        for x in range(c.w):
            r, g, b, a = c.px[y * c.w + x]
            raw += bytes((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", c.w, c.h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


# --- block letters, 22 wide and 30 tall, strokes 6 wide, origin at the letter's top-left


S = 6.0


def glyph_p(x):
    return union([line(x + 3, 3, x + 3, 27, S), line(x + 3, 3, x + 11, 3, S), line(x + 3, 16, x + 11, 16, S),
                  ring(x + 11, 9.5, 9.5, 3.5, 270, 90)])


def glyph_i(x):
    return line(x + 4, 3, x + 4, 27, S)


def glyph_x(x):
    return union([line(x + 3, 3, x + 19, 27, S), line(x + 19, 3, x + 3, 27, S)])


def glyph_m(x):
    return union([line(x + 3, 3, x + 3, 27, S), line(x + 25, 3, x + 25, 27, S), line(x + 3, 3, x + 14, 18, S),
                  line(x + 25, 3, x + 14, 18, S)])


def glyph_o(x):
    outer = ellipse(x + 12, 15, 12, 15)
    inner = ellipse(x + 12, 15, 6, 9)
    return outer - inner


def glyph_r(x):
    return glyph_p(x) | line(x + 10, 16, x + 19, 27, S)


def logo():
    c = Canvas(330, 50)
    # The program's camera at the left, 44 x 44.
    emblem = Canvas(44, 44)
    mi.icon_camera(emblem, 44 / 32.0)
    for y in range(44):
        for x in range(44):
            r, g, b, a = emblem.px[y * 44 + x]
            if a > 0:
                c.blend(4 + x, 3 + y, (r, g, b), a)
    letters = []
    x = 62
    for fn, width in ((glyph_p, 24), (glyph_i, 8), (glyph_x, 22), (glyph_m, 28), (glyph_o, 24), (glyph_o, 24),
                      (glyph_r, 22)):
        letters.append(fn(x))
        x += width + 12
    word = union(letters)
    shadow = mi.Shape(lambda px, py: word.inside(px - 2, py - 12), (62, 12, 330, 50))
    placed = mi.Shape(lambda px, py: word.inside(px, py - 10), (62, 10, 330, 42))
    c.fill(shadow, mi.NAVY, 0.55)
    c.fill(placed, mi.WHITE)
    c.fill(mi.Shape(lambda px, py: placed.inside(px, py) and py > 27, placed.bbox), mi.BLUE_XL)
    return c


def sample():
    """Sky, sun, hills and a lake: enough colour and detail to judge a watermark on."""
    w, h = 320, 240
    c = Canvas(w, h)
    for y in range(h):
        t = y / h
        sky = [70 + 120 * t, 130 + 90 * t, 210 + 30 * t]
        for x in range(w):
            c.px[y * w + x] = sky + [1.0]
    c.fill(circle(250, 60, 26), (255, 214, 90))
    c.fill(circle(250, 60, 34), (255, 230, 150), 0.35)
    c.fill(ellipse(70, 190, 150, 80), (72, 140, 72))
    c.fill(ellipse(260, 200, 150, 70), (52, 118, 60))
    c.fill(rect(0, 200, w, h), (50, 110, 170))
    c.fill(ellipse(160, 205, 120, 6), (190, 220, 240), 0.5)
    for i, (tx, ty) in enumerate(((40, 150), (60, 160), (290, 165))):
        c.fill(rect(tx - 2, ty, tx + 2, ty + 22), (90, 60, 40))
        c.fill(polygon([(tx, ty - 26), (tx - 12, ty + 6), (tx + 12, ty + 6)]), (30, 90 + 10 * i, 50))
    c.fill(ellipse(90, 45, 34, 12), mi.WHITE, 0.85)
    c.fill(ellipse(120, 40, 26, 14), mi.WHITE, 0.85)
    return c


def position_icon(n):
    """A page with a dark block at position n (row by row, 3 x 3)."""
    c = Canvas(20, 20)
    c.fill(rect(1, 2, 19, 18), mi.WHITE)
    c.fill(rect(1, 2, 19, 18) - rect(2, 3, 18, 17), mi.STEEL)
    col, row = n % 3, n // 3
    x0 = 3 + col * 5
    y0 = 4 + row * 4.3
    c.fill(rect(x0, y0, x0 + 4, y0 + 3.4), mi.BLUE)
    return c


def align_icon(kind):
    c = Canvas(16, 16)
    for i, length in enumerate((12, 8, 12, 6)):
        y = 3 + i * 3
        if kind == 0:
            x0 = 2
        elif kind == 1:
            x0 = 8 - length / 2
        else:
            x0 = 14 - length
        c.fill(rect(x0, y, x0 + length, y + 1.5), mi.NAVY)
    return c


def font_icon():
    c = Canvas(16, 16)
    c.fill(polygon([(1, 15), (6, 1), (9, 1), (14, 15), (11, 15), (7.5, 4.5), (4, 15)]), mi.NAVY)
    c.fill(rect(4.5, 9.5, 10.5, 11.5), mi.NAVY)
    return c


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("logo.png", png_bytes(logo()))
    write("sample.bmp", mi.bmp_bytes(sample()))
    for n in range(9):
        write("pos%d.ico" % n, mi.ico_bytes([position_icon(n)]))
    for k in range(3):
        write("align%d.ico" % k, mi.ico_bytes([align_icon(k)]))
    write("font.ico", mi.ico_bytes([font_icon()]))


if __name__ == "__main__":
    main()
