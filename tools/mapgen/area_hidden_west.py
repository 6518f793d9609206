"""隠された深層 (Hidden_, 6 x 6), the west half: grid columns 1..3, rows 1..6.

The hidden depths lie under the hub, behind the door that the strange key opens in Main_2-2
(36, 8). Old grey stone over an abyss; the earlier bosses wait here again, stronger. The west
half has two wings, each in the manner of the dungeon whose grey roster it uses: the upper
rows are a ruined castle (enemy set 15: battlements, planks, cracked walls, a locked vault),
the lower rows a frozen cave (enemy set 17: ice ledges, icicles, spike pits, some maps with
the strange inertia or in darkness).

Route: the door from the hub lands in Hidden_1-1 (save point) -> east along floor 42 into 2-1
(its tower climbs eight rows to the treasure wing 3-1, floor 22) -> shaft 20..25 down into 2-2
(shop, save point; west wing 1-2 with a cracked wall and a locked vault) -> shaft 40..45 down
into 2-3 (recovery and save point) -> west along floor 43 into the golem's hall 1-3 (boss 9, the
same room as the castle's golem: sealed exit column 18, rows 18..26 over floor 27) -> the exit
room's shaft 2..7 down into the cave wing 1-4 -> east along floor 40 into 2-4 (a corridor three
rows high over an eight-tile spike pit: the air dash) -> shaft 60..65 down into 2-5 (a ten-tile
pit: dash and double jump) -> west along floor 36 into 1-5 -> shaft 10..15 down into 1-6 (dark)
-> east along floor 45 into 2-6 (recovery, save point, shop) -> the snowman's hall 3-6 (boss
11, the same room as the cave's snowman: sealed exit column 57, rows 35..44 over floor 45) ->
the exit room's shaft 68..73 up into 3-5 (recovery point; floor 12 east is the second join to
the east half) -> shaft 30..35 up into 3-4 -> shaft 50..55 up into 3-3 -> shaft 30..35 up into
3-2: east along floor 42 is the first join to the east half (rows 37..41 open); the tower
climbs to floor 14 west, a ledge that drops sixteen rows into 2-2 (a way back, never a way in).

Both boss rooms are off every through-route's return: bosses 9 and 11 come back after every
visit to the surface; the way in stays open and each exit room has a return point.

Side joins (floor rows, five open rows above): 1-1/2-1 42, 2-1/3-1 22, 1-2/2-2 30, 2-2/3-2 14,
1-3/2-3 43, 1-4/2-4 40, 1-5/2-5 36, 1-6/2-6 45, 2-6/3-6 45; east half: 3-2 42, 3-5 12. Shafts
(columns): 2-1/2-2 20..25, 2-2/2-3 40..45, 1-3/1-4 2..7, 2-4/2-5 60..65, 1-5/1-6 10..15,
3-6/3-5 68..73, 3-5/3-4 30..35, 3-4/3-3 50..55, 3-3/3-2 30..35.
Run: python3 tools/mapgen/area_hidden_west.py
"""
import os

from mapkit import H, MAPS, SealedMap, boxes, enemies

CHIP, BG, MUSIC = 'chip_hidden.png', 'bg_hidden.png', 'BGM_Hidden.mp3'
CASTLE, CAVE = 15, 17
# Spawn slots: caterpillars, pumpkins, bats, orbs (set 15); penguins, cats, fireballs (set 17).
CASTLE_SPAWN = [1, 1, 1, 0, 1, 0, 0, 0, 0]
CAVE_SPAWN = [1, 1, 1, 0, 0, 0, 0, 0, 0]
DARK, WEAK, ICE = [0, 1, 0, 0, 0, 0, 0, 0], [0, 0, 1, 0, 0, 0, 0, 0], [0, 0, 0, 0, 1, 0, 0, 0]
(COINS20, COINS30, COINS50, COINS100, COINS200, COINS300, KEYS, LPOT, MPOT, RETURN, SAVEC, LIFEUP,
 MAGICUP, MAGREC, DEFUP, GATLING, STORM, WAVE, BLAST, GRAVITY, CHARGE, PIECE) = (
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 43)
# Kind slots of set 15 and of set 17 (the needle traps 11..15 are in every set).
CATERPILLAR, PUMPKIN, BAT, WISP, ORB, SHOOTER, SHOOTER2, GOLEM = range(8)
PENGUIN, CAT, FIRE, CATBAT, ICESHOOTER, ICESHOOTER2, SNOWMAN = range(7)
NEEDLE, NEEDLE_LR, NEEDLE_UD, NEEDLE_LR_FAST, NEEDLE_UD_FAST = range(11, 16)
SKIN = set('<>G_S')


