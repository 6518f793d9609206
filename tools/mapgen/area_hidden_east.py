"""隠された深層 (Hidden_, 6 x 6), east half: grid columns 4..6, the deepest maps.

Grey stone of the deep, where the bosses of the four dungeons return stronger. The west half
(columns 1..3, from the hub's strange-key door) is built by area_hidden_west.py; the two halves
meet at two joins only, every other edge between columns 3 and 4 is walled:
  J1: Hidden_3-2 / Hidden_4-2, floor 42, open rows 37..41 (the way in from the west);
  J2: Hidden_3-5 / Hidden_4-5, floor 12, open rows 7..11 (a shortcut back west).

Route: J1 into Hidden_4-2 (save point) -> floor 42 east into 5-2 -> shaft 60..65 up onto the
trapdoor of 5-1 (save and recovery points) -> floor 45 west into the balloon slime's arena 4-1
(boss 10: the room of the trap maze's arena, tile for tile; its sealed exit is column 56, rows
3..10 over floor 11) -> the exit room (return point) runs east along floor 11 through the upper
corridor of 5-1 (a cracked wall: the Break Power) into 6-1 -> shaft 30..35 down to 6-2 -> shaft
50..55 down to 6-3 (a spike pit twelve tiles long) -> floor 42 west into 5-3 (shop, save,
recovery) -> floor 30 west into 4-3 -> shaft 40..45 down to 4-4: key switch 0 on the high east
block lowers the gate of column 26 (rows 26..33) -> the west room's shaft 8..13 down to 4-5 (J2,
recovery) -> shaft 60..65 down to 4-6: key switch 0 at the west end of the upper hall opens the
slab of row 23 (columns 54..57) -> the lower hall, floor 42 east into 5-6 (dark) -> shaft
40..45 up to 5-5 -> shaft 20..25 up to 5-4 -> the low gallery of floor 20 (an air-dash pit)
east into 6-4 -> shaft 50..55 down to 6-5: key switch 0 opens the slab of row 23 (columns
31..34) -> the lower hall (recovery, save point, shop) -> shaft 8..13 down to 6-6: the tunnel of
floor 15 enters the mother core's arena (boss 12: the ancient ruins' arena, tile for tile) high
on its west wall. Its sealed exit is column 18, rows 30..38 over floor 39; behind it the exit
room holds the door into the final chamber (Main_4-3) and a return point.

Boss arenas are copied from the sources of the rooms they repeat (Trap_3-2, Relic_1-5); only the
walls outside the rooms are cut for the new ways in.
"""
import glob
import os

from mapkit import Map, MAPS, TEXT

# The scripts of this half are all written below: drop the old ones so that moved signs and doors
# leave no stale files behind.
for old in glob.glob(os.path.join(TEXT, '[[]*[]] Hidden_[456]-*.txt')):
    os.remove(old)

CHIP, BG, MUSIC = 'chip_hidden.png', 'bg_hidden.png', 'BGM_Hidden.mp3'
TRAPS = [1, 1, 1, 0, 0, 0, 0, 0, 0]          # set 16: grey mushrooms, tanuki, birds
TRAPS_DEEP = [1, 1, 1, 1, 0, 0, 0, 0, 0]     # + the grey witch
RUINS = [1, 1, 1, 0, 0, 0, 0, 0, 0]          # set 18: grey rats, bombers, evil rings
NONE = [0] * 9
DARK = [0, 1, 0, 0, 0, 0, 0, 0]
WEAK = [0, 0, 1, 0, 0, 0, 0, 0]
BOSSMAP = [1, 0, 0, 0, 0, 0, 0, 0]
(KEYS, LPOT, MPOT, RETURN, SAVEC, LIFEUP, MAGICUP, MAGICREC, DEFUP, GATLING, STORM, WAVE, BLAST,
 GRAVITY, CHARGE, PIECE) = (8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 43)
