"""ブリックキャッスル (Castle_, 5 x 4): a red brick castle.

Route (a snake through the whole grid): the door from the hub road lands in Castle_1-1 (save
point) -> down the west tower 1-2, 1-3 -> the cellars 1-4 .. 5-4 east -> up 5-3 -> west along
floor 45 into 4-3, where key switch 0 builds the ladder of platforms (columns 30..31, rows
30..42) up to the hall at floor 27 -> west through 3-3 to 2-3 (the Break Power; a cracked wall
closes the way up) -> up into 2-2 -> the upper halls 3-2 (shop, save point), 4-2 (5-2 is a
treasure wing) -> up 4-1 (recovery, save) -> east along floor 43 into the golem's hall 5-1.
The golem's sealed exit is column 18, rows 18..26, over floor 27; the exit room west of it holds
a return point. 2-2 -> 2-1 -> 3-1 is a side wing with the Blast Shot.
"""
from mapkit import Map

CHIP, BG, MUSIC = 'chip_castle.png', 'bg_castle.png', 'BGM_Castle.mp3'
EARLY = [1, 1, 1, 1, 0, 1, 1, 0, 0]
LATE = [1, 1, 1, 1, 1, 1, 1, 1, 0]
KEYS, LPOT, MPOT, LIFEUP, DEFUP, BLAST, BREAK, LUCKY, PIECE = 8, 9, 10, 13, 16, 20, 27, 33, 43


def new(x, y, about, spawn=EARLY, flags=None, enemyset=3):
    return Map('Castle', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags)


# The fifth box of every map (coins, potions, a quarter of them keys), beside one of its
# other boxes on the same floor, so that the castle holds its 100.
FIFTH_BOX = {
    (1, 1): (67, 27, 8),
    (1, 2): (43, 20, 4),
    (1, 3): (69, 23, 9),
    (1, 4): (9, 41, 5),
    (2, 1): (7, 29, 8),
    (2, 2): (61, 13, 3),
    (2, 3): (49, 16, 10),
    (2, 4): (15, 41, 4),
    (3, 1): (41, 17, 8),
    (3, 2): (41, 14, 5),
    (3, 3): (18, 21, 9),
    (3, 4): (39, 33, 3),
    (4, 1): (25, 38, 8),
    (4, 2): (21, 15, 4),
    (4, 3): (11, 26, 10),
    (4, 4): (52, 31, 5),
    (5, 1): (9, 26, 8),
    (5, 2): (41, 9, 2),
    (5, 3): (65, 28, 9),
    (5, 4): (50, 34, 4),
}


def finish(m):
    m.box(*FIFTH_BOX[(m.gx, m.gy)])
    m.write()


def west(m, floor, h=4):
    m.carve(0, floor - h, 4, floor - 1)


def east(m, floor, h=4):
    m.carve(71, floor - h, 75, floor - 1)


def battlements(m, x0, x1, y):
    """A walkway of solid bricks with a merlon every fourth tile above it."""
    m.row(x0, x1, y, 'W')
    for x in range(x0, x1 + 1, 4):
        m.set(x, y - 1, 'W')


# ---------------------------------------------------------------- Castle_1-1
m = new(1, 1, """
Entrance: the door back to the hub road (4, 40) and a save point; the gatehouse hall climbs to
the ramparts; the west tower's shaft (columns 60..65) goes down to Castle_1-2.
""")
m.carve(2, 28, 57, 41)                       # gatehouse hall, floor 42
m.fill(20, 36, 24, 41, 'W')
m.fill(36, 33, 40, 41, 'W')
m.carve(58, 20, 73, 41)
m.shaft_top(60, 65, 42)
m.row(60, 65, 42, '.')
m.carve(6, 12, 50, 27)
m.plank(8, 13, 38)
m.plank(14, 18, 34)
m.plank(26, 31, 31)
m.plank(42, 47, 30)
battlements(m, 10, 44, 23)
m.carve(6, 24, 50, 27)
m.ledge(46, 50, 27)
m.ledge(66, 71, 36)
m.ledge(58, 63, 32)
m.ledge(66, 72, 28)
m.door(4, 40, 'Main_1-1', 68, 40)
m.obj('save', 8, 40)
m.sign(12, 40, "ブリックキャッスルへようこそ。\n城の奥にはゴーレムが眠るという。")
m.box(12, 22, PIECE)
m.box(40, 22, KEYS)
m.box(70, 27, MPOT)
m.box(70, 41, 3)
m.enemy(30, 39, 0)
m.enemy(46, 39, 2)
m.enemy(20, 20, 5)
m.enemy(40, 20, 5)
m.enemy(66, 38, 3)
finish(m)

