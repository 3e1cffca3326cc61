#!/usr/bin/env python3
"""Draws the pictures of the Device List tab and its windows into resource/
(64 x 64, white or grey on transparent):

  SortUpIcon_Selected.png        fold toggle of an unfolded category (up arrow)
  PlugIcon.png, UnPlugIcon.png   unit linked to a found device / not linked
  Add_Tags.png                   add-tag button of a row (a tag with a "+")
  Base_Setting.png               title icon of the link menu (a gear, grey)
  Refresh_Button.png             refresh icon of the unsynced devices window (circular arrow)
  Cursor_New.png, Cursor_Matching.png
                                 32 x 32 drag cursors, hot spot top-left: an arrow with a
                                 "+" badge (add as a new unit) / with a link badge (link)

The unit row toggles (Close_Unit.png: gen-scanwalk-icons.py, Open_Unit.png), the
add and delete signs (PlusIcon.png, MinusIcon.png) and a window's collapse and
expand toggles (Double_Up.png, Double_Down.png: gen-coordination-dialog-icons.py)
and the tag chip's remove badge (XDottedIcon.png: gen-scanwalk-icons.py) are
drawn by other scripts; every picture has one script.

Only the standard library is used; the polygon rasteriser and the PNG writer
are those of pngkit.py.

Usage: tools/gen-icons.py [output folder]   (default: resource/)
"""

import math

import pngkit
from pngkit import layer, rect, rounded, stroke

WHITE = (255, 255, 255)
GREY = (170, 178, 182)
S = (64, 64)


def circle(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def ring(cx, cy, r_out, r_in, steps=48):
    # One polygon, outer circle then inner circle: the even-odd rule cuts the hole.
    return [circle(cx, cy, r_out, steps) + circle(cx, cy, r_in, steps)[::-1]]


def plug(ox, oy, rgb):
    """A plug seen from the side, pointing right, its body at (ox, oy)."""
    body = rounded(ox, oy, ox + 16, oy + 22, 3)
    prongs = [rect(ox + 16, oy + 4, ox + 24, oy + 8), rect(ox + 16, oy + 14, ox + 24, oy + 18)]
    cable = rect(ox - 12, oy + 9, ox, oy + 13)
    return layer(S, [body] + prongs + [cable], rgb)


def socket(ox, oy, rgb):
    """A socket facing left, its open side at x = ox."""
    shape = rounded(ox, oy, ox + 16, oy + 22, 3)
    holes = [rect(ox, oy + 4, ox + 5, oy + 8), rect(ox, oy + 14, ox + 5, oy + 18)]
    cable = rect(ox + 16, oy + 9, ox + 28, oy + 13)
    return [layer(S, [shape], rgb), layer(S, holes, (0, 0, 0), 0.0), layer(S, [cable], rgb)]


def icons():
    yield "SortUpIcon_Selected.png", [layer(S, [[(8, 44), (56, 44), (32, 16)]], WHITE)]
    # Linked: the plug sits in the socket.
    yield "PlugIcon.png", [plug(14, 21, WHITE)] + socket(36, 21, WHITE)[0:1] + [
        layer(S, [rect(52, 30, 62, 34)], WHITE)]
    # Not linked: plug and socket apart.
    yield "UnPlugIcon.png", [plug(12, 21, GREY), layer(S, [rounded(44, 21, 56, 43, 3)], GREY),
                             layer(S, [rect(56, 30, 63, 34)], GREY)]
    tag = [(6, 18), (40, 18), (54, 32), (40, 46), (6, 46)]
    yield "Add_Tags.png", [layer(S, [tag], WHITE),
                           layer(S, [rect(16, 30, 34, 34), rect(23, 23, 27, 41)], (72, 84, 89))]
    teeth = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        c, s_ = math.cos(a), math.sin(a)
        teeth.append([(32 + c * 20 - s_ * 5, 32 + s_ * 20 + c * 5), (32 + c * 30 - s_ * 5, 32 + s_ * 30 + c * 5),
                      (32 + c * 30 + s_ * 5, 32 + s_ * 30 - c * 5), (32 + c * 20 + s_ * 5, 32 + s_ * 20 - c * 5)])
    yield "Base_Setting.png", [layer(S, ring(32, 32, 22, 9) + teeth, (109, 109, 109))]
    # Three quarters of a ring, open at the top right, with an arrow head at its end.
    arc = []
    for i in range(0, 28):
        a = math.radians(-60 + i * 10)
        arc.append((32 + 20 * math.cos(a), 32 + 20 * math.sin(a)))
    end = math.radians(-60 + 27 * 10)
    ex, ey = 32 + 20 * math.cos(end), 32 + 20 * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)  # direction of travel (clockwise)
    nx, ny = math.cos(end), math.sin(end)
    head = [(ex + tx * 12, ey + ty * 12), (ex + nx * 10 - tx * 3, ey + ny * 10 - ty * 3),
            (ex - nx * 10 - tx * 3, ey - ny * 10 - ty * 3)]
    yield "Refresh_Button.png", [layer(S, stroke(arc, 7) + [head], WHITE)]


C = (32, 32)
BLACK = (0, 0, 0)
BADGE = (46, 160, 67)


def arrow_pointer():
    # The tip sits on pixel (0, 0), the cursor's hot spot.
    outline = [(0, 0), (0, 21), (5, 16), (9, 25), (13, 23), (9, 15), (16, 15)]
    inner = [(1.5, 3.5), (1.5, 17.5), (5.5, 13.5), (9.7, 22.5), (11, 21.9), (7, 13.5), (12.5, 13.5)]
    return [layer(C, [outline], BLACK), layer(C, [inner], WHITE)]


def cursors():
    plus = [rect(22, 16, 25, 29), rect(17, 21, 30, 24)]
    yield "Cursor_New.png", arrow_pointer() + [layer(C, [circle(23.5, 22.5, 8.5, 32)], BADGE),
                                               layer(C, plus, WHITE)]
    links = (ring(21, 24, 4.5, 2.2, 24) + ring(26, 21, 4.5, 2.2, 24) + stroke([(21.5, 23.5), (25.5, 21.5)], 2))
    yield "Cursor_Matching.png", arrow_pointer() + [layer(C, [circle(23.5, 22.5, 8.5, 32)], BADGE),
                                                    layer(C, links, WHITE)]


def main():
    pngkit.run_layers([(name, S, layers) for name, layers in icons()] +
                      [(name, C, layers) for name, layers in cursors()])


if __name__ == "__main__":
    main()
