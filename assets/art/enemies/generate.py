#!/usr/bin/env python3
"""Writes the art of the enemies and what they fire (the SVGs in this folder): the frog and its leap,
the runner, the hover shooter, the one-shot trap (armed and sprung), the turret's base and barrel, the
active turret's dome and gun, the missile launcher, the missile, the bullet, the laser emitter and
post, and the white lamp every enemy's alert signal tints.

Enemies are drawn like the items, in the palette of assets/art/README.md with one ink outline, but
every one of them wears the danger red somewhere you look first (an eye, a lens, a stripe, a nose)
and has a mean brow, so it reads at a glance as something that hurts. Each faces local +x (right);
the templates mirror them. Each image is the object's size in world units times PPU; the templates
load them at that pixels-per-unit. Edit here and run `python3 generate.py` in this folder.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from inkshapes import (  # noqa: E402
    INK, PAD, WHITE, WHITE_SHADE, SLATE_LIGHT, SLATE, STONE_LIGHT, STONE, STONE_DARK, METAL_LIGHT, METAL,
    METAL_DARK, ACCENT, DANGER_LIGHT, DANGER, DANGER_DARK, WATER_LIGHT, WATER, circle, ellipse, line, path,
    rect, svg, px,
)


def angry_eye(cx, cy, r, frown=1):
    """A white eye looking ahead (right) with an ink pupil and a brow slanting down towards the front
    (`frown` 1) or towards the back (-1, the far eye of a pair, so the two brows meet in a scowl)."""
    body = circle(cx, cy, r, WHITE, width=4)
    body += circle(cx + r * 0.35, cy + r * 0.1, r * 0.45, INK, outlined=False)
    body += circle(cx + r * 0.2, cy - r * 0.15, r * 0.14, WHITE, outlined=False)
    high, low = cy - r * 1.35, cy - r * 0.45
    left, right = (high, low) if frown > 0 else (low, high)
    body += line(f"M{cx - r * 1.1} {left} L{cx + r * 1.1} {right}", 9, INK)
    return body


def frog(leaping):
    """A squat red frog 0.9 by 0.7 units facing right, eyes on top; leaping, it stretches long with its
    legs trailing behind."""
    width, height = px(0.9), px(0.7)
    body = ""
    if leaping:
        body += line(f"M{PAD + 70} {height - 70} L{PAD + 10} {height - PAD - 8}", 26, INK)
        body += line(f"M{PAD + 70} {height - 70} L{PAD + 10} {height - PAD - 8}", 14, DANGER_DARK)
        body += ellipse(width / 2 + 6, height / 2 + 14, width / 2 - PAD - 14, height / 2 - 52, DANGER)
        eye_y = height / 2 - 44
    else:
        for x in (PAD + 40, width - PAD - 50):
            body += ellipse(x, height - PAD - 16, 34, 14, DANGER_DARK)
        body += ellipse(width / 2, height - PAD - 62, width / 2 - PAD - 8, 60, DANGER)
        eye_y = height - PAD - 128
    body += ellipse(width / 2 + 20, height / 2 + (30 if leaping else 60), 60, 22, DANGER_LIGHT, outlined=False)
    body += line(f"M{width / 2 + 70} {eye_y + 66} Q{width / 2 + 95} {eye_y + 80} {width - PAD - 22} {eye_y + 62}", 5, INK)
    for x, frown in ((width / 2 + 4, 1), (width / 2 + 74, -1)):
        body += circle(x, eye_y + 20, 34, DANGER)
        body += angry_eye(x, eye_y + 14, 20, frown)
    return svg(width, height, body)


def runner():
    """A charging beetle 1.0 by 0.75 units: a slate shell with a red stripe, a metal horn out in front,
    stubby legs and one angry eye."""
    width, height = px(1.0), px(0.75)
    body = ""
    for x in (PAD + 60, width / 2, width - PAD - 90):
        body += rect(x - 12, height - PAD - 50, 24, 50, 10, INK, outlined=False)
    horn = f"M{width - PAD - 90} {height / 2 - 20} Q{width - PAD - 30} {height / 2 - 10} {width - PAD} {height / 2 - 50} Q{width - PAD - 20} {height / 2 + 30} {width - PAD - 90} {height / 2 + 40} Z"
    body += path(horn, METAL)
    body += line(f"M{width - PAD - 70} {height / 2 - 4} Q{width - PAD - 36} {height / 2 - 2} {width - PAD - 14} {height / 2 - 30}", 5, METAL_LIGHT)
    shell = f"M{PAD + 10} {height - PAD - 44} Q{PAD + 4} {PAD + 18} {width / 2 - 10} {PAD + 10} Q{width - PAD - 60} {PAD + 20} {width - PAD - 70} {height - PAD - 44} Z"
    body += path(shell, SLATE)
    body += line(f"M{PAD + 40} {height / 2 + 10} Q{width / 2 - 20} {PAD + 30} {width - PAD - 110} {height / 2 + 8}", 22, DANGER)
    body += line(f"M{PAD + 44} {PAD + 80} Q{PAD + 60} {PAD + 36} {PAD + 110} {PAD + 26}", 9, SLATE_LIGHT)
    body += angry_eye(width - PAD - 130, height / 2 - 10, 22)
    return svg(width, height, body)


def drone():
    """The hover shooter, 0.9 by 0.6 units: a slate saucer under a glass dome with one red eye, a gun
    barrel out in front and a glowing ring underneath that shows it floats."""
    width, height = px(0.9), px(0.6)
    cx = width / 2 - 10
    body = rect(width - PAD - 80, height / 2 + 4, 74, 26, 10, STONE_DARK)
    body += ellipse(cx, height / 2 - 14, 84, 76, WATER)
    body += ellipse(cx - 28, height / 2 - 54, 20, 14, WATER_LIGHT, outlined=False)
    body += circle(cx + 18, height / 2 - 12, 30, DANGER, width=5)
    body += circle(cx + 28, height / 2 - 14, 12, INK, outlined=False)
    body += line(f"M{cx - 20} {height / 2 - 56} L{cx + 54} {height / 2 - 36}", 9, INK)
    body += ellipse(cx, height / 2 + 30, width / 2 - PAD - 20, 36, SLATE)
    body += line(f"M{PAD + 40} {height / 2 + 22} H{width - PAD - 70}", 7, SLATE_LIGHT)
    body += ellipse(cx, height - PAD - 12, 70, 10, WATER_LIGHT, outlined=False)
    return svg(width, height, body)


def trap(sprung):
    """The one-shot trap, 0.8 by 0.55 units: a squat metal canister banded in warning stripes with a
    vent on top; sprung, its band glows red."""
    width, height = px(0.8), px(0.55)
    band = DANGER if sprung else ACCENT
    body = rect(width / 2 - 30, PAD, 60, 40, 10, STONE_DARK)
    body += rect(PAD, PAD + 30, width - 2 * PAD, height - 2 * PAD - 30, 22, METAL)
    body += rect(PAD + 4, height / 2 + 6, width - 2 * PAD - 8, 44, 6, band, outlined=False)
    for i in range(5):
        x = PAD + 24 + i * 38
        body += path(f"M{x} {height / 2 + 6} h16 l-14 44 h-16 Z", INK if not sprung else DANGER_DARK, outlined=False)
    body += rect(PAD, PAD + 30, width - 2 * PAD, height - 2 * PAD - 30, 22, "none")
    body += line(f"M{PAD + 22} {PAD + 60} Q{PAD + 26} {PAD + 44} {PAD + 50} {PAD + 42}", 7, METAL_LIGHT)
    return svg(width, height, body)


def turret_base():
    """The turret's base, 0.9 by 0.5 units: a stone block with bolts and a red slit."""
    width, height = px(0.9), px(0.5)
    body = rect(PAD, PAD + 20, width - 2 * PAD, height - 2 * PAD - 20, 18, STONE)
    body += rect(PAD + 16, PAD + 40, width - 2 * PAD - 32, 22, 8, DANGER)
    for x in (PAD + 28, width - PAD - 28):
        body += circle(x, height - PAD - 24, 7, STONE_DARK, outlined=False)
    body += line(f"M{PAD + 18} {height - PAD - 50} V{PAD + 70}", 6, STONE_LIGHT)
    return svg(width, height, body)


