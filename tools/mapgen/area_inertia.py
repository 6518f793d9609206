"""イナーティアケイブ (Inertia_, 5 x 5): a frozen cave where the hero keeps sliding.

Every map sets map flag 4 (strange inertia): the hero speeds up and slows down at less than a
third of the usual rate, so landings get at least four tiles of room and spikes stand back from
them; long runs, spike dips and wide pits are the cave's trials.

Route (a snake through the grid): the door from the hub road Main_4-1 lands in Inertia_1-1
(save point; key switch 0 opens row 13, columns 20..23 of the upper gallery, the way down into
the pocket with the Stability Pendant) -> east along the first row 2-1 .. 5-1 -> down the shaft
at columns 60..65 into 5-2 -> west along the second row 4-2 .. 1-2 -> down the well (columns
10..15) into 1-3 (recovery point) -> east 2-3, 3-3 (shop, save point), 4-3, 5-3 (recovery
point) -> down the shaft at columns 56..61 into 5-4 -> west 4-4 (the Charge Shot on a shelf
eight rows up), 3-4, 2-4 (a locked vault with State Guard beta), 1-4 -> down the shaft at
columns 8..13 into 1-5 -> east 2-5, 3-5, 4-5 (recovery, save point, shop) -> the snowman's
hall 5-5 (boss 3). Its sealed exit is column 57, rows 35..44 over floor 45; the exit room east
of it holds the Air Dash and a return point.

Side joins (floor rows): 1-1/2-1 42, 2-1/3-1 30, 3-1/4-1 20, 4-1/5-1 26, 5-2/4-2 20, 4-2/3-2 36,
3-2/2-2 24, 2-2/1-2 40, 1-3/2-3 38, 2-3/3-3 22, 3-3/4-3 34, 4-3/5-3 18, 5-4/4-4 42, 4-4/3-4 28,
3-4/2-4 16, 2-4/1-4 32, 1-5/2-5 40, 2-5/3-5 30, 3-5/4-5 44, 4-5/5-5 45; every join is open on
the five rows above its floor.
Run: python3 tools/mapgen/area_inertia.py
"""
from mapkit import SealedMap, boxes, enemies

CHIP, BG, MUSIC = 'chip_inertia.png', 'bg_inertia.png', 'BGM_Inertia.mp3'
EARLY = [1, 1, 1, 1, 1, 1, 1, 0, 0]          # penguins, cats, fireballs
LATE = [1, 1, 1, 1, 1, 1, 1, 1, 0]           # + the big penguin
DEEP = [1, 1, 1, 1, 1, 1, 1, 1, 1]           # + the cat-bat
ICE = [0, 0, 0, 0, 1, 0, 0, 0]               # strange inertia
(COINS20, COINS30, COINS50, COINS100, COINS200, COINS300, KEYS, LPOT, MPOT, RETURN, SAVEC, LIFEUP,
 MAGICUP, DEFUP, CHARGE, PENDANT, GUARDB, AIRDASH, PIECE) = (
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 22, 29, 32, 39, 43)
# Enemy kind slots of set 7 (and the needle traps of every set).
PENGUIN, PENGUIN1, PENGUIN2, CAT, CAT1, FIRE, FIRE1, BIGPENGUIN, CATBAT, SHOOTER, SHOOTER1 = range(11)
NEEDLE, NEEDLE_LR, NEEDLE_UD, NEEDLE_LR_FAST, NEEDLE_UD_FAST = range(11, 16)


class Cave(SealedMap):
    """A cave map whose edges are sealed except for the joins it declares; on sliding ice the
    ladders' offset ledges still catch a jump straight up."""

    def __init__(self, x, y, about, spawn, flags=None, enemyset=7):
        super().__init__('Inertia', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags or ICE)

    icicles = SealedMap.hang  # icicles under a ceiling (decoration)

    def write(self):
        self.roughen(10, 8)
        super().write()


