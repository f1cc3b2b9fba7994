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

Objects stand on their cell's floor; markers between bricks have bricks behind them, elsewhere the sky. Edit a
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

# Level 2: the lift. Coins over a step, a chest before old brickwork, and a plateau eight cells high
# that only the lift reaches: wait on its deck, ride up, and walk through the door to the exit.
LEVEL_2 = [
    "#.......................................#..............#",  # 14
    "#.......................................#..............#",  # 13
    "#..................................F....#..bbbbbbbbbb..#",  # 12
    "#..........................................bbbbbbbbbb..#",  # 11
    "#..........................c.c.c...........bbbbbbbbbb..#",  # 10
    "#.....................^.................D..bbbcbbbEbb..#",  # 9
    "#.......................################################",  # 8
    "#.......................################################",  # 7
    "#.......................################################",  # 6
    "#.......................################################",  # 5
    "#..........c.bbbbbbb....################################",  # 4
    "#............bbbbbbb....################################",  # 3
    "#............bbbbbbb....################################",  # 2
    "#..S..c.c.###bbbCbbb..=.################################",  # 1
    "########################################################",  # 0
    "########################################################",  # -1
    "########################################################",  # -2
    "########################################################",  # -3
    "########################################################",  # -4
]

# Level 3: spikes. Rows of spikes to jump, the last ones wide enough for a double jump, a chest behind
# a low wall, and spikes again inside the hall of the exit.
LEVEL_3 = [
    "#.............................................#................#",  # 12
    "#.............................................#................#",  # 11
    "#.............................................#................#",  # 10
    "#.............F...............................#................#",  # 9
    "#.............................................#................#",  # 8
    "#.............................................#....c...........#",  # 7
    "#....................c.c......................#................#",  # 6
    "#.............................................#bbbbbbbbbbbbbbbb#",  # 5
    "#.........c...................................#bbbbbbbbbbbbbbbb#",  # 4
    "#................................bbbbbb........bbbbbbbbbbbbbbbb#",  # 3
    "#..............................##bbbbbb........bbbbbbbbbbbbbbbb#",  # 2
    "#..S......w.........www........##bbCbbb.c.c...DbbbbwwwbbbbEbbbb#",  # 1
    "################################################################",  # 0
    "################################################################",  # -1
    "################################################################",  # -2
    "################################################################",  # -3
    "################################################################",  # -4
]

# Level 4: the ring. From the ledge of the start a chute drops through a ring; the drop scores on the
# board and unlocks the door in the wall ahead. The terminal's ball may be dropped through it too.
LEVEL_4 = [
    "#................................#.........................#",  # 14
    "#................................#.........................#",  # 13
    "#................................#.........................#",  # 12
    "#................................#.........................#",  # 11
    "#................................#.........................#",  # 10
    "#............c..##...............#..........F..............#",  # 9
    "#..S..T..c.c....##...............#.........................#",  # 8
    "###############.##...............#.........................#",  # 7
    "###############.##...O...........#bbbbbbbbbbbbbbbbbbbbbbbbb#",  # 6
    "###############R##bbbbbbbbbbbbb..#bbbbbbbbbbbbbbbbbbbbbbbbb#",  # 5
    "###############.##bbbbbbbbbbbbb..#bbbbbbbbbbbbbbbbbbbbbbbbb#",  # 4
    "###############.##bbbbbbbbbbbbb...bbbbbbbbbbbbbbbbbbbbbbbbb#",  # 3
    "###############c..bbbbbbbbbbbbb...bbbbbbbbbbbbbbbbbbbbbbbbb#",  # 2
    "###############...bbcbcbbbCbbbb..LbbbbcbcbbbbbbbbbbbEbbbbbb#",  # 1
    "############################################################",  # 0
    "############################################################",  # -1
    "############################################################",  # -2
    "############################################################",  # -3
    "############################################################",  # -4
]

# Level 5: the crate. A wall too high for a double jump from the floor; the distributor by the start
# drops crates: carry one to the wall and jump from it (or slide up the wall). Down on the far side,
# the door and the exit.
LEVEL_5 = [
    "#.......................................#..............#",  # 14
    "#.......................................#..............#",  # 13
    "#.......................................#..............#",  # 12
    "#.......................................#..............#",  # 11
    "#...................................F...#..............#",  # 10
    "#.............c.........................#..............#",  # 9
    "#...................c.c...C.............#..............#",  # 8
    "#.................#############.........#bbbbbbbbbbbbb.#",  # 7
    "#.................#############.........#bbbbbbbbbbbbb.#",  # 6
    "#.................#############..........bbbbbbbbbbbbb.#",  # 5
    "#.................#############..........bbbbbbbbbbbbb.#",  # 4
    "#....bbbbbbbbb....#############..c.c....DbbbbbbbEbbbbb.#",  # 3
    "#....bbbbbbbbb....######################################",  # 2
    "#..S.bcbbbbbbb....######################################",  # 1
    "########################################################",  # 0
    "########################################################",  # -1
    "########################################################",  # -2
    "########################################################",  # -3
    "########################################################",  # -4
]

# Level 6: the ball. The door ahead is locked and the ring that opens it hangs in a pit of spikes:
# take the ball from the terminal, drop it through the ring from the pit's edge, and jump the pit.
LEVEL_6 = [
    "#...................#............................#",  # 12
    "#...................#............................#",  # 11
    "#...................#............................#",  # 10
    "#...................#............................#",  # 9
    "#...................#............F...............#",  # 8
    "#...................#............................#",  # 7
    "#...................#............................#",  # 6
    "#...................#bbbbbbbbbbbbbbbbbbbbbbbbbbb.#",  # 5
    "#...........c...O...#bbbbbbbbbbbbbbbbbbbbbbbbbbb.#",  # 4
    "#....................bbbbbbbbbbbbbbbbbbbbbbbbbbb.#",  # 3
    "#....................bbbbbbbbbbbbbbbbbbbbbbbbbbb.#",  # 2
    "#..S...T............LbbbcbcbbbCbbbbbcbbbbbbbEbbb.#",  # 1
    "############..####################################",  # 0
    "############R.####################################",  # -1
    "############ww####################################",  # -2
    "##################################################",  # -3
    "##################################################",  # -4
]