class Depth(SealedMap):
    """A map of the depths whose edges are sealed except for the joins it declares."""

    def __init__(self, x, y, about, enemyset, spawn, flags=None, rough=False):
        super().__init__('Hidden', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags or [0] * 8)
        self.rough_ceilings = rough

    def copy_room(self, source):
        """Takes the whole grid of an existing map source (its ground is reskinned here, which
        gives the same cells wherever the rock and air stay as they were)."""
        with open(os.path.join(MAPS, source), encoding='utf-8') as f:
            lines = f.read().splitlines()
        start = lines.index('grid') + 1
        rows = lines[start:start + H]
        self.g = [['#' if ch in SKIN else ch for ch in row] for row in rows]

    def battlements(self, x0, x1, y):
        self.row(x0, x1, y, 'W')
        for x in range(x0, x1 + 1, 4):
            self.set(x, y - 1, 'W')

    threads = SealedMap.hang  # glowing threads under a ceiling (decoration)

    def write(self):
        if self.rough_ceilings:
            self.roughen(12, 10)
        super().write()


# ================================================================ the castle wing (set 15)
# ---------------------------------------------------------------- Hidden_1-1
m = Depth(1, 1, """
Entrance: the door back to the hub (4, 40) and a save point on floor 42; the hall runs east
over a spike pit (columns 56..60) into Hidden_2-1; the ledges at columns 45..51 climb to the
ruined gallery (floor 25).
""", CASTLE, CASTLE_SPAWN)
m.carve(1, 30, 44, 41)                       # entrance hall, floor 42
m.carve(45, 14, 51, 41)                      # the climb to the gallery
m.ladder(45, 51, 25, 42)
m.carve(52, 34, 75, 41)
m.east(42)
m.pit(56, 60, 42, 2)
m.carve(10, 14, 44, 24)                      # the gallery, floor 25
m.battlements(14, 40, 20)
m.carve(14, 21, 40, 24)
m.plank(18, 23, 36)
m.plank(30, 35, 34)
m.threads(2, 43, 30, 4)
m.door(4, 40, 'Main_2-2', 36, 8)
m.obj('save', 8, 40)
m.sign(12, 40, "隠された深層。\nかつて倒した者たちが\nさらに強くなって待っている。\n覚悟して進め。")
boxes(m, (24, 19, PIECE), (36, 19, KEYS), (33, 33, COINS100), (2, 41, LPOT), (50, 41, COINS50))
enemies(m, (22, 38, CATERPILLAR), (36, 38, PUMPKIN), (28, 38, CATERPILLAR), (30, 16, BAT), (48, 20, ORB),
        (58, 42, NEEDLE_LR))
m.write()

# ---------------------------------------------------------------- Hidden_2-1
m = Depth(2, 1, """
The broken tower: floor 42 from Hidden_1-1; the shaft at columns 20..25 goes down into Hidden_2-2.
The tower's ledges (columns 40..60) end at row 30, eight rows under the gallery (floor 22) that
leads east into the treasure wing Hidden_3-1: the Jump Up with the double jump.
""", CASTLE, CASTLE_SPAWN)
m.west(42)
m.carve(0, 34, 70, 41)                       # the hall, floor 42
m.down(20, 25, 42)
m.carve(40, 12, 60, 33)                      # the tower
m.ledge(42, 48, 39)
m.ledge(50, 57, 36)
m.ledge(42, 48, 33)
m.ledge(50, 60, 30)
m.carve(61, 17, 75, 21)                      # gallery, floor 22
m.east(22)
m.fill(30, 38, 33, 41, 'W')
m.fill(8, 36, 10, 41, 'W')
m.threads(41, 59, 12, 3)
m.sign(36, 40, "塔の上の回廊へは\n高く跳ぶ力と二段の跳躍で。")
boxes(m, (70, 21, PIECE), (44, 38, KEYS), (58, 29, KEYS), (5, 41, MPOT), (66, 41, COINS200))
enemies(m, (14, 38, PUMPKIN), (50, 38, CATERPILLAR), (46, 20, BAT), (55, 24, BAT), (64, 38, ORB),
        (32, 36, SHOOTER))
