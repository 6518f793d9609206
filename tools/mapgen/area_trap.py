"""トラップメイズ (Trap_, 4 x 5): a maze of traps.

Every floor may give way here: crumbling floors (`C`) that drop the hero into spike pits at the
first step, fake floors and walls of hidden blocks (`H`, passable, looking like brick), spikes on
floors and ceilings, needle traps sliding along corridors and bobbing in shafts, and blinking
blocks over the spike fields.

Route: the door from the hub road (Main_1-4) lands in Trap_1-1 (save point) -> down the west
column 1-2, 1-3, 1-4, 1-5 -> east along the bottom floor 42 through 2-5 and 3-5 (shop, save
point, recovery) to 4-5 -> up the east column 4-4, 4-3, 4-2, 4-1 -> west along floor 34 into
3-1, where key switch 0 opens the stone lid of row 34 (columns 54..57) over the antechamber
(recovery, save) -> the drop into the balloon slime's arena 3-2 (boss 2; its sealed exit is
column 56, rows 3..10 over floor 11, the exit room behind it holds the True Eye and a return
point). The inner maze: 2-5 -> up 2-4 (east along floor 30 to 3-4, which comes down to floor 42
and joins 4-4) -> up 2-3 (east along floor 24 to the locked vault of 3-3, the Gravity Shot) ->
up 2-2 -> up 2-1 (State Guard alpha) -> west along floor 12 back into Trap_1-1 (a shortcut that
drops into the entrance hall).
"""
import glob
import os

from mapkit import Map, TEXT

# The scripts of this area are all written below: drop the old ones so that moved signs and doors
# leave no stale files behind.
for old in glob.glob(os.path.join(TEXT, '[[]*[]] Trap_*.txt')):
    os.remove(old)

CHIP, BG, MUSIC = 'chip_trap.png', 'bg_trap.png', 'BGM_Trap.mp3'
EARLY = [1, 1, 1, 1, 1, 0, 1, 0, 0]      # mushrooms, the first two tanuki, the green bird
LATE = [1, 1, 1, 1, 1, 1, 1, 1, 0]       # every ordinary kind but the big tanuki
DEEP = [1, 1, 1, 1, 1, 1, 1, 1, 1]       # the big tanuki as well (wide halls only)
(KEYS, LPOT, MPOT, RETURN, SAVEC, LIFEUP, MAGICUP, GATLING, BLAST, GRAVITY, TRUEEYE, GUARDA,
 PIECE) = (8, 9, 10, 11, 12, 13, 14, 17, 20, 21, 28, 31, 43)
MAGICREC = 15
# Kind slots of enemy set 5, and the needle traps every map has.
SHROOM, SHROOM2, SHROOM3, TANUKI, TANUKI2, TANUKI3, BIRD, BIRD2, BIGTANUKI, WITCH, TURRET = range(11)
STILL, SLIDE, BOB, RUSH, DART = 11, 12, 13, 14, 15


def new(x, y, about, spawn=LATE, flags=None, enemyset=5):
    return Map('Trap', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags)


def west(m, floor, h=4):
    m.carve(0, floor - h, 4, floor - 1)


def east(m, floor, h=4):
    m.carve(71, floor - h, 75, floor - 1)


def spikes(m, x0, x1, floor, depth=2):
    """A pit `depth` rows deep in the floor row `floor`, spikes at its bottom (shallow enough to
    jump back out)."""
    m.carve(x0, floor, x1, floor + depth - 1)
    m.row(x0, x1, floor + depth, 'M')


def trapdoor(m, x0, x1, floor, depth=2):
    """A crumbling floor over a spike pit: it gives way at the first step."""
    spikes(m, x0, x1, floor, depth)
    m.row(x0, x1, floor, 'C')


def fake(m, x0, y0, x1, y1):
    """Hidden blocks: they look like a brick wall and let the hero through."""
    m.fill(x0, y0, x1, y1, 'H')


def torches(m, y, x0, x1, step=11):
    m.dress(range(x0, x1 + 1, step), y, 't')


def ladder(m, x0, x1, y_low, y_high):
    """Wooden platforms on alternating halves every three rows, from y_low up to y_high."""
    m.zigzag(x0, x1, y_high, y_low)


