"""The code the picture scripts tools/gen-*.py share (standard library only):

  - the PNG writer (8-bit RGBA, one IDAT chunk, zlib level 9);
  - polygon drawing: even-odd polygons rendered with 4 x 4 supersampling into
    layers that are composed source-over (layer, compose, rect, rounded, stroke);
  - signed-distance drawing: a Canvas on which shapes given as signed distance
    functions are filled with one pixel of anti-aliasing (circle, ring, segment,
    rounded_rect, outline, triangle), and a 5 x 7 dot font (dot_text);
  - the command line of a script: run() draws every picture of a script into the
    folder named as its argument (default: resource/).

The scripts import it as a sibling module (`import pngkit`); a script that uses
a drawing of another script loads that one with load_script().
"""

import importlib.util
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SUPER = 4


# ---- PNG ----

def png_bytes(width, height, rows):
    """The PNG file of 8-bit RGBA rows (each a bytes-like of width * 4 values)."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw.extend(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    return png


def write_rows(path, width, height, rows):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, rows))


# ---- Polygon drawing ----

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


def supersample(size, hit):
    """Per-pixel share 0..1 of the SUPER x SUPER sample points where hit(x, y) holds."""
    w, h = size
    cov = [[0.0] * w for _ in range(h)]
    for py in range(h):
        for px in range(w):
            hits = 0
            for sy in range(SUPER):
                for sx in range(SUPER):
                    x = px + (sx + 0.5) / SUPER
                    y = py + (sy + 0.5) / SUPER
                    if hit(x, y):
                        hits += 1
            cov[py][px] = hits / (SUPER * SUPER)
    return cov


def coverage(size, polys):
    """Per-pixel coverage 0..1 of the union of the polygons (pixel units)."""
    return supersample(size, lambda x, y: any(inside(p, x, y) for p in polys))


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
    """pixels: rows of (r, g, b, a) with colour 0..255 and alpha 0..1."""
    w, h = size

    def row_bytes(row):
        data = bytearray()
        for r, g, b, a in row:
            data.extend(int(round(v)) for v in (r, g, b))
            data.append(int(round(a * 255)))
        return data

    write_rows(path, w, h, (row_bytes(pixels[y]) for y in range(h)))


class Pixels:
    """A picture of (r, g, b, a) rows as write_png takes them."""

    def __init__(self, size, pixels):
        self.size, self.pixels = size, pixels

    def save(self, path):
        write_png(path, self.size, self.pixels)


class Layers:
    """A picture of polygon layers, composed when saved."""

    def __init__(self, size, layers):
        self.size, self.layers = size, layers

    def save(self, path):
        write_png(path, self.size, compose(self.size, self.layers))


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rounded(x0, y0, x1, y1, r, steps=4):
    pts = []
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for cx, cy, start in corners:
        for i in range(steps + 1):
            ang = math.radians(start + 90 * i / steps)
            pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return pts


def stroke(points, width):
    """A thick polyline as one polygon per segment (square ends)."""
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


# ---- Signed-distance drawing ----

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
        def row_bytes(y):
            data = bytearray()
            for x in range(self.w):
                p = self.px[y * self.w + x]
                data.extend(max(0, min(255, int(round(v)))) for v in p)
            return data

        write_rows(path, self.w, self.h, (row_bytes(y) for y in range(self.h)))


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


# 5 x 7 dot font, only the letters we need.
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


# ---- Scripts ----

def load_script(name):
    """Another gen-*.py script of this folder as a module (its main() does not run)."""
    spec = importlib.util.spec_from_file_location(name.replace("-", "_"), os.path.join(HERE, name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def run(pictures, keep_existing=False):
    """Draws pictures, (file name, picture) pairs, into the folder named on the
    command line (default: resource/). A picture is anything with save(path),
    or a function that draws one. keep_existing: a file already there is left
    as it is unless --force is given."""
    args = [a for a in sys.argv[1:] if a != "--force"]
    force = "--force" in sys.argv[1:]
    out = args[0] if args else os.path.join(HERE, "..", "resource")
    os.makedirs(out, exist_ok=True)
    for name, picture in pictures:
        path = os.path.join(out, name)
        if keep_existing and os.path.exists(path) and not force:
            continue
        if callable(picture):
            picture = picture()
        picture.save(path)
        print(path)


def run_layers(icons, keep_existing=False):
    """run() for (file name, size, layers) triples of the polygon drawing."""
    run(((name, Layers(size, layers)) for name, size, layers in icons), keep_existing)
