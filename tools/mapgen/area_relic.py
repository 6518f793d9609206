"""エンシェントレリック (Relic_, 5 x 5): the ancient ruins, the last dungeon before the ending.

Sandstone halls of a vanished people, broken columns, a stepped pyramid, low galleries over spike
pits (the air dash) and stone gates that key switches lower: a switch maze. Route (a spiral):
the hub's relic door lands in Relic_1-1 (door back to Main_3-4 (40, 40), save point) -> east
along the low gallery 2-1 (floor 42, pits 8 and 9 long) -> the pyramid hall 3-1 -> floor 34 into
4-1 (switch 0 lowers the gate at column 33) -> 5-1 -> shaft 40..45 down to 5-2 -> floor 22 west
into 4-2 (switch 0 opens the slab of row 22, columns 51..54; farther west lie the market 3-2 with
shop and save point, 2-2 and the drain-ring vault of 1-2 behind its gate at column 46) -> through
the slab, shaft 60..65 down to 4-3 -> floor 45 east into 5-3 (switch 0, gate column 59) ->
trapdoor 66..71 down to 5-4 -> crumbling floor, shaft 60..65 down to 5-5 (switch 0, gate column
41) -> floor 33 west through the gallery 4-5 (4-4 is a crypt above it) to 3-5 -> shaft 30..35 up
to 3-4 -> shaft 50..55 up to 3-3 (switch 0, gate column 29) -> floor 45 west into 2-3 (switch 0
opens column 18 to the west wing 1-3 / 1-4) -> trapdoor 40..45 down to 2-4 -> the crypt gallery,
shaft 64..69 down to 2-5: three gates at columns 26, 28, 30 and four switches east of them (2
and 3 both lower column 30) -> recovery, save point and shop -> floor 39 west into the mother
core's arena 1-5 (boss 4). Its sealed exit is column 18, rows 30..38 over floor 39; the exit room
holds a return point, the first door after the fourth boss, which starts the ending.
"""
from mapkit import Map, boxes, enemies

CHIP, BG, MUSIC = 'chip_relic.png', 'bg_relic.png', 'BGM_Relic.mp3'
EARLY = [1, 1, 1, 1, 1, 1, 1, 0, 0]           # rats, bombers, evil rings
LATE = [1, 1, 1, 1, 1, 1, 1, 1, 0]            # + the big bomber (never the dragon head, turrets)
(KEYS, LPOT, MPOT, RETURN, SAVEC, LIFEUP, MAGICUP, MAGICREC, DEFUP, GATLING, STORM, WAVE, BLAST,
 GRAVITY, DRAIN, PIECE) = (8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 30, 43)
DARK = [0, 1, 0, 0, 0, 0, 0, 0]
WEAK = [0, 0, 1, 0, 0, 0, 0, 0]
# Enemy kinds of set 9.
RAT0, RAT1, RAT2, BOMB0, BOMB1, RING0, RING1, BIGBOMB, DRAGON, TURRET0, TURRET1 = range(11)
NEEDLE, NEEDLE_H, NEEDLE_V, NEEDLE_HF, NEEDLE_VF = 11, 12, 13, 14, 15


def new(x, y, about, spawn=EARLY, flags=None, enemyset=9):
    return Map('Relic', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags)


def west(m, floor, h=4):
    m.carve(0, floor - h, 4, floor - 1)


def east(m, floor, h=4):
    m.carve(71, floor - h, 75, floor - 1)


def pillar(m, x, floor, h):
    """A broken column standing on the floor (solid carved stone, jumped over when short)."""
    m.fill(x, floor - h, x, floor - 1, 'X')


def lintel(m, x0, x1, y):
    """A fallen lintel hanging under a ceiling: carved stone with dark stones under it."""
    m.row(x0, x1, y, 'X')


def gate(m, x0, x1, y0, y1):
    """A stone gate of carved blocks, exactly the cells a key switch clears."""
    m.fill(x0, y0, x1, y1, 'X')


def frieze(m, x0, x1, y, every=4):
    """Carved windows along a hall's upper wall (decoration only)."""
    m.dress(range(x0, x1 + 1, every), y, 'o')


def torches(m, xs, y):
    m.dress(xs, y, 't')


def gallery(m, x0, x1, floor):
    """A low gallery: three free rows over `floor`."""
    m.carve(x0, floor - 3, x1, floor - 1)


def pit(m, x0, width, floor, depth=4):
    """A spike pit in a gallery floor: `depth` rows deep, spikes on its bottom."""
    m.carve(x0, floor, x0 + width - 1, floor + depth - 1)
    m.row(x0, x0 + width - 1, floor + depth, 'M')


def trapdoor(m, x0, x1, floor):
    """Upper end of a shaft closed by a one-way plank level with the floor: walk over it, drop
    through it (Down + jump), and a hero rising from the map below lands on it."""
    m.shaft_top(x0, x1, floor)
    m.plank(x0, x1, floor)


