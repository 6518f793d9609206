"""封印されたラビリンス (Labyrinth_, 5 x 5): the sealed labyrinth, opened after the ending.

Halls of dark sealed stone bound by rune seals, kept by four guardians and four witches of the
elements. The hub's new door lands in the entrance Labyrinth_2-5 (door back to Main_2-2 (36, 34),
save point, the seal-keeper's shop); from there the shaft at columns 60..65 climbs to 2-4 and
floor 22 leads east into 3-4, whose shaft (34..39) rises into the centre Labyrinth_3-3: the
score door (53, 43), a save point and two shops (the strange key, late-game upgrades).
Four wings leave the centre:
- water (west, set 11): 2-3 -> the turtle's arena 1-3 (floor 31; its sealed exit is the hole of
  row 31, columns 64..67, over the exit room below); 2-3 -> shaft 10..15 up to 2-2 -> floor 22
  west to 1-2 (an air-dash gallery) -> shaft 30..35 up to 1-1, the water guardian's hall.
- fire (north, set 14): shaft 60..65 up to 3-2 -> trapdoor 40..45 up into the shadow's arena 3-1
  (east of column 18, floor 45; sealed exit column 18, rows 39..44); 3-2 -> floor 22 west to the
  crossing 2-2 -> shaft 50..55 up to 2-1, the fire guardian's hall.
- wind (east, set 13): floor 45 east to 4-3 -> shaft 20..25 up to 4-2 -> floor 22 east to 5-2 ->
  trapdoor 40..45 down into the witch's arena 5-3 (east of column 18; sealed exit column 18,
  rows 31..40 over floor 41); 4-2 -> shaft 50..55 up to 4-1 -> floor 14 east to 5-1, the wind
  guardian's hall.
- earth (south, set 12): 3-4 -> trapdoor 20..25 down into the butterfly's arena 3-5 (west of
  column 57; sealed exit column 57, rows 2..10 over floor 11); 3-4 -> floor 42 east to 4-4 ->
  shaft 50..55 down to 4-5 -> floor 42 east to 5-5, the earth guardian's hall -> shaft 30..35
  up to 5-4 -> floor 22 west back to 4-4.
The entrance's west side 1-5 and 1-4 above it are the earth wing's vaults.
Every arena is a dead end entered one way, which stays open while its boss lives again; the
room beyond each sealed exit holds a return point.
"""
from mapkit import Map, W, H, boxes, enemies

CHIP, BG, MUSIC = 'chip_labyrinth.png', 'bg_labyrinth.png', 'BGM_Labyrinth.mp3'
SPAWN = [1, 1, 1, 1, 1, 1, 1, 1, 0]          # never the guardians, turrets or bosses
NONE = [0] * 9
(KEYS, LPOT, MPOT, RETURN, SAVEC, LIFEUP, MAGICUP, PIECE) = (8, 9, 10, 11, 12, 13, 14, 43)
AQUA, WIND, EARTH, BLADE, STRANGE = 36, 37, 38, 40, 41
DARK = [0, 1, 0, 0, 0, 0, 0, 0]
WEAK = [0, 0, 1, 0, 0, 0, 0, 0]
ARENA = [1, 0, 0, 0, 0, 0, 0, 0]              # no save crystal in a boss room
WATER, EARTHS, WINDS, FIRE = 11, 12, 13, 14
BOSS = 10
GUARDIAN = {WATER: 9, EARTHS: 8, WINDS: 8, FIRE: 8}
NEEDLE, NEEDLE_H, NEEDLE_V, NEEDLE_HF, NEEDLE_VF = 11, 12, 13, 14, 15
FLOORISH = set('#SGX<>_WwK[=]-MCV^')


def new(x, y, about, enemyset, spawn=SPAWN, flags=None):
    return Map('Labyrinth', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags)


def west(m, floor, h=4):
    m.carve(0, floor - h, 4, floor - 1)


def east(m, floor, h=4):
    m.carve(71, floor - h, 75, floor - 1)


def seal(m, x0, x1, y0, y1):
    """Rune-sealed blocks: exactly the cells a defeated boss opens."""
    m.fill(x0, y0, x1, y1, 'X')


def trapdoor(m, x0, x1, floor):
    """Upper end of a shaft closed by a one-way plank level with the floor."""
    m.shaft_top(x0, x1, floor)
    m.plank(x0, x1, floor)


def tower(m, x0, x1, floor, h):
    """A sealed wall standing on the floor: h rows high (8 needs the jump-up and the double jump)."""
    m.fill(x0, floor - h, x1, floor - 1, 'X')


