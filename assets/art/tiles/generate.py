#!/usr/bin/env python3
"""Writes the tile art of the first tile set and its manifest, tileset.json.

Brushes that join in every direction (ground, bricks) get one tile per arrangement of their eight
neighbours that looks different: 47 of them (a diagonal neighbour only matters when both neighbours
beside it are there too). Each tile is drawn from the same parts, so every pair of tiles that can meet
shares its border exactly: rims where a side is open, rounded outer corners where two sides are open,
small joining pieces in the inner corners. The platform joins left and right only; wires join up, right,
down and left, and a wire's loose end is a socket with a small light.

Tiles that carry an object template have no image: the object draws itself. They are listed in
CARRIED, one id per template, so maps and generated levels place objects by painting these tiles.

Edit the palette or the shapes here and run `python3 generate.py` in this folder; the build bakes the
SVGs to PNG.
"""

import json
import os

SIZE = 64
HERE = os.path.dirname(os.path.abspath(__file__))

# Neighbour bits, clockwise from the cell above.
N, NE, E, SE, S, SW, W, NW = (1 << i for i in range(8))
DIAGONALS = {NE: (N, E), SE: (S, E), SW: (S, W), NW: (N, W)}
RULE_CELLS = [[NW, N, NE], [W, None, E], [SW, S, SE]]

GROUND = {
    "rim": "#6b402a",
    "fill": "#a86f45",
    "speck": "#8a5636",
    "speck_light": "#bd8555",
    "shadow": "#7c4a2f",
    "grass": "#5fb24c",
    "grass_light": "#8fd16a",
    "grass_dark": "#3f8a3a",
}
BRICK = {
    "rim": "#2c3446",
    "mortar": "#3f4a63",
    "brick": "#6b7a99",
    "brick_light": "#7f8dab",
    "cap": "#95a3bf",
    "cap_light": "#b4c0d6",
    "cap_dark": "#56627d",
}
PLATFORM = {
    "rim": "#6d5a3e",
    "stone": "#c8b48e",
    "stone_dark": "#a8946f",
    "shadow": "#a8946f",
    "grass": "#5fb24c",
    "grass_light": "#8fd16a",
    "grass_dark": "#3f8a3a",
}

# Copper cables, warm against the cool bricks they run over.
WIRE = {
    "rim": "#6b3f1d",
    "cable": "#e8a33d",
    "cable_light": "#f6c46a",
    "socket": "#2c3446",
    "light": "#ffc93c",
}

# Object templates carried by marker tiles, by tile id. Ids stay put once maps use them.
CARRIED = [
    (300, "PlayerStart"),
    (301, "Exit"),
    (302, "Coin"),
    (303, "Chest"),
    (304, "AdsChest"),
    (305, "Door"),
    (306, "LockedDoor"),
    (307, "BombDistributor"),
    (308, "CrateDistributor"),
    (309, "BallTerminal"),
    (310, "Ring"),
    (311, "Scoreboard"),
    (312, "Lift"),
    (313, "LiftEnd"),
    (314, "Fun"),
    (315, "Crate"),
    (316, "Ball"),
    (317, "Bomb"),
    (318, "Mine"),
    (319, "Spikes"),
    (340, "Frog"),
    (341, "Runner"),
    (342, "HoverShooter"),
    (343, "Trap"),
    (344, "Turret"),
    (345, "ActiveTurret"),
    (346, "LaserGate"),
    (347, "MissileLauncher"),
    (348, "Laser"),
]

# Decoration drawn over the background by the generator's patterns: hanging vines and roots,
# tufts and mushrooms on floors, lamps on walls. One cell each, by tile id.
DECOR_FIRST_ID = 400

RADIUS = 10  # outer corners, pixels
RIM = 6  # open sides
GRASS = 14  # grass band on an open top


def reduce_mask(mask):
    """Drops the diagonals that cannot change the tile's look."""
    for diagonal, (a, b) in DIAGONALS.items():
        if mask & diagonal and not (mask & a and mask & b):
            mask &= ~diagonal
    return mask


def blob_masks():
    return sorted({reduce_mask(mask) for mask in range(256)})


def rule_for(mask, bits):
    """The 3x3 rule (top row first) matching every arrangement that reduces to `mask`."""
    rows = []
    for row in RULE_CELLS:
        text = ""
        for bit in row:
            if bit is None:
                text += "x"
            elif bit not in bits:
                text += "?"
            elif bit in DIAGONALS and not all(mask & side for side in DIAGONALS[bit]):
                text += "?"
            else:
                text += "#" if mask & bit else "."
        rows.append(text)
    return rows