# ================================================================ row 1: east from the door
# ---------------------------------------------------------------- Inertia_1-1
m = Cave(1, 1, """
Entrance grotto: the door back to the hub road (4, 40) and a save point on floor 42; the hall
runs east (a spike dip at columns 56..59) to Inertia_2-1. The ice ledges at columns 42..48 climb
to the upper gallery (floor 13), where key switch 0 opens row 13, columns 20..23: the hole drops
into the pocket (floor 21) with the Stability Pendant, whose chute falls back into the hall.
""", EARLY)
m.carve(1, 30, 41, 41)                       # entrance hall, floor 42
m.carve(42, 8, 48, 41)                       # the climb to the gallery
m.ladder(42, 48, 13, 42)
m.carve(14, 8, 41, 12)                       # upper gallery, floor 13
m.carve(16, 14, 27, 20)                      # the pendant's pocket, floor 21
m.carve(26, 21, 27, 29)                      # its chute back into the hall
m.carve(49, 34, 75, 41)
m.east(42)
m.pit(56, 59, 42)
m.icicles(2, 40, 30)
m.icicles(50, 74, 34)
m.door(4, 40, 'Main_4-1', 68, 38)
m.obj('save', 8, 40)
m.sign(12, 40, "イナーティアケイブへようこそ。\n氷の床はとてもよくすべる。\n止まりたい所の手前で\n早めに手を離そう。")
m.sign(38, 11, "床のスイッチに触れると\n西の床に穴が開くという。")
m.switch(0, 32, 12)
boxes(m, (18, 20, PENDANT), (15, 12, PIECE), (38, 41, KEYS), (2, 41, LPOT), (44, 38, COINS20))
enemies(m, (20, 38, PENGUIN), (34, 38, PENGUIN1), (52, 38, CAT), (45, 24, FIRE), (57, 42, NEEDLE_LR))
m.write()

# ---------------------------------------------------------------- Inertia_2-1
m = Cave(2, 1, """
The frozen lake: a long sheet of ice on floor 42 with a spike dip (columns 20..25) and ice
ledges over it; the ledges at columns 51..60 climb to floor 30 east into Inertia_3-1; a shelf
(floor 29, columns 36..50) above the lake.
""", EARLY)
m.west(42)
m.carve(0, 32, 50, 41)                       # the lake, floor 42
m.pit(20, 25, 42)
m.ledge(13, 19, 37)
m.ledge(28, 34, 36)
m.carve(51, 20, 60, 41)
m.ladder(51, 60, 30, 42)
m.carve(36, 22, 50, 28)                      # shelf over the lake, floor 29
m.carve(61, 25, 75, 29)
m.east(30)
m.icicles(1, 49, 32, 4)
m.sign(8, 40, "湖の氷はとくにすべる。\nトゲのくぼみを越えたら\nすぐに手を離そう。")
boxes(m, (40, 28, PIECE), (16, 36, KEYS), (72, 29, KEYS), (31, 35, MPOT), (48, 41, COINS30))
enemies(m, (36, 38, PENGUIN), (30, 38, PENGUIN2), (46, 38, CAT1), (55, 26, FIRE1), (42, 24, BIGPENGUIN),
        (22, 42, NEEDLE_LR))
m.write()

# ---------------------------------------------------------------- Inertia_3-1
m = Cave(3, 1, """
The icicle gallery: a corridor on floor 30 under rows of ceiling spikes, then ice steps two rows
high climb east to floor 20 and Inertia_4-1; a high ledge (row 16) over the top step.
""", EARLY)
m.west(30)
m.carve(0, 24, 40, 29)                       # corridor, floor 30
m.row(10, 14, 24, 'V')
m.row(26, 30, 24, 'V')
m.carve(41, 14, 75, 29)                      # the steps up to floor 20
m.fill(41, 28, 45, 29)
m.fill(46, 26, 50, 29)
m.fill(51, 24, 55, 29)
m.fill(56, 22, 60, 29)
m.fill(61, 20, 75, 29)
m.east(20)
m.carve(56, 10, 75, 13)                      # headroom over the top step
m.ledge(64, 68, 16)
m.icicles(42, 74, 14)
m.sign(6, 28, "天井のつららのトゲに\n頭をぶつけないように。")
boxes(m, (73, 19, PIECE), (43, 27, KEYS), (66, 15, LIFEUP), (2, 29, COINS50), (38, 29, LPOT))
enemies(m, (15, 27, CAT), (35, 27, CAT1), (52, 21, PENGUIN1), (30, 26, FIRE), (58, 19, SHOOTER))
m.write()

# ---------------------------------------------------------------- Inertia_4-1
m = Cave(4, 1, """
The slide: from floor 20 the ice steps go down to floor 26 and slide the hero towards a spike
dip (columns 48..52); the ledges at columns 62..68 climb to the upper cave (floor 13).
""", EARLY)
m.west(20)
m.carve(0, 14, 20, 19)
m.carve(21, 14, 75, 25)
m.fill(21, 22, 30, 25)
m.fill(31, 24, 40, 25)
m.pit(48, 52, 26)
m.east(26)
m.carve(30, 6, 61, 12)                       # upper cave, floor 13
m.carve(62, 6, 68, 13)
m.ladder(62, 68, 13, 26)
m.icicles(31, 60, 6)
m.sign(6, 18, "下り坂では止まれない。\nトゲのくぼみまで\nすべっていくぞ。")
boxes(m, (32, 12, PIECE), (45, 12, SAVEC), (73, 25, KEYS), (10, 19, COINS100), (56, 25, MPOT))
enemies(m, (25, 19, PENGUIN), (45, 23, PENGUIN2), (60, 23, CAT), (40, 8, FIRE1), (70, 22, SHOOTER1),
        (50, 26, NEEDLE_LR_FAST))
