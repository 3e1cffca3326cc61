#!/usr/bin/env python3
"""Draws the pictures of the frequency plan, exclusion, inclusion and TV
channel windows into resource/ (the polygon drawing of pngkit.py):

  warning_risk.png                       64 x 64  amber triangle, white exclamation mark
                                                  (risk of TX-TX intermodulation)
  Double_Up.png, Double_Down.png         24 x 24  collapse / expand of a window
  Open_Unit.png                          16 x 16  drop-down arrow
  MinusIcon.png, PlusIcon.png            16 x 16  white minus and plus on transparent
  LockIcon.png, UnlockIcon.png           16 x 16  closed and open padlock

Only the standard library is used.

Usage: tools/gen-coordination-dialog-icons.py [output folder]   (default: resource/)
"""

import pngkit as pk

AMBER = (245, 124, 0)
WHITE = (255, 255, 255)
LIGHT = (230, 234, 236)
GOLD = (236, 200, 96)


def icons():
    s64 = (64, 64)
    triangle = [(32, 4), (61, 58), (3, 58)]
    yield "warning_risk.png", s64, [
        pk.layer(s64, [triangle], AMBER),
        pk.layer(s64, [pk.rounded(28.5, 20, 35.5, 43, 2), pk.rounded(28.5, 47, 35.5, 54, 3)], WHITE),
    ]
    s24 = (24, 24)
    up = pk.stroke([(5, 12), (12, 5), (19, 12)], 2.6) + pk.stroke([(5, 19), (12, 12), (19, 19)], 2.6)
    down = pk.stroke([(5, 5), (12, 12), (19, 5)], 2.6) + pk.stroke([(5, 12), (12, 19), (19, 12)], 2.6)
    yield "Double_Up.png", s24, [pk.layer(s24, up, LIGHT)]
    yield "Double_Down.png", s24, [pk.layer(s24, down, LIGHT)]
    s16 = (16, 16)
    yield "Open_Unit.png", s16, [pk.layer(s16, [[(3, 5), (13, 5), (8, 11)]], LIGHT)]
    yield "MinusIcon.png", s16, [pk.layer(s16, [pk.rect(2, 6.5, 14, 9.5)], WHITE)]
    yield "PlusIcon.png", s16, [pk.layer(s16, [pk.rect(2, 6.5, 14, 9.5), pk.rect(6.5, 2, 9.5, 14)], WHITE)]
    body = pk.rounded(2.5, 7, 13.5, 15, 1.5)
    yield "LockIcon.png", s16, [
        pk.layer(s16, pk.stroke([(5, 7.5), (5, 4.5), (8, 1.8), (11, 4.5), (11, 7.5)], 1.6), GOLD),
        pk.layer(s16, [body], GOLD),
    ]
    yield "UnlockIcon.png", s16, [
        pk.layer(s16, pk.stroke([(5, 7.5), (5, 4.5), (8, 1.8), (11, 4.5), (11, 5.5)], 1.6), LIGHT),
        pk.layer(s16, [body], LIGHT),
    ]


def main():
    pk.run_layers(icons())


if __name__ == "__main__":
    main()
