#!/usr/bin/env python3
"""Draws the pictures of the dialogs into resource/:

  AboutScreen_BG.png   960 x 453    background of the About window: dark grey ground,
                                    the application icon at the upper left, the word
                                    "Spectrall" at the lower right

The dialogs' roll-up and roll-down buttons (Double_Up.png, Double_Down.png)
are gen-coordination-dialog-icons.py's.

Our own artwork, drawn with the shapes and the dot font of pngkit.py and the
application icon of gen-window-images.py (standard library only).

Usage: tools/gen-dialog-images.py [output folder]   (default: resource/)
"""

import pngkit

# The application icon is the main window's.
window_images = pngkit.load_script("gen-window-images")


def about_background():
    w, h = 960, 453
    c = pngkit.Canvas(w, h)
    for y in range(h):
        for x in range(w):
            t = (x / w) * 0.4 + (y / h) * 0.6
            p = c.px[y * w + x]
            p[0] = 52 - 14 * t
            p[1] = 58 - 14 * t
            p[2] = 62 - 14 * t
            p[3] = 255
    # The application icon, small, at the upper left.
    icon = window_images.company_icon()
    scale = 401 / 90.0
    for y in range(90):
        for x in range(90):
            src = icon.px[int(y * scale) * 401 + int(x * scale)]
            if src[3] > 0:
                c.blend(24 + x, 20 + y, src[:3], src[3] / 255.0)
    # The word at the lower right.
    cell = 5
    text = "SPECTRALL"
    width = len(text) * 6 * cell
    pngkit.dot_text(c, text, w - width - 24, h - 7 * cell - 22, cell, (200, 206, 210))
    return c


def main():
    pngkit.run([
        ("AboutScreen_BG.png", about_background),
    ])


if __name__ == "__main__":
    main()