m.write()

# ---------------------------------------------------------------- Hidden_3-1
m = Depth(3, 1, """
Treasure wing: floor 22 from Hidden_2-1 into a chapel of planks rising to the Gatling upgrade.
A dead end: every other edge is rock.
""", CASTLE, CASTLE_SPAWN)
m.west(22)
m.carve(0, 6, 62, 21)
m.plank(14, 20, 18)
m.plank(24, 30, 15)
m.plank(34, 40, 12)
m.plank(44, 50, 9)
m.fill(54, 16, 62, 21, 'W')
m.battlements(54, 62, 15)
m.threads(1, 61, 6, 4)
m.sign(8, 20, "灰色の礼拝堂。\n奥の棚に連射の力が眠る。")
boxes(m, (47, 8, GATLING), (56, 14, PIECE), (27, 14, KEYS), (37, 11, KEYS), (3, 21, COINS300),
      (50, 21, LPOT))
enemies(m, (20, 16, WISP), (30, 19, PUMPKIN), (40, 19, CATERPILLAR), (44, 12, BAT), (58, 13, SHOOTER2))
m.write()

# ---------------------------------------------------------------- Hidden_2-2
m = Depth(2, 2, """
The merchant's crypt: the shaft from Hidden_2-1 (columns 20..25) lands on floor 30; shop and
save point; west along floor 30 to Hidden_1-2; the shaft at columns 40..45 goes down into
Hidden_2-3. In the east, the ledge of floor 14 from Hidden_3-2 ends over a drop of sixteen rows
into the crypt: a way back from the east, never up.
""", CASTLE, CASTLE_SPAWN)
m.up(20, 25, 19, 30)
m.carve(4, 20, 61, 29)                       # the crypt, floor 30
m.west(30)
m.carve(0, 25, 3, 29)
m.down(40, 45, 30)
m.carve(62, 9, 75, 13)                       # the ledge from the east, floor 14
m.east(14)
m.carve(56, 9, 61, 19)                       # the drop
m.plank(8, 13, 26)
m.fill(30, 27, 33, 29, 'W')
m.obj('lantern', 48, 28)
m.obj('save', 51, 28)
m.shop(54, 28, "深層の道具屋", [(8, 90, -1), (9, 100, -1), (13, 100, 20), (14, 100, 21)])
m.sign(66, 12, "ここから下へ飛び降りれば\n深層の入り口へ戻れる。\n下からは登れない。")
boxes(m, (10, 25, PIECE), (6, 29, KEYS), (36, 29, COINS50), (70, 13, MPOT), (58, 29, RETURN))
enemies(m, (15, 27, CATERPILLAR), (34, 25, BAT), (47, 22, ORB), (28, 27, PUMPKIN))
m.write()

# ---------------------------------------------------------------- Hidden_1-2
m = Depth(1, 2, """
The west crypt: floor 30 from Hidden_2-2; a cracked wall (columns 30..31) closes its west half
(the Break Power); a locked door (12, 28) leads up into the vault (floor 15) with the Life Up,
whose door (14, 13) leads back.
""", CASTLE, CASTLE_SPAWN)
m.east(30)
m.carve(6, 22, 74, 29)                       # the crypt, floor 30
m.fill(30, 22, 31, 29, 'K')
m.carve(8, 6, 40, 14)                        # the vault, floor 15
m.fill(42, 18, 47, 21, 'W')
m.pit(50, 55, 30, 2)
m.door(12, 28, 'Hidden_1-2', 16, 13, kind='locked')
m.door(14, 13, 'Hidden_1-2', 16, 28)
m.sign(36, 28, "ひびの入った壁の奥に\n鍵のかかった宝物庫がある。")
boxes(m, (22, 14, LIFEUP), (30, 14, COINS300), (36, 14, KEYS), (8, 29, PIECE), (62, 29, KEYS),
      (72, 29, LPOT))
enemies(m, (20, 27, PUMPKIN), (40, 26, CATERPILLAR), (60, 26, PUMPKIN), (25, 10, BAT), (52, 32, NEEDLE_LR),
        (70, 24, ORB))
m.write()