m.write()

# ---------------------------------------------------------------- Inertia_5-1
m = Cave(5, 1, """
The frozen waterfall: a tall cavern on floor 26 with three ice pillars (tops at rows 18, 14,
18) and ledges up to them; the shaft at columns 60..65 goes down into Inertia_5-2.
""", EARLY)
m.west(26)
m.carve(0, 21, 9, 25)
m.carve(10, 6, 70, 25)
m.fill(24, 18, 27, 25)
m.fill(40, 14, 43, 25)
m.fill(54, 18, 57, 25)
m.ledge(30, 35, 22)
m.ledge(34, 39, 18)
m.ledge(46, 51, 21)
m.down(60, 65, 26)
m.icicles(11, 69, 6, 4)
m.sign(14, 24, "凍った滝の下。\n東の縦穴は下の広間へ続く。")
boxes(m, (42, 13, PIECE), (25, 17, KEYS), (68, 25, KEYS), (55, 17, MAGICUP), (12, 25, COINS30))
enemies(m, (30, 10, FIRE), (50, 10, FIRE1), (20, 23, CAT1), (46, 22, BIGPENGUIN), (60, 8, CATBAT))
m.write()

# ================================================================ row 2: back west
# ---------------------------------------------------------------- Inertia_5-2
m = Cave(5, 2, """
The crystal hall: the shaft from Inertia_5-1 (columns 60..65) lands on floor 20, which runs
west past crystal blocks to Inertia_4-2; a chasm (columns 30..36) with ledges drops to a lower
cave (floor 41).
""", EARLY)
m.up(60, 65, 14, 20)
m.carve(0, 15, 70, 19)                       # the hall, floor 20
m.west(20)
for x in (20, 44, 52):
    m.fill(x, 18, x + 1, 19, 'X')
m.carve(30, 20, 36, 40)                      # the chasm
m.ladder(30, 36, 23, 41)
m.carve(10, 33, 56, 40)                      # lower cave, floor 41
m.row(20, 24, 41, 'M')
m.icicles(1, 69, 15, 4)
m.sign(6, 18, "西へ進むとペンギンの巣。")
boxes(m, (12, 40, PIECE), (50, 40, KEYS), (68, 19, LPOT), (20, 17, COINS50), (3, 19, RETURN))
enemies(m, (15, 17, PENGUIN1), (45, 16, CAT), (40, 38, PENGUIN2), (50, 38, CAT1), (40, 35, FIRE),
        (22, 40, NEEDLE_LR))
m.write()

# ---------------------------------------------------------------- Inertia_4-2
m = Cave(4, 2, """
The penguin den: from floor 20 (east, Inertia_5-2) the ice ledges of columns 44..49 go down
into the den on floor 36, which opens west into Inertia_3-2.
""", EARLY)
m.east(20)
m.carve(50, 15, 75, 19)
m.carve(10, 15, 49, 35)                      # the den, floor 36
m.ladder(44, 49, 20, 36)
m.west(36)
m.carve(0, 31, 9, 35)
m.ledge(14, 22, 30)
m.ledge(24, 32, 26)
m.ledge(14, 22, 22)
m.icicles(11, 43, 15, 3)
m.sign(70, 18, "ペンギンの巣。\n体当たりに気をつけて。")
boxes(m, (18, 21, PIECE), (28, 25, KEYS), (18, 29, MPOT), (40, 35, COINS100), (72, 19, COINS20))
enemies(m, (15, 32, PENGUIN), (22, 32, PENGUIN1), (30, 32, PENGUIN2), (34, 31, BIGPENGUIN), (26, 20, CAT),
        (12, 17, SHOOTER))
m.write()

