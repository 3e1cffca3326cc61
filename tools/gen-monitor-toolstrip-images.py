#!/usr/bin/env python3
"""Draws the tool-strip pictures of the Monitor tab and its page view into resource/
(the gear MonitorConfig.png is drawn by gen-monitor-images.py; the log panel's
expand arrow Double_Up.png, the drop-down arrow Open_Unit.png and the add and
delete signs PlusIcon.png and MinusIcon.png by gen-coordination-dialog-icons.py):

  AlertIcon.png               48 x 48    alert button, nothing waiting (grey triangle)

Our own artwork, drawn with the signed-distance canvas of pngkit.py
(standard library only). A picture that already exists is left as it is
unless --force is given.

Usage: tools/gen-monitor-toolstrip-images.py [--force] [output folder]   (default: resource/)
"""

import pngkit
from pngkit import Canvas, circle, segment, triangle

GREY = (150, 150, 150)


def alert_icon():
    c = Canvas(48, 48)
    c.shape((0, 0, 48, 48), triangle((24, 3), (45.5, 43), (2.5, 43)), GREY)
    c.shape((0, 0, 48, 48), segment(24, 16, 24, 30, 2.4), (33, 44, 51))
    c.shape((0, 0, 48, 48), circle(24, 37, 2.6), (33, 44, 51))
    return c


def main():
    pngkit.run([
        ("AlertIcon.png", alert_icon),
    ], keep_existing=True)


if __name__ == "__main__":
    main()