# ---------------------------------------------------------------- Hidden_2-3
m = Depth(2, 3, """
Before the golem: the shaft from Hidden_2-2 (columns 40..45) lands on floor 43; recovery point,
save point; west along floor 43 into the golem's hall Hidden_1-3. East, a gallery of crumbling
floors over spikes.
""", CASTLE, CASTLE_SPAWN)
m.up(40, 45, 35, 43)
m.carve(0, 36, 48, 42)                       # antechamber, floor 43
m.west(43)
m.carve(49, 30, 74, 42)                      # the crumbling gallery
m.carve(52, 43, 70, 44)
m.row(52, 70, 43, 'C')
m.row(52, 70, 45, 'M')
m.ledge(55, 60, 38)
m.ledge(64, 69, 35)
m.obj('recover', 14, 41)
m.obj('save', 18, 41)
m.sign(24, 41, "この先、灰色のゴーレムの広間。\n頭しか攻撃は効かない。\n足場から頭をねらえ。")
boxes(m, (72, 42, PIECE), (66, 34, KEYS), (57, 37, COINS200), (4, 42, LPOT), (30, 42, MPOT))
enemies(m, (30, 40, PUMPKIN), (60, 40, CATERPILLAR), (60, 33, BAT), (56, 44, NEEDLE_LR_FAST),
        (66, 44, NEEDLE_LR_FAST))
m.write()

# ---------------------------------------------------------------- Hidden_1-3 (boss 9)
m = Depth(1, 3, """
The grey golem's hall (boss 9): the same hall as the castle golem's, tile for tile, entered from
Hidden_2-3 along floor 43 at the east edge. The sealed exit is column 18, rows 18..26 over floor
27 (the boss edit also sets blocks at (28, 42) and (64, 42)); the exit room behind it holds a
return point and the shaft at columns 2..7 down into the cave wing (Hidden_1-4).
""", 15, [0] * 9, [1, 0, 0, 0, 0, 0, 0, 0])
m.copy_room('Castle_5-1.txt')
m.fill(0, 39, 18, 42)                        # the castle's corridor under the exit room: rock
for y in range(18, 27):
    for x in range(2, 18):
        m.g[y][x] = '.'                      # the exit room emptied of the castle's objects
m.openings['E'] = 43
m.carve(74, 38, 75, 42)
m.fill(73, 38, 73, 42)                       # a closed vestibule; its door sets the hero down in
m.door(75, 41, 'Hidden_1-3', 70, 41)         # the hall's east pocket, one way (the hall stays the castle's)
m.down(2, 7, 27)
m.obj('return', 12, 25)
m.sign(15, 25, "灰色のゴーレムは崩れ落ちた。\n縦穴の下は凍てつく洞窟。")
boxes(m, (9, 26, PIECE), (10, 26, KEYS), (11, 26, MAGREC), (14, 26, COINS300), (17, 26, KEYS),
      (16, 26, SAVEC))
m.enemy(44, 13, GOLEM)
m.write()

# ================================================================ the cave wing (set 17)
# ---------------------------------------------------------------- Hidden_1-4
m = Depth(1, 4, """
The frozen well: the shaft from the golem's exit room (columns 2..7) lands on floor 40, a sheet
of ice (strange inertia) east to Hidden_2-4, over two spike dips; ice ledges climb to a loft
(floor 28).
""", CAVE, CAVE_SPAWN, ICE, rough=True)
m.up(2, 7, 33, 40)
m.carve(2, 34, 75, 39)
m.east(40)
m.pit(22, 25, 40)
m.pit(46, 49, 40)
m.carve(30, 20, 60, 27)                      # the loft, floor 28
m.carve(61, 20, 68, 33)
m.ladder(61, 68, 28, 40)
m.threads(31, 59, 20, 3)
m.sign(12, 38, "凍てつく洞窟。\n氷の床はすべる。\n早めに手を離そう。")
boxes(m, (40, 27, PIECE), (34, 27, KEYS), (55, 27, COINS100), (72, 39, LPOT), (14, 39, COINS50))
enemies(m, (30, 36, PENGUIN), (55, 36, CAT), (40, 24, FIRE), (23, 42, NEEDLE_LR), (47, 42, NEEDLE_LR),
        (66, 36, PENGUIN))
m.write()

