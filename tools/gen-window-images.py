#!/usr/bin/env python3
"""Draws the pictures of the main window and the splash into resource/:

  SPLapp_SplashScreen.png   1024 x 633  splash picture (drawn scaled 0.625..1)
  CloseIcon.png               45 x 29   title-bar close button, close image of the version notice
  MaximizeIcon.png            45 x 29   title-bar maximise / restore button
  MinimizeIcon.png            45 x 29   title-bar minimise button
  CompanyIcon.png            401 x 401  logo at the left of the title bar
  AlertIcon_Selected.png      48 x 48   icon of the new-version notice in the footer

Our own artwork. Only the standard library is used: shapes are signed-distance
functions evaluated per pixel (one pixel of anti-aliasing), letters come from a
5 x 7 dot font, and the result is written as 8-bit RGBA PNG.

Usage: tools/gen-window-images.py [output folder]   (default: resource/)
"""

import math
import os
import struct
import sys
import zlib


class Canvas:
    def __init__(self, w, h, rgba=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(rgba) for _ in range(w * h)]

    def blend(self, x, y, rgb, a):
        if a <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        a = min(a, 1.0)
        p = self.px[y * self.w + x]
        da = p[3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for i in range(3):
            p[i] = (rgb[i] * a + p[i] * da * (1 - a)) / oa
        p[3] = oa * 255

    def shape(self, bbox, dist, rgb, alpha=1.0):
        """Fills where the signed distance dist(x, y) is negative; bbox in pixels."""
        x0, y0, x1, y1 = (int(math.floor(bbox[0])) - 1, int(math.floor(bbox[1])) - 1,
                          int(math.ceil(bbox[2])) + 1, int(math.ceil(bbox[3])) + 1)
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                d = dist(x + 0.5, y + 0.5)
                cov = 0.5 - d
                if cov > 0:
                    self.blend(x, y, rgb, alpha * min(cov, 1.0))

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw.extend(max(0, min(255, int(round(v)))) for v in p)

        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


# ---- Signed distances ----

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half_width


def segment(ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def d(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - half_width
    return d


def rounded_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r
    return d


def outline(dist, half_width):
    return lambda x, y: abs(dist(x, y)) - half_width


def triangle(p0, p1, p2):
    pts = [p0, p1, p2]

    def d(x, y):
        best = float("inf")
        inside = True
        for i in range(3):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % 3]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if ex * (y - ay) - ey * (x - ax) < 0:
                inside = False
        return -best if inside else best
    return d


# ---- 5 x 7 dot font, only the letters we need ----

FONT = {
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
}


def dot_text(canvas, text, x, y, cell, rgb):
    for ch in text:
        rows = FONT[ch]
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "#":
                    x0, y0 = x + c * cell, y + r * cell
                    canvas.shape((x0, y0, x0 + cell, y0 + cell),
                                 rounded_rect(x0 + 0.5, y0 + 0.5, x0 + cell - 0.5, y0 + cell - 0.5, cell * 0.3),
                                 rgb)
        x += 6 * cell


TEAL = (0, 172, 193)
WHITE = (255, 255, 255)


def splash():
    w, h = 1024, 633
    c = Canvas(w, h)
    # Background: dark slate, lighter towards the upper right.
    for y in range(h):
        for x in range(w):
            t = (x / w) * 0.55 + (1 - y / h) * 0.45
            p = c.px[y * w + x]
            p[0] = 18 + 22 * t
            p[1] = 26 + 34 * t
            p[2] = 32 + 42 * t
            p[3] = 255

    # A spectrum trace at the upper right, clear of the caption and the
    # version line below: a few carrier peaks on a noise floor.
    peaks = [(600, 70, 130), (670, 40, 85), (730, 55, 150), (810, 35, 105), (890, 60, 175), (955, 30, 70)]
    floor = 330

    def level(x):
        v = floor - 6 * math.sin(x / 23.0) - 4 * math.sin(x / 7.3)
        for px, width, height in peaks:
            v -= height * math.exp(-((x - px) / (width / 2.5)) ** 2)
        return v

    heights = [level(x + 0.5) for x in range(w)]
    for x in range(520, w):
        top = heights[x]
        for y in range(int(top), 380):
            fade = max(0.0, 1 - (y - top) / (380 - top + 1))
            edge = min(1.0, max(0.0, (x - 520) / 120.0))
            c.blend(x, y, TEAL, 0.35 * fade * edge)
    for x in range(520, w - 1):
        y0, y1 = heights[x], heights[x + 1]
        edge = min(1.0, max(0.0, (x - 520) / 120.0))
        c.shape((x - 2, min(y0, y1) - 2, x + 2, max(y0, y1) + 2), segment(x + 0.5, y0, x + 1.5, y1, 1.2), TEAL,
                edge)
    # Grid lines behind the trace.
    for gy in range(160, 381, 44):
        c.shape((520, gy - 1, w, gy + 1), segment(520, gy, w, gy, 0.4), WHITE, 0.08)

    # Product name and a thin rule under it.
    dot_text(c, "SPECTRALL", 60, 120, 9, WHITE)
    c.shape((60, 196, 540, 200), segment(62, 198, 536, 198, 1.2), TEAL)
    return c


def title_button(kind):
    c = Canvas(45, 29)
    cx, cy = 22.5, 14.5
    if kind == "close":
        c.shape((16, 8, 29, 21), segment(17.5, 9.5, 27.5, 19.5, 0.8), WHITE)
        c.shape((16, 8, 29, 21), segment(27.5, 9.5, 17.5, 19.5, 0.8), WHITE)
    elif kind == "maximize":
        c.shape((16, 8, 29, 21), outline(rounded_rect(17.5, 9.5, 27.5, 19.5, 0.5), 0.6), WHITE)
    else:
        c.shape((16, 13, 29, 16), segment(17.5, cy, 27.5, cy, 0.6), WHITE)
    return c


def company_icon():
    c = Canvas(401, 401)
    cx = cy = 200.5
    c.shape((0, 0, 401, 401), circle(cx, cy, 196), (33, 44, 51))
    c.shape((0, 0, 401, 401), ring(cx, cy, 180, 9), TEAL)
    # Three arcs of a radio wave around a dot: the signal the program watches.
    c.shape((100, 100, 300, 300), circle(cx - 60, cy + 45, 24), WHITE)
    for r in (70, 115, 160):
        def arc(x, y, r=r):
            a = math.atan2(-(y - (cy + 45)), x - (cx - 60))
            d = abs(math.hypot(x - (cx - 60), y - (cy + 45)) - r) - 11
            # keep the quarter between 0 and 90 degrees (up and to the right)
            if a < 0.12 or a > math.pi / 2 - 0.12:
                ex = [(cx - 60 + r * math.cos(t), cy + 45 - r * math.sin(t)) for t in (0.12, math.pi / 2 - 0.12)]
                d = min(math.hypot(x - px, y - py) for px, py in ex) - 11
            return d
        c.shape((0, 0, 401, 401), arc, WHITE)
    return c


def alert_icon():
    c = Canvas(48, 48)
    c.shape((0, 0, 48, 48), triangle((24, 3), (45.5, 43), (2.5, 43)), (255, 179, 0))
    c.shape((0, 0, 48, 48), segment(24, 16, 24, 30, 2.4), (33, 44, 51))
    c.shape((0, 0, 48, 48), circle(24, 37, 2.6), (33, 44, 51))
    return c


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resource")
    os.makedirs(out, exist_ok=True)
    images = {
        "SPLapp_SplashScreen.png": splash,
        "CloseIcon.png": lambda: title_button("close"),
        "MaximizeIcon.png": lambda: title_button("maximize"),
        "MinimizeIcon.png": lambda: title_button("minimize"),
        "CompanyIcon.png": company_icon,
        "AlertIcon_Selected.png": alert_icon,
    }
    for name, draw in images.items():
        draw().save(os.path.join(out, name))
        print(os.path.join(out, name))


if __name__ == "__main__":
    main()