# ================================================================= west column: the descent
# ---------------------------------------------------------------- Trap_1-1
m = new(1, 1, """
Entrance: the door back to the hub road (4, 40), a save point and a sign; the hall (floor 42)
teaches the traps: a spike pit, a crumbling floor over spikes, a needle sliding by the pillar.
The shaft at columns 60..65 goes down to Trap_1-2. The corridor of floor 12 from Trap_2-1 (east
edge) ends in a drop into the hall: the inner maze's shortcut back to the entrance.
""", EARLY)
m.carve(2, 24, 57, 41)                       # entrance hall, floor 42
m.carve(58, 20, 73, 41)
m.shaft_top(60, 65, 42)
spikes(m, 18, 21, 42)
trapdoor(m, 30, 33, 42, 3)
m.fill(42, 38, 44, 41, 'W')                  # pillar
m.plank(8, 13, 38)
m.plank(16, 21, 35)
m.plank(26, 31, 32)
m.plank(36, 41, 29)
m.plank(66, 71, 36)
m.plank(66, 71, 30)
m.row(2, 24, 24, 'V')                        # spikes under the ceiling: a warning
m.carve(46, 8, 74, 11)                       # the shortcut from Trap_2-1, floor 12
east(m, 12)
m.carve(46, 12, 50, 23)                      # ... dropping into the hall
torches(m, 38, 6, 56)
m.door(4, 40, 'Main_1-4', 8, 40)
m.obj('save', 8, 40)
m.sign(12, 40, "トラップメイズへようこそ。\n色の違う床はひと足で崩れ落ち、\nトゲの穴が口を開ける。\n床も壁も、見た目を信じるな。")
m.sign(26, 40, "この先の床は崩れる罠。\n跳んで越えよう。")
m.sign(60, 10, "この先は入口の広間への近道。\n落ちたら戻れない。")
m.box(38, 28, PIECE)
m.box(10, 37, KEYS)
m.box(68, 29, MPOT)
m.box(56, 11, 4)
m.box(72, 41, LPOT)
m.enemy(24, 39, SHROOM)
m.enemy(48, 41, SLIDE)
m.enemy(52, 38, TANUKI)
m.enemy(28, 28, BIRD)
m.enemy(66, 34, SHROOM2)
m.write()

# ---------------------------------------------------------------- Trap_1-2
m = new(1, 2, """
The falling galleries: the shaft from Trap_1-1 (columns 60..65) lands on gallery A (floor 26);
a hole at its west end drops to gallery B (floor 36), a hole at B's east end to gallery C
(floor 44), whose west end is the shaft at columns 10..15 down to Trap_1-3. Crumbling floors
drop the careless a gallery early; planks under the holes lead back up.
""", EARLY)
m.shaft_bottom(60, 65, 14, 26)
m.carve(16, 15, 73, 25)                      # gallery A, floor 26
m.carve(16, 26, 21, 27)                      # hole down to B
m.carve(8, 28, 62, 35)                       # gallery B, floor 36
m.carve(56, 36, 61, 37)                      # hole down to C
m.carve(6, 38, 73, 43)                       # gallery C, floor 44
m.shaft_top(10, 15, 44)
m.plank(18, 23, 32)                          # back up from B to A
m.plank(54, 59, 40)                          # back up from C to B
m.row(40, 43, 26, 'C')                       # crumbling floors: a shortcut down, not a death
m.row(30, 33, 36, 'C')
trapdoor(m, 24, 27, 44)
trapdoor(m, 44, 47, 44)
m.row(20, 50, 38, 'V')
m.fill(48, 22, 50, 25, 'W')
m.fill(14, 33, 16, 35, 'W')
m.plank(66, 71, 21)
m.plank(34, 39, 22)
torches(m, 18, 20, 72, 13)
torches(m, 31, 12, 60, 12)
m.box(68, 20, PIECE)
m.box(36, 21, KEYS)
m.box(10, 35, 3)
m.box(70, 43, LPOT)
m.box(55, 39, 4)
m.enemy(30, 23, SHROOM)
m.enemy(44, 18, BIRD)
m.enemy(40, 33, TANUKI)
m.enemy(20, 33, SHROOM3)
m.enemy(36, 43, RUSH)
m.enemy(60, 41, TANUKI2)
m.write()

# ---------------------------------------------------------------- Trap_1-3
m = new(1, 3, """
The spike hall: the shaft from Trap_1-2 (columns 10..15) lands on the west balcony (floor 12);
below, the whole floor of the hall (row 40) is spikes from column 18 to 56, with stone pillars
to hop across to the east landing and the shaft at columns 60..65 down to Trap_1-4. Planks on
the west wall climb back to the balcony. A locked door on the east landing opens the vault
above it.
""")
m.shaft_bottom(10, 15, 4, 12)
m.carve(2, 5, 73, 39)                        # the hall, floor 40
m.row(8, 19, 12, 'W')                        # west balcony
m.row(18, 56, 40, 'M')
for x, top in ((22, 35), (31, 33), (40, 35), (49, 33)):
    m.fill(x, top, x + 2, 39, 'X')
