#!/usr/bin/env python3
"""Draws the small pictures of the reusable QML controls into resource/:

  Triangle.png, Triangle_Up.png          12 x 12  hue-slider handles, spin box arrows
  ScrollButton_Selected.png,
  ScrollButton_Unselected.png            20 x 20  scroll bar arrow buttons (arrow up)
  SortDownIcon_Selected.png,
  SortDownIcon_Unselected.png,
  SortUpIcon_UnSelected.png              12 x 12  sort arrows and drop-down arrow
  CheckIcon.png                          12 x 12  check box mark
  Open_Unit.png                          20 x 20  open arrow of the settings drop-downs (white, pointing down)
  PlayIcon.png                          400 x 400 submenu arrow of the menus (teal, right-pointing)

Only the standard library is used: shapes are filled polygons, rendered with
4 x 4 supersampling and written as 8-bit RGBA PNG.

Usage: tools/gen-control-icons.py [output folder]   (default: resource/)
"""

import os
import struct
import sys
import zlib

SUPER = 4


def inside(poly, x, y):
    """Even-odd rule point-in-polygon test."""
    result = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            cross = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < cross:
                result = not result
    return result


def coverage(size, polys):
    """Per-pixel coverage 0..1 of the union of the polygons (pixel units)."""
    w, h = size
    cov = [[0.0] * w for _ in range(h)]
    for py in range(h):
        for px in range(w):
            hits = 0
            for sy in range(SUPER):
                for sx in range(SUPER):
                    x = px + (sx + 0.5) / SUPER
                    y = py + (sy + 0.5) / SUPER
                    if any(inside(p, x, y) for p in polys):
                        hits += 1
            cov[py][px] = hits / (SUPER * SUPER)
    return cov


def layer(size, polys, rgb, alpha=1.0):
    cov = coverage(size, polys)
    return [[(rgb, c * alpha) for c in row] for row in cov]


def compose(size, layers):
    """Source-over composition of layers onto a transparent canvas."""
    w, h = size
    out = [[(0.0, 0.0, 0.0, 0.0)] * w for _ in range(h)]
    for lay in layers:
        for y in range(h):
            for x in range(w):
                (r, g, b), a = lay[y][x]
                if a <= 0:
                    continue
                dr, dg, db, da = out[y][x]
                na = a + da * (1 - a)
                mix = lambda s, d: (s * a + d * da * (1 - a)) / na
                out[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), na)
    return out


def write_png(path, size, pixels):
    w, h = size
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            r, g, b, a = pixels[y][x]
            raw.extend(int(round(v)) for v in (r, g, b))
            raw.append(int(round(a * 255)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rounded(x0, y0, x1, y1, r, steps=4):
    import math
    pts = []
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for cx, cy, start in corners:
        for i in range(steps + 1):
            ang = math.radians(start + 90 * i / steps)
            pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return pts


def stroke(points, width):
    """A thick polyline as one polygon per segment (square ends)."""
    import math
    polys = []
    half = width / 2
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        dx, dy = x2 - x1, y2 - y1
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * half, dx / length * half
        ex, ey = dx / length * half * 0.6, dy / length * half * 0.6
        polys.append([(x1 + nx - ex, y1 + ny - ey), (x2 + nx + ex, y2 + ny + ey),
                      (x2 - nx + ex, y2 - ny + ey), (x1 - nx - ex, y1 - ny - ey)])
    return polys


WHITE = (255, 255, 255)
TEAL = (0, 172, 193)
LIGHT = (230, 234, 236)
GREY = (150, 150, 150)
SLATE = (104, 117, 125)
DARK = (72, 84, 89)


def icons():
    s12 = (12, 12)
    s20 = (20, 20)
    down = [(1, 3), (11, 3), (6, 10)]
    up = [(1, 9), (11, 9), (6, 2)]
    yield "Triangle.png", s12, [layer(s12, [down], LIGHT)]
    yield "Triangle_Up.png", s12, [layer(s12, [up], LIGHT)]
    arrow = [(5, 12.5), (15, 12.5), (10, 6.5)]
    yield "ScrollButton_Unselected.png", s20, [
        layer(s20, [rounded(1, 1, 19, 19, 3)], DARK),
        layer(s20, [arrow], (190, 198, 202)),
    ]
    yield "ScrollButton_Selected.png", s20, [
        layer(s20, [rounded(1, 1, 19, 19, 3)], SLATE),
        layer(s20, [arrow], WHITE),
    ]
    yield "SortDownIcon_Unselected.png", s12, [layer(s12, [[(2, 4), (10, 4), (6, 9)]], GREY)]
    yield "SortUpIcon_UnSelected.png", s12, [layer(s12, [[(2, 8), (10, 8), (6, 3)]], GREY)]
    yield "SortDownIcon_Selected.png", s12, [layer(s12, [[(2, 4), (10, 4), (6, 9)]], WHITE)]
    yield "CheckIcon.png", s12, [layer(s12, stroke([(1.5, 6.5), (4.5, 9.5), (10.5, 2.5)], 2.0), WHITE)]
    yield "Open_Unit.png", s20, [layer(s20, [[(3, 6), (17, 6), (10, 15)]], WHITE)]
    s400 = (400, 400)
    yield "PlayIcon.png", s400, [layer(s400, [[(80, 40), (360, 200), (80, 360)]], TEAL)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resource")
    os.makedirs(out_dir, exist_ok=True)
    for name, size, layers in icons():
        write_png(os.path.join(out_dir, name), size, compose(size, layers))
        print(name)


if __name__ == "__main__":
    main()