def dress(m):
    """Rubble on the floors and roots hanging from the ceilings of the open halls (decoration,
    passable), placed by a fixed pattern so that the sources stay the same from run to run."""
    g = m.g
    for y in range(1, len(g) - 1):
        for x in range(1, len(g[0]) - 1):
            if g[y][x] != '.':
                continue
            h = (x * 7 + y * 13 + m.gx * 5 + m.gy * 11) % 17
            if g[y + 1][x] == '#' and g[y - 1][x] == '.' and h in (0, 9):
                g[y][x] = 'r'
            elif g[y - 1][x] == '#' and g[y + 1][x] == '.' and h in (3, 12):
                g[y][x] = 'v'


def finish(m):
    dress(m)
    m.write()


# ---------------------------------------------------------------- Relic_1-1
m = new(1, 1, """
Entrance: the door back to the hub road (4, 40), a save point and the first signs; the hall of
broken columns (floor 42) ends in the low gallery east to Relic_2-1 (rows 39..41).
""")
m.carve(2, 14, 62, 41)                       # entrance hall, floor 42
m.carve(63, 39, 75, 41)                      # the low gallery begins
for x, h in ((18, 2), (34, 3), (44, 2), (52, 1)):
    pillar(m, x, 42, h)
lintel(m, 10, 26, 14)
lintel(m, 40, 58, 14)
m.fill(2, 14, 9, 24)
m.ledge(8, 13, 38)
m.ledge(14, 19, 35)
m.ledge(22, 27, 32)
m.ledge(14, 19, 29)
m.ledge(22, 27, 26)
m.plank(30, 40, 23)
m.ledge(44, 50, 26)
m.ledge(52, 58, 29)
m.ledge(54, 60, 35)
frieze(m, 10, 60, 16, 6)
torches(m, (12, 28, 40, 58), 36)
m.door(4, 40, 'Main_3-4', 40, 40)
m.obj('save', 7, 40)
m.sign(10, 40, "エンシェントレリックへようこそ。\n遺跡の扉は石のスイッチで開く。\n扉の数だけスイッチがあるという。")
m.sign(60, 40, "この先は天井の低い回廊。\n落とし穴の上は空中ダッシュで越えよ。")
boxes(m, *[(35, 22, PIECE), (24, 25, KEYS), (47, 25, MPOT), (55, 28, 4), (3, 41, LPOT)])
enemies(m, *[(28, 40, RAT0), (48, 40, RAT1), (24, 18, RING0), (46, 22, BOMB0)])
finish(m)

