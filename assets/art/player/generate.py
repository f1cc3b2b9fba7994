#!/usr/bin/env python3
"""Writes the player's art (the SVG parts in this folder) and its skeleton, assets/skeletons/player.json.

The character is a small round kid about 0.95 world units tall, facing right, standing with its feet on
the skeleton's origin. It is cut into parts that hang from bones: a torso on the hip, a big head with
eyes and headgear, arms made of a sleeve and a mitten hand, legs made of a leg and a shoe. The skins
"head_<name>", "body_<name>" and "legs_<name>" dress it for every part of the skin catalogue
(assets/catalogues/skins.json); the default skin holds what every look shares (head, eyes, bare hands).
Limbs on the far side are drawn behind the torso and tinted darker by their slot colour.

Art rules: flat fills from the palette below, one dark ink outline of OUTLINE pixels around every
shape (4 on the hands, the smallest parts), inner lines of at least 3 pixels, one light highlight per
part at most, so each part still reads at 40 pixels per world unit on a phone.

Animations are keyed at their extremes with eased curves; cycles are written so that their first and
last keys meet. Edit the palette, the shapes or the poses here and run `python3 generate.py` in this
folder; the build bakes the SVGs to PNG.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from inkshapes import INK, OUTLINE, circle, ellipse, ink, line, path, rect, svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SKELETON_FILE = os.path.join(HERE, "..", "..", "skeletons", "player.json")
CATALOGUE_FILE = os.path.join(HERE, "..", "..", "catalogues", "skins.json")

PPU = 256  # image pixels per world unit

SKIN = "#ffd3a8"
SKIN_SHADE = "#f0b183"
BLUSH = "#ff9a8a"
WHITE = "#ffffff"
RED = "#e5484d"
RED_DARK = "#a8323a"
ORANGE = "#e8a33d"
ORANGE_LIGHT = "#f6c46a"
YELLOW = "#ffc93c"
GOLD_DARK = "#c98a1c"
TEAL = "#3fb6c9"
TEAL_LIGHT = "#8fe0ea"
GREEN = "#5fb24c"
GREEN_DARK = "#3e8a3a"
BLUE = "#4f7fd0"
BLUE_DARK = "#345ea6"
PURPLE = "#8e6cc8"
PURPLE_DARK = "#6a4ca3"
STEEL = "#b8c4d4"
STEEL_DARK = "#7d8ba0"
STEEL_LIGHT = "#e3e9f1"
SLATE = "#4a5a7a"
BROWN = "#7a4a26"
BROWN_LIGHT = "#a8703f"
KHAKI = "#c9a66b"
BLACK = "#2b2d42"
PINK = "#ff7fae"

BACK_TINT = "#c2c7d4"  # far limbs, a step darker

# ---------------------------------------------------------------- drawing helpers


def clipped(clip_id, clip_d, body):
    return f'  <clipPath id="{clip_id}"><path d="{clip_d}"/></clipPath>\n  <g clip-path="url(#{clip_id})">\n{body}  </g>\n'


# ---------------------------------------------------------------- parts
# Each part is drawn on a canvas of its own size in pixels. PLACEMENT gives the bone it hangs from and
# where the canvas centre sits in that bone's space (world units).

TORSO = (88, 84)
HEAD = (120, 116)
EYES = (56, 36)
HAT = (156, 148)
SLEEVE = (32, 60)
HAND = (38, 38)
LEG = (34, 54)
SHOE = (52, 34)

# The torso: a rounded bean, a little wider at the belly.
TORSO_SHAPE = "M22,6 H66 C80,6 84,18 84,34 V56 C84,72 74,80 58,80 H30 C14,80 4,72 4,56 V34 C4,18 8,6 22,6 Z"
# The sleeve: a tube from the shoulder (y 7) to the wrist (y 56).
SLEEVE_SHAPE = "M16,3 C23,3 27,7 27,14 V50 C27,54 24,57 16,57 C8,57 5,54 5,50 V14 C5,7 9,3 16,3 Z"
# The leg: a tube from the hip (y 8) to the ankle (y 49).
LEG_SHAPE = "M17,3 C24,3 28,7 28,13 V48 C28,51 25,52 17,52 C9,52 6,51 6,48 V13 C6,7 10,3 17,3 Z"
# The shoe: toe to the right; the ankle sits at (17, 4.5).
SHOE_SHAPE = "M8,6 H26 C32,6 34,11 38,13 C46,15 49,20 49,24 V26 C49,29 47,30 44,30 H8 C4,30 3,28 3,25 V11 C3,8 5,6 8,6 Z"
SOLE = "M4,25 H48 V26 C48,29 46,30 44,30 H8 C5,30 4,29 4,27 Z"

HEAD_CX, HEAD_CY, HEAD_RX, HEAD_RY = 60, 58, 54, 52
# Hats are drawn in head canvas coordinates; the hat canvas is larger and shifted by this much.
HAT_CENTRE = (0.02, 0.225)  # on the head bone, world units
HAT_SHIFT = ((HAT[0] - HEAD[0]) / 2, HAT[1] / 2 - (HEAD_CY - (HAT_CENTRE[1] - 0.19) * PPU))


def torso(fill, details=""):
    highlight = line("M18,18 C22,12 30,11 36,11", 6, WHITE, 0.45)
    return svg(*TORSO, path(TORSO_SHAPE, fill) + clipped("torso", TORSO_SHAPE, details) + highlight + path(TORSO_SHAPE, "none"))


def sleeve(fill, cuff=None, arm_from=None):
    """A sleeve in `fill`; `arm_from` shows bare skin below that height (a short sleeve)."""
    inner = ""
    if arm_from is not None:
        inner += rect(0, arm_from, 32, 60, 0, SKIN, False)
        inner += line(f"M5,{arm_from} H27", 4)
    if cuff:
        inner += rect(0, 46, 32, 14, 0, cuff, False) + line("M5,46 H27", 4)
    return svg(*SLEEVE, path(SLEEVE_SHAPE, fill) + clipped("sleeve", SLEEVE_SHAPE, inner) + path(SLEEVE_SHAPE, "none"))


# The mitten: a round palm with the thumb up and forward; the wrist (the hand bone) is at (19, 10).
MITTEN_SHAPE = "M11,13 C6,17 5,24 8,29 C11,33 17,34 22,32 C28,30 31,25 30,20 C33,18 34,13 31,10 C28,7 24,8 23,12 C19,9 14,10 11,13 Z"


def hand(fill, cuff=None):
    # Hands are the smallest parts: the thinnest outline the rules allow.
    body = rect(9, 3, 18, 10, 4, cuff, width=4) if cuff else ""
    return svg(*HAND, body + path(MITTEN_SHAPE, fill, width=4) + line("M23,12 C24,15 25,17 27,19", 3))


def leg(fill, details=""):
    return svg(*LEG, path(LEG_SHAPE, fill) + clipped("leg", LEG_SHAPE, details) + path(LEG_SHAPE, "none"))


def shoe(fill, sole=WHITE, details=""):
    body = path(SHOE_SHAPE, fill) + clipped("shoe", SHOE_SHAPE, path(SOLE, sole, False) + details) + path(SHOE_SHAPE, "none")
    return svg(*SHOE, body + line("M4,25 H48", 4))


def head():
    ear = ellipse(22, 64, 9, 11, SKIN_SHADE)
    face = ellipse(HEAD_CX, HEAD_CY, HEAD_RX, HEAD_RY, SKIN)
    cheek = ellipse(96, 78, 8, 5, BLUSH, False).replace("/>", ' fill-opacity="0.7"/>')
    mouth = line("M95,90 C99,93 104,92 107,88", 4)
    return svg(*HEAD, face + ear + cheek + mouth)


def eyes(closed):
    if closed:
        body = line("M8,20 C12,24 17,24 21,20", 5) + line("M30,20 C35,25 42,25 47,20", 5)
    else:
        body = ellipse(15, 18, 6, 10, INK, False) + ellipse(38, 18, 8, 12, INK, False)
        body += circle(17, 13, 2.5, WHITE, False) + circle(41, 12, 3.5, WHITE, False)
    return svg(*EYES, body)


def hat(body):
    dx, dy = HAT_SHIFT
    return svg(*HAT, f'  <g transform="translate({dx:.1f} {dy:.1f})">\n{body}  </g>\n')


def hat_kid():
    hair = "M12,52 C10,22 34,4 62,5 C86,6 104,18 110,38 C100,32 92,32 86,38 C80,28 70,26 62,32 C54,24 42,26 36,36 C30,36 24,42 22,52 C20,58 14,60 12,52 Z"
    tuft = "M56,8 C54,0 60,-8 70,-10 C66,-4 68,2 72,6 Z"
    return hat(path(hair, BROWN) + path(tuft, BROWN) + line("M40,16 C46,12 54,11 60,12", 5, BROWN_LIGHT))


def hat_cap():
    dome = "M10,50 C8,20 32,2 60,2 C88,2 110,20 110,44 L10,50 Z"
    visor = "M92,42 C104,38 124,40 134,46 C128,52 108,54 96,52 Z"
    body = path(dome, RED) + path(visor, RED_DARK) + circle(60, 4, 6, RED_DARK)
    body += ellipse(74, 26, 11, 9, WHITE) + line("M70,22 H78 L70,30 H78", 3)
    body += line("M30,20 C38,12 48,9 56,8", 5, "#f07a7e")
    return hat(body)


def hat_helmet():
    shell = "M4,60 C2,24 28,-2 60,-2 C92,-2 118,24 116,56 L104,58 C104,40 96,34 84,34 H56 C44,34 40,46 40,60 Z"
    crest = "M36,2 C44,-20 72,-26 92,-10 C78,-12 66,-8 60,0 Z"
    body = path(crest, RED) + path(shell, STEEL) + line("M18,44 C24,20 40,8 60,6", 6, STEEL_LIGHT)
    body += line("M40,60 C40,46 46,36 58,35", 4, STEEL_DARK) + circle(26, 48, 4, STEEL_DARK, False) + circle(98, 46, 4, STEEL_DARK, False)
    return hat(body)


def hat_crown():
    hair = "M8,56 C6,26 30,8 60,8 C90,8 112,26 110,46 C100,40 88,40 80,46 C70,38 56,38 48,46 C40,40 28,42 22,52 C18,58 10,62 8,56 Z"
    crown = "M26,20 L30,-16 L46,2 L60,-22 L74,2 L90,-16 L94,20 Z"
    body = path(hair, BROWN) + path(crown, YELLOW) + line("M30,12 H90", 4, GOLD_DARK)
    body += circle(60, 4, 6, RED) + circle(40, 8, 4, TEAL) + circle(80, 8, 4, TEAL)
    return hat(body)


def hat_hood():
    # The hood wraps the head and ears and leaves the face open: its outline with the face cut out.
    outer = "M58,-10 C96,-10 124,20 122,58 C121,84 110,104 92,114 L30,116 C6,104 -6,82 -4,54 C-2,18 24,-10 58,-10 Z"
    face = "M92,30 C110,30 122,46 122,66 C122,88 110,102 92,102 C74,102 62,88 62,66 C62,46 74,30 92,30 Z"
    body = f'  <path d="{outer} {face}" fill="{GREEN}" fill-rule="evenodd"{ink()}/>\n'
    body += line("M66,50 C70,38 80,32 92,32", 5, GREEN_DARK)
    body += line("M14,30 C22,10 38,-2 56,-4", 6, "#8fd16a")
    body += line("M64,98 L58,112", 4) + circle(57, 116, 5, WHITE)
    return hat(body)


def hat_visor():
    hair = "M14,50 C10,22 34,4 62,4 C90,4 110,22 110,40 L100,30 L96,40 L86,26 L80,38 L70,22 L64,36 L54,20 L50,36 L38,22 L36,40 C28,40 20,44 18,52 Z"
    band = "M56,50 C70,44 100,44 118,52 C118,62 116,70 112,76 C96,72 72,72 56,76 C52,68 52,58 56,50 Z"
    phones = ellipse(24, 64, 13, 16, BLACK) + ellipse(24, 64, 6, 8, TEAL, False)
    body = path(hair, BLACK) + phones + line("M24,48 C26,20 44,4 62,2", 5)
    body += path(band, BLACK) + line("M62,60 C76,56 96,56 112,60", 6, TEAL) + line("M64,66 C76,63 92,63 104,65", 3, TEAL_LIGHT)
    return hat(body)


BODIES = {
    "shirt": dict(
        torso=torso(TEAL, path("M30,4 L44,22 L58,4 Z", TEAL_LIGHT) + path("M36,40 L40,48 L49,49 L42,55 L44,64 L36,59 L28,64 L30,55 L23,49 L32,48 Z", YELLOW, False)),
        sleeve=sleeve(TEAL, arm_from=26),
    ),
    "jacket": dict(
        torso=torso(ORANGE, line("M50,8 V82", 4) + rect(40, 30, 6, 14, 2, INK, False)
                    + path("M26,4 L44,24 L62,4", ORANGE_LIGHT) + rect(58, 52, 18, 12, 3, ORANGE_LIGHT)),
        sleeve=sleeve(ORANGE, cuff=ORANGE_LIGHT),
    ),
    "armor": dict(
        torso=torso(STEEL, line("M4,40 C30,46 58,46 84,40", 5, STEEL_DARK) + rect(0, 60, 88, 10, 0, BROWN, False)
                    + line("M4,60 H84 M4,70 H84", 4) + rect(38, 58, 14, 14, 2, YELLOW)
                    + circle(20, 24, 4, STEEL_DARK, False) + circle(68, 24, 4, STEEL_DARK, False)),
        sleeve=sleeve(STEEL, cuff=STEEL_DARK),
        hand=hand(STEEL, cuff=STEEL_DARK),
    ),
    "hoodie": dict(
        torso=torso(PURPLE, path("M22,52 H66 L62,76 H26 Z", PURPLE_DARK) + line("M36,6 V26 M52,6 V26", 4, WHITE)
                    + circle(36, 28, 3, WHITE, False) + circle(52, 28, 3, WHITE, False)),
        sleeve=sleeve(PURPLE, cuff=PURPLE_DARK),
    ),
    "tuxedo": dict(
        torso=torso(BLACK, path("M30,2 L44,46 L58,2 Z", WHITE) + path("M36,10 L44,14 L52,10 L52,20 L44,16 L36,20 Z", RED)
                    + circle(44, 30, 2.5, INK, False) + circle(44, 40, 2.5, INK, False)),
        sleeve=sleeve(BLACK, cuff=WHITE),
        hand=hand(WHITE),
    ),
    "overalls": dict(
        torso=torso(YELLOW, path("M18,30 H70 V84 H18 Z", BLUE) + line("M24,2 V32 M64,2 V32", 7, BLUE)
                    + circle(26, 34, 4, YELLOW) + circle(62, 34, 4, YELLOW) + rect(34, 44, 20, 14, 3, BLUE_DARK)),
        sleeve=sleeve(YELLOW, arm_from=24),
    ),
}

LEGS = {
    "sneakers": dict(leg=leg(SLATE), shoe=shoe(WHITE, RED, line("M16,14 L26,20 M22,10 L32,16", 4, RED))),
    "boots": dict(leg=leg(KHAKI, line("M6,34 H28", 4, BROWN)),
                  shoe=shoe(BROWN, BLACK, rect(2, 0, 24, 12, 3, BROWN) + line("M8,16 H24", 3, BROWN_LIGHT))),
    "jeans": dict(leg=leg(BLUE, rect(0, 40, 34, 14, 0, BLUE_DARK, False) + line("M6,40 H28", 4)
                          + line("M12,10 V34", 3, BLUE_DARK)), shoe=shoe(BLACK, WHITE)),
    "shorts": dict(leg=leg(SKIN, rect(0, 0, 34, 22, 0, RED, False) + line("M6,22 H28", 4)),
                   shoe=shoe(TEAL, WHITE, line("M14,14 L30,14", 4, WHITE))),
    "greaves": dict(leg=leg(STEEL, line("M6,20 H28 M6,34 H28", 4, STEEL_DARK) + circle(17, 27, 3, STEEL_DARK, False)),
                    shoe=shoe(STEEL, STEEL_DARK, line("M26,10 L32,24", 4, STEEL_DARK))),
    "skates": dict(leg=leg(PINK, line("M6,24 H28", 4, WHITE)),
                   shoe=svg(*SHOE, path("M6,2 H26 C32,2 34,6 36,8 C44,10 46,14 46,18 V22 H6 Z", PURPLE)
                            + rect(4, 20, 44, 6, 3, STEEL) + circle(13, 28, 5, YELLOW) + circle(37, 28, 5, YELLOW))),
}

HATS = {"kid": hat_kid, "cap": hat_cap, "helmet": hat_helmet, "crown": hat_crown, "hood": hat_hood, "visor": hat_visor}

# ---------------------------------------------------------------- skeleton

BONES = [
    ("root", None, 0, 0, 0, 0),
    ("hip", "root", 0, 0.25, 0, 0.05),
    ("body", "hip", 0, 0, 0, 0.27),
    ("head", "body", 0.01, 0.27, 0, 0.4),
    ("arm_back", "body", -0.035, 0.215, 0, 0.19),
    ("hand_back", "arm_back", 0, -0.19, 0, 0.05),
    ("arm_front", "body", 0.035, 0.205, 0, 0.19),
    ("hand_front", "arm_front", 0, -0.19, 0, 0.05),
    ("leg_back", "hip", -0.045, 0.01, 0, 0.16),
    ("foot_back", "leg_back", 0, -0.16, 0, 0.08),
    ("leg_front", "hip", 0.045, 0.01, 0, 0.16),
    ("foot_front", "leg_front", 0, -0.16, 0, 0.08),
    # Items ride in front of the raised hands; trails stream from the small of the back.
    ("carry", "body", 0.38, 0.18, 0, 0.1),
    ("backbone", "body", -0.15, 0.12, 180, 0.1),
]

# Back to front.
SLOTS = [
    ("arm_back", "arm_back", "sleeve", BACK_TINT),
    ("hand_back", "hand_back", "hand", BACK_TINT),
    ("leg_back", "leg_back", "leg", BACK_TINT),
    ("foot_back", "foot_back", "shoe", BACK_TINT),
    ("leg_front", "leg_front", "leg", None),
    ("foot_front", "foot_front", "shoe", None),
    ("body", "body", "body", None),
    ("head", "head", "head", None),
    ("eyes", "head", "eyes_open", None),
    ("hat", "head", "hat", None),
    ("arm_front", "arm_front", "sleeve", None),
    ("hand_front", "hand_front", "hand", None),
]

# Where each kind of image sits on its bone: centre offset in world units.
PLACEMENT = {
    "torso": (0.0, 0.13, TORSO),
    "head": (0.02, 0.19, HEAD),
    "eyes": (0.115, 0.165, EYES),
    "hat": (HAT_CENTRE[0], HAT_CENTRE[1], HAT),
    "sleeve": (0.0, -(30 - 7) / PPU, SLEEVE),
    "hand": (0.0, -(19 - 10) / PPU, HAND),
    "leg": (0.0, -(27 - 8) / PPU, LEG),
    "shoe": ((26 - 17) / PPU, -(17 - 4.5) / PPU, SHOE),
}


def attachment(kind, image):
    x, y, (w, h) = PLACEMENT[kind]
    return {"image": "player/" + image, "x": round(x, 4), "y": round(y, 4), "width": round(w / PPU, 5), "height": round(h / PPU, 5)}


def skins(catalogue):
    default = {
        "head": {"head": attachment("head", "head")},
        "eyes": {"eyes_open": attachment("eyes", "eyes_open"), "eyes_closed": attachment("eyes", "eyes_closed")},
        "hand_back": {"hand": attachment("hand", "hand")},
        "hand_front": {"hand": attachment("hand", "hand")},
    }
    result = [{"name": "default", "attachments": default}]
    for item in catalogue["heads"]:
        result.append({"name": "head_" + item["name"], "attachments": {"hat": {"hat": attachment("hat", "hat_" + item["name"])}}})
    for item in catalogue["bodies"]:
        name = item["name"]
        parts = {
            "body": {"body": attachment("torso", "body_" + name)},
            "arm_back": {"sleeve": attachment("sleeve", "sleeve_" + name)},
            "arm_front": {"sleeve": attachment("sleeve", "sleeve_" + name)},
        }
        if "hand" in BODIES[name]:
            parts["hand_back"] = {"hand": attachment("hand", "hand_" + name)}
            parts["hand_front"] = {"hand": attachment("hand", "hand_" + name)}
        result.append({"name": "body_" + name, "attachments": parts})
    for item in catalogue["legs"]:
        name = item["name"]
        result.append({"name": "legs_" + name, "attachments": {
            "leg_back": {"leg": attachment("leg", "leg_" + name)},
            "leg_front": {"leg": attachment("leg", "leg_" + name)},
            "foot_back": {"shoe": attachment("shoe", "shoe_" + name)},
            "foot_front": {"shoe": attachment("shoe", "shoe_" + name)},
        }})
    return result


# ---------------------------------------------------------------- animation helpers


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}
        self.events = []

    def keys(self, bone, timeline, keys, curve="easeInOut"):
        """keys: (time, value...) tuples; a fourth or third element that is a string is the curve."""
        written = []
        for key in keys:
            values = [v for v in key[1:] if not isinstance(v, str)]
            own_curve = next((v for v in key[1:] if isinstance(v, str)), curve)
            entry = {"time": round(key[0], 4)}
            if timeline == "rotate":
                entry["angle"] = round(values[0], 2)
            else:
                entry["x"], entry["y"] = round(values[0], 4), round(values[1], 4)
            if own_curve != "linear":
                entry["curve"] = own_curve
            written.append(entry)
        self.bones.setdefault(bone, {})[timeline] = written
        return self

    def rotate(self, bone, *keys, curve="easeInOut"):
        return self.keys(bone, "rotate", keys, curve)

    def move(self, bone, *keys, curve="easeInOut"):
        return self.keys(bone, "translate", keys, curve)

    def scale(self, bone, *keys, curve="easeInOut"):
        return self.keys(bone, "scale", keys, curve)

    def cycle(self, bone, timeline, extremes, shift=0.0):
        """A looping timeline through `extremes` [(time, value...)] (spread over the duration), moved
        later by `shift` seconds; the keys at 0 and at the end meet."""
        period = self.duration
        shifted = sorted(((t + shift) % period,) + tuple(v) for t, *v in extremes)
        first, last = shifted[0], shifted[-1]
        span = first[0] + period - last[0]
        fraction = (period - last[0]) / span if span > 0 else 0.0
        eased = (1 - math.cos(math.pi * fraction)) / 2  # close to the easeInOut curve
        boundary = tuple(a + (b - a) * eased for a, b in zip(last[1:], first[1:]))
        keys = ([(0.0,) + boundary] if first[0] > 1e-6 else []) + shifted
        if last[0] < period - 1e-6:
            keys.append((period,) + (boundary if first[0] > 1e-6 else tuple(first[1:])))
        return self.keys(bone, timeline, keys)

    def attachment(self, slot, *keys):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": t, "name": name} for t, name in keys]
        return self

    def event(self, time, name, **payload):
        self.events.append(dict({"time": time, "name": name}, **payload))
        return self

    def copy(self):
        other = Anim(self.duration)
        other.bones = json.loads(json.dumps(self.bones))
        other.slots = json.loads(json.dumps(self.slots))
        other.events = list(self.events)
        return other

    def to_json(self):
        result = {"duration": self.duration, "bones": self.bones}
        if self.slots:
            result["slots"] = self.slots
        if self.events:
            result["events"] = self.events
        return result


def spin_keys(anim, start, end, turns, samples=12, pivot_height=0.25):
    """A forward somersault of the hip about a point `pivot_height` above it, from `start` to `end`
    seconds: rotation keys with matching translation keys that keep that point in place."""
    rotation, translation = [], []
    for i in range(samples + 1):
        s = i / samples
        progress = (1 - math.cos(math.pi * s)) / 2
        angle = -360.0 * turns * progress
        t = start + (end - start) * s
        radians = math.radians(angle)
        # The pivot sits at (0, h) in hip space; keep it where it is: offset = p - R p.
        dx = pivot_height * math.sin(radians)
        dy = pivot_height - pivot_height * math.cos(radians)
        rotation.append((t, angle, "linear"))
        translation.append((t, dx, dy, "linear"))
    return rotation, translation


# ---------------------------------------------------------------- animations
# Limbs hang down in the setup pose: a positive rotation swings them forward (to the right), a negative
# one back. The body leans forward with a negative rotation.


def edle():
    a = Anim(2.0)
    a.cycle("body", "scale", [(0.0, 1.0, 1.0), (1.0, 0.985, 1.03)])
    a.cycle("hip", "translate", [(0.0, 0.0, 0.0), (1.0, 0.0, -0.006)])
    a.cycle("head", "rotate", [(0.2, -1.5), (1.2, 3.0)])
    a.cycle("arm_front", "rotate", [(0.1, 5.0), (1.1, 10.0)])
    a.cycle("arm_back", "rotate", [(0.1, -5.0), (1.1, -10.0)])
    a.cycle("hand_front", "rotate", [(0.3, 0.0), (1.3, -8.0)])
    a.cycle("hand_back", "rotate", [(0.3, 0.0), (1.3, 8.0)])
    a.attachment("eyes", (0.0, "eyes_open"), (1.45, "eyes_closed"), (1.56, "eyes_open"))
    return a


def stop_run():
    a = Anim(0.3)
    a.rotate("body", (0.0, 12.0), (0.1, 14.0), (0.21, -5.0), (0.3, 0.0))
    a.rotate("head", (0.0, -8.0), (0.12, -11.0), (0.23, 4.0), (0.3, 0.0))
    a.move("hip", (0.0, 0.0, -0.045), (0.1, 0.01, -0.05), (0.22, 0.0, 0.008), (0.3, 0.0, 0.0))
    a.scale("body", (0.0, 1.08, 0.9), (0.12, 1.06, 0.92), (0.22, 0.97, 1.03), (0.3, 1.0, 1.0))
    a.rotate("leg_front", (0.0, 32.0), (0.14, 26.0), (0.3, 0.0))
    a.rotate("foot_front", (0.0, -20.0), (0.14, -16.0), (0.3, 0.0))
    a.rotate("leg_back", (0.0, -24.0), (0.16, -14.0), (0.3, 0.0))
    a.rotate("foot_back", (0.0, 18.0), (0.16, 10.0), (0.3, 0.0))
    a.rotate("arm_front", (0.0, 70.0), (0.12, 55.0), (0.24, -12.0), (0.3, 0.0))
    a.rotate("arm_back", (0.0, 50.0), (0.12, 40.0), (0.24, -8.0), (0.3, 0.0))
    a.rotate("hand_front", (0.0, 20.0), (0.16, 30.0), (0.3, 0.0))
    a.rotate("hand_back", (0.0, 20.0), (0.16, 25.0), (0.3, 0.0))
    return a


def run():
    a = Anim(0.5)
    # Contacts at 0 (front foot) and 0.25 (back foot): lowest and squashed there, highest in between.
    a.cycle("hip", "translate", [(0.0, 0.0, -0.025), (0.125, 0.0, 0.035), (0.25, 0.0, -0.025), (0.375, 0.0, 0.035)], shift=0.02)
    a.cycle("body", "scale", [(0.0, 1.05, 0.95), (0.125, 0.97, 1.04), (0.25, 1.05, 0.95), (0.375, 0.97, 1.04)], shift=0.02)
    a.cycle("body", "rotate", [(0.0, -13.0), (0.125, -8.0), (0.25, -13.0), (0.375, -8.0)], shift=0.02)
    a.cycle("head", "rotate", [(0.0, 5.0), (0.125, -1.0), (0.25, 5.0), (0.375, -1.0)], shift=0.07)
    a.cycle("leg_front", "rotate", [(0.0, 40.0), (0.25, -42.0)])
    a.cycle("leg_back", "rotate", [(0.0, -42.0), (0.25, 40.0)])
    # The leg swinging forward lifts (a bent knee) and its foot trails, toe down.
    a.cycle("leg_front", "translate", [(0.0, 0.0, 0.0), (0.25, 0.0, 0.0), (0.38, 0.0, 0.045)])
    a.cycle("leg_back", "translate", [(0.0, 0.0, 0.0), (0.13, 0.0, 0.045), (0.25, 0.0, 0.0)])
    a.cycle("foot_front", "rotate", [(0.0, -22.0), (0.22, 14.0), (0.37, -30.0)])
    a.cycle("foot_back", "rotate", [(0.0, 14.0), (0.12, -30.0), (0.25, -22.0)], shift=-0.03)
    a.cycle("arm_front", "rotate", [(0.0, -50.0), (0.25, 60.0)], shift=0.02)
    a.cycle("arm_back", "rotate", [(0.0, 60.0), (0.25, -50.0)], shift=0.02)
    a.cycle("hand_front", "rotate", [(0.0, 25.0), (0.25, -25.0)], shift=0.08)
    a.cycle("hand_back", "rotate", [(0.0, -25.0), (0.25, 25.0)], shift=0.08)
    a.event(0.0, "Step", string="front")
    a.event(0.25, "Step", string="back")
    return a


def fall():
    a = Anim(0.6)
    a.cycle("body", "scale", [(0.0, 0.97, 1.04), (0.3, 0.99, 1.02)])
    a.cycle("body", "rotate", [(0.0, 5.0), (0.3, -1.0)])
    a.cycle("hip", "translate", [(0.0, 0.0, 0.015), (0.3, 0.0, 0.025)])
    a.cycle("head", "rotate", [(0.1, -6.0), (0.4, -10.0)])  # looking down where it will land
    a.cycle("arm_front", "rotate", [(0.0, 100.0), (0.15, 124.0), (0.3, 96.0), (0.45, 120.0)])
    a.cycle("arm_back", "rotate", [(0.0, -128.0), (0.15, -100.0), (0.3, -132.0), (0.45, -104.0)], shift=0.07)
    a.cycle("hand_front", "rotate", [(0.0, 20.0), (0.15, -20.0), (0.3, 20.0), (0.45, -20.0)], shift=0.04)
    a.cycle("hand_back", "rotate", [(0.0, -20.0), (0.15, 20.0), (0.3, -20.0), (0.45, 20.0)], shift=0.1)
    a.cycle("leg_front", "rotate", [(0.0, 18.0), (0.3, 8.0)])
    a.cycle("leg_back", "rotate", [(0.0, -6.0), (0.3, -16.0)])
    a.cycle("foot_front", "rotate", [(0.0, -30.0), (0.3, -20.0)])
    a.cycle("foot_back", "rotate", [(0.0, -25.0), (0.3, -35.0)])
    a.cycle("leg_front", "translate", [(0.0, 0.0, 0.02), (0.3, 0.0, 0.01)])
    return a


def jump():
    a = Anim(0.5)
    a.move("hip", (0.0, 0.0, -0.05), (0.07, 0.0, 0.03), (0.5, 0.0, 0.02))
    a.scale("body", (0.0, 1.14, 0.84), (0.08, 0.9, 1.14), (0.22, 0.97, 1.04), (0.5, 1.0, 1.0))
    a.rotate("body", (0.0, -8.0), (0.1, 6.0), (0.5, 2.0))
    a.rotate("head", (0.0, -10.0), (0.14, 8.0), (0.5, 4.0))
    # A fist thrown forward and up, the other arm windmilling back; neither crosses the face.
    a.rotate("arm_front", (0.0, -40.0), (0.1, 118.0), (0.5, 106.0))
    a.rotate("arm_back", (0.0, -50.0), (0.12, -140.0), (0.5, -128.0))
    a.rotate("hand_front", (0.0, 20.0), (0.14, -25.0), (0.5, -10.0))
    a.rotate("hand_back", (0.0, 20.0), (0.16, 25.0), (0.5, 12.0))
    a.rotate("leg_front", (0.0, 0.0), (0.12, 45.0), (0.5, 35.0))
    a.move("leg_front", (0.0, 0.0, 0.0), (0.12, 0.0, 0.05), (0.5, 0.0, 0.04))
    a.rotate("leg_back", (0.0, 0.0), (0.12, -28.0), (0.5, -20.0))
    a.rotate("foot_front", (0.0, 0.0), (0.12, -30.0), (0.5, -25.0))
    a.rotate("foot_back", (0.0, 0.0), (0.12, -35.0), (0.5, -30.0))
    return a


def second_jump():
    a = Anim(0.5)
    rotation, translation = spin_keys(a, 0.04, 0.38, 1)
    a.rotate("hip", (0.0, 8.0, "easeOut"), *rotation, (0.5, -360.0))
    a.move("hip", (0.0, 0.0, 0.0), *translation, (0.5, 0.0, 0.0))
    a.scale("body", (0.0, 1.08, 0.9), (0.06, 0.92, 1.1), (0.2, 1.02, 0.96), (0.4, 0.96, 1.05), (0.5, 1.0, 1.0))
    # Tucked during the turn, opening out at the end.
    a.rotate("leg_front", (0.0, 20.0), (0.08, 70.0), (0.32, 70.0), (0.44, 25.0), (0.5, 20.0))
    a.rotate("leg_back", (0.0, -10.0), (0.08, 55.0), (0.32, 55.0), (0.44, -15.0), (0.5, -12.0))
    a.move("leg_front", (0.0, 0.0, 0.0), (0.08, 0.0, 0.05), (0.32, 0.0, 0.05), (0.44, 0.0, 0.01))
    a.move("leg_back", (0.0, 0.0, 0.0), (0.08, 0.0, 0.05), (0.32, 0.0, 0.05), (0.44, 0.0, 0.0))
    a.rotate("arm_front", (0.0, 106.0), (0.08, 75.0), (0.32, 75.0), (0.44, 112.0), (0.5, 106.0))
    a.rotate("arm_back", (0.0, -128.0), (0.08, 60.0), (0.32, 60.0), (0.44, -132.0), (0.5, -126.0))
    a.rotate("hand_front", (0.0, -10.0), (0.1, 30.0), (0.44, -20.0), (0.5, -10.0))
    a.rotate("hand_back", (0.0, -10.0), (0.1, 30.0), (0.44, 20.0), (0.5, 10.0))
    a.rotate("head", (0.0, 5.0), (0.1, -12.0), (0.32, -12.0), (0.46, 6.0), (0.5, 4.0))
    a.rotate("foot_front", (0.0, -20.0), (0.1, -35.0), (0.44, -20.0))
    a.rotate("foot_back", (0.0, -25.0), (0.1, -35.0), (0.44, -25.0))
    return a


def wall_jump():
    a = Anim(0.45)
    # Kicking off the wall behind: stretched forward, legs pushing back, then gathered up.
    a.move("hip", (0.0, -0.04, -0.02), (0.1, 0.02, 0.02), (0.45, 0.0, 0.02))
    a.rotate("body", (0.0, -24.0), (0.12, -10.0), (0.45, 0.0))
    a.scale("body", (0.0, 0.9, 1.12), (0.12, 1.04, 0.96), (0.26, 0.98, 1.02), (0.45, 1.0, 1.0))
    a.rotate("head", (0.0, 10.0), (0.12, 4.0), (0.45, 3.0))
    a.rotate("leg_front", (0.0, -55.0), (0.14, 30.0), (0.45, 28.0))
    a.rotate("leg_back", (0.0, -70.0), (0.16, -10.0), (0.45, -18.0))
    a.move("leg_front", (0.0, 0.0, 0.0), (0.14, 0.0, 0.04), (0.45, 0.0, 0.03))
    a.rotate("foot_front", (0.0, 20.0), (0.14, -25.0), (0.45, -25.0))
    a.rotate("foot_back", (0.0, 25.0), (0.16, -30.0), (0.45, -30.0))
    a.rotate("arm_front", (0.0, -65.0), (0.12, 118.0), (0.45, 108.0))
    a.rotate("arm_back", (0.0, -80.0), (0.14, -140.0), (0.45, -126.0))
    a.rotate("hand_front", (0.0, 30.0), (0.16, -20.0), (0.45, -8.0))
    a.rotate("hand_back", (0.0, 30.0), (0.16, 20.0), (0.45, 10.0))
    return a


def slide():
    a = Anim(0.3)
    # Facing the wall it slides down: leaning back from it, the front palm and sole flat on it, the
    # back leg hanging, looking up where it came from, shaking as it rubs down.
    a.cycle("hip", "translate", [(0.0, 0.075, 0.03), (0.05, 0.081, 0.034), (0.1, 0.075, 0.028), (0.15, 0.08, 0.033), (0.2, 0.076, 0.029), (0.25, 0.081, 0.035)])
    a.cycle("body", "rotate", [(0.0, 12.0), (0.1, 10.0), (0.2, 13.0)])
    a.cycle("head", "rotate", [(0.0, 16.0), (0.15, 12.0)])
    a.cycle("arm_front", "rotate", [(0.0, 100.0), (0.15, 94.0)], shift=0.03)
    a.cycle("hand_front", "rotate", [(0.0, -16.0), (0.15, -10.0)], shift=0.03)
    a.cycle("arm_back", "rotate", [(0.0, 84.0), (0.15, 78.0)], shift=0.08)
    a.cycle("hand_back", "rotate", [(0.0, 4.0), (0.15, 10.0)], shift=0.08)
    a.cycle("leg_front", "rotate", [(0.0, 68.0), (0.15, 64.0)])
    a.cycle("foot_front", "rotate", [(0.0, 24.0), (0.15, 28.0)])
    a.cycle("leg_front", "translate", [(0.0, 0.0, 0.035), (0.15, 0.0, 0.03)])
    a.cycle("leg_back", "rotate", [(0.0, -2.0), (0.15, -8.0)], shift=0.05)
    a.cycle("foot_back", "rotate", [(0.0, -28.0), (0.15, -20.0)], shift=0.05)
    a.cycle("body", "scale", [(0.0, 1.0, 1.0), (0.15, 1.02, 0.98)])
    return a


# Arms raised forward under the carried item, the mittens under it.
CARRY_FRONT = 88.0
CARRY_BACK = 80.0
CARRY_HAND = -25.0


def carrying(base, wobble=4.0, lag=0.06):
    """The "_Item" form of an animation: the same body and legs, arms held up under the item with a
    small wobble that follows the body's motion."""
    a = base.copy()
    for bone in ("arm_front", "arm_back", "hand_front", "hand_back"):
        a.bones.pop(bone, None)
    d = a.duration
    if wobble > 0:
        a.cycle("arm_front", "rotate", [(0.0, CARRY_FRONT - wobble), (d / 2, CARRY_FRONT + wobble)], shift=lag)
        a.cycle("arm_back", "rotate", [(0.0, CARRY_BACK - wobble), (d / 2, CARRY_BACK + wobble)], shift=lag * 1.5)
        a.cycle("hand_front", "rotate", [(0.0, CARRY_HAND + wobble), (d / 2, CARRY_HAND - wobble)], shift=lag)
        a.cycle("hand_back", "rotate", [(0.0, CARRY_HAND + wobble), (d / 2, CARRY_HAND - wobble)], shift=lag * 1.5)
    return a


