#!/usr/bin/env python3
"""Writes the built-in default group/channel table of the Lark receivers:
"resource/data/Group Channel List Seri Lark.csv".

Layout (as the Lark CSV reader expects it): the line "group,enable", one line
"en<g>,1" per group (all 17 groups enabled), a separator line ",", the line
"group,freq", then 40 channel blocks of 17 lines "gr<g>,<kHz>" (an empty
second field for a position without a frequency). Lines end in CR LF.

Every frequency lies on the Lark band 806.125 to 809.750 MHz on its 0.125 MHz
grid. Each group holds a set of frequencies spaced at least 0.5 MHz apart,
in ascending order from channel 1; 16 groups hold 7 frequencies and the last
one 8, so 120 of the 680 positions carry a frequency.

Usage: tools/gen-lark-groupchannel.py [output path]
"""

import os
import sys

GROUPS = 17
CHANNELS = 40
BAND_LOW_KHZ = 806125
BAND_HIGH_KHZ = 809750
STEP_KHZ = 125
SPACING_STEPS = 4  # 0.5 MHz between neighbours of a group

SLOTS = (BAND_HIGH_KHZ - BAND_LOW_KHZ) // STEP_KHZ + 1  # 30 grid frequencies


def group_frequencies(group):
    """The kHz values of group 1..17, ascending."""
    count = 8 if group == GROUPS else 7
    span = (count - 1) * SPACING_STEPS
    first = (group - 1) % (SLOTS - span)
    values = [BAND_LOW_KHZ + (first + i * SPACING_STEPS) * STEP_KHZ for i in range(count)]
    assert all(BAND_LOW_KHZ <= v <= BAND_HIGH_KHZ for v in values)
    assert len(set(values)) == count
    return values


def table_lines():
    lines = ["group,enable"]
    lines += ["en%d,1" % g for g in range(1, GROUPS + 1)]
    lines.append(",")
    lines.append("group,freq")
    table = {g: group_frequencies(g) for g in range(1, GROUPS + 1)}
    for c in range(CHANNELS):
        for g in range(1, GROUPS + 1):
            values = table[g]
            lines.append("gr%d,%s" % (g, values[c] if c < len(values) else ""))
    return lines


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    default = os.path.join(root, "resource", "data", "Group Channel List Seri Lark.csv")
    path = sys.argv[1] if len(sys.argv) > 1 else default
    lines = table_lines()
    filled = sum(len(group_frequencies(g)) for g in range(1, GROUPS + 1))
    assert filled == 120, filled
    assert len(lines) == 1 + GROUPS + 1 + 1 + GROUPS * CHANNELS
    with open(path, "w", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
