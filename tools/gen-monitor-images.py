#!/usr/bin/env python3
"""Draws the pictures of the monitor tiles into resource/:

  audio_meter_rf_0..13.png          13 x 104  RF level strips, 13 segments
  audio_meter_rf_Lark_0..12.png     13 x 96   RF level strips, 12 segments
  audio_rx_meter_0..16.png          12 x 96   AF level strips, 16 segments, green to red
  audio_rx_peak_1..16.png           12 x 96   AF peak marker: one segment on a transparent ground
  IconMaximize / IconMinimize       200 x 200 tile header: window outline / bar (white)
  PinEnable / PinDisable            200 x 200 tile header: pin, white / grey
  Battery_horix46_0..4              46 x 23   transmitter battery, 0 to 4 bars, light outline
  Battery_ver_2..4                  92 x 46   large twin of the same drawing
  Battery_Hori_WhiteBack0..3, Battery_Hori_WhiteBack (4 bars)
                                    92 x 46   the battery for a light page, dark outline
  mute, HighPassFil, Lock, IconSignalStrength                (64 x 64, light on dark)
  TxMute_WhiteBack2, HighPassFil_WhiteBack, Lock_WhiteBack, RFPower_WhiteBack
                                    64 x 64   the same for a light page
  ReceiverMute (200 x 200), RxMute_WhiteBack (512 x 512)     crossed loudspeaker
  DropDownIcon, IconArrowRight, IconArrowLeft and their _black twins
                                    225 x 225 triangles pointing down / right / left
  Batt_Charging, Batt_Complete, Batt_ChargingErr, Batt_NoTx and the light set
  CHG_Charging_WhiteBack, CHG_Complete_WhiteBack, CHG_Error_WhiteBack, CHG_NoTx_WhiteBack
                                    100 x 50  charger port states: landscape battery, terminal right
  Batt_Charging_hori, Batt_Complete_hori, Batt_ChargingError_hori, Batt_NoTx_hori and
  CHG_Charging_hori_White, CHG_Complete_hori_White, CHG_Error_hori_White, CHG_NoTx_hori_White
                                    74 x 100  the same states upright, terminal at the top
  BatteryIcon                       100 x 50  empty battery gauge outline
  MonitorConfig                     64 x 64   white gear with eight teeth and a round hole
  Open_Icon                         14 x 10   a small light folder

The level strips are exact pixel grids (no anti-aliasing): segments run the
full width, one separator row between neighbours, the top segment one row
taller than the others. Everything else uses the drawing helpers of
pngkit.py (signed distances, one pixel of anti-aliasing).
Only the standard library is used.

Usage: tools/gen-monitor-images.py [output folder]   (default: resource/)
"""

import math

import pngkit
from pngkit import Canvas, circle, outline, rounded_rect, segment, triangle


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


SEPARATOR = hex_rgb("#31404c")
UNLIT = hex_rgb("#59626c")
RF_LIT = hex_rgb("#29b6f6")
AF_LIT = [hex_rgb(c) for c in ["#2ecc71"] * 9 + ["#5fca59", "#90c840", "#c0c628", "#dbb61f", "#dca723",
                                                  "#de9827", "#e74c3c"]]
WHITE = (255, 255, 255)
LIGHT_GREY = (0xED, 0xED, 0xED)
DARK = hex_rgb("#212121")
GREEN = hex_rgb("#66BB6A")
POINTER_GREY = hex_rgb("#545454")


# ---- Level strips ----

def segment_rows(count, top_rows, rows):
    """Row ranges [start, end) of the segments, index 0 = bottom segment."""
    ranges = []
    y = 0
    for i in range(count):  # from the top
        h = top_rows if i == 0 else rows
        ranges.append((y, y + h))
        y += h + 1
    return list(reversed(ranges)), y - 1


