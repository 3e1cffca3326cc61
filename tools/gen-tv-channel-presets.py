#!/usr/bin/env python3
"""Writes the built-in TV channel presets, resource/data/Preset_TVChannelSetting.json.

The presets are loaded at first start, when the database holds no TV channel
setting, before the U.S. city table (resource/data/CityData.txt), whose cities
take the channel plan of the "Canada" preset. The file has the layout of a
TV-channel-setting export: a "tv_channel_setting" array of twelve settings,
each with empty name, comment and city, no state and a guard band of 1 MHz.

Channel n of a setting occupies
    [first start + (n - first number) * step, that + width]   (MHz)
written in kHz. China's plan has two gaps (channel 25 starts at 605.25 MHz,
channel 58 at 871.25 MHz), each followed again by 8 MHz steps.

Every channel has "exclude" 0, "zip_code" 1 and "region" "Region Object",
and "imd_source" 0: the channel tables give where each channel lies, not
whether a station's transmitter mixes with the microphones, so no channel is
an IM source until the user marks it as one (the IM cell of its row in the
Exclusions window). Marked channels take part in the intermodulation check as
transmitters; unmarked ones are only kept clear.

    python3 tools/gen-tv-channel-presets.py

rewrites the file (4-space indent, keys sorted, "\\n" line ends, UTF-8).
"""

import json
import os
import sys

APP_VERSION = "0.96.0"

# (area, region, first channel, last channel, width MHz, step MHz,
#  start of the first channel MHz, {channel: start MHz} where the steps restart)
PRESETS = [
    ("Asia", "China", 13, 62, 6.5, 8, 471.25, {25: 605.25, 58: 871.25}),
    ("Asia", "Japan", 13, 52, 6, 6, 470, {}),
    ("Europe", "--", 21, 60, 8, 8, 470, {}),
    ("Israel", "--", 21, 60, 8, 8, 470, {}),
    ("Middle East", "--", 21, 60, 8, 8, 470, {}),
    ("North America", "U.S.", 21, 60, 8, 8, 470, {}),
    ("North America", "Canada", 14, 69, 6, 6, 470, {}),
    ("North America", "Mexico", 14, 69, 6, 6, 470, {}),
    ("Russia", "--", 21, 60, 8, 8, 470, {}),
    ("Others", "8MHz band country", 21, 60, 8, 8, 470, {}),
    ("Others", "7MHz band country", 28, 69, 7, 7, 526, {}),
    ("Others", "6MHz band country", 14, 69, 6, 6, 470, {}),
]


def khz(mhz):
    # Whole kHz, rounded (never truncated).
    return int(round(mhz * 1000))


def channels(first, last, width, step, start, restarts):
    result = []
    base_number, base_start = first, start
    for number in range(first, last + 1):
        if number in restarts:
            base_number, base_start = number, restarts[number]
        low = base_start + (number - base_number) * step
        result.append({
            "exclude": 0,
            "freq_range": {"start": khz(low), "end": khz(low + width)},
            "imd_source": 0,
            "region": "Region Object",
            "tvch_no": number,
            "zip_code": 1,
        })
    return result


def build():
    settings = []
    for area, region, first, last, width, step, start, restarts in PRESETS:
        settings.append({
            "name": "",
            "comment": "",
            "area": area,
            "region": region,
            "city": "",
            "guard_band": 1,
            "tv_ch_list": channels(first, last, width, step, start, restarts),
        })
    return {
        "app_ver": APP_VERSION,
        "date": "2024-01-01",
        "time": "00:00:00.000",
        "tv_channel_setting": settings,
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "resource", "data", "Preset_TVChannelSetting.json")
    if len(sys.argv) > 1:
        out = sys.argv[1]
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        json.dump(build(), f, indent=4, sort_keys=True, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