# ---------------------------------------------------------------- Hidden_2-4
m = Depth(2, 4, """
The low gallery: floor 40 from Hidden_1-4 enters a corridor only three rows high over a spike
pit eight tiles long (columns 28..35): the air dash. Then a cave with the shaft at columns
60..65 down into Hidden_2-5, and a shelf with the Magic Up.
""", CAVE, CAVE_SPAWN, rough=True)
m.west(40)
m.carve(0, 35, 18, 39)
m.carve(19, 37, 50, 39)                      # the low corridor
m.pit(28, 35, 40, 3)
m.carve(51, 24, 72, 39)
m.down(60, 65, 40)
m.ledge(52, 57, 36)
m.ledge(52, 57, 31)
m.ledge(66, 72, 33)
m.ledge(66, 72, 29)
m.carve(40, 24, 50, 28)                      # the shelf, floor 29
m.threads(52, 71, 24, 3)
m.sign(8, 38, "天井の低い通路の先に\n長いトゲの穴。\n空中で駆け抜けろ。")
boxes(m, (44, 28, MAGICUP), (70, 28, PIECE), (12, 39, KEYS), (54, 30, COINS200), (48, 39, MPOT))
enemies(m, (10, 37, CAT), (56, 36, PENGUIN), (44, 25, FIRE), (68, 26, CATBAT), (31, 43, NEEDLE_LR_FAST))
m.write()

# ---------------------------------------------------------------- Hidden_2-5
m = Depth(2, 5, """
The chasm: the shaft from Hidden_2-4 (columns 60..65) lands on floor 36; west a spike pit ten
tiles wide (columns 20..29): a dash jump with the double jump; then floor 36 into Hidden_1-5.
""", CAVE, CAVE_SPAWN, rough=True)
m.up(60, 65, 28, 36)
m.carve(0, 29, 70, 35)
m.west(36)
m.pit(20, 29, 36, 3)
m.carve(36, 18, 56, 25)                      # the ice loft, floor 26
m.carve(30, 18, 35, 28)                      # its climb: ledges stacked over the hall
for y in (33, 30, 27):
    m.ledge(30, 35, y)
m.fill(54, 24, 56, 25)
m.threads(37, 55, 18, 3)
m.sign(66, 34, "広いトゲの谷。\n走って跳んで\n空中でもう一度跳べ。")
boxes(m, (40, 25, BLAST), (50, 25, PIECE), (14, 35, KEYS), (6, 35, COINS100), (68, 35, LPOT))
enemies(m, (45, 33, PENGUIN), (10, 33, CAT), (24, 30, FIRE), (52, 20, FIRE), (22, 38, NEEDLE_LR_FAST),
        (44, 22, ICESHOOTER))
m.write()

# ---------------------------------------------------------------- Hidden_1-5
m = Depth(1, 5, """
The icefall: floor 36 from Hidden_2-5; a crumbling floor over a spike trough (columns 44..49);
the shaft at columns 10..15 goes down into Hidden_1-6; ice ledges climb to a high cave (floor
22) with the Storm upgrade.
""", CAVE, CAVE_SPAWN, rough=True)
m.east(36)
m.carve(6, 30, 75, 35)
m.down(10, 15, 36)
m.carve(44, 36, 49, 38)
m.row(44, 49, 36, 'C')
m.row(44, 49, 39, 'M')
m.carve(20, 14, 30, 29)
m.ladder(20, 30, 22, 36)
m.carve(31, 14, 60, 21)                      # high cave, floor 22
m.threads(31, 59, 14, 3)
m.sign(62, 34, "崩れる床の下はトゲ。\n立ち止まるな。")
boxes(m, (56, 21, STORM), (44, 21, PIECE), (36, 21, KEYS), (72, 35, MPOT), (4 + 3, 35, COINS50))
enemies(m, (30, 33, PENGUIN), (60, 33, CAT), (45, 18, CATBAT), (46, 37, NEEDLE_LR), (25, 26, FIRE))
m.write()

# ---------------------------------------------------------------- Hidden_1-6
m = Depth(1, 6, """
The dark hollow (darkness): the shaft from Hidden_1-5 (columns 10..15) lands on floor 45; east
along the bottom into Hidden_2-6, past stone teeth; ledges up to a shelf with the Wave upgrade.
""", CAVE, CAVE_SPAWN, DARK, rough=True)
m.up(10, 15, 38, 45)
m.carve(4, 39, 75, 44)
m.east(45)
for x in (24, 38, 52):
    m.fill(x, 41, x + 2, 44, 'X')