def rounded_rect(x0, y0, x1, y1, radii):
    """Path of a box with per-corner radii (top-left, top-right, bottom-right, bottom-left)."""
    tl, tr, br, bl = radii
    return (
        f"M{x0 + tl},{y0} H{x1 - tr} "
        + (f"A{tr},{tr} 0 0 1 {x1},{y0 + tr} " if tr else "")
        + f"V{y1 - br} "
        + (f"A{br},{br} 0 0 1 {x1 - br},{y1} " if br else "")
        + f"H{x0 + bl} "
        + (f"A{bl},{bl} 0 0 1 {x0},{y1 - bl} " if bl else "")
        + f"V{y0 + tl} "
        + (f"A{tl},{tl} 0 0 1 {x0 + tl},{y0} " if tl else "")
        + "Z"
    )


class Open:
    """Which sides and corners of a cell face away from its brush."""

    def __init__(self, mask):
        self.n, self.e, self.s, self.w = (not mask & bit for bit in (N, E, S, W))
        self.outer = [self.n and self.w, self.n and self.e, self.s and self.e, self.s and self.w]
        self.inner = {
            corner: bool(mask & a and mask & b and not mask & corner) for corner, (a, b) in DIAGONALS.items()
        }

    def shape(self, inset, radius=RADIUS):
        """The cell's solid outline pulled in by `inset` on its open sides."""
        x0 = inset if self.w else 0
        x1 = SIZE - (inset if self.e else 0)
        y0 = inset if self.n else 0
        y1 = SIZE - (inset if self.s else 0)
        radii = [max(radius - inset, 0) if outer else 0 for outer in self.outer]
        return rounded_rect(x0, y0, x1, y1, radii)


def svg(body, clip):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        f'  <defs><clipPath id="cell"><path d="{clip}"/></clipPath></defs>\n'
        f'  <g clip-path="url(#cell)">\n{body}  </g>\n</svg>\n'
    )


def rect(x, y, w, h, fill, rx=0):
    corner = f' rx="{rx}"' if rx else ""
    return f'    <rect x="{x}" y="{y}" width="{w}" height="{h}"{corner} fill="{fill}"/>\n'


def circle(x, y, r, fill):
    return f'    <circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>\n'


def inner_corner_pieces(open_, top_piece, bottom_fill, width):
    """Fill the notches where two neighbours' open sides meet in this cell's corners; `top_piece(x)`
    draws an upper notch `width` wide from x."""
    body = ""
    if open_.inner[NW]:
        body += top_piece(0)
    if open_.inner[NE]:
        body += top_piece(SIZE - width)
    if open_.inner[SW]:
        body += rect(0, SIZE - width, width, width, bottom_fill)
    if open_.inner[SE]:
        body += rect(SIZE - width, SIZE - width, width, width, bottom_fill)
    return body


def grass_layers(palette, x, width):
    """The grass band's flat layers over `width` pixels from x: shadow, grass, light edge."""
    return (
        rect(x, GRASS, width, 4, palette["shadow"])
        + rect(x, 0, width, GRASS, palette["grass"])
        + rect(x, 0, width, 4, palette["grass_light"])
    )


def grass_band(palette):
    """Grass on an open top: a light edge, a scalloped lower border and a soft shadow under it."""
    body = grass_layers(palette, 0, SIZE)
    for x in range(8, SIZE, 16):
        body += circle(x, GRASS, 4, palette["grass"])
    for x in range(16, SIZE, 16):
        body += circle(x, GRASS - 1, 2, palette["grass_dark"])
    return body


def ground_tile(mask):
    open_ = Open(mask)
    body = f'    <path d="{open_.shape(0)}" fill="{GROUND["rim"]}"/>\n'
    body += f'    <path d="{open_.shape(RIM)}" fill="{GROUND["fill"]}"/>\n'
    for x, y, r in ((14, 30, 3), (44, 24, 2.5), (31, 45, 3.5), (52, 53, 2), (11, 53, 2.5)):
        body += circle(x, y, r, GROUND["speck"])
        body += circle(x - r * 0.3, y - r * 0.35, r * 0.35, GROUND["speck_light"])
    body += inner_corner_pieces(open_, lambda x: grass_layers(GROUND, x, RIM), GROUND["rim"], RIM)
    if open_.n:
        body += grass_band(GROUND)
    return svg(body, open_.shape(0))


