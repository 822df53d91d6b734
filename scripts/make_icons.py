#!/usr/bin/env python3
"""Draws the program's pictures and writes them into resources/icons/.

Toolbar icons (32 x 32), tray-menu icons (24 x 24), the tray, title-bar and program icons,
and the splash/About background (400 x 280). Everything is drawn from simple shapes with
4 x 4 supersampling, so the pictures are reproducible and need nothing but Python.

    python3 scripts/make_icons.py
"""
import math
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "icons")

# One palette for every picture.
NAVY = (38, 50, 72)
BLUE = (32, 112, 224)
BLUE_L = (118, 172, 244)
BLUE_XL = (224, 237, 253)
ORANGE = (247, 137, 36)
RED = (221, 61, 52)
GREY = (150, 160, 176)
GREY_L = (214, 220, 229)
WHITE = (255, 255, 255)
STEEL = (86, 102, 128)

SS = 4  # supersampling per axis


class Canvas:
    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        if bg is None:
            self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]
        else:
            self.px = [[bg[0], bg[1], bg[2], 1.0] for _ in range(w * h)]

    def blend(self, x, y, color, alpha):
        if alpha <= 0:
            return
        p = self.px[y * self.w + x]
        da = p[3]
        oa = alpha + da * (1 - alpha)
        if oa <= 0:
            return
        for i in range(3):
            p[i] = (color[i] * alpha + p[i] * da * (1 - alpha)) / oa
        p[3] = oa

    def fill(self, shape, color, opacity=1.0):
        x0, y0, x1, y1 = shape.bbox
        x0 = max(0, int(math.floor(x0)))
        y0 = max(0, int(math.floor(y0)))
        x1 = min(self.w, int(math.ceil(x1)))
        y1 = min(self.h, int(math.ceil(y1)))
        step = 1.0 / SS
        for y in range(y0, y1):
            for x in range(x0, x1):
                n = 0
                for sy in range(SS):
                    py = y + (sy + 0.5) * step
                    for sx in range(SS):
                        if shape.inside(x + (sx + 0.5) * step, py):
                            n += 1
                if n:
                    self.blend(x, y, color, opacity * n / (SS * SS))


class Shape:
    def __init__(self, inside, bbox):
        self.inside = inside
        self.bbox = bbox

    def __or__(self, other):
        a, b = self, other
        return Shape(lambda x, y: a.inside(x, y) or b.inside(x, y),
                     (min(a.bbox[0], b.bbox[0]), min(a.bbox[1], b.bbox[1]),
                      max(a.bbox[2], b.bbox[2]), max(a.bbox[3], b.bbox[3])))

    def __sub__(self, other):
        a, b = self, other
        return Shape(lambda x, y: a.inside(x, y) and not b.inside(x, y), a.bbox)

    def __and__(self, other):
        a, b = self, other
        return Shape(lambda x, y: a.inside(x, y) and b.inside(x, y), a.bbox)


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, (x0, y0, x1, y1))


def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Shape(inside, (x0, y0, x1, y1))


def frame(x0, y0, x1, y1, r, t):
    """A rounded rectangle's outline, t wide, inside the rectangle."""
    return rrect(x0, y0, x1, y1, r) - rrect(x0 + t, y0 + t, x1 - t, y1 - t, max(0.0, r - t))


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r_out, r_in, a0=None, a1=None):
    """Annulus; with a0/a1 (degrees, clockwise from 3 o'clock) only that arc."""
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        if not (r_in * r_in <= d <= r_out * r_out):
            return False
        if a0 is None:
            return True
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        lo, hi = a0 % 360, a1 % 360
        return lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
    return Shape(inside, (cx - r_out, cy - r_out, cx + r_out, cy + r_out))