m.carve(26, 26, 60, 36)                      # shelf, floor 37
m.ledge(18, 24, 40)
m.ledge(20, 26, 37)
m.carve(60, 26, 66, 38)
m.ledge(60, 66, 34)
m.threads(27, 59, 26, 3)
m.sign(8, 43, "暗い洞窟。\n足もとの石に気をつけて。")
boxes(m, (50, 36, WAVE), (30, 36, PIECE), (64, 33, KEYS), (46, 44, COINS300), (70, 44, LPOT))
enemies(m, (30, 42, PENGUIN), (46, 42, CAT), (60, 42, PENGUIN), (40, 30, FIRE), (56, 30, ICESHOOTER2))
m.write()

# ---------------------------------------------------------------- Hidden_2-6
m = Depth(2, 6, """
Before the snowman (strange inertia): floor 45 from Hidden_1-6 to the snowman's hall Hidden_3-6;
recovery point, save point and shop; ice ledges climb to a loft (floor 32).
""", CAVE, CAVE_SPAWN, ICE, rough=True)
m.west(45)
m.carve(0, 36, 75, 44)
m.east(45)
m.ledge(10, 18, 41)
m.ledge(14, 22, 38)
m.carve(14, 24, 46, 35)
m.ledge(22, 30, 35)                          # the loft's floor, one-way
m.ledge(32, 40, 32)
m.obj('recover', 50, 43)
m.obj('save', 54, 43)
m.shop(58, 43, "深淵の店", [(8, 80, -1), (10, 100, -1), (16, 100, 22), (12, 100, -1)])
m.sign(64, 43, "この先、青い雪だるま。\n傷つくたびに大きくなる。")
boxes(m, (36, 31, PIECE), (26, 34, KEYS), (24, 34, KEYS), (38, 31, COINS200), (4, 44, MPOT),
      (72, 44, LPOT))
enemies(m, (20, 42, PENGUIN), (30, 42, CAT), (36, 28, FIRE))
m.write()

# ---------------------------------------------------------------- Hidden_3-6 (boss 11)
m = Depth(3, 6, """
The blue snowman's hall (boss 11): the same hall as the cave snowman's, tile for tile (no ledge
it could stand on, its floor one-way ice over a crawlway), entered from Hidden_2-6 along floor 45
into the vestibule, whose door (2, 43) leads to the hall's door (9, 41). The sealed exit is
column 57, rows 33..45; the exit room east of it holds a return point and the shaft at columns
68..73 up into Hidden_3-5.
""", 17, [0] * 9, [1, 0, 0, 0, 1, 0, 0, 0])
m.copy_room('Inertia_5-5.txt')
for y in range(35, 45):
    for x in range(58, 75):
        m.g[y][x] = '.'                      # the exit room emptied of the cave's objects
m.openings['W'] = 45
m.door(2, 43, 'Hidden_3-6', 9, 41)           # the vestibule's door into the hall and back
m.door(9, 41, 'Hidden_3-6', 2, 43)
m.up(68, 73, 34, 45)
m.obj('return', 61, 43)
m.sign(64, 43, "青い雪だるまはとけて消えた。\n縦穴の上は深層の東への道。")
boxes(m, (59, 44, PIECE), (60, 44, KEYS), (62, 44, DEFUP), (63, 44, COINS300), (66, 44, LPOT))
m.enemy(44, 40, SNOWMAN)
m.write()

# ---------------------------------------------------------------- Hidden_3-5
m = Depth(3, 5, """
The rising cave: the shaft from the snowman's exit room (columns 68..73) lands on floor 40
(recovery point); ice ledges (columns 40..50) climb to floor 12, which runs east into the east
half (rows 7..11 open) and west to the shaft at columns 30..35 up into Hidden_3-4.
""", CAVE, CAVE_SPAWN, rough=True)
m.down(68, 73, 40)
m.carve(40, 30, 74, 39)                      # lower cave, floor 40
m.carve(40, 7, 50, 29)
m.ladder(40, 50, 12, 40)
m.carve(26, 7, 75, 11)                       # the upper corridor, floor 12
m.east(12)
m.up(30, 35, 6, 12)
m.ledge(56, 62, 35)
m.obj('recover', 60, 38)
m.sign(64, 38, "上の通路は東の深層へ続く。\n西の縦穴は上へ。")
boxes(m, (58, 34, PIECE), (56, 39, KEYS), (27, 11, COINS200), (62, 11, MPOT), (45, 39, COINS100))
enemies(m, (55, 36, PENGUIN), (45, 20, FIRE), (60, 9, CAT), (48, 30, CATBAT), (38, 8, ICESHOOTER))
m.write()

