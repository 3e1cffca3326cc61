#!/usr/bin/env python3
"""Draws the pictures of the dialogs into resource/:

  AboutScreen_BG.png   960 x 453    background of the About window: dark grey ground,
                                    the application icon at the upper left, the word
                                    "Spectrall" at the lower right
  Double_Up.png       1098 x 1098   roll-up button of the dialogs' title bars (white double chevron)
  Double_Down.png     1098 x 1098   roll-down button (the same, pointing down)

Our own artwork, drawn with the shapes and the dot font of pngkit.py and the
application icon of gen-window-images.py (standard library only).

Usage: tools/gen-dialog-images.py [output folder]   (default: resource/)
"""

import pngkit

# The application icon is the main window's.
window_images = pngkit.load_script("gen-window-images")
WHITE = (255, 255, 255)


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


def double_chevron(up):
    size = 1098
    c = pngkit.Canvas(size, size)
    half = 58
    for base in (420, 760):
        tip = base - 300
        if not up:
            tip, base = size - tip, size - base
        left = (190, base)
        right = (size - 190, base)
        top = (size / 2, tip)
        for a, b in ((left, top), (top, right)):
            c.shape((min(a[0], b[0]) - half, min(a[1], b[1]) - half, max(a[0], b[0]) + half, max(a[1], b[1]) + half),
                    pngkit.segment(a[0], a[1], b[0], b[1], half), WHITE)
    return c


def main():
    pngkit.run([
        ("AboutScreen_BG.png", about_background),
        ("Double_Up.png", lambda: double_chevron(True)),
        ("Double_Down.png", lambda: double_chevron(False)),
    ])


if __name__ == "__main__":
    main()
