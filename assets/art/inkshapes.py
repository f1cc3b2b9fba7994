"""The drawing helpers of the outlined art (the character, the world objects and the enemies): SVG
shapes in flat fills with the one ink outline of the house style, round-joined, at one scale, and the
colours the items and the enemies share. Imported by the generators of player/, world/ and enemies/;
see README.md for the rules they follow.
"""

INK = "#1d263b"
OUTLINE = 6  # ink outline, pixels at 256 pixels per world unit
PPU = 256  # image pixels per world unit
PAD = OUTLINE  # room for the outline at an image's edge

# The colours the items and the enemies share (see README.md for each one's role).
WHITE = "#ffffff"
WHITE_SHADE = "#e3ebf2"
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
WATER_LIGHT = "#8fe0ea"
WATER = "#3fb6c9"
GRASS_DARK = "#3f8a3a"


def px(units):
    return round(units * PPU)


def svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def ink(width=OUTLINE):
    return f' stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def path(d, fill, outlined=True, width=OUTLINE):
    return f'  <path d="{d}" fill="{fill}"{ink(width) if outlined else ""}/>\n'


def line(d, width=OUTLINE, colour=INK, opacity=1.0):
    fade = f' stroke-opacity="{opacity}"' if opacity < 1.0 else ""
    return (
        f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"{fade} '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n'
    )


def ellipse(cx, cy, rx, ry, fill, outlined=True):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{ink() if outlined else ""}/>\n'


def circle(cx, cy, r, fill, outlined=True, width=OUTLINE):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{ink(width) if outlined else ""}/>\n'


def rect(x, y, w, h, rx, fill, outlined=True, width=OUTLINE):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{ink(width) if outlined else ""}/>\n'
