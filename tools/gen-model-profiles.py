#!/usr/bin/env python3
"""Writes the built-in model profile catalogue, resource/data/Model Profile.json.

The catalogue is loaded at first start, when the database holds no
manufacturer. It has the layout of a model-profile export: one "model_profile"
element per band, each with "detail_profiles" and "spacing_info". Every value
below carries a one-line reason; change the tables here and run

    python3 tools/gen-model-profiles.py

to rewrite the file (4-space indent, keys sorted, "\\n" line ends, UTF-8).

Units as in the file: frequencies kHz (-1 = not set), step kHz, powers mW,
channel and intermodulation spacings kHz, filter windows kHz relative to the
victim channel.
"""

import json
import os
import sys

APP_VERSION = "0.96.0"

WIRELESS_MIC = "Wireless Microphone"
IN_EAR = "In-Ear Monitor"
CHARGER = "Battery Charger"

# ---------------------------------------------------------------------------
# Spacing sets. Columns: (more robust, standard, more channels).
# ---------------------------------------------------------------------------

# Analogue FM (companded, about 40 kHz deviation): the receiver's IF selectivity
# needs roughly 300-400 kHz between carriers for a clean link; crowded RF
# plans go down to 250 kHz.
ANALOG_CHANNEL_SPACING = (400, 300, 250)
# Digital links occupy about 200 kHz and tolerate an adjacent carrier much
# better, so the grid can be tighter.
DIGITAL_CHANNEL_SPACING = (300, 200, 150)
# RF mode 1 of the Brennick receivers is their high-density (narrow) mode:
# about half the occupied bandwidth, hence half the spacing.
HIGH_DENSITY_CHANNEL_SPACING = (200, 150, 125)

# Distance kept between a carrier and an intermodulation product, per order.
# Third-order products of two transmitters are the strongest: keep them
# furthest away. Higher orders fall off quickly; 7th and 9th matter only in
# very dense analogue plans, so they are listed but not checked by default.
ANALOG_INTERMODS = [
    # (name, (robust, standard, more channels), enabled)
    ("2 Tx/3rd Order", (100, 75, 50), 1),  # strongest product: widest guard
    ("2 Tx/5th Order", (75, 50, 25), 1),  # about 10-15 dB weaker than 3rd order
    ("2 Tx/7th Order", (50, 25, 0), 0),  # weak; checked only on request
    ("2 Tx/9th Order", (25, 0, 0), 0),  # negligible in practice; off
    ("3 Tx/3rd Order", (50, 25, 0), 1),  # three-transmitter products are weaker than 2-Tx 3rd
]
# Digital receivers are far less sensitive to intermodulation products: only
# the third orders are kept, with narrower guards.
DIGITAL_INTERMODS = [
    ("2 Tx/3rd Order", (50, 25, 0), 1),  # the one order that still matters for digital links
    ("2 Tx/5th Order", (25, 0, 0), 0),  # below the digital receiver's noise margin
    ("2 Tx/7th Order", (0, 0, 0), 0),  # not relevant for digital links
    ("2 Tx/9th Order", (0, 0, 0), 0),  # not relevant for digital links
    ("3 Tx/3rd Order", (25, 0, 0), 1),  # weak, but cheap to keep clear of
]

# Tracking front-end filter of the Brennick receivers: products further than
# this from the victim's carrier are attenuated by the filter and ignored.
# The robust column assumes the widest filter, the more-channels column the
# narrowest usable one.
BRENNICK_FILTER = {"type": 1, "start": (-24000, -16000, -12000), "end": (24000, 16000, 12000)}
# Unknown equipment: no filter is assumed, every product counts.
NO_FILTER = {"type": -1, "start": (0, 0, 0), "end": (0, 0, 0)}


def spacing(values):
    robust, standard, more = values
    return {"robust": robust, "standard": standard, "more_chs": more}


def spacing_info(channel_spacings, intermods, filt):
    names = ["third_order", "fifth_order", "seventh_order", "ninth_order"]
    two = {}
    for key, (_, values, enabled) in zip(names, intermods[:4]):
        row = spacing(values)
        row["enabled"] = enabled
        two[key] = row
    three = spacing(intermods[4][1])
    three["enabled"] = intermods[4][2]
    return {
        "filter": {"type": filt["type"], "start": spacing(filt["start"]), "end": spacing(filt["end"])},
        "channel_spacing": [spacing(v) for v in channel_spacings],
        "intermods": {"two_trans_spacing": two, "three_trans_spacing": {"third_order": three}},
    }


def khz(mhz):
    return -1 if mhz == -1 else int(round(mhz * 1000))


def band(manufacturer, model, name, device_type, start, end, rx, step, power, powers, info,
         specific=None, mdl_type=0, rf_mode=0):
    detail = {
        "manufacturer": manufacturer,
        "model": model,
        "band": name,
        "type": device_type,
        "app_enable": 1,
        "freq_range": {"start": khz(start), "end": khz(end)},
        "rx": rx,
        "step": step,
        "tx_power": power,
        "mdl_type": mdl_type,
        "rf_mode": rf_mode,
    }
    if powers:
        detail["tx_power_list"] = [{"power": p, "imd_source": s} for p, s in powers]
    # The range rows are what gives a band its usable range (the chart, the
    # legend, the tag filter, linked units and the maximum channel count read
    # them): a band without blocks of its own is one block from edge to edge.
    detail["specific_freq_list"] = [
        {"turning_type": 1, "start": khz(a), "end": khz(b)} for a, b in (specific or [(start, end)])
    ]
    return {"detail_profiles": detail, "spacing_info": info}