# ---------------------------------------------------------------- Castle_1-2
m = new(1, 2, """
West tower, upper floor: the shaft from Castle_1-1 (columns 60..65) falls into the armoury;
torch-lit galleries lead west to the shaft at columns 10..15 down to Castle_1-3.
""")
m.shaft_bottom(60, 65, 14, 30)
m.carve(10, 15, 73, 29)                      # armoury, floor 30
m.fill(30, 24, 36, 29, 'W')
m.fill(46, 26, 50, 29, 'W')
m.carve(10, 30, 15, 46)
m.ledge(13, 15, 45)
m.ledge(10, 12, 42)
m.ledge(13, 15, 39)
m.ledge(10, 12, 36)
m.ledge(13, 15, 33)
m.plank(20, 25, 26)
m.plank(38, 43, 21)
m.plank(52, 57, 23)
m.box(40, 20, PIECE)
m.box(55, 22, KEYS)
m.box(70, 29, LPOT)
m.box(22, 25, 2)
m.enemy(25, 27, 0)
m.enemy(42, 27, 3)
m.enemy(55, 27, 1)
m.enemy(35, 18, 6)
finish(m)

# ---------------------------------------------------------------- Castle_1-3
m = new(1, 3, """
West tower, lower floor: the shaft from Castle_1-2 (columns 10..15) lands in the guard room;
the stairs of blocks go down to the shaft at columns 60..65 into the cellars (Castle_1-4).
""")
m.shaft_bottom(10, 15, 16, 30)
m.carve(2, 17, 57, 29)
m.fill(24, 26, 29, 29, 'W')
m.fill(40, 26, 45, 29, 'W')
m.carve(46, 30, 73, 39)
m.row(46, 59, 40, 'W')
m.carve(58, 20, 73, 29)
m.shaft_top(60, 65, 40)
m.row(66, 73, 40, 'W')
m.plank(50, 55, 36)
m.plank(58, 62, 32)
m.plank(66, 71, 28)
m.plank(64, 69, 24)
m.sign(20, 28, "階段を下りると地下牢。\nトゲの床に注意。")
m.box(66, 23, PIECE)
m.box(4, 28, KEYS)
m.box(52, 35, 4)
m.box(35, 28, MPOT)
m.enemy(18, 26, 2)
m.enemy(34, 26, 0)
m.enemy(55, 36, 3)
m.enemy(68, 36, 4)
finish(m)

# ---------------------------------------------------------------- Castle_1-4
m = new(1, 4, """
Cellar, west end: the shaft from Castle_1-3 (columns 60..65) drops into the dungeon; east along
floor row 42 to Castle_2-4.
""")
m.shaft_bottom(60, 65, 28, 42)
m.carve(4, 29, 75, 41)
m.fill(4, 29, 20, 33)
m.row(30, 38, 42, '.')
m.row(30, 38, 43, 'M')
m.fill(30, 44, 38, 46)
m.carve(30, 42, 38, 42)
m.plank(32, 36, 38)
m.fill(46, 36, 52, 41, 'W')
m.box(6, 41, PIECE)
m.box(34, 37, KEYS)
m.box(50, 35, LPOT)
m.box(70, 41, 2)
m.enemy(20, 38, 0)
m.enemy(44, 38, 1)
m.enemy(34, 41, 12)
m.enemy(60, 38, 3)
finish(m)