def polygon(pts):
    def inside(x, y):
        c = False
        n = len(pts)
        for i in range(n):
            xa, ya = pts[i]
            xb, yb = pts[(i + 1) % n]
            if (ya > y) != (yb > y):
                if x < xa + (y - ya) * (xb - xa) / (yb - ya):
                    c = not c
        return c
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def line(xa, ya, xb, yb, w):
    """A segment w wide with round ends."""
    r = w / 2.0
    dx, dy = xb - xa, yb - ya
    ll = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / ll))
        px, py = xa + t * dx, ya + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= r * r
    return Shape(inside, (min(xa, xb) - r, min(ya, yb) - r, max(xa, xb) + r, max(ya, yb) + r))


def bar(xa, ya, xb, yb, w):
    """An axis-aligned segment w wide with square ends."""
    h = w / 2.0
    if ya == yb:
        return rect(min(xa, xb), ya - h, max(xa, xb), ya + h)
    return rect(xa - h, min(ya, yb), xa + h, max(ya, yb))


def union(shapes):
    s = shapes[0]
    for t in shapes[1:]:
        s = s | t
    return s


def dashed_rect(x0, y0, x1, y1, t, dash, gap):
    parts = []
    for (xa, ya, xb, yb) in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
        length = math.hypot(xb - xa, yb - ya)
        pos = 0.0
        while pos < length:
            end = min(length, pos + dash)
            fa, fb = pos / length, end / length
            parts.append(rect(min(xa + (xb - xa) * fa, xa + (xb - xa) * fb) - t / 2,
                              min(ya + (yb - ya) * fa, ya + (yb - ya) * fb) - t / 2,
                              max(xa + (xb - xa) * fa, xa + (xb - xa) * fb) + t / 2,
                              max(ya + (yb - ya) * fa, ya + (yb - ya) * fb) + t / 2))
            pos += dash + gap
    return union(parts)


def gear(cx, cy, r_body, r_teeth, r_hole, teeth=8, tooth_w=0.42):
    body = circle(cx, cy, r_body)
    tooth_list = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        ca, sa = math.cos(a), math.sin(a)
        half = tooth_w * r_body / 2 * 1.6
        pts = []
        for (u, v) in ((r_body - 1, -half), (r_teeth, -half * 0.8), (r_teeth, half * 0.8), (r_body - 1, half)):
            pts.append((cx + u * ca - v * sa, cy + u * sa + v * ca))
        tooth_list.append(polygon(pts))
    return union([body] + tooth_list) - circle(cx, cy, r_hole)


def arrow_pointer(x, y, s):
    """A mouse pointer with its tip at (x, y), s pixels tall."""
    k = s / 16.0
    pts = [(0, 0), (0, 14), (3.6, 10.8), (6.2, 16), (8.6, 14.8), (6.1, 9.8), (10.6, 9.8)]
    return polygon([(x + px * k, y + py * k) for (px, py) in pts])


# --- the icons, designed on a 32-pixel grid and scaled


def scaled(fn):
    def draw(c, s):
        fn(c, lambda v: v * s)
    return draw


@scaled
def icon_full(c, k):
    c.fill(rrect(k(2), k(4), k(30), k(24), k(2.5)), NAVY)
    c.fill(rect(k(4), k(6), k(28), k(22)), BLUE_L)
    c.fill(polygon([(k(4), k(22)), (k(28), k(6)), (k(28), k(22))]), BLUE, 0.55)
    c.fill(polygon([(k(12.5), k(24)), (k(19.5), k(24)), (k(21), k(28)), (k(11), k(28))]), NAVY)
    c.fill(rrect(k(8), k(27), k(24), k(30), k(1.5)), NAVY)
    t = k(2)
    for (x, y, dx, dy) in ((6, 8, 1, 1), (26, 8, -1, 1), (6, 20, 1, -1), (26, 20, -1, -1)):
        c.fill(bar(k(x), k(y), k(x + 5 * dx), k(y), t) | bar(k(x), k(y), k(x), k(y + 4 * dy), t), ORANGE)


