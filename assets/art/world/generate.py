#!/usr/bin/env python3
"""Writes the art of the world objects (the SVGs in this folder): the crate, the ball, the bomb with its
lit look and fuse spark, the mine with its triggered and friendly looks and its armed light, the
spikes, and the level's collectibles and mechanisms: the coin, the chest and the advert chest, the door
leaf and its lamp, the ring, the lift, the terminal, the distributor's hopper, the spinner and the
scoreboard.

Items are drawn like the character: flat fills from the palette of assets/art/README.md, one ink outline
of OUTLINE pixels at 256 pixels per world unit, inner lines of at least 3 pixels, one highlight on the
upper left. Each image is the object's size in world units times PPU; the templates load them at that
pixels-per-unit. Edit here and run `python3 generate.py` in this folder; the build bakes the SVGs to PNG.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from inkshapes import (  # noqa: E402
    INK, PAD, WHITE, WHITE_SHADE, SLATE_LIGHT, SLATE, STONE_LIGHT, STONE, STONE_DARK, METAL_LIGHT, METAL,
    METAL_DARK, ACCENT, ACCENT_DARK, DANGER_LIGHT, DANGER, DANGER_DARK, WATER_LIGHT, WATER, GRASS_DARK,
    circle, line, path, rect, svg, px,
)


WOOD_LIGHT = "#f6c46a"
WOOD = "#e8a33d"
WOOD_DARK = "#6b3f1d"
WATER_DARK = "#1d4e66"
GRASS_LIGHT = "#8fd16a"
GRASS = "#5fb24c"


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


def coin():
    """A gold coin one unit across (the coin object scales it to about a third): a rim, a face and a
    raised star, the highlight on the upper left."""
    size = px(1.0)
    c = size / 2
    r = c - PAD - 2
    body = circle(c, c, r, ACCENT, width=10)
    body += circle(c, c, r - 34, "#ffd966", outlined=False)
    body += circle(c, c, r - 34, "none", width=6)
    star = []
    for i in range(10):
        radius = 70 if i % 2 == 0 else 30
        angle = -math.pi / 2 + i * math.pi / 5
        star.append(f"{c + radius * math.cos(angle):.1f} {c + radius * math.sin(angle):.1f}")
    body += path("M" + " L".join(star) + " Z", ACCENT_DARK, width=6)
    body += line(f"M{c - r + 30} {c - 20} A{r - 30} {r - 30} 0 0 1 {c - 20} {c - r + 30}", 14, WHITE, 0.7)
    return svg(size, size, body)


def chest(advert):
    """A chest one unit wide and 0.8 tall: wooden, with gold bands and a lock; the advert chest is
    teal with a play sign on its lid."""
    width, height = px(1.0), px(0.8)
    light, base, dark = (WATER_LIGHT, WATER, WATER_DARK) if advert else (WOOD_LIGHT, WOOD, WOOD_DARK)
    lid = 88
    body = rect(PAD + 6, PAD + lid - 10, width - 2 * PAD - 12, height - 2 * PAD - lid + 10, 12, base)
    body += path(f"M{PAD + 6} {PAD + lid} V{PAD + 40} Q{width / 2} {PAD - 18} {width - PAD - 6} {PAD + 40} V{PAD + lid} Z", light)
    body += line(f"M{PAD + 6} {PAD + lid} H{width - PAD - 6}", 8, dark)
    for x in (PAD + 40, width - PAD - 40):
        body += rect(x - 12, PAD + 16, 24, height - 2 * PAD - 22, 4, ACCENT, width=5)
    body += rect(width / 2 - 22, PAD + lid - 22, 44, 52, 8, ACCENT, width=5)
    body += circle(width / 2, PAD + lid + 2, 7, INK, outlined=False)
    if advert:
        body += path(f"M{width / 2 - 16} {PAD + 26} L{width / 2 + 20} {PAD + 44} L{width / 2 - 16} {PAD + 62} Z", WHITE, width=5)
    body += line(f"M{PAD + 22} {PAD + 70} Q{PAD + 40} {PAD + 40} {PAD + 80} {PAD + 30}", 8, WHITE, 0.6)
    return svg(width, height, body)


def door_leaf():
    """One leaf of a sliding door, half a unit wide and one and a half tall: a slate slab with rivets
    and a hazard band at its meeting edge (the bottom; the top leaf is the same picture turned)."""
    width, height = px(0.5), px(1.5)
    body = rect(PAD, PAD, width - 2 * PAD, height - 2 * PAD, 10, SLATE)
    body += rect(PAD + 14, PAD + 14, width - 2 * PAD - 28, height - 2 * PAD - 90, 6, SLATE_LIGHT, outlined=False)
    for i in range(4):
        y = height - PAD - 56
        x = PAD + 6 + i * 28
        body += path(f"M{x} {y + 50} l18 -44 h16 l-18 44 Z", ACCENT, outlined=False)
    body += rect(PAD, height - PAD - 56, width - 2 * PAD, 50, 6, "none")
    for y in (PAD + 30, height / 2, height - PAD - 80):
        body += circle(PAD + 22, y, 6, STONE_DARK, outlined=False)
        body += circle(width - PAD - 22, y, 6, STONE_DARK, outlined=False)
    body += line(f"M{PAD + 10} {PAD + 60} V{PAD + 10} H{PAD + 50}", 6, WHITE, 0.5)
    return svg(width, height, body)


def lamp():
    """A round lamp, white so a signal tints it."""
    size = 64
    return svg(size, size, circle(size / 2, size / 2, size / 2 - 5, WHITE, width=5)
               + circle(size / 2 - 8, size / 2 - 8, 6, WHITE_SHADE, outlined=False))


def ring():
    """A hoop 1.4 units wide seen from the side, 0.5 tall: an accent band with a dark inner edge."""
    width, height = px(1.4), px(0.5)
    cx, cy = width / 2, height / 2
    body = line(f"M{PAD + 16} {cy} A{cx - PAD - 16} {cy - PAD - 16} 0 0 1 {width - PAD - 16} {cy}", 22, DANGER_DARK)
    body += line(f"M{PAD + 16} {cy} A{cx - PAD - 16} {cy - PAD - 16} 0 0 0 {width - PAD - 16} {cy}", 26, DANGER)
    body += line(f"M{cx - 80} {height - PAD - 22} Q{cx} {height - PAD - 14} {cx + 60} {height - PAD - 24}", 8, DANGER_LIGHT)
    return svg(width, height, body)


def lift():
    """A lift platform three units wide and 0.4 tall: a metal deck with hazard stripes and rollers."""
    width, height = px(3.0), px(0.4)
    body = rect(PAD, PAD, width - 2 * PAD, height - 2 * PAD, 14, METAL)
    body += rect(PAD, PAD, width - 2 * PAD, 26, 10, METAL_LIGHT)
    for i in range(16):
        x = PAD + 20 + i * 46
        body += path(f"M{x} {height - PAD - 8} l22 -44 h18 l-22 44 Z", ACCENT, outlined=False)
    body += rect(PAD, PAD, width - 2 * PAD, height - 2 * PAD, 14, "none")
    for x in (PAD + 40, width - PAD - 40):
        body += circle(x, height / 2 + 6, 14, METAL_DARK, width=5)
    return svg(width, height, body)


def terminal():
    """A terminal one unit wide and one tall: a stone pedestal with a glowing screen and a cradle on
    top where its item rests."""
    width, height = px(1.0), px(1.0)
    body = rect(PAD + 30, PAD + 60, width - 2 * PAD - 60, height - 2 * PAD - 60, 10, STONE)
    body += rect(PAD + 12, height - PAD - 40, width - 2 * PAD - 24, 40, 8, STONE_DARK)
    body += rect(PAD + 50, PAD + 100, width - 2 * PAD - 100, 70, 10, WATER_LIGHT)
    body += line(f"M{PAD + 66} {PAD + 136} h40 M{PAD + 66} {PAD + 152} h70", 6, WATER_DARK)
    body += path(f"M{PAD + 4} {PAD + 40} Q{width / 2} {PAD + 90} {width - PAD - 4} {PAD + 40} V{PAD + 64} H{PAD + 4} Z", METAL)
    return svg(width, height, body)


def hopper():
    """The distributor: a funnel one unit wide and one tall hanging from the ceiling, striped."""
    width, height = px(1.0), px(1.0)
    body = rect(PAD, PAD, width - 2 * PAD, 70, 10, STONE_DARK)
    body += path(f"M{PAD + 6} {PAD + 66} H{width - PAD - 6} L{width - PAD - 60} {height - PAD - 60} H{PAD + 60} Z", WOOD)
    body += path(f"M{PAD + 40} {PAD + 66} L{PAD + 80} {height - PAD - 60} H{PAD + 110} L{PAD + 76} {PAD + 66} Z", WOOD_LIGHT, outlined=False)
    body += rect(PAD + 60, height - PAD - 66, width - 2 * PAD - 120, 60, 8, WOOD_DARK)
    return svg(width, height, body)


def spinner():
    """A decorative spinner one unit across: a four-bladed pinwheel in accent and water colours."""
    size = px(1.0)
    c = size / 2
    body = ""
    for i, colour in enumerate((ACCENT, WATER, ACCENT, WATER)):
        body += f'  <g transform="rotate({i * 90} {c} {c})">\n'
        body += path(f"M{c} {c} L{c} {PAD + 8} Q{c + 86} {PAD + 20} {c + 40} {c - 10} Z", colour)
        body += "  </g>\n"
    body += circle(c, c, 18, METAL, width=6)
    return svg(size, size, body)


def scoreboard():
    """A scoreboard two units wide and one tall: a dark slate panel in a wooden frame."""
    width, height = px(2.0), px(1.0)
    body = rect(PAD, PAD, width - 2 * PAD, height - 2 * PAD, 18, WOOD)
    body += rect(PAD + 22, PAD + 22, width - 2 * PAD - 44, height - 2 * PAD - 44, 10, STONE_DARK)
    body += line(f"M{PAD + 12} {PAD + 50} V{PAD + 12} H{PAD + 80}", 6, WOOD_LIGHT)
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
    "coin": coin(),
    "chest": chest(advert=False),
    "ads_chest": chest(advert=True),
    "door_leaf": door_leaf(),
    "lamp": lamp(),
    "ring": ring(),
    "lift": lift(),
    "terminal": terminal(),
    "hopper": hopper(),
    "spinner": spinner(),
    "scoreboard": scoreboard(),
}

if __name__ == "__main__":
    for name, text in PIECES.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