# ---------------------------------------------------------------- Castle_2-4 .. 4-4: cellars
for gx, about, boxes, enemies in (
    (2, "Cellar: cells with iron bars (decorative walls) and spike pits along floor row 42.",
     [(12, 41, PIECE), (40, 35, KEYS), (62, 41, 3), (26, 35, MPOT)], [(20, 38, 2), (44, 38, 1), (60, 38, 4), (33, 41, 11)]),
    (3, "Cellar: the torture hall, a long pit of spikes crossed on planks; floor row 42.",
     [(36, 33, PIECE), (70, 41, KEYS), (10, 41, LIFEUP), (52, 33, 4)], [(15, 38, 3), (50, 38, 0), (36, 40, 12), (64, 38, 7)]),
    (4, "Cellar: the wine store, barrels of blocks to climb; floor row 42.",
     [(28, 33, PIECE), (50, 31, KEYS), (66, 41, 5), (8, 41, LPOT)], [(18, 38, 2), (40, 38, 3), (58, 38, 1), (30, 30, 6)]),
):
    m = new(gx, 4, about)
    m.carve(0, 29, 75, 41)
    west(m, 42)
    east(m, 42)
    if gx == 2:
        for x in (16, 30, 44, 58):
            m.fill(x, 29, x + 1, 34, 'w')
        m.carve(28, 42, 37, 42)
        m.row(28, 37, 43, 'M')
        m.fill(28, 44, 37, 46)
        m.plank(24, 28, 36)
        m.plank(37, 41, 36)
    elif gx == 3:
        m.carve(20, 42, 60, 42)
        m.row(20, 60, 43, 'M')
        m.fill(20, 44, 60, 46)
        m.plank(22, 26, 39)
        m.plank(30, 34, 37)
        m.plank(38, 42, 39)
        m.plank(46, 50, 37)
        m.plank(54, 58, 39)
        m.carve(30, 20, 56, 28)
        m.ledge(34, 40, 34)
        m.ledge(48, 54, 34)
    else:
        m.fill(20, 38, 23, 41, 'X')
        m.fill(26, 35, 29, 41, 'X')
        m.fill(44, 38, 47, 41, 'X')
        m.fill(48, 32, 52, 41, 'X')
        m.carve(24, 22, 56, 28)
        m.plank(30, 34, 31)
    for b in boxes:
        m.box(*b)
    for e in enemies:
        m.enemy(*e)
    finish(m)

# ---------------------------------------------------------------- Castle_5-4
m = new(5, 4, """
Cellar, east end: from Castle_4-4 (floor row 42) the climb of the east tower begins, a shaft of
ledges at columns 30..35 up into Castle_5-3.
""")
west(m, 42)
m.carve(0, 29, 60, 41)
m.shaft_bottom(30, 35, 28, 42)
m.plank(40, 45, 38)
m.plank(50, 55, 35)
m.box(53, 34, PIECE)
m.box(58, 41, KEYS)
m.box(10, 41, DEFUP)
m.box(42, 37, 3)
m.enemy(20, 38, 3)
m.enemy(48, 38, 4)
m.enemy(40, 30, 5)
finish(m)

# ---------------------------------------------------------------- Castle_5-3
m = new(5, 3, """
East tower: the shaft from Castle_5-4 (columns 30..35) rises into the tower's base; the door
west runs along floor row 45 into Castle_4-3.
""")
m.shaft_top(30, 35, 45)
m.carve(0, 41, 60, 44)                       # floor 45 west to Castle_4-3
m.carve(36, 20, 60, 40)
m.plank(40, 45, 42)
m.plank(48, 53, 39)
m.plank(40, 45, 36)
m.plank(48, 53, 33)
m.plank(40, 45, 30)
m.plank(48, 53, 27)
m.carve(61, 24, 70, 28)
m.ledge(54, 60, 24)
m.sign(10, 43, "西の塔の床にスイッチがあるらしい。")
m.box(68, 28, PIECE)
m.box(50, 26, KEYS)
m.box(42, 29, LPOT)
m.box(5, 44, 4)
m.enemy(20, 42, 0)
m.enemy(44, 38, 3)
m.enemy(50, 24, 6)
finish(m)

# ---------------------------------------------------------------- Castle_4-3
m = new(4, 3, """
The switch hall: from Castle_5-3 (floor row 45) the hero finds key switch 0 on the floor; it
builds five platforms at columns 30..31 on rows 42, 39, 36, 33 and 30 (the only way up the
18-row wall) to the hall at floor row 27, which runs west into Castle_3-3.
""")
m.carve(20, 28, 75, 44)                      # tall hall, floor 45
m.fill(40, 28, 75, 40)
m.carve(40, 41, 75, 44)
m.carve(0, 23, 29, 26)                       # upper hall, floor 27, west to Castle_3-3
m.row(20, 29, 27, 'W')
m.carve(20, 10, 39, 26)
m.carve(30, 27, 39, 27)
m.row(20, 29, 27, 'W')
m.switch(0, 60, 43)
m.sign(50, 43, "床のスイッチに触れると\n塔に足場が組まれるという。")
m.obj('lantern', 24, 43)
m.box(8, 26, PIECE)
m.box(36, 44, KEYS)
m.box(70, 44, 3)
m.box(26, 26, MPOT)
m.enemy(26, 42, 2)
m.enemy(60, 41, 7)
m.enemy(10, 24, 5)
finish(m)

# ---------------------------------------------------------------- Castle_3-3
m = new(3, 3, """
The banquet hall along floor row 27, from Castle_4-3 west to Castle_2-3; long tables of planks
and chandeliers of blocks.
""", LATE)
m.carve(5, 12, 70, 26)
west(m, 27)
east(m, 27)
for x in (12, 28, 44, 60):
    m.plank(x, x + 6, 22)
    m.fill(x + 3, 12, x + 3, 15, 'X')
    m.plank(x + 1, x + 5, 16)
