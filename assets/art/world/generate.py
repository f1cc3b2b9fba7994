#!/usr/bin/env python3
"""Writes the art of the world objects (the SVGs in this folder): the crate, the ball, the bomb with its
lit look and fuse spark, the mine with its triggered and friendly looks and its armed light, and the
spikes.

Items are drawn like the character: flat fills from the palette of assets/art/README.md, one ink outline
of OUTLINE pixels at 256 pixels per world unit, inner lines of at least 3 pixels, one highlight on the
upper left. Each image is the object's size in world units times PPU; the templates load them at that
pixels-per-unit. Edit here and run `python3 generate.py` in this folder; the build bakes the SVGs to PNG.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from inkshapes import INK, OUTLINE, circle, line, path, rect, svg  # noqa: E402

PPU = 256  # image pixels per world unit
PAD = OUTLINE  # room for the outline at the image's edge

WHITE = "#ffffff"
WHITE_SHADE = "#e3ebf2"
WOOD_LIGHT = "#f6c46a"
WOOD = "#e8a33d"
WOOD_DARK = "#6b3f1d"
WATER_LIGHT = "#8fe0ea"
WATER = "#3fb6c9"
WATER_DARK = "#1d4e66"
SLATE_LIGHT = "#55678a"
SLATE = "#4a5a7a"
STONE_LIGHT = "#7f8dab"
STONE = "#6b7a99"
STONE_DARK = "#3f4a63"
METAL_LIGHT = "#e3e9f1"
METAL = "#b8c4d4"
METAL_DARK = "#7d8ba0"
ACCENT = "#ffc93c"
ACCENT_DARK = "#c98a1c"
DANGER_LIGHT = "#f07a7e"
DANGER = "#e5484d"
DANGER_DARK = "#a8323a"
GRASS_LIGHT = "#8fd16a"
GRASS = "#5fb24c"
GRASS_DARK = "#3f8a3a"


def px(units):
    return round(units * PPU)


# ---------------------------------------------------------------- pieces


def crate():
    """A wooden crate 0.75 units square: a frame of planks around a cross brace."""
    size = px(0.75)
    inner = size - 2 * PAD
    body = rect(PAD, PAD, inner, inner, 14, WOOD)
    frame = 30
    body += rect(PAD + frame, PAD + frame, inner - 2 * frame, inner - 2 * frame, 6, WOOD_LIGHT, outlined=False)
    a, b = PAD + frame + 6, size - PAD - frame - 6
    body += line(f"M{a} {b} L{b} {a}", 22, WOOD)
    body += line(f"M{a} {b} L{b} {a}", 4, WOOD_DARK)
    body += line(f"M{PAD + frame} {PAD + frame} H{size - PAD - frame} V{size - PAD - frame} H{PAD + frame} Z", 4, WOOD_DARK)
    for x, y in ((PAD + 15, PAD + 15), (size - PAD - 15, PAD + 15), (PAD + 15, size - PAD - 15), (size - PAD - 15, size - PAD - 15)):
        body += circle(x, y, 5, WOOD_DARK, outlined=False)
    body += line(f"M{PAD + 12} {PAD + 40} V{PAD + 12} H{PAD + 40}", 5, WHITE, 0.5)
    return svg(size, size, body)


def ball():
    """A beach ball 0.5 units across: teal with a white band and a highlight."""
    size = px(0.5)
    c, r = size / 2, size / 2 - PAD
    body = circle(c, c, r, WATER)
    body += path(f"M{c - r + 2} {c + 2} Q{c} {c - 26} {c + r - 2} {c + 2} L{c + r - 4} {c + 26} Q{c} {c - 2} {c - r + 4} {c + 26} Z", WHITE, outlined=False)
    body += line(f"M{c - r + 10} {c + 40} Q{c} {c + 22} {c + r - 10} {c + 40}", 4, WATER_DARK)
    body += circle(c, c, r, "none")
    body += circle(c - r * 0.42, c - r * 0.55, 9, WATER_LIGHT, outlined=False)
    return svg(size, size, body)


def bomb(lit):
    """A round slate bomb 0.55 units across with a cap and a fuse curling up to the right; lit, the fuse
    tip glows."""
    width, height = px(0.72), px(0.72)
    r = px(0.55) / 2 - PAD
    cx, cy = PAD + r, height - PAD - r
    body = line(f"M{cx + 18} {cy - r - 10} Q{cx + 30} {cy - r - 40} {cx + 58} {cy - r - 44}", 14, INK)
    body += line(f"M{cx + 18} {cy - r - 10} Q{cx + 30} {cy - r - 40} {cx + 58} {cy - r - 44}", 6, WOOD)
    body += circle(cx, cy, r, SLATE)
    body += rect(cx - 16, cy - r - 16, 40, 24, 6, SLATE_LIGHT)
    body += path(f"M{cx - r * 0.62} {cy - r * 0.2} A{r * 0.7} {r * 0.7} 0 0 1 {cx - r * 0.15} {cy - r * 0.68}", "none", outlined=False)
    body += line(f"M{cx - r * 0.62} {cy - r * 0.15} A{r * 0.72} {r * 0.72} 0 0 1 {cx - r * 0.12} {cy - r * 0.66}", 9, STONE_LIGHT)
    tip_x, tip_y = cx + 58, cy - r - 44
    if lit:
        body += circle(tip_x, tip_y, 11, ACCENT, width=4)
        body += circle(tip_x, tip_y, 5, WHITE, outlined=False)
    else:
        body += circle(tip_x, tip_y, 5, WOOD_DARK, outlined=False)
    return svg(width, height, body)


def spark():
    """A small four-pointed spark, white so the fuse's signal colours tint it."""
    size = 64
    c = size / 2
    d = (f"M{c} 4 Q{c + 6} {c - 6} {size - 4} {c} Q{c + 6} {c + 6} {c} {size - 4} "
         f"Q{c - 6} {c + 6} 4 {c} Q{c - 6} {c - 6} {c} 4 Z")
    return svg(size, size, path(d, WHITE, width=4))