# Kind slots of set 16 (the grey trap maze) and set 18 (the grey ruins).
SHROOM, TANUKI, BIRD, WITCH, TURRET, TURRET2, BALLOON = range(7)
RAT, BOMB, RING, DRAGON, TURRET_R, TURRET_R2, CORE, BIT0, BIT1, BIT2 = range(10)
NEEDLE, NEEDLE_H, NEEDLE_V, NEEDLE_HF, NEEDLE_VF = 11, 12, 13, 14, 15

# Where the final chamber's door stands in Hidden_6-6 (head cell), and where it leads.
FINAL_DOOR = (4, 37)
FINAL_CHAMBER = ('Main_4-3', 5, 41)

BOXES = []


def new(x, y, about, spawn=None, flags=None, enemyset=None):
    if enemyset is None:
        enemyset = 16 if y <= 3 else 18
    if spawn is None:
        spawn = TRAPS if enemyset == 16 else RUINS
    return Map('Hidden', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags)


def west(m, floor, h=4):
    m.carve(0, floor - h, 4, floor - 1)


def east(m, floor, h=4):
    m.carve(71, floor - h, 75, floor - 1)


def gate(m, x0, x1, y0, y1):
    """A gate of carved blocks, exactly the cells a key switch clears."""
    m.fill(x0, y0, x1, y1, 'X')


def pit(m, x0, x1, floor, depth=2):
    """A spike pit in the floor, shallow enough to jump back out of."""
    m.carve(x0, floor, x1, floor + depth - 1)
    m.row(x0, x1, floor + depth, 'M')


def crumble(m, x0, x1, floor, depth=2):
    """A crumbling floor over a spike pit: it gives way at the first step."""
    pit(m, x0, x1, floor, depth)
    m.row(x0, x1, floor, 'C')


def trapdoor(m, x0, x1, floor):
    """Upper end of a shaft closed by a one-way plank level with the floor: a hero rising from
    the map below lands on it; Down + jump drops back through it."""
    m.shaft_top(x0, x1, floor)
    m.plank(x0, x1, floor)


def torches(m, y, x0, x1, step=10):
    m.dress(range(x0, x1 + 1, step), y, 't')


def copy_room(m, source, x0, y0, x1, y1):
    """Copies a rectangle of another map's source grid, tile for tile."""
    with open(os.path.join(MAPS, source + '.txt'), encoding='utf-8') as f:
        lines = f.read().split('\n')
    grid = lines[lines.index('grid') + 1:lines.index('end')]
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            m.set(x, y, grid[y][x])


def finish(m, boxes, enemies):
    for b in boxes:
        m.box(*b)
        BOXES.append((m.name, b[2]))
    for e in enemies:
        m.enemy(*e)
    m.write()


# ================================================================= the way in from the west
# ---------------------------------------------------------------- Hidden_4-2 (J1)
m = new(4, 2, """
The east half's threshold: J1 from Hidden_3-2 (west edge, floor 42, rows 37..41) into the hall of
the deep (save point, signs), shelves and planks over it; floor 42 east to Hidden_5-2.
""")
m.carve(0, 37, 3, 41)                        # J1
m.carve(3, 18, 70, 41)                       # the hall, floor 42
east(m, 42)
m.fill(42, 18, 47, 27)                       # a pillar hanging from the roof
m.ledge(12, 17, 38)
m.ledge(20, 25, 35)
m.ledge(12, 17, 32)
m.plank(20, 28, 29)
m.ledge(50, 56, 38)
m.ledge(58, 64, 34)
m.ledge(50, 56, 30)
m.ledge(58, 64, 26)
m.plank(60, 68, 22)
m.fill(3, 18, 10, 26)
torches(m, 36, 6, 66)
m.obj('save', 6, 40)
m.sign(9, 40, "隠された深層の奥へ。\n倒したはずの主たちが\nより強くなって待っている。")
m.sign(40, 40, "この先の深層は\nあらゆる力を試される。\n鍵を切らさぬように。")
finish(m, [(24, 28, PIECE), (15, 31, KEYS), (53, 29, LPOT), (64, 21, KEYS), (61, 33, 6)],
       [(18, 40, SHROOM), (32, 39, TANUKI), (34, 20, BIRD), (58, 38, TANUKI), (62, 18, WITCH),
        (52, 40, NEEDLE_H)])

