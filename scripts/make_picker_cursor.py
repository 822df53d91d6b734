#!/usr/bin/env python3
"""Draws the colour picker's cursor, resources/cursors/picker.cur, in the style of the
overlay cursors of make_cursors.py: the same crosshair and hot spot, with a pipette beside it.

    python3 scripts/make_picker_cursor.py
"""
import os

from make_cursors import OUT, blank, crosshair, put, rim, write_cur


def thick(g, xa, ya, xb, yb, half):
    """Every pixel whose centre lies within `half` of the segment."""
    dx, dy = xb - xa, yb - ya
    length2 = dx * dx + dy * dy
    for y in range(32):
        for x in range(32):
            t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / length2))
            px, py = xa + t * dx - x, ya + t * dy - y
            if px * px + py * py <= half * half:
                put(g, x, y)


def pipette(g):
    # The glass: a slanted tube from the tip (lower left) up to the bulb (upper right).
    thick(g, 14, 28, 24, 18, 1.6)
    # The bulb.
    for x in range(24, 30):
        for y in range(12, 18):
            if (x - 26.5) ** 2 + (y - 14.5) ** 2 <= 7.5:
                put(g, x, y)
    # The collar between glass and bulb.
    thick(g, 21, 16, 26, 21, 0.8)


def main():
    os.makedirs(OUT, exist_ok=True)
    g = blank()
    crosshair(g)
    pipette(g)
    write_cur(os.path.join(OUT, "picker.cur"), rim(g))


if __name__ == "__main__":
    main()