def catalogue():
    elements = []

    # ---- Brennick ---------------------------------------------------------
    m = "Brennick"
    # Smaller series: 806.125-809.750 MHz on a 125 kHz grid (the receiver's
    # own tuning table), two receivers per unit, a digital link.
    elements.append(band(
        m, "KLV-QD6630", "VE1", WIRELESS_MIC, 806.125, 809.750,
        rx=2,  # dual receiver
        step=125,  # the unit tunes in 125 kHz steps in this band
        power=10,  # 10 mW: the usual licence-free limit in this band
        powers=[(1, 0), (10, 1)],  # 1 mW is too weak to create relevant products
        info=spacing_info([DIGITAL_CHANNEL_SPACING, HIGH_DENSITY_CHANNEL_SPACING],
                          DIGITAL_INTERMODS, BRENNICK_FILTER),
        mdl_type=1))  # digital modulation

    # Larger series: 25 kHz tuning in every band, the ranges of the receiver's
    # valid-range table; analogue FM.
    # Each band's range rows are the receiver's valid ranges, the same as the
    # application's table of valid ranges for that model and band.
    q7740 = [
        # (band, start, end, specific ranges, default power, reason)
        ("ZA1", 470.125, 699.875, None, 50),  # full UHF TV band, one block; 50 mW is the common default
        ("VO1V", 470.125, 699.875, None, 50),  # same range, other regional variant
        ("VA1", 700.125, 819.875, None, 50),  # upper UHF variant, one block
        # Two usable blocks: the 608-657 MHz gap is reassigned spectrum.
        ("RA1", 470.125, 662.900, [(470.125, 607.875), (657.100, 662.900)], 50),
    ]
    for name, start, end, specific, power in q7740:
        elements.append(band(
            m, "KLV-Q7740", name, WIRELESS_MIC, start, end,
            rx=2,  # dual receiver
            step=25,  # 25 kHz: the standard UHF tuning grid
            power=power,
            # 10 and 50 mW transmitters are strong enough to create products;
            # 1 mW stays below the intermodulation threshold.
            powers=[(1, 0), (10, 1), (50, 1)],
            info=spacing_info([ANALOG_CHANNEL_SPACING, HIGH_DENSITY_CHANNEL_SPACING],
                              ANALOG_INTERMODS, BRENNICK_FILTER),
            specific=specific))

    # The charger has no RF band: an entry with an empty band name.
    elements.append({
        "detail_profiles": {"manufacturer": m, "model": "KLV-PWR6N", "band": "", "type": CHARGER,
                            "app_enable": 1},
        "spacing_info": {},
    })

    # ---- Generic ----------------------------------------------------------
    # Typical third-party equipment, for planning units the program cannot
    # talk to. One receiver per unit (the common single-channel receiver).
    g = "Generic"
    generic = [
        # (model, band, type, start, end, step, power, powers, spacings, intermods, reason)
        ("Analog UHF", "470 608", WIRELESS_MIC, 470.0, 608.0, 25, 50,
         [(10, 1), (50, 1)], ANALOG_CHANNEL_SPACING, ANALOG_INTERMODS),  # lower UHF TV band
        ("Analog UHF", "614 698", WIRELESS_MIC, 614.0, 698.0, 25, 50,
         [(10, 1), (50, 1)], ANALOG_CHANNEL_SPACING, ANALOG_INTERMODS),  # upper UHF TV band
        ("Digital UHF", "470 608", WIRELESS_MIC, 470.0, 608.0, 25, 10,
         [(2, 0), (10, 1)], DIGITAL_CHANNEL_SPACING, DIGITAL_INTERMODS),  # 10 mW is typical for digital packs
        ("Analog VHF", "174 216", WIRELESS_MIC, 174.0, 216.0, 25, 10,
         [(10, 1)], ANALOG_CHANNEL_SPACING, ANALOG_INTERMODS),  # VHF high band, 10 mW
        ("Analog IEM", "470 608", IN_EAR, 470.0, 608.0, 25, 50,
         [(10, 1), (50, 1), (100, 1)], ANALOG_CHANNEL_SPACING, ANALOG_INTERMODS),  # stereo IEM, up to 100 mW
    ]
    for model, name, device_type, start, end, step, power, powers, ch, im in generic:
        # IEM transmitters are wide stereo carriers: give them the robust grid
        # in every column.
        spacings = [(ch[0], ch[0], ch[1])] if device_type == IN_EAR else [ch]
        elements.append(band(g, model, name, device_type, start, end, rx=1, step=step, power=power,
                             powers=powers, info=spacing_info(spacings, im, NO_FILTER),
                             mdl_type=1 if model.startswith("Digital") else 0))
    return elements


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "resource", "data", "Model Profile.json")
    document = {
        # Fixed so that the generated file does not change between runs.
        "date": "2024-01-01",
        "time": "00:00:00.000",
        "app_ver": APP_VERSION,
        "model_profile": catalogue(),
    }
    text = json.dumps(document, indent=4, sort_keys=True, ensure_ascii=False) + "\n"
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("wrote", out, "bands:", len(document["model_profile"]), file=sys.stderr)


if __name__ == "__main__":
    main()