def spikepit(m, x0, width, floor, depth=4):
    m.carve(x0, floor, x0 + width - 1, floor + depth - 1)
    m.row(x0, x0 + width - 1, floor + depth, 'M')


def cracked(m, x, y0, y1, w=2):
    m.fill(x, y0, x + w - 1, y1, 'K')


def runes(m, x0, x1, y, every=5):
    """Glowing rune seals along a wall (decoration only)."""
    m.dress(range(x0, x1 + 1, every), y, 'o')


def torches(m, xs, y):
    m.dress(xs, y, 't')


def dress(m):
    """Chains hanging from the ceilings and broken seal stones on the floors (decoration)."""
    g = m.g
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            if g[y][x] != '.':
                continue
            h = (x * 5 + y * 11 + m.gx * 7 + m.gy * 3) % 19
            if g[y + 1][x] == '#' and g[y - 1][x] == '.' and h in (2, 11):
                g[y][x] = 'r'
            elif g[y - 1][x] == '#' and g[y + 1][x] == '.' and h in (5, 14):
                g[y][x] = 'v'


ALL = []


def finish(m):
    for x, y, item in m.boxes:
        assert m.g[y][x] not in FLOORISH, '%s: box (%d, %d) inside rock' % (m.name, x, y)
        assert m.g[y + 1][x] in FLOORISH or m.g[y + 2][x] in FLOORISH, '%s: box (%d, %d) floats' % (m.name, x, y)
    for name in m.texts:
        x, y = (int(v) for v in name[:-4].rsplit('_', 1)[1].split('-'))
        assert m.g[y][x] in 'IPDJ', '%s: %s has no event tile' % (m.name, name)
    dress(m)
    ALL.append(m)
    m.write()


# ================================================================ the entrance
m = new(2, 5, """
Entrance: the door back to the hub (4, 40), a save point, the seal-keeper's shop; floor 42 west
to Labyrinth_1-5; the shaft at columns 60..65 climbs to Labyrinth_2-4.
""", EARTHS)
m.carve(2, 26, 70, 41)
west(m, 42)
m.shaft_bottom(60, 65, 25, 42)
m.fill(2, 26, 20, 33)
for x, h in ((24, 2), (36, 3), (48, 2)):
    tower(m, x, x, 42, h)
m.ledge(28, 33, 37)
m.ledge(40, 45, 34)
m.ledge(50, 55, 31)
m.door(4, 40, 'Main_2-2', 36, 34)
m.obj('save', 8, 40)
m.shop(12, 40, "封印の番人の店", [(KEYS, 80, -1), (SAVEC, 100, -1), (RETURN, 100, -1), (15, 100, 19)])
m.sign(16, 40, "封印されたラビリンス。\n四つの翼に四人の魔女と守護者が眠る。\n中央の間は北の縦穴の先にある。")
m.obj('lantern', 20, 40)
runes(m, 22, 58, 32, 6)
torches(m, (30, 42, 54), 38)
boxes(m, *[(52, 30, PIECE), (42, 33, KEYS), (30, 36, MPOT), (68, 41, 6), (58, 41, 4)])
enemies(m, *[(34, 39, 0), (46, 39, 3), (56, 34, 6)])
finish(m)