m.fill(57, 36, 73, 39, '#')                  # east landing, floor 36
m.shaft_top(60, 65, 36)
ladder(m, 2, 7, 37, 15)
m.row(20, 56, 5, 'V')
m.fill(46, 4, 73, 14, '#')                   # the vault over the landing (floor 12)
m.carve(50, 6, 71, 11)
m.door(70, 34, 'Trap_1-3', 52, 10, kind='locked')
m.door(54, 10, 'Trap_1-3', 68, 34)
m.plank(26, 32, 26)
m.plank(38, 44, 22)
torches(m, 8, 22, 44, 11)
m.sign(16, 10, "トゲの床を柱づたいに渡れ。\n落ちても西の壁の足場で戻れる。")
m.box(29, 25, PIECE)
m.box(41, 21, KEYS)
m.box(62, 11, LIFEUP)
m.box(66, 11, KEYS)
m.box(58, 35, 5)
m.enemy(26, 30, BIRD)
m.enemy(44, 26, BIRD2)
m.enemy(32, 30, SHROOM)
m.enemy(24, 38, SLIDE)
m.enemy(44, 38, SLIDE)
m.enemy(58, 8, TANUKI2)
m.enemy(12, 8, TANUKI)
m.write()

# ---------------------------------------------------------------- Trap_1-4
m = new(1, 4, """
The crusher corridor: the shaft from Trap_1-3 (columns 60..65) lands in the upper hall (floor
24); a shaft of planks at columns 18..23 goes down to the corridor of floor 40, where needle
traps bob between floor and ceiling; the corridor's west end is the shaft at columns 10..15
down to Trap_1-5. Its east end is a wall of hidden blocks before the Magic Up.
""")
m.shaft_bottom(60, 65, 12, 24)
m.carve(12, 13, 73, 23)                      # upper hall, floor 24
m.carve(18, 24, 23, 35)
ladder(m, 18, 23, 37, 25)
m.carve(6, 36, 58, 39)                       # crusher corridor, floor 40
m.shaft_top(10, 15, 40)
fake(m, 59, 36, 60, 39)
m.carve(61, 33, 72, 39)                      # the vault behind the false wall
m.fill(30, 20, 31, 23, 'W')
m.fill(44, 18, 45, 23, 'W')
spikes(m, 36, 39, 24)
m.plank(34, 41, 20)
m.row(24, 58, 36, 'V')
torches(m, 16, 14, 72, 12)
m.sign(26, 38, "天井から針が落ちてくる。\n動きを見てすり抜けろ。")
m.sign(52, 38, "この壁、どこか\n色がおかしい……。")
m.box(70, 39, MAGICUP)
m.box(66, 39, PIECE)
m.box(40, 19, KEYS)
m.box(14, 23, MPOT)
m.box(8, 39, 3)
for x, kind in ((28, DART), (36, BOB), (44, DART), (50, BOB)):
    m.enemy(x, 37, kind)
m.enemy(26, 20, SHROOM2)
m.enemy(50, 20, TANUKI3)
m.enemy(38, 16, BIRD)
m.enemy(68, 36, WITCH)
m.write()

# ---------------------------------------------------------------- Trap_1-5
m = new(1, 5, """
The broken bridge: the shaft from Trap_1-4 (columns 10..15) lands at the west end of floor 42,
which runs east to Trap_2-5 over a trench of spikes; every third stretch of the floor is a
crumbling floor to jump. Hidden blocks make a false floor under the upper gallery.
""")
m.shaft_bottom(10, 15, 30, 42)
m.carve(2, 31, 73, 41)
east(m, 42)
m.carve(20, 43, 64, 44)                      # the trench under the bridge
m.row(20, 64, 45, 'M')
for x in (20, 30, 40, 50, 60):
    m.row(x, x + 4, 42, 'C')
m.carve(16, 18, 70, 30)                      # the upper gallery, floor 24
m.row(24, 62, 24, '#')
fake(m, 40, 24, 45, 24)                      # ... with a false floor
m.plank(18, 23, 38)
m.plank(18, 23, 32)
m.plank(18, 23, 27)
m.plank(64, 69, 37)
m.plank(64, 69, 31)
m.plank(64, 69, 27)
torches(m, 20, 26, 60, 11)
torches(m, 35, 4, 72, 17)
m.sign(6, 40, "崩れる床の下はトゲの溝。\n固い床から固い床へ跳べ。")
m.box(60, 23, PIECE)
m.box(30, 23, KEYS)
m.box(48, 23, 5)
m.box(70, 41, KEYS)
m.box(66, 26, SAVEC)
m.enemy(34, 20, TANUKI)
m.enemy(56, 20, TANUKI3)
m.enemy(30, 36, BIRD2)
m.enemy(52, 36, BIRD)
m.enemy(26, 43, SLIDE)
m.enemy(56, 43, SLIDE)
m.write()