# ---------------------------------------------------------------- Hidden_5-2
m = new(5, 2, """
The drowned gallery: from Hidden_4-2 (floor 42) east over a spike pit ten tiles long to the shaft
(columns 60..65) up to Hidden_5-1; shelves over the hall hold the treasure.
""", TRAPS_DEEP)
west(m, 42)
m.carve(4, 22, 58, 41)                       # the gallery, floor 42
m.carve(58, 10, 70, 41)                      # the shaft room
m.shaft_bottom(60, 65, 10, 42)
pit(m, 24, 33, 42)
m.ledge(8, 14, 38)
m.ledge(16, 22, 35)
m.ledge(36, 42, 36)
m.ledge(44, 50, 32)
m.ledge(34, 40, 28)
m.plank(20, 28, 26)
m.plank(48, 54, 25)
m.sign(8, 40, "トゲの穴は長い。\nダッシュして二段ジャンプで越えよ。")
torches(m, 38, 8, 56)
finish(m, [(24, 25, PIECE), (52, 24, MAGICUP), (38, 27, KEYS), (68, 41, MPOT), (46, 31, 5)],
       [(40, 40, TANUKI), (50, 39, SHROOM), (30, 30, BIRD), (54, 28, WITCH), (28, 43, NEEDLE_H)])

# ---------------------------------------------------------------- Hidden_5-1
m = new(5, 1, """
Before the balloon slime: the shaft from Hidden_5-2 (columns 60..65) ends on a trapdoor in the
lower hall (floor 45: save and recovery points); floor 45 west into the arena (Hidden_4-1). Above,
cut off from the hall, the corridor of floor 11 leads from the arena's exit room (west edge,
rows 7..10) east to Hidden_6-1, through a cracked wall.
""")
m.carve(0, 41, 4, 44)                        # into the arena
m.carve(4, 32, 70, 44)                       # the lower hall, floor 45
trapdoor(m, 60, 65, 45)
m.ledge(30, 36, 41)
m.ledge(38, 44, 38)
m.ledge(46, 52, 35)
m.ledge(20, 26, 38)
m.obj('save', 10, 43)
m.obj('recover', 14, 43)
m.sign(18, 43, "西は風船スライムの広間。\nチャージショットは効かない。\nほかの弾で撃ち落とせ。")
m.carve(0, 7, 75, 10)                        # the upper corridor, floor 11
m.carve(20, 3, 54, 10)
m.col(40, 3, 10, 'K')                        # cracked wall
m.ledge(24, 29, 8)
m.ledge(46, 51, 7)
m.sign(36, 9, "ひびの入った壁。\n壊す力があれば通れる。")
torches(m, 40, 8, 68)
finish(m, [(49, 34, PIECE), (27, 7, LIFEUP), (48, 6, KEYS), (33, 40, LPOT), (70, 10, KEYS),
           (6, 44, 6)],
       [(28, 43, TANUKI), (44, 43, SHROOM), (40, 34, BIRD), (56, 40, SHROOM), (30, 9, TANUKI),
        (60, 9, BIRD)])

# ---------------------------------------------------------------- Hidden_4-1 (boss 10)
m = new(4, 1, """
The balloon slime's arena (boss 10), the trap maze's arena tile for tile: the hall of floor 45
with its ladder of planks up to the shelf of floor 11. The way in is floor 45 from Hidden_5-1
into a closed vestibule east of the hall, whose door (60, 43) sets the hero down in the hall at
(53, 43), one way: no push throws him out mid-fight. The sealed exit is column 56, rows 3..10
over floor 11; behind it the exit room (return point) leads east along floor 11.
""", NONE, BOSSMAP)
copy_room(m, 'Trap_3-2', 0, 0, 56, 46)
m.fill(38, 0, 43, 1)                         # no map above: the old drop is rock again
m.carve(57, 3, 73, 10)                       # exit room, floor 11
m.carve(74, 7, 75, 10)                       # ... on east to Hidden_5-1
m.carve(57, 41, 75, 44)                      # the way in, floor 45: a closed vestibule whose door
m.door(60, 43, 'Hidden_4-1', 53, 43)         # drops the hero into the hall (one way)
m.obj('return', 62, 9)
m.sign(66, 9, "風船スライムは割れて消えた。\n東へ進めば深層の奥へ。")
finish(m, [(70, 10, DEFUP), (58, 10, PIECE), (68, 10, KEYS), (72, 10, 7), (60, 10, MPOT)],
       [(20, 10, BALLOON)])

