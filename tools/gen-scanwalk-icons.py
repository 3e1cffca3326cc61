#!/usr/bin/env python3
"""Draws the pictures of the receiver choosers and of the RF scan and walk
test windows into resource/:

  Close_Unit.png                         16 x 16  a list row's arrow while collapsed (pointing right; the
                                                  expanded one, Open_Unit.png, and a dialog's collapse and
                                                  expand buttons Double_Up.png and Double_Down.png are
                                                  gen-coordination-dialog-icons.py's)
  Zoom_Out.png, Zoom_In.png              34 x 34  zoom buttons: a magnifier with a plus (zoom in one step),
                                                  with a minus (zoom out one step)
  XDottedIcon.png                        20 x 20  a note's delete mark: a dotted cross
  RFExplorer.png                         64 x 64  the spectrum-file button: a small white spectrum trace
  Zoom_Direct.png, Zoom_Direct_H.png     34 x 34  labels of the level and the frequency zoom: a vertical and a
                                                  horizontal double arrow

Drawn with the polygon drawing of pngkit.py (standard library only).

Usage: tools/gen-scanwalk-icons.py [output folder]   (default: resource/)
"""

import pngkit as pk

WHITE = (255, 255, 255)


def icons():
    s16 = (16, 16)
    yield "Close_Unit.png", s16, [pk.layer(s16, [[(5, 2.5), (12.5, 8), (5, 13.5)]], WHITE)]
    s34 = (34, 34)
    import math
    outer = [(14 + 10 * math.cos(a * math.pi / 16), 14 + 10 * math.sin(a * math.pi / 16)) for a in range(32)]
    inner = [(14 + 7.5 * math.cos(a * math.pi / 16), 14 + 7.5 * math.sin(a * math.pi / 16)) for a in range(32)]
    # One polygon of both circles joined by a seam: even-odd leaves a ring.
    ring = outer + [outer[0]] + inner[::-1] + [inner[0]]
    handle = pk.stroke([(21.5, 21.5), (31, 31)], 4.0)
    minus = [pk.rect(9, 12.8, 19, 15.2)]
    plus = minus + [pk.rect(12.8, 9, 15.2, 19)]
    yield "Zoom_Out.png", s34, [pk.layer(s34, [ring] + handle + plus, WHITE)]
    yield "Zoom_In.png", s34, [pk.layer(s34, [ring] + handle + minus, WHITE)]
    vertical = [[(17, 2), (25, 11), (20, 11), (20, 23), (25, 23), (17, 32), (9, 23), (14, 23), (14, 11), (9, 11)]]
    horizontal = [[(y, x) for (x, y) in vertical[0]]]
    yield "Zoom_Direct.png", s34, [pk.layer(s34, vertical, WHITE)]
    yield "Zoom_Direct_H.png", s34, [pk.layer(s34, horizontal, WHITE)]
    s20 = (20, 20)
    dots = []
    for i in range(5):
        t = 3 + i * 3.5
        dots += [pk.rect(t - 1.2, t - 1.2, t + 1.2, t + 1.2), pk.rect(t - 1.2, 20 - t - 1.2, t + 1.2, 20 - t + 1.2)]
    yield "XDottedIcon.png", s20, [pk.layer(s20, [pk.rounded(0.5, 0.5, 19.5, 19.5, 4)], (231, 76, 60)),
                                   pk.layer(s20, dots, WHITE)]
    s64 = (64, 64)
    trace = [(4, 52), (12, 50), (16, 44), (20, 50), (26, 48), (30, 20), (34, 48), (40, 46), (44, 34), (48, 47),
             (54, 49), (60, 51)]
    yield "RFExplorer.png", s64, [pk.layer(s64, pk.stroke(trace, 3.0) + [pk.rect(3, 56, 61, 58)], WHITE)]


def main():
    pk.run_layers(icons())


if __name__ == "__main__":
    main()