# ================================================================= bottom row, east to the climb
# ---------------------------------------------------------------- Trap_2-5
m = new(2, 5, """
The needle garden: floor 42 from Trap_1-5 to Trap_3-5 between low walls where needle traps
slide; the shaft at columns 36..41 climbs into the inner maze (Trap_2-4).
""")
m.carve(1, 31, 74, 41)
west(m, 42)
east(m, 42)
m.shaft_bottom(36, 41, 30, 42)
for x in (12, 24, 48, 60):
    m.fill(x, 39, x + 1, 41, 'W')
m.plank(4, 9, 36)
m.plank(64, 69, 36)
m.plank(16, 22, 36)
m.plank(52, 58, 36)
m.carve(44, 20, 70, 30)                      # the loft over the garden
m.plank(44, 50, 33)
m.plank(54, 60, 30)
m.plank(44, 50, 27)
m.plank(54, 60, 24)
m.row(2, 32, 31, 'V')
torches(m, 35, 6, 70, 16)
m.sign(30, 40, "上の縦穴は迷宮の内側へ。\n宝は罠の奥にある。")
m.box(58, 23, PIECE)
m.box(6, 35, KEYS)
m.box(66, 35, MPOT)
m.box(19, 35, 4)
m.box(46, 26, KEYS)
for x, kind in ((16, SLIDE), (28, RUSH), (52, SLIDE), (64, RUSH)):
    m.enemy(x, 41, kind)
m.enemy(20, 36, TANUKI2)
m.enemy(56, 36, TANUKI)
m.enemy(44, 34, BIRD)
m.enemy(60, 22, SHROOM3)
m.write()

# ---------------------------------------------------------------- Trap_3-5
m = new(3, 5, """
The merchant's refuge, halfway: floor 42 from Trap_2-5 to Trap_4-5; a shop, a save point and a
recovery point between two spike pits, a sign on the way on, and a loft of planks above.
""")
m.carve(1, 30, 74, 41)
west(m, 42)
east(m, 42)
spikes(m, 12, 17, 42)
spikes(m, 58, 63, 42)
m.obj('save', 30, 40)
m.obj('recover', 34, 40)
m.shop(38, 40, "罠屋のよろず屋", [(KEYS, 90, -1), (MPOT, 100, -1), (LIFEUP, 100, 4), (RETURN, 100, -1)])
m.obj('lantern', 26, 40)
m.obj('lantern', 42, 40)
m.sign(48, 40, "東の塔を上れば風船スライムの巣。\nあいつに波の弾は効かない。")
m.plank(20, 25, 37)
m.plank(44, 49, 34)
m.plank(52, 57, 33)
torches(m, 36, 4, 72, 9)
m.box(54, 32, PIECE)
m.box(22, 36, KEYS)
m.box(46, 33, LPOT)
m.box(70, 41, 6)
m.box(4, 41, LIFEUP)
m.enemy(14, 43, STILL)
m.enemy(60, 43, STILL)
m.enemy(64, 38, SHROOM2)
m.enemy(8, 38, TANUKI2)
m.write()

# ---------------------------------------------------------------- Trap_4-5
m = new(4, 5, """
The dart gallery: floor 42 from Trap_3-5 under a low ceiling where fast needles rush back and
forth between the pillars; the shaft at columns 60..65 climbs to Trap_4-4.
""", DEEP)
m.carve(1, 34, 56, 41)
west(m, 42)
m.carve(57, 28, 73, 41)
m.shaft_bottom(60, 65, 27, 42)
for x in (14, 28, 42):
    m.fill(x, 34, x + 1, 37, 'W')
    m.enemy(x - 5, 41, RUSH)
trapdoor(m, 20, 23, 42)
trapdoor(m, 48, 51, 42)
m.carve(6, 22, 56, 31)                       # the loft over the gallery, floor 32
m.carve(52, 32, 55, 33)
ladder(m, 52, 55, 40, 34)
m.plank(10, 16, 28)
m.plank(30, 36, 26)
torches(m, 24, 8, 48, 10)
m.box(12, 27, PIECE)
m.box(34, 25, KEYS)
m.box(46, 31, GATLING)
m.box(70, 41, LPOT)
m.box(24, 31, 5)
m.enemy(20, 29, TANUKI3)
m.enemy(40, 29, BIGTANUKI)
m.enemy(66, 30, BIRD2)
m.enemy(58, 38, SHROOM3)
m.write()

