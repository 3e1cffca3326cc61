#!/usr/bin/env python3
"""Draws the small pictures of the reusable QML controls into resource/:

  Triangle.png, Triangle_Up.png          12 x 12  hue-slider handles, spin box arrows
  ScrollButton_Selected.png,
  ScrollButton_Unselected.png            20 x 20  scroll bar arrow buttons (arrow up)
  SortDownIcon_Selected.png,
  SortDownIcon_Unselected.png,
  SortUpIcon_UnSelected.png              12 x 12  sort arrows and drop-down arrow
  CheckIcon.png                          12 x 12  check box mark
  PlayIcon.png                          400 x 400 submenu arrow of the menus (teal, right-pointing)

Only the standard library is used: shapes are filled polygons, rendered with
4 x 4 supersampling and written as 8-bit RGBA PNG (the polygon drawing of
pngkit.py).

Usage: tools/gen-control-icons.py [output folder]   (default: resource/)
"""

import pngkit
from pngkit import layer, rounded, stroke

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
    s400 = (400, 400)
    yield "PlayIcon.png", s400, [layer(s400, [[(80, 40), (360, 200), (80, 360)]], TEAL)]


def main():
    pngkit.run_layers(icons())


if __name__ == "__main__":
    main()