def turret_barrel():
    """The fixed turret's barrel, 0.6 by 0.3 units, pointing right: a dark tube with a red muzzle."""
    width, height = px(0.6), px(0.3)
    body = rect(PAD, PAD + 6, width - 2 * PAD - 20, height - 2 * PAD - 12, 16, SLATE)
    body += rect(width - PAD - 46, PAD, 46, height - 2 * PAD, 12, DANGER)
    body += line(f"M{PAD + 16} {PAD + 22} H{width - PAD - 70}", 7, SLATE_LIGHT)
    return svg(width, height, body)


def dome():
    """The active turret's dome, 0.9 by 0.55 units: a half dome of slate on a stone foot, with one eye."""
    width, height = px(0.9), px(0.55)
    body = path(f"M{PAD + 20} {height - PAD - 30} A{width / 2 - PAD - 20} {height - PAD - 50} 0 0 1 {width - PAD - 20} {height - PAD - 30} Z", SLATE)
    body += rect(PAD, height - PAD - 34, width - 2 * PAD, 34, 10, STONE)
    body += angry_eye(width / 2 + 40, height - PAD - 76, 20)
    body += line(f"M{PAD + 50} {height - PAD - 70} Q{PAD + 60} {PAD + 50} {width / 2 - 20} {PAD + 28}", 8, SLATE_LIGHT)
    return svg(width, height, body)


