#!/usr/bin/env python3
"""Draws the line icons of the Frequency Coordination tab into resource/ (white on
transparent); its zoom, lock, plug and section pictures are drawn by the other
gen-*.py scripts:

  Check_Icon.png      64 x 64  check mark of the Model(Band) legend rows
  Extensions_Icon.png 64 x 64  four squares, one set apart (import button)

Each icon is a set of strokes (round-capped segments) and rings, rendered
with the 4 x 4 supersampling of pngkit.py and written as 8-bit RGBA PNG with
the standard library only. An icon already present in the output folder is redrawn.

Usage: tools/gen-coordination-tab-icons.py [output folder]   (default: resource/)
"""

import math

import pngkit

SIZE = 64
WHITE = (255, 255, 255)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def segment(ax, ay, bx, by, width):
    return lambda x, y: seg_dist(x, y, ax, ay, bx, by) <= width / 2


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= width / 2


def polygon(points):
    return lambda x, y: pngkit.inside(points, x, y)


def icon(shapes):
    """White where any of the shapes holds; the coverage is the alpha."""
    cov = pngkit.supersample((SIZE, SIZE), lambda x, y: any(shape(x, y) for shape in shapes))
    return pngkit.Pixels((SIZE, SIZE), [[WHITE + (c,) for c in row] for row in cov])


def magnifier(with_plus):
    line = 5.0
    shapes = [ring(26, 26, 17, line), segment(38.5, 38.5, 56, 56, 7.5), segment(18, 26, 34, 26, line)]
    if with_plus:
        shapes.append(segment(26, 18, 26, 34, line))
    return shapes


def double_arrow(vertical):
    line = 5.0
    shapes = [segment(32, 9, 32, 55, line),
              polygon([(32, 3), (45, 17), (19, 17)]),
              polygon([(32, 61), (45, 47), (19, 47)])]
    if not vertical:
        # the same arrow turned a quarter
        turned = []
        for shape in shapes:
            turned.append((lambda s: (lambda x, y: s(y, x)))(shape))
        shapes = turned
    return shapes


def double_chevron(down):
    line = 7.0
    shapes = []
    for top in (14, 32):
        tip = top + 16
        if down:
            shapes += [segment(12, top, 32, tip, line), segment(32, tip, 52, top, line)]
        else:
            shapes += [segment(12, 64 - top, 32, 64 - tip, line), segment(32, 64 - tip, 52, 64 - top, line)]
    return shapes


def plug(connected):
    gap = 0 if connected else 10
    shapes = [
        # socket half, left
        polygon([(4, 22), (22, 22), (22, 42), (4, 42)]),
        segment(22, 27, 28 - gap / 2, 27, 4), segment(22, 37, 28 - gap / 2, 37, 4),
        # plug half, right, with its cable
        polygon([(30 + gap / 2, 20), (46 + gap / 2, 20), (46 + gap / 2, 44), (30 + gap / 2, 44)]),
        segment(46 + gap / 2, 32, 60, 32, 5),
    ]
    if not connected:
        shapes.append(segment(20, 56, 44, 8, 4))
    return shapes


def padlock(closed):
    body = polygon([(12, 28), (52, 28), (52, 58), (12, 58)])
    if closed:
        shackle = [segment(20, 28, 20, 18, 6), segment(44, 28, 44, 18, 6), ring(32, 18, 12, 6)]
        shackle = [lambda x, y, r=shackle: (r[0](x, y) or r[1](x, y) or (r[2](x, y) and y <= 18))]
    else:
        # raised clear of the body, open on the left
        shackle = [segment(44, 28, 44, 10, 6), ring(32, 10, 12, 6)]
        shackle = [lambda x, y, r=shackle: r[0](x, y) or (r[1](x, y) and y <= 10)]
    hole = segment(32, 38, 32, 47, 5)
    return [lambda x, y: (body(x, y) and not hole(x, y)) or shackle[0](x, y)]


ICONS = {
    "Check_Icon.png": [segment(10, 34, 25, 50, 8), segment(25, 50, 54, 14, 8)],
    "Extensions_Icon.png": [polygon([(10, 30), (28, 30), (28, 48), (10, 48)]),
                            polygon([(32, 30), (50, 30), (50, 48), (32, 48)]),
                            polygon([(10, 8), (28, 8), (28, 26), (10, 26)]),
                            polygon([(38, 4), (56, 4), (56, 22), (38, 22)])],
}


def main():
    pngkit.run((name, icon(shapes)) for name, shapes in ICONS.items())


if __name__ == "__main__":
    main()