def strip(width, count, top_rows, rows, colour_of, lit, background=SEPARATOR):
    """colour_of(k) gives the lit colour of segment k (1 = bottom); lit(k) whether it is lit;
    background None leaves unlit segments and separators transparent."""
    ranges, height = segment_rows(count, top_rows, rows)
    c = Canvas(width, height, (0, 0, 0, 0) if background is None else background + (255,))
    for k in range(1, count + 1):
        y0, y1 = ranges[k - 1]
        if lit(k):
            rgb = colour_of(k)
        elif background is None:
            continue
        else:
            rgb = UNLIT
        for y in range(y0, y1):
            for x in range(width):
                c.px[y * width + x] = list(rgb) + [255]
    return c


def rf_strip(count, level):
    return strip(13, count, 8, 7, lambda k: RF_LIT, lambda k: k <= level)


def af_strip(level):
    return strip(12, 16, 6, 5, lambda k: AF_LIT[k - 1], lambda k: k <= level)


def af_peak(level):
    return strip(12, 16, 6, 5, lambda k: AF_LIT[k - 1], lambda k: k == level, background=None)


# ---- Header icons ----

def expand_icon(maximize):
    c = Canvas(200, 200)
    if maximize:
        c.shape((0, 0, 200, 200), outline(rounded_rect(36, 44, 164, 156, 6), 7), WHITE)
        c.shape((0, 0, 200, 200), rounded_rect(36, 44, 164, 66, 4), WHITE)
    else:
        c.shape((0, 0, 200, 200), rounded_rect(36, 90, 164, 110, 5), WHITE)
    return c


def pin_icon(enabled):
    rgb = WHITE if enabled else (0x8A, 0x8A, 0x8A)
    c = Canvas(200, 200)
    # A push pin leaning to the lower left: head, collar and needle.
    cx, cy = 118, 82
    c.shape((0, 0, 200, 200), circle(cx, cy, 34), rgb)
    c.shape((0, 0, 200, 200), segment(cx - 40, cy - 10, cx + 10, cy + 40, 10), rgb)
    c.shape((0, 0, 200, 200), segment(cx - 18, cy + 18, 40, 160, 5), rgb)
    return c


# ---- Batteries ----

def battery(w, h, bars, frame_rgb):
    """Landscape battery with its terminal at the right and `bars` of 4 green bars from the left."""
    c = Canvas(w, h)
    s = h / 23.0
    body_x1 = w - 5 * s
    line = max(1.0, 1.6 * s)
    c.shape((0, 0, w, h), outline(rounded_rect(1.5 * s, 2 * s, body_x1, h - 2 * s, 2.5 * s), line / 2), frame_rgb)
    c.shape((0, 0, w, h), rounded_rect(body_x1 + line / 2, h * 0.33, w - 1.2 * s, h * 0.67, 1 * s), frame_rgb)
    inner_x0, inner_x1 = 1.5 * s + line + 1.2 * s, body_x1 - line - 1.2 * s
    inner_y0, inner_y1 = 2 * s + line + 1.2 * s, h - 2 * s - line - 1.2 * s
    gap = 1.2 * s
    bar_w = (inner_x1 - inner_x0 - 3 * gap) / 4
    for i in range(bars):
        x0 = inner_x0 + i * (bar_w + gap)
        c.shape((0, 0, w, h), rounded_rect(x0, inner_y0, x0 + bar_w, inner_y1, 0.6 * s), GREEN)
    return c


# ---- Transmitter status icons ----

def framed(c, rgb):
    c.shape((0, 0, 64, 64), outline(rounded_rect(4, 4, 60, 60, 10), 2.2), rgb)


def mute_icon(rgb):
    c = Canvas(64, 64)
    framed(c, rgb)
    c.shape((0, 0, 64, 64), rounded_rect(26, 13, 38, 36, 6), rgb)
    c.shape((0, 0, 64, 64), lambda x, y: max(abs(math.hypot(x - 32, y - 30) - 11) - 1.8, 30 - y), rgb)
    c.shape((0, 0, 64, 64), segment(32, 41, 32, 48, 1.8), rgb)
    c.shape((0, 0, 64, 64), segment(25, 49, 39, 49, 1.8), rgb)
    c.shape((0, 0, 64, 64), segment(15, 15, 49, 49, 2.4), rgb)
    return c