# Level 7: the ferry. A lift carries the players across a field of spikes; on the far side a chest,
# a mine to jump, and the door of the exit.
LEVEL_7 = [
    "#....................................................#.......#",  # 12
    "#....................................................#.......#",  # 11
    "#....................................................#.......#",  # 10
    "#........................F...........................#.......#",  # 9
    "#....................................................#.......#",  # 8
    "#....................................................#bbbbbbb#",  # 7
    "#....................................................#bbbbbbb#",  # 6
    "#...................................bbbbbbbbb...c....#bbbbbbb#",  # 5
    "#...................................bbbbbbbbb.........bbbbbbb#",  # 4
    "#...................................bbbbbbbbb.........bbbbbbb#",  # 3
    "#..S....c.c.....=...c...c...c...^...bbbbCbbbb...m....DbbbEbbb#",  # 2
    "###############wwwwwwwwwwwwwwwwwww############################",  # 1
    "##############################################################",  # 0
    "##############################################################",  # -1
    "##############################################################",  # -2
    "##############################################################",  # -3
    "##############################################################",  # -4
]

# Level 8: two lifts. Up the first to a ledge, then across a pit of spikes on the second, to the door
# and the exit on the far plateau.
LEVEL_8 = [
    "#..............................................#...............#",  # 16
    "#..............................................#...............#",  # 15
    "#...............................F..............#...............#",  # 14
    "#..............................................#bbbbbbbbbbbbbb.#",  # 13
    "#..............................................#bbbbbbbbbbbbbb.#",  # 12
    "#...............................................bbbbbbbbbbbbbb.#",  # 11
    "#.............................c..c..............bbbbbbbbbbbbbb.#",  # 10
    "#..............^...c.c.....=.........^....c.c..DbbbbbbbbEbbbbb.#",  # 9
    "#................#########.............#########################",  # 8
    "#................#########.............#########################",  # 7
    "#................#########.............#########################",  # 6
    "#................#########.............#########################",  # 5
    "#........bbbbb...#########.............#########################",  # 4
    "#........bbbbb...#########.............#########################",  # 3
    "#........bbbbb...#########.............#########################",  # 2
    "#..S..c.cbbCbb.=.#########wwwwwwwwwwwww#########################",  # 1
    "################################################################",  # 0
    "################################################################",  # -1
    "################################################################",  # -2
    "################################################################",  # -3
    "################################################################",  # -4
]

# Level 9: the shaft. A ledge to warm up with a coin over it, two spikes, then a shaft three cells
# wide with coins up its middle, climbed by jumping from wall to wall, and the chest and the exit on
# the plateau above it. The outer walls rise above the highest double jump from the plateau, so
# nobody leaves the level over them.
LEVEL_9 = [
    "#..........................................#",  # 20
    "#..........................................#",  # 19
    "#..........................................#",  # 18
    "#..........................................#",  # 17
    "#................................F.........#",  # 16
    "#..........................................#",  # 15
    "#..........................................#",  # 14
    "#.......................#..................#",  # 13
    "#.......................#bbb...C...c..E....#",  # 12
    "#.......................#bcb################",  # 11
    "#.......................#bbb################",  # 10
    "#.......................#bbb################",  # 9
    "#.......................#bcb################",  # 8
    "#.......................#bbb################",  # 7
    "#.......................#bbb################",  # 6
    "#.......................#bcb################",  # 5
    "#............c..........#bbb################",  # 4
    "#..........#####........bbbb################",  # 3
    "#..........#####........bbbb################",  # 2
    "#..S...c...#####..c.ww..bbbb################",  # 1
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

LEVELS = [
    ("level_01", "Level 1", LEVEL_1),
    ("level_02", "Level 2", LEVEL_2),
    ("level_03", "Level 3", LEVEL_3),
    ("level_04", "Level 4", LEVEL_4),
    ("level_05", "Level 5", LEVEL_5),
    ("level_06", "Level 6", LEVEL_6),
    ("level_07", "Level 7", LEVEL_7),
    ("level_08", "Level 8", LEVEL_8),
    ("level_09", "Level 9", LEVEL_9),
    ("template", None, TEMPLATE),
]


def layer_entry(name, cells):
    if not cells:
        return {"m_name": name, "m_minX": 0, "m_minY": 0, "m_maxX": -1, "m_maxY": -1, "m_tiles": []}
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    min_x, max_x, min_y, max_y = min(xs), max(xs), min(ys), max(ys)
    tiles = [cells.get((x, y), EMPTY) for y in range(min_y, max_y + 1) for x in range(min_x, max_x + 1)]
    return {"m_name": name, "m_minX": min_x, "m_minY": min_y, "m_maxX": max_x, "m_maxY": max_y, "m_tiles": tiles}


def between_bricks(row, x):
    """Whether the nearest cells on both sides of x that hold no marker are bricks."""
    def nearest(step):
        at = x + step
        while 0 <= at < len(row) and CELLS.get(row[at], ("",))[0] == "Environment":
            at += step
        return row[at] if 0 <= at < len(row) else ""
    return nearest(-1) == "b" and nearest(1) == "b"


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
                if layer == "Environment" and between_bricks(row, x):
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