@scaled
def icon_active(c, k):
    c.fill(rrect(k(2), k(3), k(20), k(18), k(2)), GREY)
    c.fill(rect(k(3.5), k(7), k(18.5), k(16.5)), GREY_L)
    c.fill(rrect(k(7), k(9), k(31), k(30), k(2.5)), ORANGE)
    c.fill(rrect(k(9), k(11), k(29), k(28), k(1.2)), WHITE)
    c.fill(rect(k(9), k(11), k(29), k(16)), BLUE)
    c.fill(circle(k(26.3), k(13.5), k(1.2)), WHITE)
    for y in (19.5, 22.5, 25.5):
        c.fill(rect(k(11.5), k(y), k(26.5 if y < 25 else 21), k(y + 1.3)), GREY_L)


@scaled
def icon_window(c, k):
    c.fill(rrect(k(2), k(3), k(28), k(25), k(2.5)), NAVY)
    c.fill(rect(k(4), k(8), k(26), k(23)), WHITE)
    c.fill(rect(k(4), k(5), k(26), k(8)), BLUE)
    c.fill(circle(k(23.5), k(6.5), k(1)), WHITE)
    for y in (11, 14, 17):
        c.fill(rect(k(6.5), k(y), k(20), k(y + 1.3)), GREY_L)
    c.fill(arrow_pointer(k(15), k(12), k(20)), WHITE)
    c.fill(arrow_pointer(k(16.5), k(14.8), k(15.2)), NAVY)


@scaled
def icon_shape(c, k):
    c.fill(ellipse(k(20), k(19), k(10), k(9)), BLUE_L)
    c.fill(ring(k(20), k(19), k(10), k(8)) & ellipse(k(20), k(19), k(10), k(9)) |
           (ellipse(k(20), k(19), k(10), k(9)) - ellipse(k(20), k(19), k(8.2), k(7.2))), BLUE)
    c.fill(dashed_rect(k(3), k(3), k(19), k(17), k(2), k(3.2), k(2)), NAVY)


@scaled
def icon_polygon(c, k):
    pts = [(5, 11), (15, 3.5), (28, 9), (25.5, 27), (8.5, 27.5)]
    c.fill(polygon([(k(x), k(y)) for (x, y) in pts]), BLUE_L, 0.85)
    edges = union([line(k(pts[i][0]), k(pts[i][1]), k(pts[(i + 1) % 5][0]), k(pts[(i + 1) % 5][1]), k(2))
                   for i in range(5)])
    c.fill(edges, BLUE)
    for (x, y) in pts:
        c.fill(circle(k(x), k(y), k(2.8)), WHITE)
        c.fill(circle(k(x), k(y), k(2.0)), ORANGE)


@scaled
def icon_region(c, k):
    c.fill(rect(k(3), k(3), k(22), k(22)), BLUE_L)
    c.fill(frame(k(3), k(3), k(22), k(22), 0, k(2)), BLUE)
    for (x, y) in ((3, 3), (22, 3), (3, 22), (22, 22)):
        c.fill(rect(k(x - 2), k(y - 2), k(x + 2), k(y + 2)), NAVY)
    a = k(2)
    c.fill(bar(k(5), k(28), k(20), k(28), a), ORANGE)
    c.fill(polygon([(k(3), k(28)), (k(7), k(24.5)), (k(7), k(31.5))]), ORANGE)
    c.fill(polygon([(k(22), k(28)), (k(18), k(24.5)), (k(18), k(31.5))]), ORANGE)
    c.fill(bar(k(28), k(5), k(28), k(20), a), ORANGE)
    c.fill(polygon([(k(28), k(3)), (k(24.5), k(7)), (k(31.5), k(7))]), ORANGE)
    c.fill(polygon([(k(28), k(22)), (k(24.5), k(18)), (k(31.5), k(18))]), ORANGE)