def gun():
    """The active turret's gun, 0.3 by 0.7 units, pointing up from its pivot at the bottom."""
    width, height = px(0.3), px(0.7)
    body = rect(PAD + 8, PAD + 30, width - 2 * PAD - 16, height - 2 * PAD - 30, 14, SLATE)
    body += rect(PAD, PAD, width - 2 * PAD, 46, 12, DANGER)
    body += circle(width / 2, height - PAD - 30, 28, STONE_DARK)
    body += line(f"M{PAD + 22} {PAD + 70} V{height - PAD - 80}", 6, SLATE_LIGHT)
    return svg(width, height, body)


def launcher():
    """The missile launcher, 0.9 by 0.8 units: a stone box with a slanted red-striped pod on top."""
    width, height = px(0.9), px(0.8)
    body = rect(PAD + 40, PAD, width - 2 * PAD - 80, 90, 14, SLATE)
    body += circle(width / 2, PAD + 34, 20, INK, outlined=False)
    body += circle(width / 2, PAD + 34, 10, DANGER, outlined=False)
    body += rect(PAD, PAD + 80, width - 2 * PAD, height - 2 * PAD - 80, 18, STONE)
    for i in range(4):
        x = PAD + 20 + i * 52
        body += path(f"M{x} {PAD + 100} h24 l-20 40 h-24 Z", ACCENT, outlined=False)
    body += angry_eye(width / 2 + 30, height - PAD - 50, 18)
    return svg(width, height, body)


def missile():
    """The homing missile, 0.22 by 0.55 units, pointing up: a metal body, a red nose and fins."""
    width, height = px(0.22), px(0.55)
    cx = width / 2
    body = path(f"M{PAD} {height - PAD} L{PAD} {height - PAD - 40} L{cx} {height - PAD - 70} L{width - PAD} {height - PAD - 40} L{width - PAD} {height - PAD} Z", DANGER_DARK)
    body += rect(cx - 16, PAD + 40, 32, height - 2 * PAD - 60, 10, METAL)
    body += path(f"M{cx - 16} {PAD + 48} Q{cx} {PAD - 2} {cx + 16} {PAD + 48} Z", DANGER)
    body += line(f"M{cx - 6} {PAD + 56} V{height - PAD - 40}", 4, METAL_LIGHT)
    return svg(width, height, body)


def bullet():
    """The bullet, 0.3 units across: a hot glowing ball with a white core."""
    size = px(0.3)
    c = size / 2
    body = circle(c, c, c - PAD, DANGER)
    body += circle(c, c, c - PAD - 14, ACCENT, outlined=False)
    body += circle(c - 6, c - 6, 8, WHITE, outlined=False)
    return svg(size, size, body)


def emitter():
    """A laser emitter, 0.45 units across: a metal housing with a red lens."""
    size = px(0.45)
    c = size / 2
    body = rect(PAD, PAD, size - 2 * PAD, size - 2 * PAD, 24, METAL_DARK)
    body += circle(c, c, 30, DANGER, width=5)
    body += circle(c - 8, c - 8, 8, DANGER_LIGHT, outlined=False)
    return svg(size, size, body)


def post():
    """The rhythm laser's post, 0.4 by 0.5 units: a stone stub with a red lens looking up."""
    width, height = px(0.4), px(0.5)
    body = rect(PAD, PAD + 30, width - 2 * PAD, height - 2 * PAD - 30, 14, STONE)
    body += rect(width / 2 - 26, PAD, 52, 44, 12, DANGER)
    body += line(f"M{PAD + 16} {PAD + 60} V{height - PAD - 16}", 6, STONE_LIGHT)
    return svg(width, height, body)


def lamp():
    """The alert lamp: a white disc with an ink rim, tinted by the enemy's signal."""
    size = 48
    return svg(size, size, circle(size / 2, size / 2, size / 2 - 4, WHITE, width=4)
               + circle(size / 2 - 7, size / 2 - 7, 5, WHITE_SHADE, outlined=False))


PIECES = {
    "frog": frog(leaping=False),
    "frog_leap": frog(leaping=True),
    "runner": runner(),
    "drone": drone(),
    "trap": trap(sprung=False),
    "trap_sprung": trap(sprung=True),
    "turret_base": turret_base(),
    "turret_barrel": turret_barrel(),
    "dome": dome(),
    "gun": gun(),
    "launcher": launcher(),
    "missile": missile(),
    "bullet": bullet(),
    "emitter": emitter(),
    "post": post(),
    "lamp": lamp(),
}

if __name__ == "__main__":
    for name, text in PIECES.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