m.box(15, 21, PIECE)
m.box(47, 21, KEYS)
m.box(62, 15, LUCKY)
m.box(31, 26, 5)
m.enemy(20, 24, 3)
m.enemy(40, 24, 4)
m.enemy(56, 24, 7)
m.enemy(35, 14, 6)
finish(m)

# ---------------------------------------------------------------- Castle_2-3
m = new(2, 3, """
The treasury: from Castle_3-3 (floor row 27) up the planks to the Break Power; a cracked wall
(columns 36..37, rows 14..26) closes the tower shaft at columns 30..35 up into Castle_2-2.
""", LATE)
m.carve(38, 10, 75, 26)                      # the treasury over the corridor from Castle_3-3
m.fill(67, 10, 75, 22)
m.plank(44, 49, 23)
m.plank(52, 57, 20)
m.plank(44, 49, 17)
m.fill(36, 14, 37, 26, 'K')                  # cracked wall before the tower shaft
m.carve(30, 0, 35, 26)
m.shaft_bottom(30, 35, 26, 27)
m.carve(4, 14, 29, 26)                       # the tower's west room
m.fill(4, 14, 27, 16)
m.plank(8, 13, 23)
m.plank(16, 21, 20)
m.box(46, 16, BREAK)
m.box(18, 19, DEFUP)
m.box(5, 26, PIECE)
m.box(24, 26, KEYS)
m.enemy(50, 24, 8)
m.enemy(14, 24, 3)
finish(m)

# ---------------------------------------------------------------- Castle_2-2
m = new(2, 2, """
Upper floor, west: the tower shaft from Castle_2-3 (columns 30..35) rises into the library;
east along floor row 20 to Castle_3-2; the shaft at columns 10..15 climbs to Castle_2-1.
""", LATE)
m.shaft_top(30, 35, 21)
m.carve(4, 10, 75, 19)                       # library, floor 20
m.row(30, 35, 20, '.')
m.row(30, 35, 21, '.')
m.fill(4, 10, 9, 19)
m.shaft_bottom(10, 15, 9, 20)
m.plank(20, 26, 16)
m.plank(44, 50, 16)
m.plank(56, 62, 14)
m.box(58, 13, PIECE)
m.box(22, 15, KEYS)
m.box(70, 19, LPOT)
m.box(46, 15, 4)
m.enemy(40, 17, 3)
m.enemy(60, 17, 7)
m.enemy(25, 12, 9)
finish(m)

# ---------------------------------------------------------------- Castle_2-1
m = new(2, 1, """
Side wing: the shaft from Castle_2-2 (columns 10..15) rises onto the ramparts; east along floor
row 30 to Castle_3-1.
""", LATE)
m.shaft_top(10, 15, 30)
m.carve(2, 18, 70, 29)
east(m, 30)
m.row(10, 15, 30, '.')
battlements(m, 20, 60, 25)
m.carve(20, 26, 60, 29)
m.plank(16, 19, 27)
m.box(40, 23, PIECE)
m.box(58, 23, KEYS)
m.box(4, 29, MPOT)
m.box(70, 29, 5)
m.enemy(30, 27, 0)
m.enemy(50, 27, 1)
m.enemy(40, 20, 6)
finish(m)

# ---------------------------------------------------------------- Castle_3-1
m = new(3, 1, """
Side wing, east end: the Blast Shot in the keep's chapel (floor row 30 from Castle_2-1).
""", LATE)
west(m, 30)
m.carve(5, 14, 60, 29)
m.plank(20, 26, 26)
m.plank(30, 36, 22)
m.plank(40, 46, 18)
m.box(44, 17, BLAST)
m.box(58, 29, PIECE)
m.box(24, 25, KEYS)
m.box(10, 29, LPOT)
m.enemy(30, 27, 2)
m.enemy(50, 27, 8)
finish(m)

# ---------------------------------------------------------------- Castle_3-2, 4-2, 5-2
m = new(3, 2, """
Upper floor, middle: the merchant's hall (shop, save point) along floor row 20, from Castle_2-2
to Castle_4-2.
""", LATE)
m.carve(0, 10, 75, 19)
m.obj('save', 20, 18)
m.shop(24, 18, "城の道具屋", [(8, 90, -1), (9, 100, -1), (16, 100, 3), (12, 100, -1)])
m.plank(40, 46, 15)
m.plank(52, 58, 13)
m.box(44, 14, PIECE)
m.box(56, 12, KEYS)
m.box(70, 19, MPOT)
m.box(4, 19, 3)
m.enemy(50, 17, 4)
m.enemy(62, 17, 3)
finish(m)