# ---------------------------------------------------------------- Hidden_6-1
m = new(6, 1, """
The north-east vault: the corridor of floor 11 from Hidden_5-1 ends over a deep hall (floor 31);
ledges climb back up; the shaft at columns 30..35 goes down to Hidden_6-2.
""", TRAPS_DEEP)
m.carve(0, 7, 24, 10)                        # the corridor, floor 11
m.carve(25, 4, 72, 30)                       # the hall, floor 31
m.zigzag(25, 36, 13, 28)
trapdoor(m, 30, 35, 31)
m.fill(56, 4, 72, 12)
m.fill(62, 13, 72, 16)
m.fill(62, 22, 72, 30)                       # the east block, nine rows high
m.ledge(44, 50, 27)
m.ledge(52, 58, 23)
m.ledge(44, 50, 19)
m.ledge(52, 58, 15)
m.carve(64, 17, 71, 21)                      # an alcove in the block behind a cracked wall
m.col(63, 17, 21, 'K')
torches(m, 28, 40, 70, 8)
m.sign(22, 9, "この下は深い広間。\n縦穴は南の深層へ続く。")
finish(m, [(68, 21, STORM), (55, 14, PIECE), (47, 18, KEYS), (66, 21, 5), (40, 30, LPOT)],
       [(42, 28, TANUKI), (54, 28, SHROOM), (48, 10, BIRD), (36, 12, WITCH), (58, 20, BIRD)])

# ---------------------------------------------------------------- Hidden_6-2
m = new(6, 2, """
The crumbling hall: the shaft from Hidden_6-1 (columns 30..35) lands in the hall of floor 30,
crumbling floors over spikes on both sides; the trapdoor at columns 50..55 drops into
Hidden_6-3. Magic is weak here.
""", flags=WEAK)
m.carve(6, 12, 70, 29)                       # the hall, floor 30
m.shaft_bottom(30, 35, 11, 30)
trapdoor(m, 50, 55, 30)
crumble(m, 16, 20, 30)
crumble(m, 40, 44, 30)
m.fill(60, 22, 70, 29)                       # the high shelf, eight rows over the floor
m.ledge(8, 13, 26)
m.ledge(16, 21, 23)
m.ledge(40, 46, 25)
m.plank(22, 27, 19)
torches(m, 27, 8, 68, 12)
m.sign(48, 28, "床が崩れる広間。\n東の高い棚は跳んで登れ。")
finish(m, [(68, 21, MAGICREC), (24, 18, PIECE), (10, 25, KEYS), (43, 24, 5), (64, 21, MPOT)],
       [(24, 28, SHROOM), (36, 28, TANUKI), (58, 27, TANUKI), (30, 20, BIRD), (18, 31, NEEDLE_H),
        (42, 31, NEEDLE_H)])

# ---------------------------------------------------------------- Hidden_6-3
m = new(6, 3, """
The long pit: the shaft from Hidden_6-2 (columns 50..55) lands on floor 42; west, a spike pit
twelve tiles long (a dash jump with the double jump), then floor 42 west to Hidden_5-3.
""", TRAPS_DEEP)
m.carve(4, 26, 70, 41)                       # the hall, floor 42
m.shaft_bottom(50, 55, 25, 42)
west(m, 42)
pit(m, 18, 29, 42)
m.fill(4, 26, 14, 33)
m.ledge(60, 66, 38)
m.ledge(64, 70, 34)
m.ledge(56, 62, 31)
m.ledge(34, 40, 37)
m.ledge(40, 46, 33)
m.plank(24, 32, 34)
torches(m, 38, 34, 68)
m.sign(32, 40, "西の穴は長い。\nダッシュから二段ジャンプで跳べ。")
finish(m, [(58, 30, BLAST), (28, 33, PIECE), (43, 32, KEYS), (66, 33, 6), (8, 41, LPOT)],
       [(38, 40, TANUKI), (62, 40, SHROOM), (44, 28, BIRD), (10, 39, TANUKI), (22, 43, NEEDLE_HF)])