# ================================================================= east column: the climb
# ---------------------------------------------------------------- Trap_4-4
m = new(4, 4, """
The needle well: the shaft from Trap_4-5 (columns 60..65) rises into the hall of floor 42, which
opens west to Trap_3-4; the well at columns 30..35 climbs to Trap_4-3 past needles bobbing
between its ledges.
""", DEEP)
m.shaft_top(60, 65, 42)
m.carve(1, 31, 73, 41)
west(m, 42)
m.shaft_bottom(30, 35, 30, 42)
m.fill(26, 8, 29, 30, 'W')                   # the well's brick lining
m.fill(36, 8, 39, 30, 'W')
for y in (6, 15, 24):
    m.enemy(31, y, BOB)
trapdoor(m, 44, 47, 42)
trapdoor(m, 12, 15, 42)
m.carve(42, 20, 72, 27)                      # a side room off the well, floor 28
m.carve(36, 22, 41, 27)
m.plank(50, 55, 24)
torches(m, 36, 6, 70, 12)
m.sign(20, 40, "縦穴の針は上下に動く。\n止まった瞬間を狙って上れ。")
m.box(70, 27, PIECE)
m.box(52, 23, GATLING)
m.box(6, 41, 4)
m.box(64, 27, MPOT)
m.box(56, 41, MAGICREC)
m.enemy(20, 38, TANUKI)
m.enemy(52, 38, BIGTANUKI)
m.enemy(60, 24, SHROOM)
m.enemy(48, 24, BIRD)
m.write()

# ---------------------------------------------------------------- Trap_4-3
m = new(4, 3, """
The broken tower: the well from Trap_4-4 (columns 30..35) rises into the hall of floor 38; the
ladder of ledges at columns 60..65 climbs the whole tower to Trap_4-2, past a wall of hidden
blocks that hides a treasure alcove (west, floor 20) and under hanging spikes.
""", DEEP)
m.shaft_top(30, 35, 38)
m.carve(8, 12, 73, 37)
m.shaft_bottom(60, 65, 11, 38)
m.fill(8, 12, 40, 20, '#')                   # the alcove's rock, hollowed behind a false wall
m.carve(10, 15, 36, 19)
fake(m, 37, 15, 40, 19)
m.plank(41, 47, 20)                          # the walk before the false wall
m.fill(44, 12, 58, 13, '#')
m.row(48, 58, 14, 'V')
m.plank(40, 46, 34)
m.plank(48, 54, 31)
m.plank(40, 46, 28)
m.plank(48, 54, 25)
trapdoor(m, 14, 19, 38)
trapdoor(m, 44, 49, 38)
torches(m, 30, 10, 58, 12)
m.sign(24, 36, "ここは崩れかけた塔。\n右手の足場を上れ。")
m.box(12, 19, PIECE)
m.box(20, 19, BLAST)
m.box(28, 19, KEYS)
m.box(4 + 50, 30, 5)
m.box(70, 37, LPOT)
m.enemy(20, 34, TANUKI2)
m.enemy(50, 34, TANUKI3)
m.enemy(40, 24, BIRD2)
m.enemy(52, 18, BIRD)
m.enemy(62, 20, DART)
m.enemy(24, 16, WITCH)
m.write()

# ---------------------------------------------------------------- Trap_4-2
m = new(4, 2, """
The staircase of spikes: the ladder from Trap_4-3 (columns 60..65) rises into the hall of floor
42; blocks rise like stairs to the west over pits of spikes to the shaft at columns 30..35, up
to Trap_4-1.
""", DEEP)
m.shaft_top(60, 65, 42)
m.carve(4, 8, 73, 41)
m.shaft_bottom(30, 35, 7, 21)
m.row(4, 59, 42, 'M')
for x, top in ((56, 38), (50, 34), (44, 30)):  # blocks climbing out of the spikes
    m.fill(x, top, x + 3, 41, 'X')