# ---------------------------------------------------------------- Hidden_3-4
m = Depth(3, 4, """
The weakening cave (magic recovers at half rate): the shaft from Hidden_3-5 (columns 30..35)
rises onto floor 40; the shaft at columns 50..55 climbs into Hidden_3-3; a cracked wall (column
9) hides a shelf with the Gravity upgrade.
""", CAVE, CAVE_SPAWN, WEAK, rough=True)
m.down(30, 35, 40)
m.carve(10, 30, 60, 39)                      # cave, floor 40
m.up(50, 55, 29, 40)
m.pit(40, 45, 40)
m.fill(9, 34, 9, 39, 'K')
m.carve(2, 34, 8, 39)                        # behind the cracked wall
m.ledge(14, 20, 36)
m.ledge(22, 28, 33)
m.threads(11, 49, 30, 3)
m.sign(26, 38, "この洞窟では\n魔力の戻りが遅い。")
boxes(m, (4, 39, GRAVITY), (25, 32, PIECE), (17, 35, KEYS), (58, 39, COINS100), (6, 39, KEYS))
enemies(m, (20, 37, PENGUIN), (42, 42, NEEDLE_LR), (38, 34, FIRE), (58, 36, CAT), (16, 31, ICESHOOTER2))
m.write()

# ================================================================ back in the castle wing
# ---------------------------------------------------------------- Hidden_3-3
m = Depth(3, 3, """
The sunken keep: the shaft from Hidden_3-4 (columns 50..55) rises onto floor 40; planks climb
to the Charge upgrade; the shaft at columns 30..35 climbs into Hidden_3-2.
""", CASTLE, CASTLE_SPAWN)
m.down(50, 55, 40)
m.carve(14, 18, 70, 39)                      # the keep, floor 40
m.up(30, 35, 17, 40)
m.plank(58, 64, 36)
m.plank(62, 68, 33)
m.plank(56, 62, 30)
m.plank(60, 66, 27)
m.plank(54, 58, 24)
m.fill(40, 36, 44, 39, 'W')
m.fill(20, 34, 22, 39, 'W')
m.battlements(40, 48, 24)
m.sign(16, 38, "縦穴の上は東へ抜ける道。\n雪だるまの部屋から\n戻ってきたなら、あと少し。")
boxes(m, (56, 23, CHARGE), (46, 23, PIECE), (63, 32, KEYS), (16, 39, MPOT), (66, 39, COINS100))
enemies(m, (26, 37, CATERPILLAR), (45, 20, PUMPKIN), (60, 34, BAT), (66, 24, ORB), (47, 37, SHOOTER))
m.write()

# ---------------------------------------------------------------- Hidden_3-2
m = Depth(3, 2, """
The east gate: the shaft from Hidden_3-3 (columns 30..35) rises onto floor 42, which runs east
into the east half (rows 37..41 open, solid above); recovery and save point before it. The
ledges at columns 10..20 climb to floor 14, which leads west onto the drop into Hidden_2-2.
""", CASTLE, CASTLE_SPAWN)
m.down(30, 35, 42)
m.carve(10, 34, 70, 41)                      # the gate hall, floor 42
m.east(42)
m.carve(10, 9, 20, 33)
m.ladder(10, 20, 14, 42)
m.carve(0, 9, 9, 13)                         # floor 14 west
m.west(14)
m.fill(44, 38, 46, 41, 'W')
m.obj('recover', 56, 40)
m.obj('save', 60, 40)
m.sign(64, 40, "東は深層の奥へ。\n西の上の道は入り口への近道。")
boxes(m, (68, 41, PIECE), (40, 41, KEYS), (3, 13, COINS300), (50, 41, LPOT), (26, 41, COINS50))
enemies(m, (36, 38, PUMPKIN), (26, 38, CATERPILLAR), (15, 20, BAT), (48, 36, ORB))
m.write()

print('Hidden_ west written')