# ---------------------------------------------------------------- Hidden_5-3
m = new(5, 3, """
The deep market (floor 42): recovery, save point and the merchant of the deep between Hidden_6-3
(east) and the west block, whose top (floor 30) leads west to Hidden_4-3.
""")
east(m, 42)
m.carve(4, 18, 70, 41)                       # the market, floor 42
m.fill(0, 30, 19, 41)                        # the west block
west(m, 30)
m.carve(4, 26, 19, 29)
m.ledge(20, 26, 39)
m.ledge(27, 33, 36)
m.ledge(20, 26, 33)
m.plank(44, 54, 34)
m.plank(56, 62, 30)
m.ledge(36, 42, 26)
m.obj('recover', 40, 40)
m.obj('save', 44, 40)
m.shop(48, 40, "深層のよろず屋", [(8, 80, -1), (9, 100, -1), (13, 100, 23), (16, 100, 24)])
m.sign(52, 40, "深層のよろず屋。\n西の岩棚の上が先へ続く道。")
m.obj('lantern', 36, 40)
m.obj('lantern', 56, 40)
finish(m, [(60, 29, PIECE), (39, 25, KEYS), (10, 29, MPOT), (68, 41, 6), (50, 33, RETURN)],
       [(62, 40, SHROOM), (24, 40, TANUKI), (48, 24, BIRD), (12, 27, TANUKI)])

# ---------------------------------------------------------------- Hidden_4-3
m = new(4, 3, """
The hall of falling floors: from Hidden_5-3 (floor 30) west over crumbling floors and spike pits
to the trapdoor at columns 40..45, down to Hidden_4-4; a cracked wall shuts the west treasury.
""", TRAPS_DEEP)
east(m, 30)
m.carve(4, 12, 70, 29)                       # the hall, floor 30
trapdoor(m, 40, 45, 30)
crumble(m, 52, 56, 30)
crumble(m, 30, 35, 30)
m.col(16, 20, 29, 'K')                       # the treasury wall
m.fill(4, 12, 15, 19)
m.ledge(48, 54, 26)
m.ledge(56, 62, 22)
m.ledge(46, 52, 18)
m.ledge(22, 28, 25)
m.sign(64, 28, "崩れる床に気をつけよ。\n縦穴は南の鍵の間へ。")
torches(m, 24, 20, 66)
finish(m, [(8, 29, GATLING), (12, 29, KEYS), (50, 17, PIECE), (60, 21, 6), (25, 24, LPOT), (48, 17, MPOT)],
       [(58, 27, TANUKI), (36, 27, SHROOM), (24, 27, TANUKI), (40, 16, BIRD), (20, 14, WITCH),
        (54, 31, NEEDLE_H)])

# ================================================================= the three key switches
# ---------------------------------------------------------------- Hidden_4-4 (key switch 0)
m = new(4, 4, """
The first gate: the shaft from Hidden_4-3 (columns 40..45) lands in the east hall (floor 34);
key switch 0 stands on the block at its east end, eight rows high, and lowers the gate of column
26 (rows 26..33); the west room beyond holds the shaft (columns 8..13) down to Hidden_4-5.
""")
m.carve(27, 14, 70, 33)                      # the east hall, floor 34
m.shaft_bottom(40, 45, 13, 34)
gate(m, 26, 26, 26, 33)
m.carve(4, 26, 25, 33)                       # the west room
trapdoor(m, 8, 13, 34)
m.fill(60, 26, 70, 33)                       # the block, eight rows high
m.switch(0, 66, 25)
m.ledge(30, 36, 30)
m.ledge(50, 56, 28)
m.ledge(30, 36, 24)
m.fill(27, 14, 38, 19)
m.sign(28, 32, "固く閉ざされた扉。\n東の高い岩の上にスイッチ。")
m.sign(20, 32, "縦穴は南へ。\n西の深層への近道がある。")
torches(m, 30, 42, 58, 8)
finish(m, [(68, 25, PIECE), (33, 23, KEYS), (53, 27, MPOT), (5, 33, KEYS), (16, 33, 6)],
       [(48, 31, RAT), (56, 31, BOMB), (34, 28, RING), (18, 31, RAT), (48, 33, NEEDLE_H)])

