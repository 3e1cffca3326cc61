#!/usr/bin/env python3
"""Draws the pictures of the Import Channel window's device rows into
resource/ (drawing helpers from gen-control-icons.py):

  Close_Unit.png          16 x 16  closed device row (arrow to the right)
  PlugIcon.png            24 x 24  unit linked to a device on the network (plug, green)
  UnPlugIcon.png          24 x 24  unit not linked (plug, grey, cut)

Only the standard library is used.

Usage: tools/gen-import-channel-icons.py [output folder]   (default: resource/)
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controlicons", os.path.join(HERE, "gen-control-icons.py"))
ci = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ci)

LIGHT = (230, 234, 236)
GREEN = (92, 184, 92)
GREY = (150, 150, 150)
RED = (217, 83, 79)


def plug(size, colour):
    body = ci.rounded(6, 9, 18, 17, 2)
    prongs = [ci.rect(8, 3, 10, 9), ci.rect(14, 3, 16, 9)]
    cable = ci.stroke([(12, 17), (12, 22)], 2.2)
    return ci.layer(size, [body] + prongs + cable, colour)


def icons():
    s16 = (16, 16)
    yield "Close_Unit.png", s16, [ci.layer(s16, [[(5, 3), (11, 8), (5, 13)]], LIGHT)]
    s24 = (24, 24)
    yield "PlugIcon.png", s24, [plug(s24, GREEN)]
    yield "UnPlugIcon.png", s24, [plug(s24, GREY), ci.layer(s24, ci.stroke([(3, 21), (21, 3)], 2.0), RED)]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "resource")
    os.makedirs(out_dir, exist_ok=True)
    for name, size, layers in icons():
        path = os.path.join(out_dir, name)
        if os.path.exists(path):
            continue
        ci.write_png(path, size, ci.compose(size, layers))
        print(name)


if __name__ == "__main__":
    main()