m.plank(42, 47, 26)
m.fill(26, 22, 41, 23, 'X')                  # the landing under the shaft, floor 22
m.plank(14, 20, 24)
m.fill(4, 21, 9, 22, 'X')
m.plank(4, 9, 16)
m.row(10, 28, 8, 'V')
m.row(37, 58, 8, 'V')
torches(m, 14, 12, 58, 11)
m.sign(40, 20, "この上で風船スライムが待つ。\n準備は入念に。")
m.box(6, 20, PIECE)
m.box(7, 15, LIFEUP)
m.box(28, 20, GATLING)
m.box(70, 41, MPOT)
m.box(38, 20, 6)
m.enemy(48, 36, SHROOM3)
m.enemy(40, 30, BIRD)
m.enemy(24, 26, BIRD2)
m.enemy(16, 28, TANUKI3)
m.enemy(30, 40, SLIDE)
m.enemy(8, 40, SLIDE)
m.enemy(58, 10, WITCH)
m.write()

# ---------------------------------------------------------------- Trap_4-1
m = new(4, 1, """
The watch room: the shaft from Trap_4-2 (columns 30..35) rises into the hall of floor 34, which
runs west into Trap_3-1; a save point by the shaft, trapdoors over spikes, a turret on the wall.
""", DEEP)
m.shaft_top(30, 35, 34)
m.carve(1, 22, 72, 33)
west(m, 34)
trapdoor(m, 12, 15, 34)
trapdoor(m, 22, 25, 34)
m.obj('save', 40, 32)
m.sign(44, 32, "西の広間のスイッチが\n控えの間への床を開く。")
m.carve(46, 12, 70, 21)
m.plank(48, 53, 30)
m.plank(50, 55, 26)
m.fill(58, 22, 70, 22, 'X')                  # the shelf under the loft, floor 22
m.row(46, 70, 12, 'V')
torches(m, 26, 4, 70, 11)
m.box(68, 21, PIECE)
m.box(60, 33, MAGICREC)
m.box(60, 21, LPOT)
m.box(6, 33, 6)
m.box(64, 21, KEYS)
m.enemy(70, 30, TURRET)
m.enemy(20, 30, TANUKI2)
m.enemy(56, 18, BIGTANUKI)
m.enemy(8, 28, BIRD2)
m.write()

# ---------------------------------------------------------------- Trap_3-1 (key switch 0)
m = new(3, 1, """
The antechamber: from Trap_4-1 (floor 34) west along the gauntlet hall to key switch 0 at its
west end; the switch clears the stone lid of row 34, columns 54..57, over the antechamber below
(floor 43, recovery and save point); the hole at columns 38..43 of its floor drops into the
balloon slime's arena (Trap_3-2).
""", DEEP)
m.carve(4, 26, 74, 33)                       # gauntlet hall, floor 34
east(m, 34)
m.row(54, 57, 34, 'X')                       # the lid the switch clears
m.carve(36, 35, 62, 42)                      # antechamber, floor 43
m.carve(38, 43, 43, 46)                      # the drop into the arena
trapdoor(m, 18, 21, 34)
trapdoor(m, 28, 31, 34)
m.plank(49, 53, 40)                          # back up to the lid's hole
m.plank(54, 57, 37)
m.row(44, 70, 26, 'V')
m.carve(6, 14, 40, 25)                       # upper gallery over a slab, floor 22
m.row(12, 40, 22, 'W')
m.plank(6, 10, 30)
m.plank(6, 10, 26)
m.switch(0, 6, 33)
m.sign(10, 32, "このスイッチで\n東の石のふたが外れる。")
m.obj('recover', 46, 41)
m.obj('save', 60, 41)
m.sign(56, 41, "下は風船スライムの広間。\n波の弾は効かない。\nほかの弾で撃ち落とせ。")
torches(m, 30, 8, 70, 10)
m.box(38, 21, PIECE)
m.box(26, 21, KEYS)
m.box(52, 42, LPOT)
m.box(58, 42, MPOT)
m.box(70, 33, KEYS)
m.enemy(40, 33, RUSH)
m.enemy(62, 33, RUSH)
m.enemy(24, 29, TANUKI3)
m.enemy(48, 28, BIRD2)
m.enemy(20, 18, WITCH)
m.write()

# ---------------------------------------------------------------- Trap_3-2 (boss 2)
m = new(3, 2, """
The balloon slime's arena (boss 2): the drop from Trap_3-1 (columns 38..43) falls into the hall
(floor 45); the ladder of planks on the east side climbs to the shelf of floor 11. The sealed
exit is column 56, rows 3..10 over floor 11; behind it the exit room holds the True Eye and a
return point.
""", [0] * 9, [1, 0, 0, 0, 0, 0, 0, 0], enemyset=6)
m.carve(38, 0, 43, 1)
m.carve(2, 2, 55, 44)                        # the arena, floor 45
m.row(46, 55, 11, 'W')                       # the shelf before the exit
m.col(56, 3, 10, 'X')                        # the sealed exit
m.carve(57, 3, 73, 10)                       # exit room, floor 11
for i, y in enumerate(range(14, 43, 3)):
    x = 44 if i % 2 else 40
    m.plank(x, x + 4, y)