# ---------------------------------------------------------------- Relic_2-1
m = new(2, 1, """
The low gallery (floor 42, rows 39..41 free): spike pits 8 and 9 tiles long that only the air
dash crosses; between them a well climbs to the collapsed shrine (floor 22); east to Relic_3-1.
""")
gallery(m, 0, 75, 42)
pit(m, 12, 8, 42)
pit(m, 52, 9, 42)
m.carve(32, 20, 39, 38)                      # the well up to the shrine
m.zigzag(32, 39, 23, 38, start_right=False)
m.carve(20, 10, 56, 21)                      # collapsed shrine, floor 22
m.fill(20, 10, 27, 15)
m.fill(48, 10, 56, 14)
pillar(m, 44, 22, 2)
m.plank(24, 29, 18)
m.plank(44, 49, 17)
frieze(m, 22, 54, 12, 4)
boxes(m, *[(26, 17, PIECE), (47, 16, KEYS), (52, 21, GRAVITY), (26, 41, 5), (66, 41, MPOT)])
enemies(m, *[(26, 40, RAT1), (42, 40, BOMB0), (70, 40, RAT2), (36, 14, RING1),
         (15, 45, NEEDLE_H), (55, 45, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- Relic_3-1
m = new(3, 1, """
The pyramid hall: from the gallery (floor 42) up the steps of a ziggurat (altar with the Gatling
upgrade) and the terrace of column 57..61 to floor 34, east to Relic_4-1 (rows 30..33).
""", LATE)
m.carve(0, 39, 14, 41)
m.carve(14, 8, 61, 41)                       # the hall, floor 42
m.carve(62, 8, 70, 33)                       # east terrace, floor 34
east(m, 34)
m.fill(26, 38, 56, 41, 'X')                  # the stepped pyramid
m.fill(30, 35, 52, 37, 'X')
m.fill(34, 32, 48, 34, 'X')
m.fill(38, 29, 44, 31, 'X')
m.fill(57, 37, 61, 41, 'X')
m.ledge(16, 22, 34)
m.ledge(18, 24, 28)
m.ledge(28, 34, 24)
m.ledge(48, 54, 24)
m.ledge(58, 64, 20)
m.ledge(40, 44, 19)
frieze(m, 16, 68, 10, 5)
torches(m, (36, 46), 27)
m.sign(20, 40, "階段のピラミッド。\n頂上の祭壇に古い力が眠る。")
boxes(m, *[(41, 28, GATLING), (30, 23, PIECE), (52, 23, KEYS), (62, 19, 6), (42, 18, LPOT)])
enemies(m, *[(14, 12, DRAGON), (22, 40, RAT0), (60, 31, BOMB1), (40, 14, RING0), (54, 14, RING1), (66, 31, RAT2)])
finish(m)

# ---------------------------------------------------------------- Relic_4-1
m = new(4, 1, """
The first gate: from Relic_3-1 (floor 34) into the west court; key switch 0 on the high ledge
lowers the gate (column 33, rows 25..33); beyond, the east court and the treasury above it lead
on along floor 34 to Relic_5-1.
""", LATE)
west(m, 34)
m.carve(4, 16, 32, 33)                       # west court, floor 34
gate(m, 33, 33, 25, 33)
m.carve(34, 25, 70, 33)                      # east court
east(m, 34)
m.ledge(10, 15, 30)
m.ledge(20, 25, 27)
m.ledge(10, 15, 23)
m.ledge(4, 8, 20)
m.switch(0, 5, 19)
m.sign(28, 32, "石の扉は固く閉ざされている。\n高いところのスイッチを探せ。")
m.carve(40, 6, 68, 24)                       # the treasury over the east court
m.ledge(44, 49, 31)
m.ledge(54, 59, 28)
m.ledge(62, 67, 25)
m.plank(50, 56, 21)
m.plank(42, 47, 17)
m.plank(56, 62, 13)
pillar(m, 52, 34, 2)
frieze(m, 42, 66, 8, 4)
boxes(m, *[(59, 12, PIECE), (44, 16, KEYS), (6, 19, 4), (66, 33, MPOT), (53, 20, LPOT)])
enemies(m, *[(16, 31, RAT1), (26, 31, BOMB0), (45, 31, RAT2), (60, 31, BOMB1), (50, 8, RING1),
         (40, 33, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- Relic_5-1
m = new(5, 1, """
North-east corner: the hall from Relic_4-1 (floor 34) breaks off at the shaft (columns 40..45)
down to Relic_5-2; across it, the sun shrine with a Life Up.
""", LATE)
west(m, 34)
m.carve(4, 20, 72, 33)
m.shaft_top(40, 45, 34)
for x, h in ((16, 3), (28, 2)):
    pillar(m, x, 34, h)
m.fill(56, 20, 72, 23)
m.ledge(52, 56, 30)
m.ledge(60, 65, 27)
m.ledge(20, 25, 29)
m.ledge(30, 35, 25)
frieze(m, 6, 36, 22, 5)
m.sign(36, 32, "縦穴の底は石の床の広間。\n遺跡の奥へ続いている。")
boxes(m, *[(70, 33, LIFEUP), (62, 26, PIECE), (33, 24, KEYS), (22, 28, 5), (6, 33, MPOT)])
enemies(m, *[(20, 31, RAT2), (32, 31, BOMB1), (58, 30, BIGBOMB), (48, 24, RING0), (68, 32, TURRET0)])
finish(m)

# ---------------------------------------------------------------- Relic_5-2
m = new(5, 2, """
The shaft from Relic_5-1 (columns 40..45) falls into the colonnade (floor 22) that runs west to
Relic_4-2; a locked door leads down to the sealed vault (floor 42) with the Blast upgrade.
""", LATE)
m.carve(0, 12, 70, 21)
m.fill(0, 12, 4, 17)
m.shaft_bottom(40, 45, 11, 22)
for x in (12, 20, 28, 52, 60):
    m.fill(x, 12, x, 14, 'X')
pillar(m, 34, 22, 2)
m.door(64, 20, 'Relic_5-2', 60, 40, 'locked')
m.carve(46, 30, 70, 41)                      # the sealed vault
m.door(58, 40, 'Relic_5-2', 62, 20)
m.plank(50, 55, 37)
m.plank(62, 67, 34)
frieze(m, 48, 68, 32, 5)
boxes(m, *[(64, 33, BLAST), (52, 36, PIECE), (68, 41, KEYS), (48, 41, 6), (8, 21, KEYS), (24, 21, LPOT)])
enemies(m, *[(16, 19, RAT0), (30, 19, BOMB0), (56, 19, RAT1), (24, 15, RING1), (62, 38, BOMB1)])
finish(m)

# ---------------------------------------------------------------- Relic_4-2
m = new(4, 2, """
The slab hall (floor 22) between Relic_5-2 and the market Relic_3-2: key switch 0 on the west
ledge opens the slab of row 22, columns 51..54; below it the hero falls into the cistern (floor
42) and its shaft (columns 60..65) goes down to Relic_4-3.
""", LATE)
m.carve(0, 18, 75, 21)
m.carve(6, 10, 70, 21)
gate(m, 51, 54, 22, 22)
m.ledge(14, 20, 18)
m.ledge(6, 11, 15)
m.switch(0, 8, 14)
m.plank(30, 36, 17)
m.plank(40, 46, 14)
m.carve(46, 23, 70, 41)                      # the cistern under the slab
m.zigzag(51, 54, 25, 39)
trapdoor(m, 60, 65, 42)
m.plank(66, 70, 37)
frieze(m, 8, 68, 12, 6)
m.sign(48, 20, "この石板の下に空洞がある。\n西の高い足場にスイッチ。")
boxes(m, *[(44, 13, PIECE), (33, 16, KEYS), (9, 14, 5), (68, 36, MPOT), (48, 41, KEYS)])
enemies(m, *[(24, 19, RAT2), (38, 19, BOMB1), (62, 19, RAT1), (30, 12, RING0), (56, 38, BIGBOMB)])
finish(m)

# ---------------------------------------------------------------- Relic_3-2
m = new(3, 2, """
The market among the ruins (floor 22): a recovery point, a save point and the relic merchant,
between Relic_4-2 and Relic_2-2.
""")
m.carve(0, 18, 75, 21)
m.carve(8, 6, 68, 21)
m.obj('recover', 26, 20)
m.obj('save', 30, 20)
m.shop(34, 20, "遺跡の露店", [(8, 80, -1), (9, 100, -1), (16, 100, 12), (13, 100, 13)])
m.sign(38, 20, "マザーコアの外殻はかたい。\nチャージショットでなければ\nほとんど傷がつかない。")
m.obj('lantern', 22, 20)
m.obj('lantern', 42, 20)
m.ledge(50, 56, 18)
m.ledge(58, 64, 15)
m.ledge(48, 54, 12)
m.ledge(12, 18, 17)
m.ledge(18, 24, 13)
lintel(m, 10, 66, 6)
frieze(m, 10, 66, 8, 4)
boxes(m, *[(52, 11, PIECE), (62, 14, KEYS), (20, 12, MAGICUP), (14, 16, 4), (70, 21, KEYS)])
enemies(m, *[(56, 19, RAT0), (64, 8, RING0), (14, 19, RAT1)])
finish(m)

# ---------------------------------------------------------------- Relic_2-2
m = new(2, 2, """
The broken bridge (floor 22): between the market Relic_3-2 and the vault Relic_1-2 a bridge of
crumbling stones crosses a spike pit; magic is weak in these halls.
""", flags=WEAK)
m.carve(0, 18, 75, 21)
m.carve(6, 8, 70, 21)
m.carve(24, 22, 50, 30)
m.row(24, 50, 31, 'M')
m.row(24, 50, 22, 'C')
for x in (30, 37, 44):
    m.fill(x, 22, x, 23, 'X')
m.ledge(26, 30, 27)
m.ledge(42, 48, 27)
m.ledge(8, 14, 17)
m.ledge(16, 22, 13)
m.ledge(54, 60, 16)
m.ledge(62, 68, 12)
m.sign(56, 20, "もろい石の橋。\n立ち止まると崩れ落ちる。")
boxes(m, *[(64, 11, PIECE), (18, 12, KEYS), (28, 26, 6), (44, 26, LPOT), (10, 16, RETURN)])
enemies(m, *[(14, 19, RAT2), (60, 19, BOMB0), (36, 12, RING1), (50, 12, RING0), (37, 30, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- Relic_1-2
m = new(1, 2, """
The drain-ring vault: from Relic_2-2 (floor 22) the stone gate at column 46 (rows 13..21) bars
the vault; key switch 0 waits at the top of the east tower (floor 10).
""")
m.carve(47, 4, 70, 21)                       # east tower
east(m, 22)
gate(m, 46, 46, 13, 21)
m.carve(4, 13, 45, 21)                       # the vault
m.ledge(60, 64, 19)
m.ledge(52, 56, 16)
m.ledge(60, 64, 13)
m.ledge(66, 70, 10)
m.ledge(50, 55, 8)
m.switch(0, 69, 9)
for x, h in ((14, 2), (24, 3), (34, 2)):
    pillar(m, x, 22, h)
m.plank(16, 22, 17)
m.plank(28, 32, 16)
frieze(m, 6, 44, 14, 4)
m.obj('lantern', 8, 20)
m.sign(58, 20, "宝物庫の扉。\n塔の上のスイッチで開く。")
boxes(m, *[(6, 21, DRAIN), (30, 15, PIECE), (19, 16, KEYS), (52, 7, 7), (40, 21, MPOT)])
enemies(m, *[(20, 19, RAT1), (30, 19, BOMB1), (56, 6, RING1), (62, 19, RAT2)])
finish(m)

# ---------------------------------------------------------------- Relic_4-3
m = new(4, 3, """
The sunken hall: the shaft from Relic_4-2 (columns 60..65) lands on floor 45; west, a needle
gauntlet under low arches guards a recovery point and treasure; east to Relic_5-3 (rows 41..44).
""", LATE, WEAK)
m.carve(16, 31, 70, 44)
east(m, 45)
m.fill(16, 31, 40, 40)                       # low arches over the gauntlet
m.carve(4, 36, 15, 44)
m.shaft_bottom(60, 65, 30, 45)
for x in (22, 30, 38):
    pillar(m, x, 45, 1)
m.ledge(44, 50, 41)
m.ledge(50, 56, 38)
m.ledge(42, 48, 35)
m.obj('recover', 8, 43)
m.sign(46, 43, "西の低いアーチには針の罠。\n奥に回復の泉がある。")
boxes(m, *[(6, 44, PIECE), (12, 44, MAGICUP), (46, 34, KEYS), (54, 37, 5), (68, 44, LPOT)])
enemies(m, *[(24, 43, NEEDLE_HF), (34, 43, NEEDLE_H), (52, 42, RAT2), (66, 42, BOMB1), (56, 34, RING1),
         (46, 36, TURRET1)])
finish(m)

# ---------------------------------------------------------------- Relic_5-3
m = new(5, 3, """
The second gate: from Relic_4-3 (floor 45) into the hall of ledges; key switch 0 at the top of
the west stair lowers the gate (column 59, rows 37..44); beyond it the trapdoor (columns 66..71)
drops into Relic_5-4.
""", LATE)
m.carve(4, 26, 58, 44)
west(m, 45)
gate(m, 59, 59, 37, 44)
m.carve(60, 37, 74, 44)
trapdoor(m, 66, 71, 45)
m.ledge(20, 25, 42)
m.ledge(30, 35, 39)
m.ledge(20, 25, 36)
m.ledge(10, 15, 33)
m.ledge(20, 25, 30)
m.switch(0, 12, 32)
m.carve(40, 14, 58, 27)
m.ledge(38, 43, 36)
m.ledge(46, 52, 32)
m.ledge(44, 50, 28)
m.ledge(50, 56, 24)
m.ledge(42, 47, 20)
for x, h in ((36, 2), (48, 3)):
    pillar(m, x, 45, h)
frieze(m, 6, 56, 27, 6)
m.sign(54, 43, "閉ざされた石の扉。\n西の階段の上を見よ。")
m.sign(63, 43, "床板の上で下を押しながらジャンプ。\n下の階へ降りられる。")
boxes(m, *[(44, 19, PIECE), (54, 23, KEYS), (72, 44, KEYS), (4, 44, 6), (23, 29, MPOT)])
enemies(m, *[(16, 42, RAT0), (40, 41, BIGBOMB), (30, 33, RING0), (50, 18, RING1), (62, 42, RAT2),
         (45, 25, TURRET0)])
finish(m)

# ---------------------------------------------------------------- Relic_5-4
m = new(5, 4, """
The aqueduct: the trapdoor shaft from Relic_5-3 (columns 66..71) lands in the upper channel
(floor 16); at its west end a crumbling floor drops into the lower channel (floor 36), whose
shaft (columns 60..65) goes down to Relic_5-5.
""", LATE, DARK)
m.carve(10, 10, 72, 15)
m.shaft_bottom(66, 71, 9, 16)
m.row(12, 17, 16, 'C')
m.carve(12, 17, 17, 35)
m.zigzag(12, 17, 18, 33)
m.carve(18, 26, 65, 35)
m.shaft_top(60, 65, 36)
m.carve(20, 36, 56, 38)                      # the channel's sunken bed with spikes
m.row(20, 56, 39, 'M')
m.plank(24, 30, 36)
m.plank(36, 42, 36)
m.plank(48, 54, 36)
m.ledge(30, 36, 32)
m.ledge(42, 48, 29)
for x in (24, 36, 48):
    m.fill(x, 10, x + 1, 11, 'X')
m.sign(20, 14, "水路の床はもろい。\n下の水路から南へ。")
boxes(m, *[(45, 28, PIECE), (33, 31, KEYS), (70, 15, 5), (40, 15, LPOT), (58, 35, KEYS)])
enemies(m, *[(30, 13, RAT1), (52, 13, BOMB0), (32, 38, NEEDLE_H), (27, 33, RAT2), (45, 33, BOMB1),
         (40, 28, RING0)])
finish(m)

# ---------------------------------------------------------------- Relic_5-5
m = new(5, 5, """
The third gate: the shaft from Relic_5-4 (columns 60..65) lands in the east court (floor 33);
key switch 0 lies in the basement (floor 43, down the hole at columns 66..72); it lowers the gate
(column 41, rows 25..32), and floor 33 runs west to Relic_4-5.
""", LATE)
m.carve(42, 25, 72, 32)
gate(m, 41, 41, 25, 32)
m.carve(5, 25, 40, 32)
m.shaft_bottom(60, 65, 24, 33)
west(m, 33)
m.carve(66, 33, 72, 42)                      # the hole to the basement
m.carve(44, 36, 72, 42)                      # basement, floor 43
m.ledge(66, 68, 40)
m.ledge(70, 72, 37)
m.ledge(66, 68, 34)
m.switch(0, 46, 42)
for x, h in ((14, 2), (22, 3), (30, 2)):
    pillar(m, x, 33, h)
m.plank(52, 57, 29)
m.plank(8, 12, 29)
m.sign(44, 31, "三つ目の石の扉。\nスイッチは地下にある。")
boxes(m, *[(54, 28, PIECE), (70, 42, KEYS), (10, 28, KEYS), (26, 32, 7), (58, 42, LPOT)])
enemies(m, *[(50, 30, RAT2), (56, 40, BOMB1), (18, 29, BIGBOMB), (34, 30, RAT0), (62, 40, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- Relic_4-5
m = new(4, 5, """
The long gallery (floor 33, three rows): from Relic_5-5 west to Relic_3-5 over spike pits 8 and
9 tiles long (the air dash); a ladder well (columns 20..25) climbs to the crypt Relic_4-4.
""", LATE)
m.carve(62, 29, 75, 32)
gallery(m, 0, 61, 33)
pit(m, 44, 8, 33)
pit(m, 6, 9, 33, 3)
m.shaft_bottom(20, 25, 29, 33)
pillar(m, 68, 33, 1)
m.sign(64, 31, "この先も天井の低い回廊。")
boxes(m, *[(38, 32, PIECE), (58, 32, KEYS), (30, 32, LPOT), (72, 32, 4), (18, 32, MPOT)])
enemies(m, *[(34, 30, RAT1), (56, 30, BOMB0), (47, 36, NEEDLE_H), (10, 35, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- Relic_4-4
m = new(4, 4, """
The crypt above the long gallery: the well from Relic_4-5 (columns 20..25) opens into the hall of
tombs (floor 40); a locked door leads into the inner tomb with the Storm upgrade.
""", LATE, DARK)
m.shaft_top(20, 25, 40)
m.carve(6, 26, 58, 39)
m.carve(63, 28, 72, 39)                      # the inner tomb
for x in (12, 32, 44):
    m.fill(x, 37, x + 3, 39, 'X')            # sarcophagi
m.ledge(28, 34, 35)
m.ledge(38, 44, 32)
m.ledge(48, 54, 29)
m.door(56, 38, 'Relic_4-4', 67, 38, 'locked')
m.door(65, 38, 'Relic_4-4', 54, 38)
m.plank(66, 70, 34)
m.sign(50, 38, "王の墓。\n鍵の扉の奥に宝がある。")
boxes(m, *[(68, 33, STORM), (70, 39, PIECE), (50, 28, KEYS), (40, 31, KEYS), (14, 36, 6)])
enemies(m, *[(36, 36, RAT0), (46, 36, BOMB1), (26, 30, RING1), (16, 34, RAT2)])
finish(m)

# ---------------------------------------------------------------- Relic_3-5
m = new(3, 5, """
The catacomb: from the long gallery (floor 33) into the hall of niches; the shaft at columns
30..35 climbs to Relic_3-4. Dark.
""", LATE, DARK)
m.carve(62, 30, 75, 32)
m.carve(8, 20, 61, 32)
m.fill(8, 20, 60, 21)
for x in (10, 16, 40, 48, 56):               # burial niches in the back wall
    for y in (23, 24):
        m.row(x, x + 2, y, ':')
m.carve(30, 20, 35, 21)
m.shaft_bottom(30, 35, 19, 33)
m.ledge(10, 15, 29)
m.ledge(44, 50, 29)
m.ledge(54, 60, 26)
m.obj('recover', 22, 31)
m.sign(26, 31, "地下墓所。\n上の縦穴から遺跡の中心へ。")
boxes(m, *[(58, 25, PIECE), (12, 28, KEYS), (47, 28, LIFEUP), (70, 32, 5), (40, 32, MPOT)])
enemies(m, *[(16, 30, RAT2), (44, 30, BOMB1), (52, 24, RING0), (38, 26, RING1)])
finish(m)

# ---------------------------------------------------------------- Relic_3-4
m = new(3, 4, """
The ruined nave: the shaft from Relic_3-5 (columns 30..35) rises through the floor (38); the
shaft at columns 50..55 climbs on to Relic_3-3; the west chapel keeps treasure.
""", LATE)
m.shaft_top(30, 35, 38)
m.carve(6, 25, 70, 37)
m.shaft_bottom(50, 55, 24, 38)
for x, h in ((20, 3), (42, 2), (62, 3)):
    pillar(m, x, 38, h)
m.fill(6, 25, 16, 30)
m.ledge(8, 14, 34)
m.ledge(60, 66, 33)
m.ledge(64, 70, 29)
lintel(m, 24, 46, 25)
frieze(m, 18, 68, 27, 5)
boxes(m, *[(10, 33, PIECE), (68, 28, KEYS), (44, 37, 6), (26, 37, LPOT), (7, 37, KEYS)])
enemies(m, *[(18, 35, RAT0), (38, 34, BIGBOMB), (64, 35, RAT1), (58, 28, RING1), (46, 28, TURRET1)])
finish(m)

# ---------------------------------------------------------------- Relic_3-3
m = new(3, 3, """
The heart of the ruins: the shaft from Relic_3-4 rises onto the trapdoor (columns 50..55, floor
45); key switch 0 hangs high in the east tower and lowers the gate (column 29, rows 37..44); then
floor 45 runs west into Relic_2-3.
""", LATE)
m.carve(30, 30, 70, 44)
trapdoor(m, 50, 55, 45)
gate(m, 29, 29, 37, 44)
m.carve(4, 37, 28, 44)
west(m, 45)
m.carve(58, 10, 72, 29)                      # the east tower
m.ledge(58, 62, 41)
m.ledge(64, 69, 38)
m.ledge(58, 62, 35)
m.ledge(64, 69, 32)
m.ledge(58, 62, 29)
m.ledge(64, 69, 26)
m.ledge(58, 62, 23)
m.ledge(64, 70, 20)
m.ledge(58, 63, 16)
m.switch(0, 70, 19)
m.ledge(36, 42, 41)
m.ledge(40, 46, 36)
for x, h in ((10, 2), (20, 3)):
    pillar(m, x, 45, h)
frieze(m, 32, 56, 32, 4)
m.sign(33, 43, "遺跡の中心。\n東の塔の上のスイッチが\n西への扉を開く。")
boxes(m, *[(60, 15, PIECE), (44, 35, KEYS), (4, 44, KEYS), (15, 44, LPOT), (68, 44, 6)])
enemies(m, *[(40, 42, RAT2), (64, 42, BOMB1), (62, 14, RING1), (14, 41, BIGBOMB), (24, 42, RAT1),
         (66, 30, TURRET0)])
finish(m)

# ---------------------------------------------------------------- Relic_2-3
m = new(2, 3, """
The fourth gate: from Relic_3-3 (floor 45) into the tall hall; ledges climb to the upper floor
(34); key switch 0 on the high ledge lowers the gate (column 18, rows 25..33) to the west wing
(Relic_1-3). The trapdoor (columns 40..45) drops to Relic_2-4.
""", LATE)
east(m, 45)
m.carve(38, 25, 70, 44)
trapdoor(m, 40, 45, 45)
m.carve(19, 25, 37, 33)                      # upper floor (34)
gate(m, 18, 18, 25, 33)
m.carve(4, 25, 17, 33)                       # west hall
west(m, 34)
m.ledge(46, 51, 42)
m.ledge(38, 43, 39)
m.ledge(46, 51, 36)
m.ledge(54, 59, 33)
m.ledge(62, 68, 30)
m.switch(0, 67, 29)
m.plank(24, 30, 30)
pillar(m, 34, 34, 2)
m.obj('lantern', 8, 32)
frieze(m, 20, 68, 27, 4)
m.sign(48, 43, "床板の下は地下の回廊。\n西の扉の先には宝物がある。")
boxes(m, *[(27, 29, PIECE), (57, 32, KEYS), (12, 33, 5), (68, 44, MPOT), (6, 33, LPOT)])
enemies(m, *[(50, 42, RAT0), (60, 42, BOMB0), (26, 31, RAT2), (12, 31, RING1), (56, 28, RING0)])
finish(m)

# ---------------------------------------------------------------- Relic_1-3
m = new(1, 3, """
The west wing, upper hall: from behind the gate of Relic_2-3 (floor 34); the Wave upgrade on
the carved balcony; the shaft (columns 20..25) goes down to Relic_1-4.
""", LATE)
east(m, 34)
m.carve(4, 12, 70, 33)
m.shaft_top(20, 25, 34)
m.ledge(40, 46, 30)
m.ledge(50, 56, 26)
m.ledge(60, 66, 22)
m.plank(52, 58, 18)
m.fill(4, 12, 14, 22)
for x, h in ((32, 2), (36, 3)):
    pillar(m, x, 34, h)
frieze(m, 16, 68, 14, 5)
boxes(m, *[(55, 17, WAVE), (64, 21, PIECE), (6, 33, KEYS), (54, 25, 6), (66, 33, LPOT)])
enemies(m, *[(30, 31, RAT1), (48, 31, BIGBOMB), (60, 18, RING0), (10, 31, RAT2)])
finish(m)

# ---------------------------------------------------------------- Relic_1-4
m = new(1, 4, """
The west wing, lower hall: the shaft from Relic_1-3 (columns 20..25) ends in the sanctum of the
Magic Recovery; a return point and a recovery point.
""", LATE)
m.carve(4, 25, 70, 35)
m.shaft_bottom(20, 25, 24, 36)
m.fill(44, 25, 70, 28)
m.ledge(30, 36, 32)
m.ledge(38, 43, 29)
m.ledge(52, 58, 32)
m.obj('return', 8, 34)
m.obj('recover', 12, 34)
m.obj('lantern', 62, 34)
m.obj('lantern', 68, 34)
m.sign(16, 34, "聖なる間。\n魔力の泉の力を授ける。")
boxes(m, *[(65, 35, MAGICREC), (43, 28, PIECE), (55, 31, KEYS), (33, 31, 7), (4, 35, KEYS)])
enemies(m, *[(36, 33, RAT0), (50, 33, BOMB1), (56, 27, RING1)])
finish(m)

# ---------------------------------------------------------------- Relic_2-4
m = new(2, 4, """
The crypt gallery: the trapdoor of Relic_2-3 opens into the shaft (columns 40..45) down to the
landing hall (floor 30); east, a low gallery with a 9-tile spike pit (the air dash) leads to the
shaft at columns 64..69 down to Relic_2-5. Dark.
""", LATE, DARK)
m.carve(6, 18, 47, 29)
m.shaft_bottom(40, 45, 20, 30)
gallery(m, 48, 63, 30)
pit(m, 51, 9, 30)
m.carve(64, 20, 71, 29)
m.shaft_top(64, 69, 30)
m.ledge(8, 14, 26)
m.ledge(18, 24, 23)
m.ledge(70, 71, 26)
for x in (28, 34):
    m.fill(x, 27, x + 2, 29, 'X')            # tombs
m.sign(39, 28, "暗い地下回廊。\n東の縦穴は最後の扉へ。")
boxes(m, *[(20, 22, PIECE), (10, 25, KEYS), (30, 26, MAGICUP), (62, 29, KEYS), (8, 29, LPOT)])
enemies(m, *[(16, 27, RAT2), (24, 27, BOMB0), (30, 23, RING0), (54, 33, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- Relic_2-5
m = new(2, 5, """
The last gates: the shaft from Relic_2-4 (columns 64..69) lands in the east hall (floor 34).
Three gates bar the way west: key switch 0 lowers column 26, switch 1 column 28, switches 2 and
3 column 30 (rows 25..33 each). West of them: recovery, save point and shop, and the step down to
floor 39, west into the mother core's arena (Relic_1-5).
""", LATE)
m.carve(31, 25, 72, 33)                      # east hall
m.carve(64, 17, 72, 24)
m.shaft_bottom(64, 69, 16, 34)
gate(m, 26, 26, 25, 33)
gate(m, 28, 28, 25, 33)
gate(m, 30, 30, 25, 33)
m.carve(27, 25, 27, 33)
m.carve(29, 25, 29, 33)
m.carve(4, 25, 25, 33)                       # west hall, floor 34
m.carve(4, 34, 12, 38)                       # the step down to floor 39
m.carve(0, 35, 3, 38)
m.carve(70, 12, 73, 13)                      # the niche beside the shaft
m.switch(0, 34, 33)
m.ledge(44, 50, 30)
m.ledge(52, 58, 27)
m.switch(1, 56, 26)
m.switch(2, 72, 13)
m.ledge(36, 41, 29)
m.switch(3, 38, 28)
m.obj('recover', 16, 32)
m.obj('save', 20, 32)
m.shop(23, 32, "最後の露店", [(8, 80, -1), (10, 100, -1), (12, 100, -1), (14, 100, 14)])
m.sign(8, 37, "この先、マザーコアの間。\nチャージショットで外殻を破れ。\nビットは倒せない。")
m.sign(40, 32, "三つの石の扉。\n四つのスイッチを探せ。")
m.plank(4, 9, 30)
boxes(m, *[(6, 29, PIECE), (48, 29, KEYS), (70, 33, KEYS), (60, 33, 7), (10, 38, LPOT)])
enemies(m, *[(46, 30, RAT2), (58, 30, BIGBOMB), (50, 26, RING0), (62, 26, RING1)])
finish(m)

# ---------------------------------------------------------------- Relic_1-5 (boss 4)
m = new(1, 5, """
The mother core's arena (boss 4): the whole map east of column 18 (floor 39, ledges to shoot
from), entered from Relic_2-5 along floor 39 into a closed vestibule (columns 71..76) whose door
(73, 37) leads into the arena at the door (66, 37) and back, so no push throws the hero out
mid-fight. The sealed exit is column 18, rows 30..38; the exit
room west of it holds a return point, the first door after the fourth boss: the ending.
""", [0] * 9, [1, 0, 0, 0, 0, 0, 0, 0], enemyset=10)
m.carve(19, 2, 74, 38)
east(m, 39)
gate(m, 18, 18, 30, 38)
m.carve(2, 30, 17, 38)                       # exit room
for y, xs in ((35, (24, 44, 64)), (31, (32, 54)), (27, (22, 44, 64)), (23, (32, 54)), (19, (24, 44, 64)),
              (15, (34, 54))):
    for x in xs:
        m.ledge(x, x + 5, y)
m.fill(69, 34, 74, 34)                       # the vestibule's roof and wall
m.fill(69, 35, 70, 38)
m.door(73, 37, 'Relic_1-5', 66, 37)
m.door(66, 37, 'Relic_1-5', 73, 37)
frieze(m, 4, 16, 32, 4)
m.obj('return', 6, 37)
m.sign(10, 37, "マザーコアは沈黙した。\n遺跡の力は静かに消えていく。\n扉をくぐれば地上へ戻れる。")
boxes(m, *[(13, 38, PIECE), (15, 38, KEYS), (3, 38, LIFEUP), (8, 38, 7)])
m.enemy(44, 8, 0)
m.enemy(30, 20, 1)
m.enemy(60, 20, 2)
finish(m)

print('Relic_ written')