def brick_tile(mask):
    open_ = Open(mask)
    body = f'    <path d="{open_.shape(0)}" fill="{BRICK["rim"]}"/>\n'
    body += f'    <path d="{open_.shape(RIM - 1)}" fill="{BRICK["mortar"]}"/>\n'
    for row in range(4):
        y = row * 16
        offset = 16 if row % 2 else 0
        for x in range(-32 + offset, SIZE, 32):
            body += rect(x + 1.5, y + 1.5, 29, 13, BRICK["brick"], 2)
            body += rect(x + 3, y + 2.5, 14, 3, BRICK["brick_light"], 1.5)
    # The bricks run under the rim on open sides.
    if open_.w:
        body += rect(0, 0, RIM - 1, SIZE, BRICK["rim"])
    if open_.e:
        body += rect(SIZE - RIM + 1, 0, RIM - 1, SIZE, BRICK["rim"])
    if open_.s:
        body += rect(0, SIZE - RIM + 1, SIZE, RIM - 1, BRICK["rim"])
    body += inner_corner_pieces(open_, lambda x: rect(x, 0, RIM - 1, RIM - 1, BRICK["rim"]), BRICK["rim"], RIM - 1)
    if open_.n:
        # A coping that covers the top row of bricks whole, so no sliver of them shows under it.
        body += rect(0, 0, SIZE, 16, BRICK["cap_dark"])
        body += rect(0, 0, SIZE, 13, BRICK["cap"])
        body += rect(0, 0, SIZE, 3, BRICK["cap_light"])
    return svg(body, open_.shape(0))


def platform_tile(mask):
    open_ = Open(mask)  # the mask holds left and right only: top and bottom are always open
    body = f'    <path d="{open_.shape(0, 16)}" fill="{PLATFORM["rim"]}"/>\n'
    body += f'    <path d="{open_.shape(5, 16)}" fill="{PLATFORM["stone"]}"/>\n'
    body += rect(0, 44, SIZE, 15, PLATFORM["stone_dark"])
    for x in (12, 44):
        body += rect(x, 26, 10, 4, PLATFORM["stone_dark"], 2)
    body += grass_band(PLATFORM)
    return svg(body, open_.shape(0, 16))


def wire_tile(mask):
    """A cable through the cell's centre towards every joined side; a loose end gets a socket."""
    half = 5  # half the cable's width, pixels
    mid = SIZE // 2
    arms = {N: (mid - half, 0, 2 * half, mid), S: (mid - half, mid, 2 * half, mid),
            W: (0, mid - half, mid, 2 * half), E: (mid, mid - half, mid, 2 * half)}
    joined = [side for side in (N, E, S, W) if mask & side]
    body = ""
    for side in joined:
        x, y, w, h = arms[side]
        body += rect(x - 1, y - 1 if side != N else y, w + 2, h + 1, WIRE["rim"])
    for side in joined:
        x, y, w, h = arms[side]
        body += rect(x, y, w, h, WIRE["cable"])
        body += rect(x, y, 3 if side in (N, S) else w, h if side in (N, S) else 3, WIRE["cable_light"])
    if len(joined) <= 1:
        body += rect(mid - 12, mid - 12, 24, 24, WIRE["rim"], 5)
        body += rect(mid - 10, mid - 10, 20, 20, WIRE["socket"], 4)
        body += circle(mid, mid, 4, WIRE["light"])
    elif len(joined) >= 3:
        body += circle(mid, mid, half + 3, WIRE["rim"])
        body += circle(mid, mid, half + 2, WIRE["cable"])
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        f"{body}</svg>\n"
    )


def plain_svg(body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        f"{body}</svg>\n"
    )


def path(d, fill, stroke=None, width=0):
    outline = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'  <path d="{d}" fill="{fill}"{outline}/>\n'


def leaf(x, y, flip):
    """A small leaf on a vine at (x, y), pointing left or right."""
    dx = -12 if flip else 12
    return path(f"M{x},{y} Q{x + dx},{y - 8} {x + dx * 1.4},{y + 2} Q{x + dx * 0.6},{y + 6} {x},{y} Z",
                GROUND["grass"], GROUND["grass_dark"], 2)


def vine(part):
    """A vine hanging from a ceiling: its top grows from the cell above, its end curls."""
    body = ""
    end = SIZE if part != "end" else 44
    body += f'  <path d="M30,0 C24,{end * 0.3} 38,{end * 0.6} 31,{end}" stroke="{GROUND["grass_dark"]}" ' \
            f'stroke-width="7" fill="none" stroke-linecap="round"/>\n'
    body += f'  <path d="M30,0 C24,{end * 0.3} 38,{end * 0.6} 31,{end}" stroke="{GROUND["grass"]}" ' \
            f'stroke-width="3" fill="none" stroke-linecap="round"/>\n'
    body += leaf(30, 18, False) + leaf(32, 40, True)
    if part == "end":
        body += circle(31, 46, 5, GROUND["grass_light"])
    return plain_svg(body)


