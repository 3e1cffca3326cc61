#!/usr/bin/env python3
"""Draws the program's icon for the desktop's icon theme into packaging/linux/icons/:

  spectrall-N.png   N x N   the logo of the title bar (gen-window-images.py's
                            company_icon) at each size the hicolor theme has

`cmake --install` puts each one into share/icons/hicolor/NxN/apps/ under the
program's application id.

Usage: tools/gen-desktop-icons.py [output folder]   (default: packaging/linux/icons/)
"""

import os
import sys

import pngkit

# Where the committed pictures of this script live (tools/check-pictures.sh).
COMMITTED_IN = "packaging/linux/icons"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def main():
    window_images = pngkit.load_script("gen-window-images")
    if len(sys.argv) < 2:
        sys.argv.append(os.path.join(pngkit.HERE, "..", COMMITTED_IN))
    pngkit.run([("spectrall-%d.png" % size, lambda size=size: window_images.company_icon(size))
                for size in SIZES])


if __name__ == "__main__":
    main()