# ---------------------------------------------------------------- Inertia_3-2
m = Cave(3, 2, """
Twin pits: floor 36 from Inertia_4-2 crosses two spike pits six tiles wide (columns 48..53 and
60..65) with a six-tile island between; the ledges at columns 32..39 climb to floor 24 west into
Inertia_2-2; a pocket (floor 27) east of the climb.
""", EARLY)
m.east(36)
m.carve(40, 31, 75, 35)
m.pit(48, 53, 36, 3)
m.pit(60, 65, 36, 3)
m.carve(32, 19, 39, 35)
m.ladder(32, 39, 24, 36)
m.carve(0, 19, 31, 23)
m.west(24)
m.carve(40, 20, 62, 26)                      # pocket, floor 27
m.icicles(41, 74, 31)
m.sign(72, 34, "トゲの穴がふたつ。\n着地したらすぐに止まれ。")
boxes(m, (56, 35, PIECE), (70, 35, KEYS), (60, 26, KEYS), (50, 26, LIFEUP), (3, 23, COINS50))
enemies(m, (44, 33, CAT), (57, 33, CAT1), (70, 33, PENGUIN2), (50, 22, FIRE), (50, 38, NEEDLE_LR),
        (62, 38, NEEDLE_LR_FAST), (8, 21, SHOOTER1))
m.write()

# ---------------------------------------------------------------- Inertia_2-2
m = Cave(2, 2, """
Crumbling bridges: from floor 24 (east) the gorge falls to floor 40 west into Inertia_1-2; a
bridge of crumbling ice (row 30) spans the gorge; spikes line part of its floor; the ledges at
columns 44..49 climb back up.
""", EARLY)
m.east(24)
m.carve(50, 19, 75, 23)
m.carve(14, 19, 49, 39)                      # the gorge, floor 40
m.ladder(44, 49, 24, 40)
m.row(18, 40, 30, 'C')
m.row(28, 30, 30, 'X')                       # a pier of solid ice mid-bridge
m.row(20, 30, 40, 'M')
m.west(40)
m.carve(0, 35, 13, 39)
m.icicles(15, 43, 19)
m.sign(56, 22, "崩れる氷の橋。\n立ち止まると落ちるぞ。")
boxes(m, (29, 29, PIECE), (6, 39, KEYS), (36, 39, LPOT), (16, 39, COINS100), (60, 23, COINS200))
enemies(m, (30, 22, FIRE), (20, 25, FIRE1), (38, 37, CAT1), (8, 37, PENGUIN), (25, 38, NEEDLE_LR))
m.write()

# ---------------------------------------------------------------- Inertia_1-2
m = Cave(1, 2, """
The cold well: floor 40 from Inertia_2-2 ends at the well (columns 10..15) down to Inertia_1-3;
the ledges at columns 62..68 climb to a frozen chamber (floor 29).
""", EARLY)
m.east(40)
m.carve(8, 35, 75, 39)
m.down(10, 15, 40)
m.carve(20, 10, 61, 28)                      # frozen chamber, floor 29
m.carve(62, 10, 68, 34)
m.ladder(62, 68, 29, 40)
m.ledge(26, 34, 24)
m.ledge(40, 48, 20)
m.icicles(21, 60, 10)
m.sign(20, 38, "この井戸を下りると\n体を休める場所がある。")
boxes(m, (44, 19, PIECE), (30, 23, KEYS), (55, 28, MPOT), (20, 39, COINS30), (72, 39, COINS50))
enemies(m, (30, 37, PENGUIN1), (50, 37, CAT), (40, 14, FIRE), (28, 12, CATBAT), (58, 26, SHOOTER))
m.write()

# ================================================================ row 3: east again
# ---------------------------------------------------------------- Inertia_1-3
m = Cave(1, 3, """
The well bottom: the well from Inertia_1-2 (columns 10..15) lands on floor 38 beside a recovery
point; east past a spike dip (columns 46..50) to Inertia_2-3; ledges at columns 30..36 climb to
a loft (floor 28).
""", LATE)
m.up(10, 15, 30, 38)
m.carve(4, 31, 75, 37)
m.east(38)
m.carve(30, 20, 60, 27)                      # loft, floor 28
m.carve(30, 28, 36, 30)
m.ladder(30, 36, 28, 38)
m.pit(46, 50, 38)
m.icicles(5, 74, 31, 4)
m.obj('recover', 20, 36)
m.sign(24, 36, "回復の泉。\n上にのぼって休んでいこう。")
boxes(m, (58, 27, PIECE), (40, 27, KEYS), (74, 37, KEYS), (50, 27, MAGICUP), (6, 37, COINS100))
enemies(m, (42, 35, PENGUIN), (60, 35, PENGUIN2), (52, 25, CAT1), (66, 33, FIRE1), (48, 38, NEEDLE_LR),
        (56, 22, BIGPENGUIN))