for x, y in ((8, 36), (20, 32), (30, 38), (12, 26), (26, 22), (36, 28)):
    m.plank(x, x + 5, y)
m.obj('return', 62, 9)
m.sign(66, 9, "風船スライムは割れて消えた。\nこの先の宝は真実を映す目。\n隠された足場が見えるという。")
m.box(70, 10, TRUEEYE)
m.box(58, 10, PIECE)
m.box(68, 10, LIFEUP)
m.box(72, 10, KEYS)
m.box(60, 10, 7)
m.enemy(20, 10, 0)
m.write()

# ================================================================= the inner maze
# ---------------------------------------------------------------- Trap_2-4
m = new(2, 4, """
The lattice: the shaft from Trap_2-5 (columns 36..41) rises into the hall of floor 30, a
lattice of pillars with needles sliding between them; east along floor 30 to Trap_3-4; the
shaft at columns 10..15 climbs to Trap_2-3.
""")
m.shaft_top(36, 41, 30)
m.carve(4, 16, 73, 29)
east(m, 30)
m.shaft_bottom(10, 15, 15, 30)
for x in (22, 30, 46, 54, 62):
    m.fill(x, 26, x + 1, 29, 'X')
    m.fill(x, 16, x + 1, 20, 'X')
m.plank(24, 29, 23)
m.plank(48, 53, 23)
m.plank(56, 61, 20)
spikes(m, 25, 28, 30)
m.carve(42, 32, 62, 37)                      # a pocket under the hall, off the shaft
torches(m, 19, 18, 70, 8)
m.box(58, 19, PIECE)
m.box(26, 22, KEYS)
m.box(56, 37, 5)
m.box(50, 37, KEYS)
m.box(68, 29, MPOT)
for x, kind in ((24, SLIDE), (48, RUSH), (56, SLIDE), (64, RUSH)):
    m.enemy(x, 29, kind)
m.enemy(18, 26, TANUKI)
m.enemy(36, 22, BIRD2)
m.enemy(52, 35, SHROOM2)
m.write()

# ---------------------------------------------------------------- Trap_3-4
m = new(3, 4, """
The sunken hall: from Trap_2-4 along floor 30 to the edge of a drop; planks go down to the hall
of floor 42, which runs east into Trap_4-4 over trapdoors. Blinking blocks cross the spike
field in the middle.
""", DEEP)
m.carve(1, 20, 44, 29)
west(m, 30)
m.carve(45, 22, 74, 41)
m.carve(20, 31, 44, 41)
m.row(21, 43, 30, '#')
east(m, 42)
m.plank(46, 51, 33)
m.plank(54, 59, 36)
m.plank(46, 51, 39)
m.row(24, 40, 42, 'M')
for x, kind in ((26, 4), (30, 5), (34, 6), (38, 7)):
    m.lift(x, 38, kind)
trapdoor(m, 60, 63, 42)
m.carve(6, 12, 30, 19)
m.plank(10, 15, 26)
m.plank(18, 23, 23)
torches(m, 24, 4, 40, 12)
torches(m, 36, 46, 72, 12)
m.sign(8, 28, "点滅するブロックは消える足場。\n消える前に渡れ。")
m.box(20, 22, PIECE)
m.box(12, 25, KEYS)
m.box(22, 41, 4)
m.box(70, 41, KEYS)
m.box(56, 35, LPOT)
m.enemy(30, 24, TANUKI2)
m.enemy(58, 30, BIGTANUKI)
m.enemy(64, 28, BIRD)
m.enemy(30, 41, STILL)
m.enemy(36, 41, STILL)
m.write()

# ---------------------------------------------------------------- Trap_2-3
m = new(2, 3, """
The false floors: the shaft from Trap_2-4 (columns 10..15) rises into the hall of floor 24,
east to Trap_3-3; stretches of the floor are hidden blocks over spike pits, and the shaft at
columns 36..41 climbs to Trap_2-2.
""")
m.shaft_top(10, 15, 24)
m.carve(4, 13, 73, 23)
east(m, 24)
m.shaft_bottom(36, 41, 12, 24)
for x in (20, 46, 58):
    m.row(x, x + 3, 24, 'H')
    m.carve(x, 25, x + 3, 25)
    m.row(x, x + 3, 26, 'M')
