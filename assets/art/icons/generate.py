#!/usr/bin/env python3
"""Writes the reward pictures (the SVGs in this folder) that the chest window shows: one per row of the
reward catalogue (assets/catalogues/rewards.json), named after the row's "icon" ("icons/<name>").

They are put together from the art the rewards stand for, so a prize looks like what the character will
wear: a headgear on the kid's head with its eyes, a top with both sleeves and the hands it comes with,
a pair of legs in their shoes; coins show the menus' coin. Each part is the very SVG of the player's
art (assets/art/player, written by its generate.py), nested at its place, so a change to the character
shows here once this script runs again. Run `python3 generate.py` in this folder after either changes.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..")
CATALOGUE_FILE = os.path.join(HERE, "..", "..", "catalogues", "rewards.json")

SIZE = 192     # the picture's side, pixels
MARGIN = 14    # free room around what it shows

# Where the parts sit against each other, in their own pixels (the player's art at 256 per world unit):
# the headgear canvas holds the head 18 px in and 25 px down; the eyes sit right of the face's middle;
# a sleeve hangs from its canvas's (16, 7) and ends at the wrist, (16, 56), the hand's (19, 10);
# a leg hangs from y 8 to the ankle, y 49, which is the shoe's (17, 4.5).
HEAD_IN_HAT = (18.0, 25.0)
EYES_IN_HEAD = (56.3, 46.4)
SHOULDER_IN_SLEEVE = (16.0, 7.0)
WRIST_IN_SLEEVE = (16.0, 56.0)
WRIST_IN_HAND = (19.0, 10.0)
ANKLE_IN_LEG = (17.0, 49.0)
ANKLE_IN_SHOE = (17.0, 4.5)
SLEEVE_TILT = 20.0  # degrees the sleeves hang out from the sides
SHOULDER_INSET = -2.0  # the shoulders, this far in from the torso's sides (out, when negative)
SHOULDER_Y = 18.0  # and this far down from its top


class Part:
    """One SVG of the game's art: its size and its drawing, its ids kept apart from other parts'."""

    count = 0

    def __init__(self, name):
        with open(os.path.join(ART, name + ".svg"), encoding="utf-8") as f:
            text = f.read()
        head = re.match(r'\s*<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*>', text)
        if head is None:
            sys.exit(f"{name}.svg: no <svg> with a width and a height")
        self.width, self.height = float(head.group(1)), float(head.group(2))
        body = text[head.end():text.rindex("</svg>")]
        Part.count += 1
        prefix = f"p{Part.count}_"
        body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
        self.body = re.sub(r'url\(#([^)]+)\)', lambda m: f"url(#{prefix}{m.group(1)})", body)

    def at(self, x, y, tilt=0.0, pivot=(0.0, 0.0)):
        nested = (f'<svg x="{x:.2f}" y="{y:.2f}" width="{self.width:g}" height="{self.height:g}" '
                  f'viewBox="0 0 {self.width:g} {self.height:g}" overflow="visible">{self.body}</svg>\n')
        if tilt == 0.0:
            return nested
        return f'<g transform="rotate({tilt:g} {x + pivot[0]:.2f} {y + pivot[1]:.2f})">{nested}</g>\n'


def picture(width, height, drawing):
    """The drawing (of width x height pixels) scaled to fit the picture, in its middle."""
    scale = min((SIZE - 2 * MARGIN) / width, (SIZE - 2 * MARGIN) / height)
    left = (SIZE - width * scale) / 2
    top = (SIZE - height * scale) / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'<g transform="translate({left:.2f} {top:.2f}) scale({scale:.4f})">\n{drawing}</g>\n</svg>\n')


def head_picture(name):
    hat = Part("player/hat_" + name)
    head = Part("player/head")
    eyes = Part("player/eyes_open")
    hx, hy = HEAD_IN_HAT
    return picture(hat.width, hat.height,
                   head.at(hx, hy) + eyes.at(hx + EYES_IN_HEAD[0], hy + EYES_IN_HEAD[1]) + hat.at(0, 0))


def body_picture(name):
    torso = Part("player/body_" + name)
    # Some tops come with hands of their own (gloves, gauntlets); the others show the bare hands.
    hand_name = "player/hand_" + name
    if not os.path.exists(os.path.join(ART, hand_name + ".svg")):
        hand_name = "player/hand"
    sleeve_w = Part("player/sleeve_" + name).width
    left = sleeve_w  # the torso, with room for a sleeve on either side
    drawing = ""
    bottom = torso.height
    # The arms hang from the torso's shoulders, a little out from its sides, behind it.
    for shoulder_x, tilt in ((left + SHOULDER_INSET, SLEEVE_TILT), (left + torso.width - SHOULDER_INSET, -SLEEVE_TILT)):
        sleeve, hand = Part("player/sleeve_" + name), Part(hand_name)
        x, y = shoulder_x - SHOULDER_IN_SLEEVE[0], SHOULDER_Y - SHOULDER_IN_SLEEVE[1]
        hand_x = x + WRIST_IN_SLEEVE[0] - WRIST_IN_HAND[0]
        hand_y = y + WRIST_IN_SLEEVE[1] - WRIST_IN_HAND[1]
        drawing += sleeve.at(x, y, tilt, SHOULDER_IN_SLEEVE)
        drawing += hand.at(hand_x, hand_y, tilt, (shoulder_x - hand_x, SHOULDER_Y - hand_y))
        bottom = max(bottom, hand_y + hand.height)
    drawing += torso.at(left, 0.0)
    return picture(torso.width + 2 * left, bottom, drawing)


def legs_picture(name):
    legs = [Part("player/leg_" + name) for _ in range(2)]
    shoes = [Part("player/shoe_" + name) for _ in range(2)]
    drawing = ""
    apart = legs[0].width * 0.85
    for side, (leg, shoe) in enumerate(zip(legs, shoes)):
        x = side * apart
        drawing += leg.at(x, 0.0)
        drawing += shoe.at(x + ANKLE_IN_LEG[0] - ANKLE_IN_SHOE[0], ANKLE_IN_LEG[1] - ANKLE_IN_SHOE[1])
    width = apart + shoes[0].width
    height = ANKLE_IN_LEG[1] - ANKLE_IN_SHOE[1] + shoes[0].height
    return picture(width, height, drawing)


def coin_picture():
    coin = Part("ui/icon_coin")
    return picture(coin.width, coin.height, coin.at(0, 0))


DRAWERS = {"Head": head_picture, "Body": body_picture, "Legs": legs_picture}


def main():
    with open(CATALOGUE_FILE, encoding="utf-8") as f:
        rows = json.load(f)["items"]
    written = {}
    for row in rows:
        folder, _, name = row["icon"].partition("/")
        if folder != "icons" or not name:
            sys.exit(f'reward "{row["id"]}": its icon must be "icons/<name>", not "{row["icon"]}"')
        text = coin_picture() if row["type"] == "Coin" else DRAWERS[row["type"]](row["id"])
        if written.setdefault(name, text) != text:
            sys.exit(f'icon "{name}" stands for two different rewards')
    for old in os.listdir(HERE):
        if old.endswith(".svg") and old[:-4] not in written:
            os.remove(os.path.join(HERE, old))
    for name, text in written.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(written)} reward pictures")


if __name__ == "__main__":
    main()