m.write()

# ---------------------------------------------------------------- Inertia_2-3
m = Cave(2, 3, """
Ice stairs: floor 38 from Inertia_1-3 meets a tall hall of ice planks (columns 31..60) that
climbs sixteen rows to floor 22 east into Inertia_3-3.
""", LATE)
m.west(38)
m.carve(0, 33, 30, 37)
m.carve(31, 10, 60, 37)
m.plank(34, 44, 35)
m.plank(40, 50, 32)
m.plank(34, 44, 29)
m.plank(42, 52, 26)
m.plank(48, 60, 22)
m.carve(61, 17, 75, 21)
m.east(22)
m.icicles(32, 59, 10)
m.sign(6, 36, "氷の段を上ると\n商人のいる洞窟に出る。")
boxes(m, (38, 34, PIECE), (50, 31, KEYS), (40, 28, LPOT), (52, 25, SAVEC), (2, 37, COINS50))
enemies(m, (45, 15, FIRE), (55, 18, FIRE1), (15, 35, CAT), (20, 34, BIGPENGUIN), (33, 12, SHOOTER1))
m.write()

# ---------------------------------------------------------------- Inertia_3-3
m = Cave(3, 3, """
The trading post halfway through the cave: shop and save point on floor 22 (west, from
Inertia_2-3); stairs of ice ledges go down to floor 34 east into Inertia_4-3.
""", LATE)
m.west(22)
m.carve(0, 15, 40, 21)
m.carve(41, 15, 75, 33)
m.ledge(41, 48, 25)
m.ledge(46, 54, 28)
m.ledge(52, 60, 31)
m.east(34)
m.icicles(1, 74, 15, 5)
m.obj('lantern', 12, 20)
m.obj('save', 16, 20)
m.shop(20, 20, "氷穴の道具屋", [(8, 90, -1), (9, 100, -1), (13, 100, 9), (14, 100, 10)])
m.sign(24, 20, "ここで洞窟の半分。\nこの先はさらに寒い。")
boxes(m, (30, 21, PIECE), (70, 33, KEYS), (44, 24, MPOT), (58, 33, COINS200), (3, 21, COINS30))
enemies(m, (60, 31, CAT1), (66, 31, PENGUIN1), (56, 20, FIRE))
m.write()

# ---------------------------------------------------------------- Inertia_4-3
m = Cave(4, 3, """
Fire pits: floor 34 from Inertia_3-3 crosses two spike dips where fireballs drift; the ledges at
columns 41..48 climb to floor 18 east into Inertia_5-3.
""", LATE)
m.west(34)
m.carve(0, 27, 40, 33)
m.pit(12, 16, 34)
m.pit(26, 30, 34)
m.carve(41, 13, 48, 33)
m.ladder(41, 48, 18, 34)
m.carve(49, 13, 75, 17)
m.east(18)
m.icicles(1, 39, 27, 4)
boxes(m, (70, 17, PIECE), (36, 33, KEYS), (44, 30, KEYS), (21, 33, LIFEUP), (2, 33, COINS100))
enemies(m, (14, 30, FIRE), (28, 30, FIRE1), (45, 20, FIRE), (60, 15, CAT), (8, 31, PENGUIN2),
        (66, 14, SHOOTER), (14, 34, NEEDLE_UD), (28, 34, NEEDLE_UD))
m.write()

# ---------------------------------------------------------------- Inertia_5-3
m = Cave(5, 3, """
The needle gallery: floor 18 from Inertia_4-3, where needle traps slide to and fro, to the
shaft at columns 56..61 down into Inertia_5-4; a recovery point before it; the ledges at columns
4..9 climb to an upper gallery (floor 10).
""", LATE)
m.west(18)
m.carve(0, 13, 62, 17)
m.down(56, 61, 18)
m.carve(4, 4, 9, 12)
m.ladder(4, 9, 10, 18)
m.carve(10, 4, 50, 9)                        # upper gallery, floor 10
m.icicles(11, 49, 4)
m.obj('recover', 50, 16)
m.sign(46, 16, "針の罠は壊せない。\n動きを見てすり抜けよう。")
boxes(m, (30, 9, PIECE), (45, 9, KEYS), (20, 9, LPOT), (36, 17, COINS50), (53, 17, RETURN))
enemies(m, (20, 16, NEEDLE_LR_FAST), (40, 16, NEEDLE_LR_FAST), (30, 16, NEEDLE_LR), (58, 30, NEEDLE_UD_FAST),
        (30, 6, FIRE1), (12, 15, CAT1), (26, 6, BIGPENGUIN))