# ---------------------------------------------------------------- 1-5
m = new(1, 5, """
The earth vault: floor 42 from the entrance runs west over a field of spikes twelve tiles long
(the dash and the double jump); the shaft at columns 30..35 climbs to Labyrinth_1-4; a cracked
seal wall keeps the west cell.
""", EARTHS)
m.carve(4, 30, 70, 41)
east(m, 42)
m.shaft_bottom(30, 35, 29, 42)
spikepit(m, 44, 12, 42, 2)
cracked(m, 14, 30, 41)
m.ledge(58, 63, 38)
m.ledge(36, 41, 38)
m.ledge(20, 25, 36)
runes(m, 16, 68, 32, 6)
m.sign(64, 40, "棘の床。\nダッシュと二段ジャンプで越えよ。")
boxes(m, *[(6, 41, PIECE), (10, 41, LIFEUP), (22, 35, KEYS), (60, 37, 5), (40, 41, LPOT)])
enemies(m, *[(24, 39, 1), (38, 39, 4), (62, 39, 0), (49, 43, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- 1-4
m = new(1, 4, """
Over the earth vault: the shaft from Labyrinth_1-5 (columns 30..35) opens into the hall of
sealed towers (floor 30); the towers eight tiles high need the jump-up and the double jump; a
locked door keeps the inner vault.
""", EARTHS, flags=DARK)
m.carve(4, 14, 70, 29)
m.shaft_top(30, 35, 30)
tower(m, 44, 46, 30, 8)
tower(m, 16, 18, 30, 8)
m.fill(4, 14, 14, 21)
m.carve(58, 20, 68, 29)
m.fill(56, 14, 70, 19)
m.fill(52, 20, 57, 29)
m.carve(48, 20, 51, 29)
m.door(50, 28, 'Labyrinth_1-4', 62, 28, 'locked')
m.door(66, 28, 'Labyrinth_1-4', 48, 28)
m.ledge(22, 27, 25)
m.ledge(36, 41, 22)
boxes(m, *[(45, 21, PIECE), (17, 21, MAGICUP), (8, 29, LPOT), (64, 29, 7), (60, 29, KEYS)])
enemies(m, *[(24, 27, 2), (38, 27, 5), (8, 26, 7)])
finish(m)

# ---------------------------------------------------------------- 2-4
m = new(2, 4, """
The stair of seals: the shaft from the entrance (columns 60..65) rises into the lower hall
(floor 34); a ledge and a gap in the slab lead up to the gallery (floor 22) that runs east to
Labyrinth_3-4; its dark west end keeps treasure.
""", EARTHS)
m.carve(36, 24, 72, 33)
m.shaft_top(60, 65, 34)
m.carve(10, 14, 75, 21)
east(m, 22)
m.carve(40, 22, 44, 23)
m.ledge(44, 49, 28)
m.ledge(52, 57, 30)
m.ledge(14, 19, 18)
m.ledge(24, 29, 17)
tower(m, 32, 33, 22, 3)
runes(m, 12, 72, 15, 6)
torches(m, (38, 50, 70), 30)
m.sign(68, 32, "上の回廊は東へ、\n中央の間への縦穴へ続く。")
boxes(m, *[(16, 17, PIECE), (26, 16, KEYS), (12, 21, 6), (46, 27, LPOT), (70, 33, 5)])
enemies(m, *[(20, 19, 0), (54, 19, 4), (48, 31, 2), (30, 16, 6)])
finish(m)

# ---------------------------------------------------------------- 3-4
m = new(3, 4, """
Before the butterfly: floor 22 from Labyrinth_2-4 crosses the trapdoor (columns 20..25) down to
the butterfly's arena Labyrinth_3-5; recovery and save point; the shaft (34..39) climbs to the
centre; the drop hall east of it goes down to floor 42 and east to Labyrinth_4-4.
""", EARTHS)
m.carve(0, 14, 50, 21)
trapdoor(m, 20, 25, 22)
m.shaft_bottom(34, 39, 13, 22)
m.carve(51, 14, 70, 41)
east(m, 42)
m.zigzag(51, 70, 24, 39)
m.obj('recover', 8, 20)
m.obj('save', 12, 20)
m.sign(16, 20, "この下にバタフライの間。\n倒せば東の封印が開く。\n地上に戻ると封印はよみがえる。")
m.sign(44, 20, "中央の間は上の縦穴の先。")
runes(m, 2, 48, 15, 6)
boxes(m, *[(58, 35, PIECE), (68, 41, KEYS), (46, 21, MPOT), (3, 21, KEYS), (29, 21, 5)])
enemies(m, *[(30, 19, 1), (56, 39, 3), (64, 26, 7)])
finish(m)

# ---------------------------------------------------------------- 3-5 (boss 6)
m = new(3, 5, """
The butterfly's arena (boss 6): the whole map west of column 57, entered from the trapdoor of
Labyrinth_3-4 down the ladder of columns 20..25. The sealed exit is column 57, rows 2..10 over
the ledge of floor 11; the room east of it holds a return point.
""", EARTHS, NONE, ARENA)
m.carve(2, 2, 56, 44)
m.shaft_bottom(20, 25, 1, 45)
m.ledge(46, 56, 11)
seal(m, 57, 57, 2, 10)
m.carve(58, 2, 73, 10)
for y, xs in ((41, (6, 34, 48)), (35, (10, 40)), (29, (6, 32, 48)), (23, (12, 40)), (17, (4, 32)),
              (14, (44,))):
    for x in xs:
        m.ledge(x, x + 5, y)
runes(m, 60, 72, 4, 4)
m.obj('return', 62, 9)
m.sign(66, 9, "バタフライは舞い落ちた。\n大地の封印がひとつ解けた。")
boxes(m, *[(70, 10, PIECE), (72, 10, MPOT), (68, 10, LIFEUP), (60, 10, 7), (50, 10, KEYS)])
m.enemy(30, 20, BOSS)
finish(m)

# ================================================================ the centre
m = new(3, 3, """
The centre: the shaft from Labyrinth_3-4 rises onto the trapdoor (columns 34..39, floor 45);
the score door (53, 43), a save point, the strange-key shop and the upgrade shop; floor 45 west
to the water wing (Labyrinth_2-3) and east to the wind wing (Labyrinth_4-3); the shaft at
columns 60..65 climbs to the fire wing (Labyrinth_3-2).
""", WATER, NONE)
m.carve(5, 28, 70, 44)
west(m, 45)
east(m, 45)
trapdoor(m, 34, 39, 45)
m.shaft_bottom(60, 65, 27, 45)
m.door(53, 43, 'Labyrinth_3-3', 53, 43)
m.obj('save', 44, 43)
m.shop(41, 43, "封印の間の店", [(STRANGE, 100, 15), (KEYS, 80, -1), (LPOT, 100, -1), (MPOT, 100, -1)])
m.shop(48, 43, "魔女の秘宝", [(KEYS, 100, -1), (LIFEUP, 100, 16), (MAGICUP, 100, 17), (16, 100, 18)])
m.sign(56, 43, "この扉の先は記録の間。\nこれまでの旅の成果が見られる。")
m.sign(30, 43, "西は水、東は風、北は炎、南は大地。\n四つの翼に魔女と守護者が眠る。")
for x in (22, 26, 50, 58):
    m.obj('lantern', x, 43)
m.fill(5, 28, 22, 33)
m.fill(46, 28, 56, 31)
m.ledge(8, 14, 40)
m.ledge(14, 20, 37)
m.ledge(24, 30, 35)
m.ledge(66, 70, 36)
runes(m, 24, 58, 33, 4)
boxes(m, *[(28, 34, PIECE), (10, 39, KEYS), (18, 36, LPOT), (68, 35, 7), (6, 44, 6)])
enemies(m, *[(12, 42, 0), (68, 42, 3)])
finish(m)

# ================================================================ the water wing (west)
m = new(2, 3, """
The water wing's hall: floor 45 from the centre; ledges climb to the west terrace (floor 31) and
the way into the turtle's arena (Labyrinth_1-3); recovery and save point; the shaft at columns
10..15 climbs to Labyrinth_2-2.
""", WATER)
m.carve(8, 20, 70, 44)
east(m, 45)
m.fill(0, 31, 24, 46)
m.carve(0, 27, 8, 30)
m.shaft_bottom(10, 15, 19, 31)
spikepit(m, 30, 10, 45, 1)
m.ledge(44, 49, 41)
m.ledge(34, 39, 38)
m.ledge(26, 31, 35)
m.ledge(50, 56, 34)
m.ledge(60, 66, 30)
m.ledge(40, 46, 26)
m.obj('recover', 18, 29)
m.obj('save', 21, 29)
m.sign(4, 29, "この先、タートルボスの間。\n床の封印の下に出口がある。")
runes(m, 26, 68, 22, 5)
boxes(m, *[(63, 29, PIECE), (43, 25, KEYS), (36, 37, MPOT), (68, 44, 5), (54, 33, LPOT)])
enemies(m, *[(48, 42, 3), (60, 42, 0), (52, 30, 6), (36, 24, 7)])
finish(m)

# ---------------------------------------------------------------- 1-3 (boss 5)
m = new(1, 3, """
The turtle's arena (boss 5): a wide flat floor (row 31) from the corridor of Labyrinth_2-3, which
ends in a closed vestibule (columns 71..75) whose door (73, 29) leads into the arena at the door
(62, 29) and back: the turtle cannot walk out, no push throws the hero out. The sealed exit is the hole in row 31, columns 64..67; the exit room beneath holds a return point.
""", WATER, NONE, ARENA)
m.carve(3, 12, 68, 30)
m.carve(69, 27, 75, 30)
m.fill(69, 27, 70, 30)                       # the vestibule's wall
m.door(73, 29, 'Labyrinth_1-3', 62, 29)
m.door(62, 29, 'Labyrinth_1-3', 73, 29)
seal(m, 64, 67, 31, 31)
m.carve(56, 32, 72, 44)
m.ledge(10, 16, 26)
m.ledge(30, 36, 26)
m.ledge(50, 56, 26)
m.ledge(20, 26, 21)
m.ledge(40, 46, 21)
m.ledge(30, 36, 16)
m.obj('return', 60, 43)
m.sign(70, 43, "タートルボスは眠りについた。\n地上に戻ると封印はよみがえる。")
runes(m, 58, 70, 34, 4)
boxes(m, *[(66, 44, PIECE), (68, 44, KEYS), (57, 44, LIFEUP), (62, 44, 7), (33, 15, LPOT)])
m.enemy(28, 22, BOSS)
finish(m)

# ---------------------------------------------------------------- 2-2
m = new(2, 2, """
The crossing of the wings (floor 22): the shaft from Labyrinth_2-3 rises onto the trapdoor
(columns 10..15); a lava pit twelve tiles wide (the dash and the double jump) splits the hall;
west to Labyrinth_1-2, east to Labyrinth_3-2, the shaft at columns 50..55 up to Labyrinth_2-1.
""", FIRE)
m.carve(5, 14, 70, 21)
west(m, 22)
east(m, 22)
trapdoor(m, 10, 15, 22)
m.shaft_bottom(50, 55, 13, 22)
spikepit(m, 26, 12, 22, 4)
m.carve(20, 6, 46, 13)
m.ledge(22, 27, 17)
m.ledge(36, 42, 12)
m.ledge(26, 31, 9)
runes(m, 2, 72, 15, 6)
m.sign(6, 20, "西は水の翼、東は炎の翼。\n溶岩の穴は二段ジャンプで越えよ。")
boxes(m, *[(28, 8, PIECE), (40, 11, KEYS), (24, 16, MPOT), (72, 21, 5), (3, 21, 6)])
enemies(m, *[(18, 19, 0), (44, 19, 3), (62, 19, 1), (32, 9, 6), (31, 24, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- 1-2
m = new(1, 2, """
The drowned gallery: from the crossing (floor 22) a low gallery (three rows) over a spike pit
eight tiles long that only the air dash crosses, into the flooded hall; the shaft at columns
30..35 climbs to the water guardian (Labyrinth_1-1).
""", WATER, flags=WEAK)
east(m, 22)
m.carve(44, 19, 70, 21)
spikepit(m, 52, 8, 22, 3)
m.carve(4, 7, 43, 21)
m.shaft_bottom(30, 35, 6, 22)
m.ledge(8, 13, 18)
m.ledge(16, 21, 15)
m.ledge(8, 13, 12)
runes(m, 6, 42, 11, 5)
m.sign(66, 21, "低い回廊の落とし穴。\n空中ダッシュで越えよ。")
boxes(m, *[(10, 11, PIECE), (18, 14, KEYS), (42, 21, LPOT), (6, 21, 6), (68, 21, KEYS)])
enemies(m, *[(20, 19, 4), (40, 19, 5), (55, 23, NEEDLE_H), (24, 14, 7)])
finish(m)

# ---------------------------------------------------------------- 1-1
m = new(1, 1, """
The water guardian's hall: the shaft from Labyrinth_1-2 (columns 30..35) rises into the hall
(floor 38); the water guardian keeps the Aqua Soul at the west end.
""", WATER, flags=DARK)
m.carve(4, 18, 70, 37)
m.shaft_top(30, 35, 38)
m.ledge(40, 45, 34)
m.ledge(50, 55, 30)
m.ledge(60, 65, 26)
m.ledge(44, 50, 22)
m.fill(4, 18, 16, 26)
runes(m, 18, 68, 20, 5)
m.sign(38, 36, "水の守護者の間。\n魂を求める者は力を示せ。")
boxes(m, *[(6, 37, AQUA), (62, 25, PIECE), (47, 21, KEYS), (66, 37, LPOT), (52, 29, 7)])
m.enemy(14, 30, GUARDIAN[WATER])
enemies(m, *[(46, 35, 3), (58, 35, 1), (56, 24, 6)])
finish(m)

# ================================================================ the fire wing (north)
m = new(3, 2, """
The fire wing's hall (floor 22): the shaft from the centre (columns 60..65) climbs past a sealed
tower eight tiles high; recovery and save point; the shaft at columns 40..45 climbs to the
shadow's arena (Labyrinth_3-1); west to the crossing Labyrinth_2-2.
""", FIRE)
m.carve(4, 6, 70, 21)
west(m, 22)
m.shaft_top(60, 65, 22)
m.shaft_bottom(40, 45, 5, 22)
tower(m, 52, 54, 22, 8)
m.ledge(56, 59, 18)
m.obj('recover', 20, 20)
m.obj('save', 24, 20)
m.sign(36, 20, "上の縦穴はシャドウの間。\n弱点の魔法は次々に変わる。")
m.ledge(8, 14, 17)
m.ledge(14, 20, 13)
m.ledge(26, 32, 10)
runes(m, 6, 68, 8, 6)
boxes(m, *[(29, 9, PIECE), (10, 16, KEYS), (53, 13, 6), (68, 21, MPOT), (5, 21, 4)])
enemies(m, *[(12, 19, 0), (30, 19, 3), (48, 15, 6), (66, 19, 4)])
finish(m)

# ---------------------------------------------------------------- 3-1 (boss 8)
m = new(3, 1, """
The shadow's arena (boss 8): the whole map east of column 18, entered through the trapdoor of
columns 40..45 from Labyrinth_3-2. The sealed exit is column 18, rows 39..44 over floor 45; the
room west of it holds a return point.
""", FIRE, NONE, ARENA)
m.carve(19, 3, 74, 44)
trapdoor(m, 40, 45, 45)
seal(m, 18, 18, 39, 44)
m.carve(2, 39, 17, 44)
for y, xs in ((41, (24, 54, 66)), (37, (30, 48, 62)), (33, (22, 40, 56)), (29, (30, 48, 66)),
              (25, (22, 40, 56)), (21, (30, 48, 64)), (17, (24, 40, 56)), (13, (32, 48))):
    for x in xs:
        m.ledge(x, x + 5, y)
runes(m, 4, 16, 40, 4)
m.obj('return', 6, 43)
m.sign(10, 43, "シャドウは影に還った。\n炎の封印がひとつ解けた。")
boxes(m, *[(14, 44, PIECE), (16, 44, KEYS), (3, 44, LIFEUP), (8, 44, 7), (35, 12, 6)])
m.enemy(50, 20, BOSS)
finish(m)

# ---------------------------------------------------------------- 2-1
m = new(2, 1, """
The fire guardian's hall: the shaft from the crossing (columns 50..55) rises into the hall
(floor 34); a cracked seal wall (the break power) shuts the west end, where the fire guardian
keeps the Drain Blade.
""", FIRE, flags=DARK)
m.carve(6, 14, 70, 33)
m.shaft_top(50, 55, 34)
cracked(m, 36, 14, 33)
m.ledge(58, 63, 30)
m.ledge(64, 69, 26)
m.ledge(56, 61, 22)
m.ledge(44, 49, 26)
m.ledge(10, 15, 28)
runes(m, 8, 68, 16, 5)
m.sign(40, 32, "ひびの入った封印の壁。\n破壊の力を持つ魔法で砕け。")
boxes(m, *[(8, 33, BLADE), (12, 27, PIECE), (60, 21, KEYS), (66, 25, LPOT), (46, 25, 6)])
m.enemy(20, 26, GUARDIAN[FIRE])
enemies(m, *[(44, 31, 3), (62, 31, 0), (60, 18, 7)])
finish(m)

# ================================================================ the wind wing (east)
m = new(4, 3, """
The wind wing's hall: floor 45 from the centre, crumbling seal stones and needles; the shaft at
columns 20..25 climbs to Labyrinth_4-2; a cracked wall keeps the east cell.
""", WINDS)
m.carve(5, 26, 70, 44)
west(m, 45)
m.shaft_bottom(20, 25, 25, 45)
m.row(34, 44, 45, 'C')
m.carve(34, 46, 44, 46)
cracked(m, 58, 36, 44)
m.ledge(30, 36, 41)
m.ledge(40, 46, 38)
m.ledge(50, 56, 35)
m.ledge(62, 68, 38)
m.fill(58, 26, 70, 35)
m.carve(34, 46, 44, 46)
m.row(34, 44, 46, '#')
runes(m, 6, 56, 27, 5)
m.sign(10, 43, "風の翼。\n崩れる床に気をつけよ。")
boxes(m, *[(66, 44, PIECE), (68, 44, KEYS), (52, 34, LPOT), (42, 37, MPOT), (8, 44, 5)])
enemies(m, *[(30, 42, 0), (48, 42, 3), (44, 30, 6), (38, 44, NEEDLE_H)])
finish(m)

# ---------------------------------------------------------------- 4-2
m = new(4, 2, """
The hall of winds (floor 22): the shaft from Labyrinth_4-3 rises onto the trapdoor (columns
20..25); a spike pit twelve tiles wide; east to Labyrinth_5-2; the shaft at columns 50..55
climbs to Labyrinth_4-1.
""", WINDS)
m.carve(4, 10, 74, 21)
east(m, 22)
trapdoor(m, 20, 25, 22)
m.shaft_bottom(50, 55, 9, 22)
spikepit(m, 30, 12, 22, 4)
m.ledge(8, 13, 18)
m.ledge(10, 15, 14)
m.ledge(60, 66, 17)
m.ledge(34, 40, 15)
runes(m, 6, 72, 11, 6)
boxes(m, *[(37, 14, PIECE), (12, 13, KEYS), (64, 16, KEYS), (72, 21, LPOT), (5, 21, 5)])
enemies(m, *[(14, 19, 1), (46, 19, 4), (64, 19, 2), (36, 24, NEEDLE_H), (28, 12, 7)])
finish(m)

# ---------------------------------------------------------------- 4-1
m = new(4, 1, """
The wind tower: the shaft from Labyrinth_4-2 (columns 50..55) rises into the tower (floor 30);
ledges climb to the bastion (floor 14) that runs east to Labyrinth_5-1.
""", WINDS, flags=WEAK)
m.carve(8, 6, 70, 29)
m.shaft_top(50, 55, 30)
m.fill(62, 14, 70, 29)
east(m, 14)
m.ledge(56, 61, 26)
m.ledge(44, 49, 22)
m.ledge(56, 61, 18)
m.ledge(20, 26, 26)
m.ledge(12, 18, 22)
m.ledge(24, 30, 18)
runes(m, 10, 60, 8, 5)
boxes(m, *[(14, 21, PIECE), (28, 17, KEYS), (64, 13, 7), (46, 21, LPOT), (10, 29, 6)])
enemies(m, *[(30, 27, 3), (40, 27, 0), (20, 12, 6), (36, 14, 7)])
finish(m)

# ---------------------------------------------------------------- 5-1
m = new(5, 1, """
The wind guardian's hall: the bastion (floor 14) from Labyrinth_4-1 breaks off over the hall
(floor 41) where the wind guardian keeps the Wind Soul; ledges climb back.
""", WINDS)
m.carve(0, 10, 20, 13)
m.carve(21, 4, 70, 40)
for y, x0 in ((37, 22), (33, 30), (29, 22), (25, 30), (21, 22), (17, 30)):
    m.ledge(x0, x0 + 5, y)
m.ledge(21, 27, 14)
m.ledge(44, 50, 30)
runes(m, 24, 68, 6, 5)
m.sign(8, 12, "風の守護者の間。\n下の広間で魂が待つ。")
boxes(m, *[(68, 40, WIND), (47, 29, PIECE), (24, 13, KEYS), (62, 40, LPOT), (3, 13, 5)])
m.enemy(52, 30, GUARDIAN[WINDS])
enemies(m, *[(36, 38, 0), (60, 10, 6)])
finish(m)

# ---------------------------------------------------------------- 5-2
m = new(5, 2, """
Before the witch: floor 22 from Labyrinth_4-2; recovery and save point; the trapdoor at columns
40..45 drops into the witch's arena (Labyrinth_5-3).
""", WINDS)
m.carve(0, 18, 4, 21)
m.carve(5, 10, 70, 21)
trapdoor(m, 40, 45, 22)
m.obj('recover', 30, 20)
m.obj('save', 34, 20)
m.sign(38, 20, "床板の下はウィッチ2の間。\n魔女は次々に姿を移す。")
m.ledge(50, 56, 18)
m.ledge(58, 64, 15)
m.ledge(12, 18, 17)
runes(m, 6, 68, 12, 6)
boxes(m, *[(62, 14, PIECE), (14, 16, KEYS), (68, 21, MPOT), (6, 21, 6), (54, 17, KEYS)])
enemies(m, *[(20, 19, 2), (56, 19, 5), (24, 12, 7)])
finish(m)

# ---------------------------------------------------------------- 5-3 (boss 7)
m = new(5, 3, """
The witch's arena (boss 7): the whole map east of column 18, entered from the trapdoor of
Labyrinth_5-2 down the ladder of columns 40..45. The sealed exit is column 18, rows 31..40 over
floor 41; the room west of it holds a return point.
""", WINDS, NONE, ARENA)
m.carve(19, 4, 74, 44)
m.shaft_bottom(40, 45, 3, 45)
m.fill(19, 41, 24, 44)
seal(m, 18, 18, 31, 40)
m.carve(2, 31, 17, 40)
for y, xs in ((41, (28, 52, 62)), (37, (32, 50, 66)), (33, (22, 54, 62)), (29, (28, 52, 68)),
              (25, (30, 56, 64)), (21, (22, 50, 66)), (17, (26, 52, 60)), (13, (34, 54)), (9, (48,))):
    for x in xs:
        m.ledge(x, x + 5, y)
runes(m, 4, 16, 32, 4)
m.obj('return', 6, 39)
m.sign(10, 39, "魔女は風とともに去った。\n風の封印がひとつ解けた。")
boxes(m, *[(14, 40, PIECE), (16, 40, KEYS), (3, 40, MAGICUP), (8, 40, 7), (70, 44, 6)])
m.enemy(46, 17, BOSS)
finish(m)

# ================================================================ the earth wing (south)
m = new(4, 4, """
The earth wing's hall: floor 42 from Labyrinth_3-4; the trapdoor at columns 50..55 drops to
Labyrinth_4-5; ledges climb to the ledge of floor 22 that leads east to Labyrinth_5-4.
""", EARTHS)
west(m, 42)
m.carve(5, 32, 48, 41)
m.carve(49, 10, 70, 41)
trapdoor(m, 50, 55, 42)
m.fill(64, 22, 70, 23)
east(m, 22)
m.ledge(57, 62, 38)
m.ledge(64, 69, 34)
m.ledge(57, 62, 30)
m.ledge(58, 63, 26)
tower(m, 24, 25, 42, 4)
runes(m, 6, 46, 33, 6)
boxes(m, *[(60, 29, PIECE), (66, 33, KEYS), (8, 41, KEYS), (68, 21, LPOT), (30, 41, 6)])
enemies(m, *[(14, 39, 0), (36, 39, 3), (58, 20, 6), (44, 39, 1)])
finish(m)

# ---------------------------------------------------------------- 4-5
m = new(4, 5, """
The mole tunnels: the shaft from Labyrinth_4-4 (columns 50..55) ends on floor 42; west a cracked
wall hides a vault; east to the earth guardian (Labyrinth_5-5).
""", EARTHS)
m.carve(10, 30, 70, 41)
m.shaft_bottom(50, 55, 29, 42)
east(m, 42)
cracked(m, 24, 30, 41)
m.ledge(30, 36, 38)
m.ledge(38, 44, 35)
m.ledge(60, 66, 36)
runes(m, 12, 68, 31, 6)
boxes(m, *[(12, 41, PIECE), (18, 41, MAGICUP), (42, 34, KEYS), (64, 35, 5), (70, 41, LPOT)])
enemies(m, *[(34, 39, 3), (44, 39, 4), (62, 39, 5), (16, 39, 6)])
finish(m)

# ---------------------------------------------------------------- 5-5
m = new(5, 5, """
The earth guardian's hall: floor 42 from Labyrinth_4-5; the earth guardian keeps the Earth Soul;
the shaft at columns 30..35 climbs to Labyrinth_5-4.
""", EARTHS)
west(m, 42)
m.carve(5, 24, 70, 41)
m.shaft_bottom(30, 35, 23, 42)
m.ledge(44, 50, 37)
m.ledge(54, 60, 33)
m.ledge(10, 16, 37)
runes(m, 6, 68, 26, 5)
m.sign(8, 40, "大地の守護者の間。\n魂は奥に眠る。")
boxes(m, *[(68, 41, EARTH), (57, 32, PIECE), (13, 36, KEYS), (48, 36, LPOT), (24, 41, 7)])
m.enemy(56, 34, GUARDIAN[EARTHS])
enemies(m, *[(18, 39, 0), (40, 39, 5), (26, 30, 7)])
finish(m)

# ---------------------------------------------------------------- 5-4
m = new(5, 4, """
The sealed cells: the shaft from Labyrinth_5-5 rises onto the trapdoor (columns 30..35, floor
22); west to Labyrinth_4-4; a low gallery east over a spike pit nine tiles long (the air dash)
leads to the last cell.
""", EARTHS, flags=DARK)
west(m, 22)
m.carve(5, 12, 45, 21)
trapdoor(m, 30, 35, 22)
m.carve(46, 19, 70, 21)
spikepit(m, 50, 9, 22, 3)
m.carve(62, 14, 70, 18)
m.ledge(10, 16, 18)
m.ledge(20, 26, 15)
runes(m, 6, 44, 13, 6)
m.sign(44, 20, "低い回廊の先に封印の小部屋。")
boxes(m, *[(68, 21, PIECE), (64, 21, KEYS), (22, 14, KEYS), (12, 17, MPOT), (40, 21, 5)])
enemies(m, *[(14, 19, 1), (38, 19, 4), (53, 23, NEEDLE_H), (24, 12, 6)])
finish(m)

boxes = sum(len(m.boxes) for m in ALL)
keys = sum(1 for m in ALL for b in m.boxes if b[2] == KEYS)
assert len(ALL) == 25 and boxes == 125, (len(ALL), boxes)
assert all(any(b[2] == PIECE for b in m.boxes) for m in ALL)
print('Labyrinth_ written: %d maps, %d boxes, %d key boxes' % (len(ALL), boxes, keys))