m.plank(22, 27, 19)
m.plank(50, 55, 18)
m.plank(60, 66, 16)
m.row(20, 34, 13, 'V')
torches(m, 17, 6, 70, 9)
m.sign(6, 22, "ここの床には偽物がまざる。\nレンガの床に気をつけろ。")
m.box(64, 15, PIECE)
m.box(24, 18, KEYS)
m.box(52, 17, MPOT)
m.box(70, 23, 6)
m.box(30, 23, KEYS)
m.enemy(28, 20, TANUKI3)
m.enemy(52, 20, SHROOM3)
m.enemy(66, 20, TANUKI)
m.enemy(44, 16, BIRD2)
m.enemy(32, 22, SLIDE)
m.write()

# ---------------------------------------------------------------- Trap_3-3
m = new(3, 3, """
The vault corridor: from Trap_2-3 along floor 24 to a locked door at its east end, which opens
into the vault above (floor 12): the Gravity Shot behind fast needles; a door leads back.
""", DEEP)
m.carve(1, 16, 60, 23)
west(m, 24)
spikes(m, 20, 25, 24)
spikes(m, 36, 41, 24)
m.door(56, 22, 'Trap_3-3', 22, 10, kind='locked')
m.carve(18, 4, 62, 11)                       # the vault, floor 12
m.door(20, 10, 'Trap_3-3', 54, 22)
m.fill(30, 8, 31, 11, 'X')
m.fill(44, 8, 45, 11, 'X')
m.plank(26, 35, 8)
m.plank(40, 49, 8)
torches(m, 19, 4, 58, 9)
m.sign(50, 22, "鍵のかかった扉の上は宝物庫。")
m.box(60, 11, GRAVITY)
m.box(38, 11, PIECE)
m.box(30, 7, KEYS)
m.box(46, 7, 7)
m.box(8, 23, LPOT)
m.enemy(36, 11, RUSH)
m.enemy(52, 11, RUSH)
m.enemy(30, 20, TANUKI2)
m.enemy(46, 20, BIGTANUKI)
m.enemy(14, 20, BIRD)
m.write()

# ---------------------------------------------------------------- Trap_2-2
m = new(2, 2, """
The gear room: the shaft from Trap_2-3 (columns 36..41) rises into the hall of floor 34; a
crumbling stair of planks and blocks goes up to the shaft at columns 60..65, which climbs to
Trap_2-1.
""", DEEP)
m.shaft_top(36, 41, 34)
m.carve(6, 14, 73, 33)
m.shaft_bottom(60, 65, 13, 34)
m.fill(6, 14, 28, 20, '#')                   # the alcove, floor 20, open to the east
m.carve(8, 16, 28, 19)
m.plank(10, 15, 31)
m.plank(18, 23, 28)
m.plank(29, 34, 24)
trapdoor(m, 44, 49, 34)
trapdoor(m, 18, 23, 34)
m.fill(50, 26, 53, 33, 'W')
m.row(30, 58, 14, 'V')
torches(m, 24, 8, 70, 10)
m.box(10, 19, PIECE)
m.box(20, 19, KEYS)
m.box(52, 25, 5)
m.box(70, 33, MPOT)
m.box(26, 33, KEYS)
m.enemy(24, 30, TANUKI3)
m.enemy(46, 30, SHROOM)
m.enemy(56, 24, BIRD2)
m.enemy(14, 17, WITCH)
m.enemy(62, 22, BOB)
m.write()

# ---------------------------------------------------------------- Trap_2-1
m = new(2, 1, """
The top of the maze: the shaft from Trap_2-2 (columns 60..65) climbs into the corridor of floor
12, a gauntlet of rushing needles; State Guard alpha at its east end; west along floor 12 into
the shortcut of Trap_1-1.
""", DEEP)
m.shaft_top(60, 65, 12)
m.carve(1, 4, 73, 11)
west(m, 12)
m.fill(58, 4, 59, 7, 'W')
for x in (14, 28, 42):
    m.fill(x, 4, x + 1, 6, 'W')
    m.enemy(x - 4, 10, RUSH)
spikes(m, 20, 23, 12)
spikes(m, 34, 37, 12)
m.carve(67, 13, 73, 20)                      # the prize niche under the corridor's east end
m.plank(67, 73, 17)
m.ledge(68, 71, 12)
torches(m, 6, 4, 56, 9)
m.sign(8, 10, "ここから西は入口への近道。")
m.box(70, 16, GUARDA)
m.box(72, 20, PIECE)
m.box(50, 11, KEYS)
m.box(6, 11, MPOT)
m.box(30, 11, 4)
m.enemy(48, 8, BIRD2)
m.enemy(24, 8, TANUKI2)
m.write()

print('Trap_ written')