@scaled
def icon_scroll(c, k):
    c.fill(rrect(k(3), k(1), k(21), k(31), k(2)), NAVY)
    c.fill(rect(k(5), k(3), k(19), k(29)), WHITE)
    for i, y in enumerate((6, 9.5, 13, 16.5, 20, 23.5)):
        c.fill(rect(k(7), k(y), k(17 if i % 3 != 2 else 13), k(y + 1.5)), GREY_L if i > 1 else BLUE_L)
    c.fill(bar(k(26), k(4), k(26), k(19), k(4)), BLUE)
    c.fill(polygon([(k(19.5), k(18)), (k(32), k(18)), (k(25.75), k(28))]), BLUE)


@scaled
def icon_picker(c, k):
    c.fill(line(k(7), k(25), k(20), k(12), k(7.5)), NAVY)
    c.fill(line(k(7), k(25), k(20), k(12), k(4.2)), BLUE_XL)
    c.fill(line(k(7), k(25), k(14), k(18), k(4.2)), BLUE_L)
    c.fill(line(k(17), k(9), k(23), k(15), k(4)), NAVY)
    c.fill(circle(k(24.5), k(7.5), k(5.3)), NAVY)
    c.fill(circle(k(23.2), k(6.2), k(1.6)), STEEL)
    c.fill(line(k(4.3), k(27.7), k(6.5), k(25.5), k(2.6)), NAVY)
    c.fill(circle(k(4.2), k(29), k(2.6)) | polygon([(k(1.9), k(28)), (k(4.2), k(24)), (k(6.5), k(28))]), ORANGE)


@scaled
def icon_options(c, k):
    c.fill(gear(k(16), k(16), k(10.5), k(14.8), k(4.6)), STEEL)
    c.fill(ring(k(16), k(16), k(8), k(6.2)), BLUE_L)


@scaled
def icon_show_main(c, k):
    c.fill(rrect(k(1), k(6), k(31), k(26), k(2.5)), NAVY)
    c.fill(rect(k(3), k(11), k(29), k(24)), WHITE)
    c.fill(rect(k(3), k(8), k(29), k(11)), BLUE)
    for i, col in enumerate((BLUE_L, ORANGE, BLUE_L, GREY)):
        x = 5 + i * 6
        c.fill(rrect(k(x), k(14), k(x + 4.5), k(21), k(1)), col)


@scaled
def icon_help(c, k):
    c.fill(circle(k(16), k(16), k(14)), BLUE)
    c.fill(ring(k(16), k(12.5), k(6.8), k(3.6), 170, 80), WHITE)
    c.fill(polygon([(k(18.4), k(16)), (k(21.2), k(17.6)), (k(17.8), k(21)), (k(14.2), k(21))]), WHITE)
    c.fill(rect(k(14.2), k(19), k(17.8), k(22)), WHITE)
    c.fill(circle(k(16), k(25.5), k(2.2)), WHITE)


@scaled
def icon_exit(c, k):
    c.fill(circle(k(16), k(16), k(14)), RED)
    c.fill(ring(k(16), k(17), k(8.5), k(5.8), 300, 240), WHITE)
    c.fill(bar(k(16), k(6), k(16), k(16), k(3)), WHITE)


@scaled
def icon_camera(c, k):
    c.fill(rrect(k(10), k(5), k(22), k(11), k(2)), NAVY)
    c.fill(rrect(k(1), k(8), k(31), k(28), k(4)), BLUE)
    c.fill(rect(k(1), k(8), k(31), k(12)) & rrect(k(1), k(8), k(31), k(28), k(4)), NAVY, 0.25)
    c.fill(circle(k(16), k(18), k(8.6)), WHITE)
    c.fill(circle(k(16), k(18), k(6.6)), NAVY)
    c.fill(circle(k(16), k(18), k(4.4)), BLUE_L)
    c.fill(circle(k(14.4), k(16.4), k(1.6)), WHITE)
    c.fill(circle(k(26.5), k(12.5), k(1.5)), ORANGE)