# ---------------------------------------------------------------- Hidden_4-5 (J2)
m = new(4, 5, """
The crossing: the shaft from Hidden_4-4 (columns 8..13) comes down into the west room (floor 12,
recovery point), which opens west onto J2 (floor 12, rows 7..11) to Hidden_3-5; east, the drop
into the cavern (floor 42) and its shaft (columns 60..65) down to Hidden_4-6.
""")
m.carve(0, 7, 30, 11)                        # the west room and J2, floor 12
m.shaft_bottom(8, 13, 6, 12)
m.carve(31, 7, 70, 41)                       # the cavern, floor 42
trapdoor(m, 60, 65, 42)
m.zigzag(31, 42, 14, 38, start_right=False)
m.ledge(48, 54, 30)
m.ledge(56, 62, 26)
m.plank(64, 70, 22)
m.fill(44, 7, 70, 16)
m.obj('recover', 22, 10)
m.sign(26, 10, "西は深層の西への近道。\n東の洞窟の縦穴は南へ。")
finish(m, [(68, 21, LIFEUP), (52, 29, PIECE), (4, 11, KEYS), (60, 25, LPOT), (46, 41, 5)],
       [(50, 39, BOMB), (40, 39, RAT), (56, 20, RING), (66, 39, RAT)])

# ---------------------------------------------------------------- Hidden_4-6 (key switch 0)
m = new(4, 6, """
The slab hall: the shaft from Hidden_4-5 (columns 60..65) lands in the upper hall (floor 23);
key switch 0 on the west ledges opens the slab of row 23, columns 54..57; below it, ledges up
from the lower hall (floor 42), which runs east to Hidden_5-6.
""")
m.carve(4, 12, 72, 22)                       # the upper hall, floor 23
m.shaft_bottom(60, 65, 11, 23)
gate(m, 54, 57, 23, 23)
m.ledge(12, 17, 19)
m.ledge(4, 9, 16)
m.switch(0, 6, 15)
m.plank(24, 32, 18)
m.plank(36, 44, 15)
m.carve(50, 24, 62, 41)                      # under the slab
m.zigzag(50, 61, 26, 38)
m.carve(4, 32, 70, 41)                       # the lower hall, floor 42
east(m, 42)
m.ledge(10, 16, 38)
m.ledge(18, 24, 35)
m.ledge(30, 36, 38)
m.sign(48, 21, "石板の下に空洞がある。\n西の高い足場にスイッチ。")
torches(m, 20, 8, 68)
finish(m, [(40, 14, GRAVITY), (28, 17, PIECE), (8, 15, KEYS), (21, 34, KEYS), (6, 41, LPOT)],
       [(30, 20, RAT), (46, 20, BOMB), (20, 14, RING), (40, 39, RAT), (24, 39, BOMB)])

# ================================================================= the deep south-east
# ---------------------------------------------------------------- Hidden_5-6
m = new(5, 6, """
The dark hall: from Hidden_4-6 (floor 42) east across crumbling floors; the shaft at columns
40..45 climbs to Hidden_5-5. Darkness.
""", flags=DARK)
west(m, 42)
m.carve(4, 24, 70, 41)                       # the hall, floor 42
m.shaft_bottom(40, 45, 23, 42)
crumble(m, 20, 24, 42)
crumble(m, 52, 57, 42)
m.ledge(60, 66, 38)
m.ledge(64, 70, 34)
m.ledge(56, 62, 30)
m.ledge(10, 16, 38)
m.ledge(14, 20, 34)
m.sign(34, 40, "暗い広間。\n足元の崩れる床に注意。")
finish(m, [(59, 29, PIECE), (68, 33, LIFEUP), (17, 33, KEYS), (66, 41, 6), (8, 41, MPOT), (12, 37, 5)],
       [(30, 40, RAT), (50, 40, BOMB), (36, 30, RING), (62, 40, RAT), (22, 43, NEEDLE_H)])

