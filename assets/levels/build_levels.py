#!/usr/bin/env python3
"""Writes the hand-made levels as map files (level_NN.map), the format the game loads and the map
editor opens: compact JSON with, for each layer of a level map, its used extent and tile values.

Each level is drawn below as rows of characters, top row first, one character per cell of one world
unit; the bottom row is y = BOTTOM. The floor players walk on is the top of row y = 0.

    #  ground (solid, the "Ground" layer)
    b  bricks behind the play area ("Background")
    S  where players start   E  the exit    (markers on "Environment", like all that follows)
    c  a coin                C  a chest     A  the advert chest
    D  a door                L  a locked door (a ring's goal unlocks the nearest)
    T  a terminal with a ball                 R  a ring      O  its scoreboard (the nearest)
    =  a lift (its deck is the cell's floor)  ^  where the nearest lift's deck goes
    B  a bomb distributor    X  a crate distributor            F  a spinner
    k  a crate   o  a ball   *  a bomb   m  a mine   w  spikes

Objects stand on their cell's floor; a marker between bricks has bricks behind it, elsewhere the sky. Edit a
level here and run `python3 build_levels.py`; the level catalogue lists the files.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BOTTOM = -4
EMPTY = 0xFFFFFFFF
LAYERS = ["Background", "Ground", "Wires", "Environment"]


def brush(brush_id):
    return brush_id * 65536 + 65535


# What each character writes, and on which layer.
CELLS = {
    "#": ("Ground", brush(1)),
    "b": ("Background", brush(3)),
    "S": ("Environment", 300),
    "E": ("Environment", 301),
    "c": ("Environment", 302),
    "C": ("Environment", 303),
    "A": ("Environment", 304),
    "D": ("Environment", 305),
    "L": ("Environment", 306),
    "B": ("Environment", 307),
    "X": ("Environment", 308),
    "T": ("Environment", 309),
    "R": ("Environment", 310),
    "O": ("Environment", 311),
    "=": ("Environment", 312),
    "^": ("Environment", 313),
    "F": ("Environment", 314),
    "k": ("Environment", 315),
    "o": ("Environment", 316),
    "*": ("Environment", 317),
    "m": ("Environment", 318),
    "w": ("Environment", 319),
}

# Level 1: running and jumping. Two steps, a dip in the floor, a ledge three cells up, coins along
# the jumps, a chest by the second step, and the exit beside an old brick wall behind a door that
# opens as a player comes up to it.
LEVEL_1 = [
    "#...............................................#.........#",  # 12
    "#...............................................#.........#",  # 11
    "#...............................................#.........#",  # 10
    "#....................................c..........#.........#",  # 9
    "#.................................c.............#.........#",  # 8
    "#.....................c.........................#.........#",  # 7
    "#.........c.............................###.....#.........#",  # 6
    "#.....c.......................c.............bbbb#bbbb.....#",  # 5
    "#...........................................bbbb#bbbb.....#",  # 4
    "#..............................######.......bbbb.bbbb.....#",  # 3
    "#..............####............######.......bbbb.bbbb.....#",  # 2
    "#..S.....###..C####............######.......cbcbDbbbbE....#",  # 1
    "#######################....################################",  # 0
    "#######################..c.################################",  # -1
    "###########################################################",  # -2
    "###########################################################",  # -3
    "###########################################################",  # -4
]

# Level 2: the shaft. A ledge to warm up, then a shaft three cells wide to climb by jumping from
# wall to wall, and the exit on the plateau above it. The outer walls rise above the highest double
# jump from the plateau, so nobody leaves the level over them.
LEVEL_2 = [
    "#..........................................#",  # 20
    "#..........................................#",  # 19
    "#..........................................#",  # 18
    "#..........................................#",  # 17
    "#..........................................#",  # 16
    "#..........................................#",  # 15
    "#..........................................#",  # 14
    "#.......................#..................#",  # 13
    "#.......................#bbb......E........#",  # 12
    "#.......................#bbb################",  # 11
    "#.......................#bbb################",  # 10
    "#.......................#bbb################",  # 9
    "#.......................#bbb################",  # 8
    "#.......................#bbb################",  # 7
    "#.......................#bbb################",  # 6
    "#.......................#bbb################",  # 5
    "#.......................#bbb################",  # 4
    "#..........#####........bbbb################",  # 3
    "#..........#####........bbbb################",  # 2
    "#..S.......#####........bbbb################",  # 1
    "############################################",  # 0
    "############################################",  # -1
    "############################################",  # -2
    "############################################",  # -3
    "############################################",  # -4
]

# The map a new map starts from in the editor: a floor with walls, the start and the exit.
TEMPLATE = [
    "#..........................#",  # 6
    "#..........................#",  # 5
    "#..........................#",  # 4
    "#..........................#",  # 3
    "#..........................#",  # 2
    "#..S....................E..#",  # 1
    "############################",  # 0
    "############################",  # -1
    "############################",  # -2
    "############################",  # -3
    "############################",  # -4
]

LEVELS = [("level_01", "Level 1", LEVEL_1), ("level_02", "Level 2", LEVEL_2), ("template", None, TEMPLATE)]


def layer_entry(name, cells):
    if not cells:
        return {"m_name": name, "m_minX": 0, "m_minY": 0, "m_maxX": -1, "m_maxY": -1, "m_tiles": []}
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    min_x, max_x, min_y, max_y = min(xs), max(xs), min(ys), max(ys)
    tiles = [cells.get((x, y), EMPTY) for y in range(min_y, max_y + 1) for x in range(min_x, max_x + 1)]
    return {"m_name": name, "m_minX": min_x, "m_minY": min_y, "m_maxX": max_x, "m_maxY": max_y, "m_tiles": tiles}


def build(name, rows):
    widths = {len(row) for row in rows}
    if len(widths) != 1:
        raise SystemExit(f"{name}: rows of different widths {sorted(widths)}")
    layers = {layer: {} for layer in LAYERS}
    for index, row in enumerate(rows):
        y = BOTTOM + len(rows) - 1 - index
        for x, char in enumerate(row):
            if char in CELLS:
                layer, value = CELLS[char]
                layers[layer][(x, y)] = value
                if layer == "Environment" and 0 < x < len(row) - 1 and row[x - 1] == row[x + 1] == "b":
                    layers["Background"][(x, y)] = CELLS["b"][1]
            elif char != ".":
                raise SystemExit(f"{name}: unknown cell '{char}' at ({x}, {y})")
    return {"m_mapName": name, "m_tilemapGroupData": [layer_entry(layer, layers[layer]) for layer in LAYERS]}


def main():
    for file_name, map_name, rows in LEVELS:
        with open(os.path.join(HERE, file_name + ".map"), "w", encoding="utf-8") as out:
            out.write(json.dumps(build(map_name, rows), separators=(",", ":")))


if __name__ == "__main__":
    main()