m.write()

# ================================================================ row 4: west once more
# ---------------------------------------------------------------- Inertia_5-4
m = Cave(5, 4, """
Deep ice: the shaft from Inertia_5-3 (columns 56..61) lands on a long run of ice (floor 42) west
to Inertia_4-4, broken by three spike dips with eight tiles of ice between them.
""", DEEP)
m.up(56, 61, 36, 42)
m.carve(0, 30, 70, 41)
m.west(42)
m.pit(12, 15, 42)
m.pit(24, 27, 42)
m.pit(36, 39, 42)
m.ledge(18, 24, 36)
m.ledge(30, 36, 33)
m.icicles(1, 69, 30, 3)
m.sign(64, 40, "長い氷の通路。\nトゲの穴の間で\n止まれるように。")
boxes(m, (33, 32, PIECE), (66, 41, KEYS), (21, 35, MPOT), (30, 41, COINS200), (2, 41, MAGICUP))
enemies(m, (20, 38, PENGUIN), (32, 38, PENGUIN1), (45, 36, BIGPENGUIN), (8, 38, CAT), (40, 32, FIRE),
        (13, 43, NEEDLE), (25, 43, NEEDLE_LR), (37, 43, NEEDLE), (68, 38, SHOOTER1))
m.write()

# ---------------------------------------------------------------- Inertia_4-4
m = Cave(4, 4, """
The charge chamber: floor 42 from Inertia_5-4 into a tall chamber; its ledges (columns 13..20)
climb to floor 28 west into Inertia_3-4. The Charge Shot lies on an ice shelf (columns 30..40,
top row 20) eight rows above the ledge at row 28 (the Jump Up with the double jump).
""", DEEP)
m.east(42)
m.carve(30, 37, 75, 41)
m.carve(13, 12, 45, 41)
m.ladder(13, 20, 28, 42)
m.ledge(13, 16, 28)
m.ledge(22, 29, 28)
m.fill(30, 20, 40, 22)
m.west(28)
m.carve(0, 23, 12, 27)
m.icicles(14, 44, 12)
m.sign(70, 40, "この奥の高い棚に\n力をためる魔法が眠る。\nジャンプアップと二段ジャンプで\n届くはずだ。")
boxes(m, (35, 19, CHARGE), (39, 19, PIECE), (44, 41, KEYS), (16, 41, LPOT), (3, 27, COINS100))
enemies(m, (30, 30, CATBAT), (20, 16, FIRE1), (38, 39, CAT1), (60, 39, PENGUIN2), (15, 14, SHOOTER),
        (50, 41, NEEDLE_LR))
m.write()

# ---------------------------------------------------------------- Inertia_3-4
m = Cave(3, 4, """
The low tunnel: floor 28 from Inertia_4-4 enters a tunnel four rows high over two spike dips;
at its west end the ledges at columns 32..39 climb to floor 16 west into Inertia_2-4.
""", DEEP)
m.east(28)
m.carve(68, 23, 75, 27)
m.carve(40, 24, 67, 27)                      # the low tunnel
m.pit(46, 48, 28)
m.pit(56, 58, 28)
m.carve(32, 11, 39, 27)
m.ladder(32, 39, 16, 28)
m.carve(0, 11, 31, 15)
m.west(16)
m.icicles(1, 30, 11)
m.sign(70, 26, "天井の低いトンネル。\n穴は小さく跳んで越えよう。")
boxes(m, (20, 15, PIECE), (60, 27, KEYS), (72, 27, KEYS), (10, 15, MPOT), (37, 27, COINS200))
enemies(m, (52, 25, FIRE), (25, 12, FIRE1), (64, 25, CAT), (15, 13, PENGUIN1), (47, 29, NEEDLE_UD),
        (57, 29, NEEDLE_UD))
m.write()

# ---------------------------------------------------------------- Inertia_2-4
m = Cave(2, 4, """
The vault: floor 16 from Inertia_3-4; a locked door (45, 14) leads into the sealed vault (floor
38) with State Guard beta, whose door (54, 36) leads back; stairs of ice ledges go down to floor
32 west into Inertia_1-4.
""", DEEP)
m.east(16)
m.carve(40, 11, 75, 15)
m.carve(10, 11, 39, 31)
m.ledge(33, 39, 19)
m.ledge(27, 33, 22)
m.ledge(21, 27, 25)
m.ledge(15, 21, 28)
m.west(32)
m.carve(0, 27, 9, 31)
m.carve(50, 31, 70, 37)                      # the vault, floor 38
m.icicles(11, 38, 11)
m.door(45, 14, 'Inertia_2-4', 52, 36, kind='locked')
m.door(54, 36, 'Inertia_2-4', 47, 14)
m.sign(42, 14, "鍵のかかった扉の奥に\n心を守るお守りがあるという。")
boxes(m, (60, 37, GUARDB), (64, 37, LIFEUP), (67, 37, COINS50), (30, 21, PIECE), (72, 15, KEYS))
enemies(m, (60, 13, CAT1), (20, 29, PENGUIN), (30, 29, PENGUIN2), (25, 16, FIRE), (58, 33, BIGPENGUIN))
m.write()