TOOLBAR = [icon_full, icon_active, icon_window, icon_shape, icon_polygon, icon_region, icon_scroll,
           icon_picker, icon_options]
TRAY_MENU = [icon_full, icon_active, icon_window, icon_shape, icon_polygon, icon_region, icon_scroll,
             icon_picker, icon_show_main, icon_options, icon_help, icon_exit]


def render(fn, size):
    c = Canvas(size, size)
    fn(c, size / 32.0)
    return c


# --- file writers


def ico_bytes(canvases):
    """An .ico holding one 32-bit image (with its AND mask) per canvas."""
    images = []
    for c in canvases:
        w, h = c.w, c.h
        xor = bytearray()
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = c.px[y * w + x]
                xor += bytes((int(round(b)), int(round(g)), int(round(r)), int(round(a * 255))))
        stride = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in range(h - 1, -1, -1):
            row = bytearray(stride)
            for x in range(w):
                if c.px[y * w + x][3] * 255 < 1:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append(header + bytes(xor) + bytes(mask))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.w % 256, c.h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    return bytes(out)


def bmp_bytes(c):
    """A 24-bit bottom-up .bmp of an opaque canvas."""
    stride = (c.w * 3 + 3) & ~3
    data = bytearray()
    for y in range(c.h - 1, -1, -1):
        row = bytearray()
        for x in range(c.w):
            r, g, b, _ = c.px[y * c.w + x]
            row += bytes((int(round(b)), int(round(g)), int(round(r))))
        row += bytes(stride - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, c.w, c.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


# --- the splash / About picture


def splash():
    w, h = 400, 280
    c = Canvas(w, h)
    top, bottom = (22, 58, 128), (18, 120, 196)
    for y in range(h):
        for x in range(w):
            t = min(1.0, max(0.0, (0.75 * y / h + 0.25 * x / w)))
            c.px[y * w + x] = [top[i] + (bottom[i] - top[i]) * t for i in range(3)] + [1.0]
    # Soft rings behind the emblem, and a lighter band for the texts.
    c.fill(circle(96, 140, 150), WHITE, 0.05)
    c.fill(circle(96, 140, 104), WHITE, 0.06)
    c.fill(circle(360, 300, 120), WHITE, 0.05)
    # The emblem: the program's camera inside a white disc.
    c.fill(circle(96, 136, 66), (0, 0, 0), 0.18)
    c.fill(circle(96, 132, 64), WHITE)
    c.fill(ring(96, 132, 64, 60), BLUE_XL)
    emblem = Canvas(96, 96)
    icon_camera(emblem, 3.0)
    for y in range(96):
        for x in range(96):
            r, g, b, a = emblem.px[y * 96 + x]
            if a > 0:
                c.blend(48 + x, 84 + y, (r, g, b), a)
    # The divider under the title and the footer strip.
    c.fill(rect(184, 146, 372, 148), ORANGE)
    c.fill(rect(0, 244, w, h), (0, 0, 0), 0.18)
    # A rounded plate for the version label at (336, 20), 54 x 16, clear of the right edge.
    c.fill(rrect(332, 18, 394, 38, 8), WHITE, 0.16)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, fn in enumerate(TOOLBAR):
        write("tool%d.ico" % i, ico_bytes([render(fn, 32)]))
    for i, fn in enumerate(TRAY_MENU):
        write("menu%d.ico" % i, ico_bytes([render(fn, 24)]))
    write("tray.ico", ico_bytes([render(icon_camera, 16), render(icon_camera, 32)]))
    write("app.ico", ico_bytes([render(icon_camera, s) for s in (16, 24, 32, 48)]))
    write("title.ico", ico_bytes([render(icon_help, 16)]))
    write("splash.bmp", bmp_bytes(splash()))


if __name__ == "__main__":
    main()
