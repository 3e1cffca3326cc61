#!/usr/bin/env python3
"""Draws the pictures of the Import Channel window's device rows into
resource/ (the polygon drawing of pngkit.py):

  Close_Unit.png          16 x 16  closed device row (arrow to the right)
  PlugIcon.png            24 x 24  unit linked to a device on the network (plug, green)
  UnPlugIcon.png          24 x 24  unit not linked (plug, grey, cut)

Only the standard library is used.

Usage: tools/gen-import-channel-icons.py [output folder]   (default: resource/)
"""

import pngkit as pk

LIGHT = (230, 234, 236)
GREEN = (92, 184, 92)
GREY = (150, 150, 150)
RED = (217, 83, 79)


def plug(size, colour):
    body = pk.rounded(6, 9, 18, 17, 2)
    prongs = [pk.rect(8, 3, 10, 9), pk.rect(14, 3, 16, 9)]
    cable = pk.stroke([(12, 17), (12, 22)], 2.2)
    return pk.layer(size, [body] + prongs + cable, colour)


def icons():
    s16 = (16, 16)
    yield "Close_Unit.png", s16, [pk.layer(s16, [[(5, 3), (11, 8), (5, 13)]], LIGHT)]
    s24 = (24, 24)
    yield "PlugIcon.png", s24, [plug(s24, GREEN)]
    yield "UnPlugIcon.png", s24, [plug(s24, GREY), pk.layer(s24, pk.stroke([(3, 21), (21, 3)], 2.0), RED)]


def main():
    pk.run_layers(icons(), keep_existing=True)


if __name__ == "__main__":
    main()