# ---------------------------------------------------------------- Hidden_5-5
m = new(5, 5, """
The well hall: the shaft from Hidden_5-6 (columns 40..45) ends on a trapdoor in the hall of
floor 33; the shaft at columns 20..25 climbs on to Hidden_5-4; a dragon head guards the east.
""")
m.carve(4, 16, 70, 32)                       # the hall, floor 33
trapdoor(m, 40, 45, 33)
m.shaft_bottom(20, 25, 15, 33)
m.fill(56, 16, 70, 22)
m.ledge(48, 54, 29)
m.ledge(56, 62, 26)
m.ledge(6, 12, 29)
m.ledge(10, 16, 25)
m.plank(30, 36, 27)
m.sign(38, 31, "縦穴は北の回廊へ。\n低い回廊には長い穴がある。")
finish(m, [(60, 25, PIECE), (14, 24, MAGICUP), (33, 26, KEYS), (68, 32, 6), (8, 28, KEYS)],
       [(50, 30, RAT), (30, 30, BOMB), (46, 20, RING), (64, 26, DRAGON), (12, 30, RAT)])

# ---------------------------------------------------------------- Hidden_5-4
m = new(5, 4, """
The tower and the low gallery: the shaft from Hidden_5-5 (columns 20..25) ends on a trapdoor in
the west hall (floor 38); the tower of ledges climbs to the low gallery of floor 20 (three free
rows, a pit nine tiles long and too deep to climb out of: the air dash, or a dash jump with
both jumps at once; a crawlway leads from
its bottom back into the tower), east to Hidden_6-4.
""")
m.carve(4, 28, 34, 37)                       # the west hall, floor 38
trapdoor(m, 20, 25, 38)
m.carve(26, 14, 39, 37)                      # the tower
m.zigzag(26, 39, 20, 35, start_right=False)
m.carve(40, 17, 75, 19)                      # the low gallery, floor 20
m.carve(52, 20, 60, 29)                      # the pit, ten rows deep: no climbing out
m.row(55, 60, 30, 'M')
m.carve(39, 28, 51, 29)                      # ... but a crawlway back into the tower
m.ledge(6, 12, 34)
m.ledge(12, 18, 31)
m.sign(8, 36, "塔の上は低い回廊。\n長い穴は空中ダッシュで越えよ。")
finish(m, [(15, 30, PIECE), (29, 22, WAVE), (46, 19, KEYS), (72, 19, 6), (28, 37, LPOT)],
       [(14, 36, RAT), (30, 36, BOMB), (32, 24, RING), (66, 18, RAT), (57, 29, NEEDLE_H)])

# ---------------------------------------------------------------- Hidden_6-4
m = new(6, 4, """
The lookout: the low gallery from Hidden_5-4 (floor 20, rows 17..19) opens onto a shelf over the
hall (floor 31); the trapdoor at columns 50..55 drops into Hidden_6-5.
""")
m.carve(0, 17, 20, 19)                       # the gallery, floor 20
m.carve(21, 6, 70, 30)                       # the hall, floor 31
m.fill(21, 20, 30, 30)                       # the shelf under the gallery's mouth
trapdoor(m, 50, 55, 31)
m.ledge(34, 40, 27)
m.ledge(42, 48, 24)
m.ledge(58, 64, 27)
m.ledge(62, 68, 23)
m.ledge(54, 60, 19)
m.ledge(44, 50, 15)
m.ledge(34, 40, 11)
m.sign(28, 18, "縦穴の下は最後の石板の間。")
finish(m, [(37, 10, PIECE), (66, 22, KEYS), (47, 14, MAGICUP), (38, 30, MPOT), (24, 19, 5)],
       [(40, 28, RAT), (60, 28, BOMB), (48, 10, RING), (65, 6, DRAGON), (64, 28, RAT)])

