#!/usr/bin/env python3
"""Writes the pictures of the on-screen touch controls (touch_*.svg in this folder).

Every control is a round, see-through white disc with an ink rim and a solid ink sign, so it reads
over the sky and the ground alike and hides little of the level. Jump, the button pressed most, and
use wear an inner ring of the accent yellow. The discs are drawn on 256-pixel canvases,
about twice the size they show at on a phone, so they stay crisp on dense screens. Signs are built
from rounded shapes with a thick round-joined outline in their own colour, the house style for
corners. Edit here and run `python3 generate.py`; the build bakes the SVGs to PNG.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 256

INK = "#1d263b"
WHITE = "#ffffff"
ACCENT = "#ffc93c"

DISC_OPACITY = 0.5
RIM = 8
RING = 10  # the accent ring inside the rim
SIGN_ROUNDING = 14  # outline width that rounds the signs' corners


def disc(accent):
    centre = SIZE / 2
    body = (
        f'  <circle cx="{centre}" cy="{centre}" r="{centre - RIM}" fill="{WHITE}" fill-opacity="{DISC_OPACITY}"/>\n'
        f'  <circle cx="{centre}" cy="{centre}" r="{centre - RIM}" fill="none" stroke="{INK}" '
        f'stroke-opacity="0.6" stroke-width="{RIM}"/>\n'
    )
    if accent:
        body += (
            f'  <circle cx="{centre}" cy="{centre}" r="{centre - 2.5 * RIM}" fill="none" stroke="{ACCENT}" '
            f'stroke-width="{RING}"/>\n'
        )
    return body


def sign(d):
    return (
        f'  <path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{SIGN_ROUNDING}" '
        f'stroke-linejoin="round" stroke-linecap="round"/>\n'
    )


def picture(accent, sign_path):
    body = disc(accent) + sign(sign_path)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">\n{body}</svg>\n'
    )


ARROW_LEFT = "M152,80 L92,128 L152,176 Z"
ARROW_RIGHT = "M104,80 L164,128 L104,176 Z"
# A thick arrow pointing up.
ARROW_UP = "M128,70 L182,132 H148 V184 H108 V132 H74 Z"
# A mitten, like the character's own hands, with its thumb out to grab.
MITTEN = (
    "M106,178 V160 C94,158 80,148 78,134 C77,123 88,117 98,122 L106,127 V114 "
    "C106,93 120,80 138,80 C157,80 170,93 170,114 V178 C170,190 160,196 148,196 H128 "
    "C114,196 106,190 106,178 Z"
)
# A spark for using what the hands hold.
BOLT = "M146,64 L92,140 H126 L112,194 L166,114 H132 Z"

PICTURES = {
    "touch_left": picture(False, ARROW_LEFT),
    "touch_right": picture(False, ARROW_RIGHT),
    "touch_jump": picture(True, ARROW_UP),
    "touch_hands": picture(False, MITTEN),
    "touch_use": picture(True, BOLT),
}

if __name__ == "__main__":
    for name, text in PICTURES.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
