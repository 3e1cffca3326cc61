#!/usr/bin/env python3
"""Draws the pictures of the Device Profiles editor into resource/ (drawing
helpers from gen-control-icons.py):

  UncheckBoxIcon.png                     64 x 64  empty white square outline
                                                  (an unticked check box)

Only the standard library is used.

Usage: tools/gen-profile-icons.py [output folder]   (default: resource/)
"""

import pngkit as pk

WHITE = (255, 255, 255)


def icons():
    s64 = (64, 64)
    frame = [pk.rect(4, 4, 60, 10), pk.rect(4, 54, 60, 60), pk.rect(4, 10, 10, 54), pk.rect(54, 10, 60, 54)]
    yield "UncheckBoxIcon.png", s64, [pk.layer(s64, frame, WHITE)]


def main():
    pk.run_layers(icons())


if __name__ == "__main__":
    main()