# ---------------------------------------------------------------- Hidden_6-5 (key switch 0)
m = new(6, 5, """
The last slab: the shaft from Hidden_6-4 (columns 50..55) lands in the upper hall (floor 23); key
switch 0 at its east end opens the slab of row 23, columns 31..34; the lower hall (floor 42)
holds recovery, save point and shop; its shaft (columns 8..13) goes down to the mother core's
arena in Hidden_6-6.
""")
m.carve(6, 10, 72, 22)                       # the upper hall, floor 23
m.shaft_bottom(50, 55, 9, 23)
gate(m, 31, 34, 23, 23)
m.fill(62, 10, 72, 13)
m.ledge(60, 66, 19)
m.ledge(68, 72, 16)
m.switch(0, 70, 15)
m.plank(12, 20, 19)
m.plank(38, 46, 18)
m.carve(27, 24, 38, 41)                      # under the slab
m.zigzag(27, 38, 26, 38)
m.carve(4, 30, 70, 41)                       # the lower hall, floor 42
trapdoor(m, 8, 13, 42)
m.obj('recover', 18, 40)
m.obj('save', 22, 40)
m.shop(50, 40, "最深部の露店", [(8, 90, -1), (10, 100, -1), (14, 100, 25), (12, 100, -1)])
m.sign(14, 40, "この下はマザーコアの間。\nチャージショットでなければ\nほとんど傷がつかない。")
m.sign(28, 21, "石板の下が最後の道。\n東の高い足場にスイッチ。")
m.obj('lantern', 46, 40)
m.obj('lantern', 54, 40)
torches(m, 36, 42, 68)
finish(m, [(16, 18, PIECE), (42, 17, SAVEC), (66, 41, KEYS), (60, 41, 7), (6, 41, LPOT)],
       [(24, 20, RAT), (44, 20, BOMB), (58, 20, RING), (62, 40, RAT), (40, 40, BOMB)])

# ---------------------------------------------------------------- Hidden_6-6 (boss 12)
m = new(6, 6, """
The mother core's arena (boss 12), the ancient ruins' arena tile for tile: the whole map east of
column 18 (floor 39, ledges to shoot from). The way in, and out while the boss lives again, is the
shaft from Hidden_6-5 (columns 8..13) and the tunnel of floor 15 through the west wall (rows
11..14). The sealed exit is column 18, rows 30..38; the exit room west of it holds the door into
the final chamber (Main_4-3) and a return point.
""", NONE, BOSSMAP)
copy_room(m, 'Relic_1-5', 18, 0, 75, 46)
m.fill(75, 34, 75, 38)                       # no map east: the old way in is rock again
m.door(73, 37, 'Hidden_6-6', 66, 37)         # the ruins' vestibule and its door, kept as they are
m.door(66, 37, 'Hidden_6-6', 73, 37)
m.carve(2, 30, 17, 38)                       # exit room, floor 39
m.shaft_bottom(8, 13, 10, 15)
m.carve(2, 11, 18, 14)                       # the tunnel, floor 15
m.door(FINAL_DOOR[0], FINAL_DOOR[1], *FINAL_CHAMBER)
m.obj('return', 9, 37)
m.obj('save', 16, 37)                        # the save point before the final chamber
m.sign(13, 37, "マザーコアは沈黙した。\n扉の先は迷宮の主の部屋。\n帰りはこの扉から戻れる。")
m.sign(4, 13, "東はマザーコアの間。\n主を倒せば最後の扉が開く。")
finish(m, [(15, 38, PIECE), (11, 38, CHARGE), (7, 38, KEYS), (2, 38, 7), (16, 14, KEYS)],
       [(44, 8, CORE), (30, 20, BIT0), (60, 20, BIT1)])

# ---------------------------------------------------------------- figures
keys = sum(1 for _, c in BOXES if c == KEYS)
pieces = {n for n, c in BOXES if c == PIECE}
assert len(BOXES) == 93, len(BOXES)
assert len(pieces) == 18, sorted(pieces)
print('Hidden_ east written: %d boxes, %d of them keys' % (len(BOXES), keys))
