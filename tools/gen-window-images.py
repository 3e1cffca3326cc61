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
5 x 7 dot font, and the result is written as 8-bit RGBA PNG (the signed-distance
drawing of pngkit.py).

Usage: tools/gen-window-images.py [output folder]   (default: resource/)
"""

import math

import pngkit
from pngkit import Canvas, circle, dot_text, outline, ring, rounded_rect, segment, triangle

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


def company_icon(size=401):
    """The program's logo at size x size pixels (drawn at 401 for the title bar;
    the desktop icons of tools/gen-desktop-icons.py draw it at the theme's sizes)."""
    k = size / 401
    c = Canvas(size, size)
    cx = cy = 200.5 * k
    whole = (0, 0, size, size)
    c.shape(whole, circle(cx, cy, 196 * k), (33, 44, 51))
    c.shape(whole, ring(cx, cy, 180 * k, 9 * k), TEAL)
    # Three arcs of a radio wave around a dot: the signal the program watches.
    c.shape((100 * k, 100 * k, 300 * k, 300 * k), circle(cx - 60 * k, cy + 45 * k, 24 * k), WHITE)
    for r in (70 * k, 115 * k, 160 * k):
        def arc(x, y, r=r):
            a = math.atan2(-(y - (cy + 45 * k)), x - (cx - 60 * k))
            d = abs(math.hypot(x - (cx - 60 * k), y - (cy + 45 * k)) - r) - 11 * k
            # keep the quarter between 0 and 90 degrees (up and to the right)
            if a < 0.12 or a > math.pi / 2 - 0.12:
                ex = [(cx - 60 * k + r * math.cos(t), cy + 45 * k - r * math.sin(t)) for t in (0.12, math.pi / 2 - 0.12)]
                d = min(math.hypot(x - px, y - py) for px, py in ex) - 11 * k
            return d
        c.shape(whole, arc, WHITE)
    return c


def alert_icon():
    c = Canvas(48, 48)
    c.shape((0, 0, 48, 48), triangle((24, 3), (45.5, 43), (2.5, 43)), (255, 179, 0))
    c.shape((0, 0, 48, 48), segment(24, 16, 24, 30, 2.4), (33, 44, 51))
    c.shape((0, 0, 48, 48), circle(24, 37, 2.6), (33, 44, 51))
    return c


def main():
    pngkit.run([
        ("SPLapp_SplashScreen.png", splash),
        ("CloseIcon.png", lambda: title_button("close")),
        ("MaximizeIcon.png", lambda: title_button("maximize")),
        ("MinimizeIcon.png", lambda: title_button("minimize")),
        ("CompanyIcon.png", company_icon),
        ("AlertIcon_Selected.png", alert_icon),
    ])


if __name__ == "__main__":
    main()
