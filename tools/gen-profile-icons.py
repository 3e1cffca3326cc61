#!/usr/bin/env python3
"""Draws the pictures of the Device Profiles editor into resource/ (drawing
helpers from gen-control-icons.py):

  UncheckBoxIcon.png                     64 x 64  empty white square outline
                                                  (an unticked check box)

Only the standard library is used.

Usage: tools/gen-profile-icons.py [output folder]   (default: resource/)
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("controlicons", os.path.join(HERE, "gen-control-icons.py"))
ci = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ci)

WHITE = (255, 255, 255)


def icons():
    s64 = (64, 64)
    frame = [ci.rect(4, 4, 60, 10), ci.rect(4, 54, 60, 60), ci.rect(4, 10, 10, 54), ci.rect(54, 10, 60, 54)]
    yield "UncheckBoxIcon.png", s64, [ci.layer(s64, frame, WHITE)]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "resource")
    os.makedirs(out_dir, exist_ok=True)
    for name, size, layers in icons():
        ci.write_png(os.path.join(out_dir, name), size, ci.compose(size, layers))
        print(name)


if __name__ == "__main__":
    main()