def carrying_run(base):
    a = carrying(base, wobble=0.0)
    # Two bounces a cycle, with the hip's bob, a beat later.
    a.cycle("arm_front", "rotate", [(0.0, CARRY_FRONT + 6), (0.125, CARRY_FRONT - 6), (0.25, CARRY_FRONT + 6), (0.375, CARRY_FRONT - 6)], shift=0.05)
    a.cycle("arm_back", "rotate", [(0.0, CARRY_BACK + 6), (0.125, CARRY_BACK - 6), (0.25, CARRY_BACK + 6), (0.375, CARRY_BACK - 6)], shift=0.07)
    return a


def carrying_once(base, keys_front):
    """The "_Item" form of a single-play animation: arms from `keys_front` [(time, offset)], offsets
    from the carrying pose, so the item dips and rises with the body."""
    a = carrying(base, wobble=0.0)
    a.rotate("arm_front", *[(t, CARRY_FRONT + v) for t, v in keys_front])
    a.rotate("arm_back", *[(t, CARRY_BACK + v) for t, v in keys_front])
    a.rotate("hand_front", *[(t, CARRY_HAND - v / 2) for t, v in keys_front])
    a.rotate("hand_back", *[(t, CARRY_HAND - v / 2) for t, v in keys_front])
    return a