def highpass_icon(rgb):
    c = Canvas(64, 64)
    framed(c, rgb)
    # Flat pass band at the right, a steep slope down at the left.
    pts = [(12, 48), (20, 38), (26, 28), (32, 23), (38, 21), (52, 21)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        c.shape((0, 0, 64, 64), segment(ax, ay, bx, by, 2.0), rgb)
    return c


def lock_icon(rgb):
    c = Canvas(64, 64)
    framed(c, rgb)
    c.shape((0, 0, 64, 64), lambda x, y: max(abs(math.hypot(x - 32, y - 28) - 8.5) - 2.2, y - 30), rgb)
    c.shape((0, 0, 64, 64), segment(23.5, 28, 23.5, 32, 2.2), rgb)
    c.shape((0, 0, 64, 64), segment(40.5, 28, 40.5, 32, 2.2), rgb)
    c.shape((0, 0, 64, 64), rounded_rect(19, 31, 45, 50, 3), rgb)
    return c


def signal_icon(rgb):
    c = Canvas(64, 64)
    # Antenna mast on a small foot, with two arcs on each side of its tip.
    c.shape((0, 0, 64, 64), segment(32, 24, 32, 58, 2.4), rgb)
    c.shape((0, 0, 64, 64), segment(24, 58, 40, 58, 2.2), rgb)
    c.shape((0, 0, 64, 64), circle(32, 22, 4), rgb)
    for r in (10, 18):
        for side in (-1, 1):
            def arc(x, y, r=r, side=side):
                dx, dy = (x - 32) * side, y - 22
                d = abs(math.hypot(dx, dy) - r) - 2.0
                a = math.atan2(-dy, dx)
                if abs(a) > 0.75:
                    ends = [(32 + side * r * math.cos(t), 22 - r * math.sin(t)) for t in (0.75, -0.75)]
                    d = min(math.hypot(x - px, y - py) for px, py in ends) - 2.0
                return d
            c.shape((0, 0, 64, 64), arc, rgb)
    return c


# ---- Receiver mute ----

def speaker(c, size, rgb, alpha=1.0):
    s = size / 200.0
    c.shape((0, 0, c.w, c.h), rounded_rect(46 * s, 80 * s, 78 * s, 120 * s, 4 * s), rgb, alpha)
    c.shape((0, 0, c.w, c.h), triangle((70 * s, 100 * s), (122 * s, 48 * s), (122 * s, 152 * s)), rgb, alpha)
    c.shape((0, 0, c.w, c.h), rounded_rect(70 * s, 80 * s, 122 * s, 120 * s, 1), rgb, alpha)


def receiver_mute():
    c = Canvas(200, 200)
    speaker(c, 200, (0xC8, 0xC8, 0xC8))
    c.shape((0, 0, 200, 200), segment(138, 78, 170, 122, 7), WHITE)
    c.shape((0, 0, 200, 200), segment(170, 78, 138, 122, 7), WHITE)
    c.shape((0, 0, 200, 200), segment(36, 164, 164, 36, 6), WHITE)
    return c


def receiver_mute_light():
    c = Canvas(512, 512)
    k = 512 / 200.0
    c.shape((0, 0, 512, 512), rounded_rect(10, 10, 502, 502, 60), (0x42, 0x42, 0x42), 0.35)
    c.shape((0, 0, 512, 512), outline(rounded_rect(10, 10, 502, 502, 60), 6), DARK)
    speaker(c, 512, DARK, 0.9)
    c.shape((0, 0, 512, 512), segment(138 * k, 78 * k, 170 * k, 122 * k, 7 * k), DARK, 0.75)
    c.shape((0, 0, 512, 512), segment(170 * k, 78 * k, 138 * k, 122 * k, 7 * k), DARK, 0.75)
    c.shape((0, 0, 512, 512), segment(36 * k, 164 * k, 164 * k, 36 * k, 6 * k), DARK, 0.6)
    return c


# ---- Pointers ----

def pointer(direction, rgb):
    c = Canvas(225, 225)
    tips = {
        "down": ((32, 60), (193, 60), (112.5, 172)),
        "right": ((60, 32), (60, 193), (172, 112.5)),
        "left": ((165, 32), (165, 193), (53, 112.5)),
    }
    a, b, t = tips[direction]
    if direction == "down":
        c.shape((0, 0, 225, 225), triangle(a, b, t), rgb)
    else:
        # Keep a clockwise order for the inside test of triangle().
        c.shape((0, 0, 225, 225), triangle(a, t, b) if direction == "right" else triangle(a, b, t), rgb)
    return c


# ---- Charger port states ----

AMBER = hex_rgb("#FFC800")
WARN_YELLOW = hex_rgb("#FFEE58")
WARN_MARK = hex_rgb("#3D474C")


def charger_state(state, frame_rgb, upright):
    """A battery with its terminal at the right (or at the top when upright) in one charge state."""
    w, h = (74, 100) if upright else (100, 50)
    c = Canvas(w, h)
    # Work in landscape coordinates (L x S) and map them for the upright picture.
    length, side = (100.0, 50.0)
    sx = (h / length) if upright else (w / length)

    def place(dist):
        if not upright:
            return lambda x, y: dist(x / sx, y / sx) * sx
        # upright: landscape x runs from the bottom to the top, landscape y from left to right
        off = (w - side * sx) / 2
        return lambda x, y: dist((h - y) / sx, (x - off) / sx) * sx

    body = rounded_rect(4, 5, 88, 45, 5)
    c.shape((0, 0, w, h), place(outline(body, 2.2)), frame_rgb)
    c.shape((0, 0, w, h), place(rounded_rect(90, 17, 97, 33, 2)), frame_rgb)
    inner = rounded_rect(9, 10, 83, 40, 2.5)
    if state == "charging":
        c.shape((0, 0, w, h), place(inner), AMBER)
        c.shape((0, 0, w, h), place(triangle((50, 12), (52, 26), (36, 26))), WHITE)
        c.shape((0, 0, w, h), place(triangle((46, 24), (60, 24), (44, 38))), WHITE)
    elif state == "complete":
        c.shape((0, 0, w, h), place(inner), GREEN)
    elif state == "error" and upright:
        # The warning sign stands upright in either picture.
        cx, cy = w / 2.0, h * 0.54
        c.shape((0, 0, w, h), triangle((cx, cy - 15), (cx + 15, cy + 12), (cx - 15, cy + 12)), WARN_YELLOW)
        c.shape((0, 0, w, h), segment(cx, cy - 7, cx, cy + 3, 1.8), WARN_MARK)
        c.shape((0, 0, w, h), circle(cx, cy + 7.5, 1.9), WARN_MARK)
    elif state == "error":
        c.shape((0, 0, w, h), place(triangle((46, 11), (62, 39), (30, 39))), WARN_YELLOW)
        c.shape((0, 0, w, h), place(segment(46, 19, 46, 30, 1.8)), WARN_MARK)
        c.shape((0, 0, w, h), place(circle(46, 34.5, 1.9)), WARN_MARK)
    else:
        c.shape((0, 0, w, h), place(segment(14, 42, 78, 8, 2.6)), frame_rgb)
    return c


def battery_gauge():
    c = Canvas(100, 50)
    c.shape((0, 0, 100, 50), outline(rounded_rect(3, 5, 88, 45, 5), 2.0), WHITE)
    c.shape((0, 0, 100, 50), rounded_rect(90, 17, 97, 33, 2), WHITE)
    return c


def gear_icon():
    c = Canvas(64, 64)
    cx = cy = 32.0

    def gear(x, y):
        a = math.atan2(y - cy, x - cx)
        r = math.hypot(x - cx, y - cy)
        # Eight teeth: the outer radius steps between 22 and 28.
        phase = (a / (2 * math.pi) * 8) % 1.0
        outer = 28.0 if 0.25 <= phase < 0.75 else 22.0
        return max(r - outer, 9.0 - r)
    c.shape((0, 0, 64, 64), gear, WHITE)
    return c


def folder_icon():
    c = Canvas(14, 10)
    c.shape((0, 0, 14, 10), rounded_rect(0.5, 0.5, 6.5, 3.5, 1), LIGHT_GREY)
    c.shape((0, 0, 14, 10), rounded_rect(0.5, 2, 13.5, 9.5, 1), LIGHT_GREY)
    return c


def images():
    out = {}
    for k in range(14):
        out["audio_meter_rf_%d.png" % k] = lambda k=k: rf_strip(13, k)
    for k in range(13):
        out["audio_meter_rf_Lark_%d.png" % k] = lambda k=k: rf_strip(12, k)
    for k in range(17):
        out["audio_rx_meter_%d.png" % k] = lambda k=k: af_strip(k)
    for k in range(1, 17):
        out["audio_rx_peak_%d.png" % k] = lambda k=k: af_peak(k)
    out["IconMaximize.png"] = lambda: expand_icon(True)
    out["IconMinimize.png"] = lambda: expand_icon(False)
    out["PinEnable.png"] = lambda: pin_icon(True)
    out["PinDisable.png"] = lambda: pin_icon(False)
    for k in range(5):
        out["Battery_horix46_%d.png" % k] = lambda k=k: battery(46, 23, k, LIGHT_GREY)
    for k in range(2, 5):
        out["Battery_ver_%d.png" % k] = lambda k=k: battery(92, 46, k, LIGHT_GREY)
    for k in range(4):
        out["Battery_Hori_WhiteBack%d.png" % k] = lambda k=k: battery(92, 46, k, DARK)
    out["Battery_Hori_WhiteBack.png"] = lambda: battery(92, 46, 4, DARK)
    out["mute.png"] = lambda: mute_icon(WHITE)
    out["HighPassFil.png"] = lambda: highpass_icon(WHITE)
    out["Lock.png"] = lambda: lock_icon(WHITE)
    out["IconSignalStrength.png"] = lambda: signal_icon(LIGHT_GREY)
    out["TxMute_WhiteBack2.png"] = lambda: mute_icon(DARK)
    out["HighPassFil_WhiteBack.png"] = lambda: highpass_icon(DARK)
    out["Lock_WhiteBack.png"] = lambda: lock_icon(DARK)
    out["RFPower_WhiteBack.png"] = lambda: signal_icon(DARK)
    out["ReceiverMute.png"] = receiver_mute
    out["RxMute_WhiteBack.png"] = receiver_mute_light
    for name, direction in (("DropDownIcon", "down"), ("IconArrowRight", "right"), ("IconArrowLeft", "left")):
        out[name + ".png"] = lambda d=direction: pointer(d, WHITE)
        out[name + "_black.png"] = lambda d=direction: pointer(d, POINTER_GREY)
    states = (("Charging", "charging"), ("Complete", "complete"), ("ChargingErr", "error"), ("NoTx", "notx"))
    light = (("Charging", "charging"), ("Complete", "complete"), ("Error", "error"), ("NoTx", "notx"))
    for name, state in states:
        out["Batt_%s.png" % name] = lambda st=state: charger_state(st, LIGHT_GREY, False)
        hori = "ChargingError" if name == "ChargingErr" else name
        out["Batt_%s_hori.png" % hori] = lambda st=state: charger_state(st, LIGHT_GREY, True)
    for name, state in light:
        out["CHG_%s_WhiteBack.png" % name] = lambda st=state: charger_state(st, DARK, False)
        out["CHG_%s_hori_White.png" % name] = lambda st=state: charger_state(st, DARK, True)
    out["BatteryIcon.png"] = battery_gauge
    out["MonitorConfig.png"] = gear_icon
    out["Open_Icon.png"] = folder_icon
    return out


def main():
    pngkit.run(images().items())


if __name__ == "__main__":
    main()
