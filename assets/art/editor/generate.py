#!/usr/bin/env python3
"""Writes the icons of the map editor's controls and the pictures of the palette entries that carry
an object without a picture of their own (the player's start).

Icons follow the menus' rules (../ui/generate.py): ink signs on 256-pixel canvases, built from thick
round lines and rounded fills, so they read on the white round buttons at any screen size. Edit here
and run `python3 generate.py`; the build bakes the SVGs to PNG.
"""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def menu_art():
    """The menus' generator, for the signs' round lines shared with them."""
    found = importlib.util.spec_from_file_location("menu_art", os.path.join(HERE, "..", "ui", "generate.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


line = menu_art().stroked
SIZE = 256
INK = "#1d263b"
ACCENT = "#ffc93c"
RED = "#e5484d"
WHITE = "#ffffff"


def svg(body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">\n{body}</svg>\n'
    )


def fill(d, colour=INK):
    return (
        f'  <path d="{d}" fill="{colour}" stroke="{colour}" stroke-width="14" '
        f'stroke-linejoin="round" stroke-linecap="round"/>\n'
    )


def mirrored(body):
    return f'  <g transform="translate({SIZE},0) scale(-1,1)">\n{body}  </g>\n'


UNDO = line("M92,150 C92,96 188,86 196,150 C200,182 176,200 150,204") + fill("M58,104 L120,104 L92,160 Z")

ICONS = {
    "icon_undo": svg(UNDO),
    "icon_redo": svg(mirrored(UNDO)),
    # A pencil over a line it drew.
    "icon_draw": svg(fill("M70,186 L90,146 L170,66 L190,86 L110,166 Z") + line("M60,210 H196", 20, ACCENT)),
    # Four arrows outwards: the view moves.
    "icon_view": svg(
        line("M128,50 V206 M50,128 H206")
        + fill("M128,36 L104,68 H152 Z M128,220 L104,188 H152 Z M36,128 L68,104 V152 Z M220,128 L188,104 V152 Z")
    ),
    # An open eye, and the eye with a stroke through it (the layer is hidden).
    "icon_eye": svg(line("M40,128 C80,64 176,64 216,128 C176,192 80,192 40,128 Z", 20) + fill("M128,108 A20,20 0 1 1 127.9,108 Z")),
    "icon_eye_off": svg(
        line("M40,128 C80,64 176,64 216,128 C176,192 80,192 40,128 Z", 20)
        + fill("M128,108 A20,20 0 1 1 127.9,108 Z")
        + line("M60,200 L196,56", 22, RED)
    ),
    # A bin: the layer is emptied.
    "icon_clear": svg(line("M64,80 H192 M108,80 V60 H148 V80", 20) + line("M80,96 L92,208 H164 L176,96", 20) + line("M116,120 V184 M140,120 V184", 16)),
    # The eraser: a tilted block with its worn end.
    "icon_eraser": svg(fill("M64,160 L144,80 L200,136 L120,216 Z", INK) + fill("M64,160 L100,124 L156,180 L120,216 Z", ACCENT) + line("M120,216 H204", 16)),
    "icon_menu": svg(line("M60,80 H196 M60,128 H196 M60,176 H196", 28)),
    "icon_save": svg(fill("M60,60 H172 L196,84 V196 H60 Z") + fill("M92,60 H160 V104 H92 Z", WHITE) + fill("M84,140 H172 V196 H84 Z", WHITE)),
    # A flag where the test starts.
    "icon_here": svg(line("M80,212 V48", 20) + fill("M84,56 L192,88 L84,124 Z", ACCENT) + line("M84,56 L192,88 L84,124", 14)),
    # The player's start: a round head over a body, on a ground line.
    "marker_start": svg(
        fill("M128,52 A34,34 0 1 1 127.9,52 Z", ACCENT)
        + fill("M88,200 C88,140 168,140 168,200 Z", ACCENT)
        + line("M128,52 A34,34 0 1 1 127.9,52 Z M88,200 C88,140 168,140 168,200 Z", 12)
        + line("M48,212 H208", 16)
    ),
}


def main():
    for name, text in ICONS.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as file:
            file.write(text)


if __name__ == "__main__":
    main()