def animations():
    plain = {
        "Edle": edle(),
        "StopRun": stop_run(),
        "Run": run(),
        "Fall": fall(),
        "Jump": jump(),
        "WallJump": wall_jump(),
        "Slide": slide(),
        "SecondJump": second_jump(),
    }
    items = {
        "Edle_Item": carrying(plain["Edle"], wobble=3.0, lag=0.2),
        "StopRun_Item": carrying_once(plain["StopRun"], [(0.0, -14.0), (0.12, -18.0), (0.24, 4.0), (0.3, 0.0)]),
        "Run_Item": carrying_run(plain["Run"]),
        "Fall_Item": carrying(plain["Fall"], wobble=5.0, lag=0.05),
        "Jump_Item": carrying_once(plain["Jump"], [(0.0, -16.0), (0.08, 10.0), (0.24, -4.0), (0.5, 0.0)]),
        "WallJump_Item": carrying_once(plain["WallJump"], [(0.0, 12.0), (0.14, -6.0), (0.45, 0.0)]),
        "Slide_Item": carrying(plain["Slide"], wobble=2.0, lag=0.03),
        "SecondJump_Item": carrying_once(plain["SecondJump"], [(0.0, 0.0), (0.1, -20.0), (0.36, -20.0), (0.5, 0.0)]),
    }
    return {**plain, **items}