m = new(4, 2, """
Upper floor, east: from Castle_3-2 (floor row 20) to the treasure wing Castle_5-2; the shaft at
columns 50..55 climbs to Castle_4-1 and the golem.
""", LATE)
m.carve(0, 10, 70, 19)
east(m, 20)
m.shaft_bottom(50, 55, 9, 20)
m.plank(20, 26, 16)
m.fill(34, 16, 38, 19, 'W')
m.box(24, 15, PIECE)
m.box(70, 19, KEYS)
m.box(4, 19, 4)
m.box(36, 15, LPOT)
m.enemy(30, 17, 7)
m.enemy(44, 17, 2)
m.enemy(64, 17, 9)
finish(m)

m = new(5, 2, """
Treasure wing at the east end of the upper floor (floor row 20 from Castle_4-2).
""", LATE)
west(m, 20)
m.carve(5, 5, 60, 19)
m.plank(20, 26, 16)
m.plank(30, 36, 13)
m.plank(40, 46, 10)
m.box(44, 9, LIFEUP)
m.box(58, 19, PIECE)
m.box(34, 12, KEYS)
m.box(10, 19, 6)
m.enemy(30, 17, 8)
m.enemy(50, 17, 4)
finish(m)

# ---------------------------------------------------------------- Castle_4-1
m = new(4, 1, """
Before the golem: the shaft from Castle_4-2 (columns 50..55) rises into the antechamber with a
recovery point and a save point; east along floor row 43 into the golem's hall (Castle_5-1).
""", LATE)
m.shaft_top(50, 55, 43)
m.carve(10, 36, 70, 42)
east(m, 43)
m.row(50, 55, 43, '.')
m.plank(20, 26, 39)
m.obj('recover', 60, 41)
m.obj('save', 64, 41)
m.sign(40, 41, "この先、ゴーレムの広間。\n頭しか攻撃は効かない。\n足場から頭をねらえ。")
m.box(22, 38, PIECE)
m.box(12, 42, KEYS)
m.box(30, 42, LPOT)
m.box(45, 42, MPOT)
m.enemy(30, 39, 3)
finish(m)

# ---------------------------------------------------------------- Castle_5-1 (boss 1)
m = new(5, 1, """
The golem's hall (boss 1): entered from Castle_4-1 along floor row 43 (columns 0..18 under the
exit room); the hall east of column 19 has floor 43 and 30 free rows. The golem fills the hall's
height and only its head (rows 13..18 while it stands on the floor) can be hurt. At each end a
shelf of floor 17 (one-way, with a stone at its tip: columns 19..23 and 69..73) stands level
with the head; the stone stops the golem's body, so it parks beside the shelf with its head in
the hero's line of fire and never covers the pocket under the shelf, whose ladder of one-way
ledges (every four rows, the one of floor 27 leading to the exit room) climbs back up after a
fall. One-way platforms in the middle of the hall give more places to jump from. The sealed exit
is column 18, rows 18..26 over floor 27; the boss edit also sets blocks at (28, 42) and (64, 42).
Behind the exit, the exit room holds a return point.
""", [0] * 9, [1, 0, 0, 0, 0, 0, 0, 0], enemyset=4)
m.carve(0, 39, 18, 42)
m.carve(19, 12, 73, 42)
m.carve(2, 18, 17, 26)                       # exit room, floor 27
m.col(18, 18, 26, 'X')
for y, xs in ((36, (30, 58)), (30, (30, 58)), (24, (30, 58))):
    for x in xs:
        m.ledge(x, x + 5, y)
for x0, x1, stone in ((19, 22, 23), (70, 73, 69)):
    m.ledge(x0, x1, 17)                      # the shelf level with the golem's head
    m.set(stone, 17, '#')                    # ... and the stone that keeps the golem off it
    for y in (39, 35, 31, 27, 23, 20):       # the pocket's ladder
        m.ledge(x0, x1, y)
m.obj('return', 6, 25)
m.sign(10, 25, "ゴーレムは崩れ落ちた。\nひびの入った壁を壊す力で\n迷宮の南西の道が開ける。")
m.box(12, 26, PIECE)
m.box(14, 26, KEYS)
m.box(16, 26, LIFEUP)
m.box(3, 26, 6)
m.enemy(44, 13, 0)
finish(m)

print('Castle_ written')