def mine(look):
    """A flat mine 0.8 units wide: a stone base, a dome and warning stripes; triggered, the dome turns
    red; friendly, it wears grass green and a leaf."""
    width, height = px(0.8), px(0.4)
    dome = {"armed": SLATE, "triggered": DANGER, "friendly": GRASS}[look]
    dome_light = {"armed": SLATE_LIGHT, "triggered": DANGER_LIGHT, "friendly": GRASS_LIGHT}[look]
    base_y = height - PAD - 34
    rx, ry = width / 2 - PAD - 36, base_y - PAD - 4
    body = path(f"M{width / 2 - rx} {base_y + 2} A{rx} {ry} 0 0 1 {width / 2 + rx} {base_y + 2} Z", dome)
    body += line(f"M{width / 2 - rx * 0.7} {base_y - ry * 0.45} A{rx * 0.75} {ry * 0.8} 0 0 1 {width / 2 - rx * 0.1} {base_y - ry * 0.8}", 8, dome_light)
    body += rect(PAD, base_y, width - 2 * PAD, 34, 10, STONE)
    stripe = {"armed": ACCENT, "triggered": ACCENT, "friendly": GRASS_DARK}[look]
    for i in range(5):
        x = PAD + 26 + i * 34
        body += path(f"M{x} {base_y + 4} h14 l-12 26 h-14 Z", stripe, outlined=False)
    body += rect(PAD, base_y, width - 2 * PAD, 34, 10, "none")
    if look == "friendly":
        body += path(f"M{width / 2} {PAD + 40} q28 -30 52 -8 q-28 26 -52 8 Z", GRASS_LIGHT, width=4)
    return svg(width, height, body)


def light():
    """The mine's armed light: a white lamp with an ink rim, tinted by the mine's signal."""
    size = 48
    return svg(size, size, circle(size / 2, size / 2, size / 2 - 4, WHITE, width=4)
               + circle(size / 2 - 7, size / 2 - 7, 5, WHITE_SHADE, outlined=False))


def spikes():
    """A row of three metal spikes on a slate bar, one tile wide and half a tile tall."""
    width, height = px(1.0), px(0.5)
    bar = 26
    body = ""
    teeth = 3
    step = (width - 2 * PAD) / teeth
    for i in range(teeth):
        left = PAD + i * step
        body += path(f"M{left + 6} {height - PAD - bar + 4} L{left + step / 2} {PAD + 6} L{left + step - 6} {height - PAD - bar + 4} Z", METAL)
        body += line(f"M{left + step / 2 - 6} {PAD + 30} L{left + 22} {height - PAD - bar - 8}", 6, METAL_LIGHT)
        body += line(f"M{left + step / 2 + 8} {PAD + 40} L{left + step - 22} {height - PAD - bar - 6}", 5, METAL_DARK)
    body += rect(PAD, height - PAD - bar, width - 2 * PAD, bar, 8, STONE_DARK)
    return svg(width, height, body)


PIECES = {
    "crate": crate(),
    "ball": ball(),
    "bomb": bomb(lit=False),
    "bomb_lit": bomb(lit=True),
    "bomb_spark": spark(),
    "mine": mine("armed"),
    "mine_triggered": mine("triggered"),
    "mine_friendly": mine("friendly"),
    "mine_light": light(),
    "spikes": spikes(),
}

if __name__ == "__main__":
    for name, text in PIECES.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