# ---------------------------------------------------------------- Inertia_1-4
m = Cave(1, 4, """
The turn: floor 32 from Inertia_2-4 over a hump of ice to the shaft at columns 8..13 down into
Inertia_1-5; the ledges at columns 66..72 climb to a loft (floor 23).
""", DEEP)
m.east(32)
m.carve(8, 27, 75, 31)
m.down(8, 13, 32)
m.fill(30, 29, 36, 31)
m.carve(40, 16, 65, 22)                      # loft, floor 23
m.carve(66, 16, 72, 26)
m.ladder(66, 72, 23, 32)
m.icicles(41, 64, 16)
m.sign(16, 30, "縦穴を下りれば最深部。\n雪だるまが待っている。")
boxes(m, (50, 22, PIECE), (44, 22, KEYS), (33, 28, LPOT), (74, 31, COINS100), (20, 31, COINS30))
enemies(m, (50, 29, PENGUIN), (20, 29, CAT), (55, 19, FIRE), (45, 16, CATBAT), (24, 28, SHOOTER))
m.write()

# ================================================================ row 5: to the snowman
# ---------------------------------------------------------------- Inertia_1-5
m = Cave(1, 5, """
The drift: the shaft from Inertia_1-4 (columns 8..13) lands on floor 40; a crumbling ice floor
(columns 24..40) covers a spike trough; east to Inertia_2-5; the ledges at columns 66..72 climb
to a loft (floor 32).
""", DEEP)
m.up(8, 13, 34, 40)
m.carve(4, 35, 75, 39)
m.east(40)
m.carve(24, 40, 40, 42)
m.row(24, 40, 40, 'C')
m.row(24, 40, 43, 'M')
m.carve(22, 32, 42, 34)                      # headroom over the trough
m.ledge(28, 34, 38)
m.carve(44, 24, 65, 31)                      # loft, floor 32
m.carve(66, 24, 72, 34)
m.ladder(66, 72, 32, 40)
m.icicles(5, 74, 35, 4)
m.sign(16, 38, "崩れる氷の床。\n下はトゲの溝だ。")
boxes(m, (56, 31, PIECE), (48, 31, KEYS), (31, 37, KEYS), (72, 39, MPOT), (6, 39, COINS200))
enemies(m, (50, 37, PENGUIN1), (60, 37, PENGUIN2), (15, 37, CAT1), (30, 30, FIRE1), (30, 41, NEEDLE_LR),
        (36, 41, NEEDLE_LR_FAST), (62, 28, SHOOTER1))
m.write()

# ---------------------------------------------------------------- Inertia_2-5
m = Cave(2, 5, """
The glacier: from floor 40 (west) three ice pillars rise three rows each over a crevasse of
spikes, five tiles between them (the double jump), to floor 30 east into Inertia_3-5.
""", DEEP)
m.west(40)
m.carve(0, 35, 30, 39)
m.carve(31, 20, 75, 44)                      # the crevasse
m.row(31, 75, 45, 'M')
m.fill(36, 37, 41, 45)
m.fill(47, 34, 52, 45)
m.fill(58, 31, 63, 45)
m.fill(64, 30, 75, 45)
m.east(30)
m.icicles(32, 74, 20, 4)
m.sign(6, 38, "氷河の裂け目。\n二段ジャンプで\n柱から柱へ渡れ。")
boxes(m, (38, 36, PIECE), (50, 33, KEYS), (60, 30, MAGICUP), (70, 29, LPOT), (2, 39, COINS100))
enemies(m, (40, 28, FIRE), (55, 24, FIRE1), (15, 37, CAT), (68, 27, PENGUIN2), (33, 44, NEEDLE),
        (44, 44, NEEDLE), (55, 44, NEEDLE))
m.write()