def root():
    """Roots hanging from an earth ceiling."""
    body = ""
    for x, length, sway in ((20, 40, 6), (38, 54, -5), (48, 30, 4)):
        body += f'  <path d="M{x},0 C{x + sway},{length * 0.4} {x - sway},{length * 0.7} {x + sway / 2},{length}" ' \
                f'stroke="{GROUND["rim"]}" stroke-width="5" fill="none" stroke-linecap="round"/>\n'
        body += f'  <path d="M{x},0 C{x + sway},{length * 0.4} {x - sway},{length * 0.7} {x + sway / 2},{length}" ' \
                f'stroke="{GROUND["shadow"]}" stroke-width="2" fill="none" stroke-linecap="round"/>\n'
    return plain_svg(body)


def tuft(variant):
    """Grass growing on a floor: blades rising from the cell's bottom."""
    blades = ((14, 40, -6), (24, 30, 2), (34, 44, 5), (46, 34, -3)) if variant == 0 else ((20, 36, 4), (30, 46, -4), (42, 28, 6))
    body = ""
    for x, height, lean in blades:
        d = f"M{x - 5},64 Q{x + lean},{64 - height * 0.5} {x + lean},{64 - height} Q{x + 2},{64 - height * 0.5} {x + 5},64 Z"
        body += path(d, GROUND["grass"], GROUND["grass_dark"], 2.5)
    return plain_svg(body)


def mushrooms():
    """Two mushrooms on a floor."""
    body = ""
    for x, stem, cap in ((22, 18, 14), (42, 12, 10)):
        body += rect(x - 4, 64 - stem, 8, stem, "#f2e6d0")
        body += path(f"M{x - cap},{64 - stem} Q{x},{64 - stem - cap * 1.4} {x + cap},{64 - stem} Z", "#e5484d", "#a8323a", 2.5)
        body += circle(x - cap * 0.3, 64 - stem - cap * 0.5, 2.5, "#ffffff")
    return plain_svg(body)


def lamp():
    """A lamp on a wall: a bracket from the cell's side and a warm light."""
    body = circle(36, 30, 20, "#ffc93c40")
    body += rect(0, 24, 28, 6, BRICK["rim"])
    body += rect(26, 18, 20, 22, BRICK["rim"], 5)
    body += rect(29, 21, 14, 16, "#ffc93c", 3)
    body += rect(31, 23, 5, 8, "#fff3c4", 2)
    return plain_svg(body)


DECOR = [
    ("vine_top", lambda: vine("top")),
    ("vine_middle", lambda: vine("middle")),
    ("vine_end", lambda: vine("end")),
    ("roots", root),
    ("tuft_a", lambda: tuft(0)),
    ("tuft_b", lambda: tuft(1)),
    ("mushrooms", mushrooms),
    ("lamp_left", lamp),
]


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as file:
        file.write(text)


def main():
    tiles = []
    brushes = []
    all_bits = [N, NE, E, SE, S, SW, W, NW]
    for brush_id, name, prefix, first_id, draw in (
        (1, "Ground", "ground", 0, ground_tile),
        (3, "Bricks", "bricks", 100, brick_tile),
    ):
        rules = []
        for index, mask in enumerate(blob_masks()):
            image = f"{prefix}_{mask:03d}"
            write(image, draw(mask))
            tiles.append({"id": first_id + index, "image": "tiles/" + image})
            rules.append({"tile": first_id + index, "neighbours": rule_for(mask, all_bits)})
        brushes.append({"id": brush_id, "name": name, "rules": rules})

    rules = []
    for index, (mask, role) in enumerate(((0, "single"), (E, "left"), (E | W, "middle"), (W, "right"))):
        image = f"platform_{role}"
        write(image, platform_tile(mask))
        tiles.append({"id": 200 + index, "image": "tiles/" + image})
        rules.append({"tile": 200 + index, "neighbours": rule_for(mask, [E, W])})
    brushes.append({"id": 2, "name": "Platform", "rules": rules})

    rules = []
    for index, mask in enumerate(sorted({mask & (N | E | S | W) for mask in range(256)})):
        image = f"wire_{mask:03d}"
        write(image, wire_tile(mask))
        tiles.append({"id": 210 + index, "image": "tiles/" + image, "solid": False})
        rules.append({"tile": 210 + index, "neighbours": rule_for(mask, [N, E, S, W])})
    brushes.append({"id": 4, "name": "Wires", "rules": rules})

    for index, (name, draw) in enumerate(DECOR):
        write(name, draw())
        tiles.append({"id": DECOR_FIRST_ID + index, "image": "tiles/" + name, "solid": False})

    for tile_id, template in CARRIED:
        tiles.append({"id": tile_id, "solid": False, "carries": template})

    manifest = {"name": "tiles", "tiles": tiles, "brushes": brushes}
    with open(os.path.join(HERE, "tileset.json"), "w", encoding="utf-8") as file:
        json.dump(manifest, file, indent=1)
        file.write("\n")


if __name__ == "__main__":
    main()
