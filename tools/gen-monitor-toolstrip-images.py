#!/usr/bin/env python3
"""Draws the tool-strip pictures of the Monitor tab and its page view into resource/
(the gear MonitorConfig.png is drawn by gen-monitor-images.py):

  Double_Up.png             1098 x 1098  log panel's expand arrow (white double chevron, up)
  AlertIcon.png               48 x 48    alert button, nothing waiting (grey triangle)
  Open_Unit.png               24 x 24    drop-down arrow of the page and sort buttons
  MinusIcon.png               48 x 48    delete button's sign
  PlusIcon.png                48 x 48    add button's sign

Our own artwork, drawn with the signed-distance canvas of pngkit.py
(standard library only). A picture that already exists is left as it is
unless --force is given.

Usage: tools/gen-monitor-toolstrip-images.py [--force] [output folder]   (default: resource/)
"""

import pngkit
from pngkit import Canvas, circle, segment, triangle

WHITE = (255, 255, 255)
GREY = (150, 150, 150)


def union(*dists):
    return lambda x, y: min(d(x, y) for d in dists)


def double_up():
    s = 1098
    c = Canvas(s, s)
    hw = s * 0.055
    for top in (s * 0.22, s * 0.50):
        left = segment(s * 0.22, top + s * 0.26, s * 0.5, top, hw)
        right = segment(s * 0.5, top, s * 0.78, top + s * 0.26, hw)
        c.shape((s * 0.15, top - hw * 2, s * 0.85, top + s * 0.26 + hw * 2), union(left, right), WHITE)
    return c


def alert_icon():
    c = Canvas(48, 48)
    c.shape((0, 0, 48, 48), triangle((24, 3), (45.5, 43), (2.5, 43)), GREY)
    c.shape((0, 0, 48, 48), segment(24, 16, 24, 30, 2.4), (33, 44, 51))
    c.shape((0, 0, 48, 48), circle(24, 37, 2.6), (33, 44, 51))
    return c


def open_unit():
    c = Canvas(24, 24)
    c.shape((0, 0, 24, 24), triangle((4, 8), (20, 8), (12, 17)), WHITE)
    return c


def minus_icon():
    c = Canvas(48, 48)
    c.shape((0, 0, 48, 48), segment(10, 24, 38, 24, 3.5), WHITE)
    return c


def plus_icon():
    c = Canvas(48, 48)
    c.shape((0, 0, 48, 48), union(segment(10, 24, 38, 24, 3.5), segment(24, 10, 24, 38, 3.5)), WHITE)
    return c


def main():
    pngkit.run([
        ("Double_Up.png", double_up),
        ("AlertIcon.png", alert_icon),
        ("Open_Unit.png", open_unit),
        ("MinusIcon.png", minus_icon),
        ("PlusIcon.png", plus_icon),
    ], keep_existing=True)


if __name__ == "__main__":
    main()