def mixes(names):
    pairs = []

    def both(a, b, duration):
        for suffix_a in ("", "_Item"):
            for suffix_b in ("", "_Item"):
                pairs.append({"from": a + suffix_a, "to": b + suffix_b, "duration": duration})

    for state in ("Run", "Fall", "Slide", "Jump", "WallJump", "SecondJump"):
        both(state, "StopRun", 0.04)  # landing and stopping hit at once
    for state in ("Edle", "StopRun", "Run", "Fall", "Slide"):
        both(state, "Jump", 0.05)
        both(state, "SecondJump", 0.05)
    both("StopRun", "Edle", 0.15)
    both("Jump", "Fall", 0.25)
    both("WallJump", "Fall", 0.25)
    both("SecondJump", "Fall", 0.2)
    for name in names:
        if not name.endswith("_Item"):
            pairs.append({"from": name, "to": name + "_Item", "duration": 0.15})
            pairs.append({"from": name + "_Item", "to": name, "duration": 0.15})
    return {"default": 0.1, "pairs": pairs}


# ---------------------------------------------------------------- output


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text)


def main():
    with open(CATALOGUE_FILE, encoding="utf-8") as source:
        catalogue = json.load(source)
    write("head", head())
    write("eyes_open", eyes(False))
    write("eyes_closed", eyes(True))
    write("hand", hand(SKIN))
    for item in catalogue["heads"]:
        write("hat_" + item["name"], HATS[item["name"]]())
    for item in catalogue["bodies"]:
        parts = BODIES[item["name"]]
        write("body_" + item["name"], parts["torso"])
        write("sleeve_" + item["name"], parts["sleeve"])
        if "hand" in parts:
            write("hand_" + item["name"], parts["hand"])
    for item in catalogue["legs"]:
        parts = LEGS[item["name"]]
        write("leg_" + item["name"], parts["leg"])
        write("shoe_" + item["name"], parts["shoe"])

    anims = animations()
    skeleton = {
        "bones": [
            dict({"name": n}, **({"parent": p} if p else {}), **({"x": x} if x else {}), **({"y": y} if y else {}),
                 **({"rotation": r} if r else {}), length=length)
            for n, p, x, y, r, length in BONES
        ],
        "slots": [
            dict({"name": n, "bone": b, "attachment": att}, **({"color": c} if c else {})) for n, b, att, c in SLOTS
        ],
        "skins": skins(catalogue),
        "events": {"Step": {}},
        "animations": {name: anim.to_json() for name, anim in anims.items()},
        "mix": mixes([n for n in anims if not n.endswith("_Item")]),
    }
    with open(SKELETON_FILE, "w", encoding="utf-8") as out:
        json.dump(skeleton, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