# ---------------------------------------------------------------- Inertia_3-5
m = Cave(3, 5, """
The frozen river: from floor 30 (west) stairs of ice ledges go down to the river of ice on
floor 44, with spike patches in it, east into Inertia_4-5.
""", DEEP)
m.west(30)
m.carve(0, 25, 20, 29)
m.carve(21, 20, 75, 43)
m.ledge(21, 28, 33)
m.ledge(26, 33, 36)
m.ledge(31, 38, 39)
m.ledge(36, 43, 42)
m.row(50, 53, 44, 'M')
m.row(60, 63, 44, 'M')
m.ledge(50, 56, 37)
m.ledge(60, 66, 33)
m.east(44)
m.icicles(22, 74, 20, 4)
m.sign(8, 28, "この先、雪だるまの住処。\n準備をととのえよ。")
boxes(m, (63, 32, PIECE), (53, 36, KEYS), (70, 43, MPOT), (3, 29, COINS300), (45, 43, COINS50))
enemies(m, (45, 40, PENGUIN), (56, 40, BIGPENGUIN), (68, 41, CAT1), (30, 25, FIRE), (60, 25, FIRE1),
        (40, 22, CATBAT), (72, 40, SHOOTER))
m.write()

# ---------------------------------------------------------------- Inertia_4-5
m = Cave(4, 5, """
Before the snowman: floor 44 from Inertia_3-5 steps down to floor 45 east into the snowman's
hall; a recovery point, a save point and a shop; ice ledges climb over the corridor.
""", DEEP)
m.west(44)
m.carve(0, 28, 50, 43)
m.carve(51, 40, 75, 44)
m.east(45)
m.ledge(12, 18, 41)
m.ledge(16, 24, 38)
m.ledge(22, 30, 35)
m.ledge(30, 38, 32)
m.icicles(1, 49, 28, 4)
m.obj('recover', 56, 43)
m.obj('save', 60, 43)
m.shop(64, 43, "雪だるま前の店", [(8, 100, -1), (12, 100, -1), (16, 100, 11), (11, 100, -1)])
m.sign(48, 42, "雪だるまは傷つくたびに\n大きくなって高く跳ぶ。\n広い所で戦え。")
boxes(m, (34, 31, PIECE), (26, 34, KEYS), (70, 44, KEYS), (20, 37, LPOT), (4, 43, SAVEC))
enemies(m, (30, 41, PENGUIN1), (40, 41, CAT), (25, 29, FIRE1))
m.write()

# ---------------------------------------------------------------- Inertia_5-5 (boss 3)
m = Cave(5, 5, """
The snowman's hall (boss 3): entered from Inertia_4-5 along floor 45 into a closed vestibule
(columns 1..4) whose door (2, 43) leads into the hall at the door (9, 41) and back; the snowman
cannot walk out and no push throws the hero out mid-fight. The hall (columns 7..56) has 30
free rows over its floor, row 43, for the snowman at its full size. The fight is on that floor:
its hops, and a growth in mid-hop, lift the snowman's feet about 360 px, so the hall has no
ledge at all (one it could land on would keep its head out of the hero's reach). Grown, it is
too tall to jump over, so the floor is one-way ice over a crawlway two rows high (rows 44..45)
the whole width of the hall: the hero drops through it (down and jump) and comes up anywhere;
the snowman, too tall for it, stays on top. The sealed exit is column 57, rows 33..45 (stone
blocks the boss edit clears); the exit room east of it holds the Air Dash and a return point.
""", [0] * 9, [1, 0, 0, 0, 1, 0, 0, 0], enemyset=8)
m.west(45)
m.carve(1, 40, 4, 44)                        # the vestibule
m.carve(7, 13, 56, 45)                       # the hall and its crawlway
m.ledge(7, 56, 43)                           # the hall's floor
m.col(57, 33, 45, 'X')
m.carve(58, 35, 74, 44)                      # the exit room, floor 45
m.door(2, 43, 'Inertia_5-5', 9, 41)
m.door(9, 41, 'Inertia_5-5', 2, 43)
m.icicles(7, 55, 13, 3)
m.obj('return', 70, 43)
m.sign(66, 43, "雪だるまはとけて消えた。\nこの先の箱には空を駆ける力が。\n南東の遺跡への穴を越えられる。")
boxes(m, (62, 44, AIRDASH), (60, 44, PIECE), (64, 44, KEYS), (73, 44, LIFEUP), (59, 44, COINS300))
m.enemy(44, 40, 0)
m.texts['[BOSS] 03.txt'] = "雪だるまはとけて消えた。\n洞窟の冷たい風がやんでいく。\n東の出口の奥に\n空を駆ける力が眠っている。"
m.write()

print('Inertia_ written')
