#!/usr/bin/env python3
"""Writes the pictures of the on-screen touch controls (touch_*.svg) and of the windows, buttons,
icons and title of the menus (the rest of this folder).

Every control is a round, see-through white disc with an ink rim and a solid ink sign, so it reads
over the sky and the ground alike and hides little of the level. Jump, the button pressed most, and
use wear an inner ring of the accent yellow. The discs are drawn on 256-pixel canvases,
about twice the size they show at on a phone, so they stay crisp on dense screens. Signs are built
from rounded shapes with a thick round-joined outline in their own colour, the house style for
corners. Edit here and run `python3 generate.py`; the build bakes the SVGs to PNG.

The menu art follows the same rules: flat fills from the palette, an ink rim at 60 %, rounded
corners, a darker lip under every button so it reads as something to press, drop shadows in black at
20 %. Panels, buttons and level tiles are drawn at twice the size they show at and are cut into nine
parts by the game (their corners keep their size, the rest stretches), so one picture serves every
window. Icons are ink signs on 256-pixel canvases, like the touch controls.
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

# Menu art ------------------------------------------------------------------------------------------

SHADOW_OPACITY = 0.2
MENU_RIM = 8
LIP = 14  # the darker band under a button's face
ACCENT_DARK = "#c98a1c"
WHITE_SHADE = "#e3ebf2"
SLATE = "#4a5a7a"
SLATE_LIGHT = "#55678a"
STONE_MORTAR = "#3f4a63"
WATER = "#3fb6c9"
WATER_DARK = "#1d4e66"
DANGER = "#e5484d"


def svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def rounded(x, y, w, h, r, fill, extra=""):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{extra}/>\n'


def rim(x, y, w, h, r):
    half = MENU_RIM / 2
    return rounded(
        x + half, y + half, w - MENU_RIM, h - MENU_RIM, r - half, "none",
        f' stroke="{INK}" stroke-opacity="0.6" stroke-width="{MENU_RIM}"',
    )


def slab(width, height, radius, face, lip, shadow=True):
    """A rounded slab with a lip below its face and a drop shadow: panels, buttons, tiles."""
    offset = 10 if shadow else 0
    w, h = width, height - offset
    body = ""
    if shadow:
        body += rounded(0, offset, w, h, radius, "#000000", f' fill-opacity="{SHADOW_OPACITY}"')
    body += rounded(0, 0, w, h, radius, lip)
    body += rounded(0, 0, w, h - (LIP if lip != face else 0), radius, face)
    body += rim(0, 0, w, h, radius)
    return svg(width, height, body)


def icon(d, fill=INK, stroke=None):
    stroke = stroke or fill
    return svg(SIZE, SIZE, (
        f'  <path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{SIGN_ROUNDING}" '
        f'stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd"/>\n'
    ))


def stroked(d, width=26, colour=INK):
    """A sign drawn as a thick round line rather than a filled shape."""
    return (
        f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'stroke-linejoin="round" stroke-linecap="round"/>\n'
    )


PLAY = "M96,64 L196,128 L96,192 Z"
PAUSE = "M78,66 H110 V190 H78 Z M146,66 H178 V190 H146 Z"
HOME = "M128,52 L214,124 H188 V204 H146 V156 H110 V204 H68 V124 H42 Z"
ARROW = "M60,110 H140 V70 L206,128 L140,186 V146 H60 Z"
CLOSE_SIGN = "M72,72 L184,184 M184,72 L72,184"
SHIRT = (
    "M96,52 C104,70 152,70 160,52 L214,78 L196,124 L172,114 V204 H84 V114 L60,124 L42,78 Z"
)
BAG = "M64,96 H192 L204,208 H52 Z M96,96 V80 C96,50 160,50 160,80 V96"
PENCIL = "M62,194 L72,150 L170,52 L204,86 L106,184 Z M152,70 L186,104"
INFINITY = (
    "M128,128 C108,96 84,86 66,96 C44,108 44,148 66,160 C84,170 108,160 128,128 "
    "C148,96 172,86 190,96 C212,108 212,148 190,160 C172,170 148,160 128,128 Z"
)


def gear():
    import math
    outer, inner, teeth = 92, 70, 8
    points = []
    for i in range(teeth * 4):
        angle = math.pi * 2 * i / (teeth * 4)
        radius = outer if (i % 4) in (1, 2) else inner
        points.append(f"{128 + radius * math.cos(angle):.1f},{128 + radius * math.sin(angle):.1f}")
    hole = "M128,100 A28,28 0 1,0 128.1,100 Z"
    return "M" + " L".join(points) + " Z " + hole


def people():
    body = (
        '  <circle cx="92" cy="88" r="30" fill="#1d263b"/>\n'
        '  <circle cx="168" cy="96" r="26" fill="#1d263b"/>\n'
        '  <path d="M40,196 C40,146 66,128 92,128 C118,128 144,146 144,196 Z" fill="#1d263b" '
        'stroke="#1d263b" stroke-width="14" stroke-linejoin="round"/>\n'
        '  <path d="M150,196 C150,168 146,150 136,138 C146,132 156,130 168,130 C192,130 214,146 214,196 Z" '
        'fill="#1d263b" stroke="#1d263b" stroke-width="14" stroke-linejoin="round"/>\n'
    )
    return svg(SIZE, SIZE, body)


def lock():
    body = (
        stroked("M92,118 V92 C92,52 164,52 164,92 V118", 28, WHITE)
        + rounded(66, 112, 124, 96, 22, WHITE)
        + '  <circle cx="128" cy="152" r="14" fill="#4a5a7a"/>\n'
        + rounded(121, 152, 14, 30, 6, SLATE)
    )
    return svg(SIZE, SIZE, body)


def coin():
    body = (
        f'  <circle cx="128" cy="134" r="92" fill="{ACCENT_DARK}"/>\n'
        f'  <circle cx="128" cy="124" r="92" fill="{ACCENT}"/>\n'
        f'  <circle cx="128" cy="124" r="62" fill="none" stroke="{ACCENT_DARK}" stroke-width="12"/>\n'
        f'  <circle cx="128" cy="129" r="92" fill="none" stroke="{INK}" stroke-opacity="0.6" stroke-width="8"/>\n'
        f'  <rect x="116" y="86" width="24" height="76" rx="10" fill="{ACCENT_DARK}"/>\n'
    )
    return svg(SIZE, SIZE, body)


def skull():
    body = (
        '  <path d="M128,40 C72,40 44,78 44,120 C44,148 60,164 76,172 V204 H180 V172 '
        'C196,164 212,148 212,120 C212,78 184,40 128,40 Z" fill="#ffffff" stroke="#1d263b" '
        'stroke-opacity="0.85" stroke-width="12" stroke-linejoin="round"/>\n'
        '  <circle cx="96" cy="122" r="22" fill="#1d263b"/>\n'
        '  <circle cx="160" cy="122" r="22" fill="#1d263b"/>\n'
        '  <path d="M128,146 L140,168 H116 Z" fill="#1d263b" stroke="#1d263b" stroke-width="6" '
        'stroke-linejoin="round"/>\n'
        '  <path d="M104,204 V184 M128,204 V184 M152,204 V184" stroke="#1d263b" stroke-width="8" '
        'stroke-linecap="round"/>\n'
    )
    return svg(SIZE, SIZE, body)


def clock():
    body = (
        f'  <circle cx="128" cy="128" r="92" fill="{WATER}" stroke="{INK}" stroke-opacity="0.85" '
        f'stroke-width="12"/>\n'
        f'  <circle cx="128" cy="128" r="68" fill="{WHITE}"/>\n'
        + stroked("M128,84 V128 L158,148", 18)
    )
    return svg(SIZE, SIZE, body)


def spinner():
    """An arc of dots that the waiting overlay turns."""
    import math
    body = ""
    for i in range(8):
        angle = math.pi * 2 * i / 8
        x = 128 + 86 * math.cos(angle)
        y = 128 + 86 * math.sin(angle)
        body += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{8 + i * 2.5:.1f}" fill="{WHITE}" fill-opacity="{0.3 + i * 0.1:.2f}"/>\n'
    return svg(SIZE, SIZE, body)


# The title: the letters Z, E and T built from straight bars, accent yellow with a dark lip and an
# ink outline, a drop shadow beneath.
LOGO_LETTERS = [
    # Z
    "M20,20 H170 V58 L78,154 H172 V196 H16 V158 L108,62 H20 Z",
    # E
    "M196,20 H336 V60 H242 V88 H322 V128 H242 V156 H338 V196 H196 Z",
    # T
    "M356,20 H508 V62 H454 V196 H410 V62 H356 Z",
]


def logo():
    width, height = 528, 230
    letters = " ".join(LOGO_LETTERS)
    body = (
        f'  <path d="{letters}" transform="translate(6,14)" fill="#000000" fill-opacity="{SHADOW_OPACITY}" '
        f'stroke="#000000" stroke-opacity="{SHADOW_OPACITY}" stroke-width="16" stroke-linejoin="round"/>\n'
        f'  <path d="{letters}" transform="translate(0,8)" fill="{ACCENT_DARK}" stroke="{INK}" '
        f'stroke-width="16" stroke-linejoin="round"/>\n'
        f'  <path d="{letters}" fill="{ACCENT}" stroke="{INK}" stroke-width="16" stroke-linejoin="round"/>\n'
        f'  <path d="{letters}" fill="none" stroke="{WHITE}" stroke-opacity="0.45" stroke-width="6" '
        f'stroke-linejoin="round" transform="translate(-3,-3)" clip-path="none"/>\n'
    )
    return svg(width, height, body)


# A cloud of three bumps on a flat base.
CLOUD = ("M70,182 C34,182 30,132 66,126 C62,88 112,74 130,104 C146,66 206,76 198,126 "
         "C232,130 230,182 194,182 Z")
# A screen with a play sign cut out: the watched video of an advert.
def video():
    body = rounded(36, 64, 184, 128, 24, INK)
    body += f'  <path d="M112,100 L160,128 L112,156 Z" fill="{WHITE}" stroke="{WHITE}" stroke-width="10" stroke-linejoin="round"/>\n'
    return svg(SIZE, SIZE, body)


# The exit pointer: a fat arrow pointing up, accent yellow with a dark lip so it reads over any level.
EXIT_ARROW = "M128,24 L222,130 H168 V226 H88 V130 H34 Z"


# The power sign: an open ring with a bar through its gap.
POWER_RING = "M88,76 A72,72 0 1 0 168,76"
POWER_BAR = "M128,40 V124"


MENU_PICTURES = {
    "window_panel": slab(200, 210, 44, WHITE, WHITE_SHADE),
    "window_title": slab(240, 130, 44, ACCENT, ACCENT_DARK),
    "button_primary": slab(240, 130, 44, ACCENT, ACCENT_DARK),
    "button_secondary": slab(240, 130, 44, WHITE, WHITE_SHADE),
    "button_round": slab(256, 266, 128, WHITE, WHITE_SHADE),
    "level_tile": slab(200, 210, 44, ACCENT, ACCENT_DARK),
    "level_tile_locked": slab(200, 210, 44, SLATE_LIGHT, STONE_MORTAR),
    "toast": svg(240, 120, rounded(0, 0, 240, 120, 44, INK, ' fill-opacity="0.85"')),
    "icon_play": icon(PLAY),
    "icon_pause": icon(PAUSE),
    "icon_home": icon(HOME),
    "icon_continue": icon(ARROW),
    "icon_close": svg(SIZE, SIZE, stroked(CLOSE_SIGN, 34)),
    "icon_generator": svg(SIZE, SIZE, stroked(INFINITY, 26)),
    "icon_editor": icon(PENCIL),
    "icon_skins": icon(SHIRT),
    "icon_shop": svg(SIZE, SIZE, rounded(58, 96, 140, 112, 18, INK) + stroked("M96,104 V82 C96,48 160,48 160,82 V104", 22)),
    "icon_settings": icon(gear()),
    "icon_multiplayer": people(),
    "icon_lock": lock(),
    "icon_coin": coin(),
    "icon_deaths": skull(),
    "icon_time": clock(),
    "icon_spinner": spinner(),
    "icon_cloud": icon(CLOUD),
    "icon_video": video(),
    "exit_pointer": svg(SIZE, SIZE, (
        f'  <path d="{EXIT_ARROW}" transform="translate(0,8)" fill="{ACCENT_DARK}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>\n'
        f'  <path d="{EXIT_ARROW}" fill="{ACCENT}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>\n'
    )),
    "icon_quit": svg(SIZE, SIZE, stroked(POWER_RING, 26) + stroked(POWER_BAR, 26)),
    "logo": logo(),
}

if __name__ == "__main__":
    PICTURES.update(MENU_PICTURES)
    for name, text in PICTURES.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
