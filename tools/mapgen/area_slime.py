"""スライムダンジョンZ (Slime_, 3 x 3): the first dungeon under the surface.

Route: the stone gate in Home_1-2 -> Slime_1-1 (save point) -> down 1-2 -> down 1-3 -> east 2-3
-> up 2-2 (the Jump Up, a shop, a save point; the 8-tile wall that only the Jump Up with the
double jump climbs) -> up 2-1 (key switch 0 opens the ceiling at row 12) -> the upper corridor
east to 3-1 -> down 3-2 (the Magic Sword, recovery and save before the boss) -> down into the
boss arena of 3-3 -> the exit room behind column 53 with a return point.
"""
from mapkit import Map

CHIP, BG, MUSIC = 'chip_slime.png', 'bg_slime.png', 'BGM_Slime.mp3'
EARLY = [1, 1, 0, 0, 1, 0, 0, 0, 0]      # blue and green slimes, blue minis
DEEP = [1, 1, 1, 1, 1, 1, 1, 0, 0]       # every ordinary slime but the black one
KEYS, LIFEUP, MAGICUP, LPOT, MPOT, GATLING, JUMPUP, SWORD, PIECE = 8, 13, 14, 9, 10, 17, 24, 26, 43


def new(x, y, about, spawn=EARLY, flags=None):
    return Map('Slime', x, y, about, CHIP, BG, MUSIC, 1, spawn, flags)


def shaft_top(m, x0, x1, floor):
    """Upper end of a shaft: open from the floor row down through the bottom edge, ledges from
    row 45 up (the right half first), the top one at most 3 rows under `floor`."""
    m.carve(x0, floor, x1, 46)
    right, y = True, 45
    while y > floor:
        if right:
            m.ledge((x0 + x1) // 2 + 1, x1, y)
        else:
            m.ledge(x0, (x0 + x1) // 2, y)
        right, y = not right, y - 3


def shaft_bottom(m, x0, x1, ceiling, floor):
    """Lower end of a shaft: open from the top edge down to the room under `ceiling`; ledges
    from row 2 (the right half, where the upper map's row-45 ledge catches a rising hero)
    down to two rows over the room's floor."""
    m.carve(x0, 0, x1, ceiling)
    right, y = True, 2
    while y <= floor - 2:
        if right:
            m.ledge((x0 + x1) // 2 + 1, x1, y)
        else:
            m.ledge(x0, (x0 + x1) // 2, y)
        right, y = not right, y + 3


# ---------------------------------------------------------------- Slime_1-1
m = new(1, 1, """
Entrance of the slime dungeon: the door back to the surface cellar (5, 40), a save point,
a hall with a spike pit, a gallery above, and the shaft at columns 60..65 down to Slime_1-2.
""")
m.carve(2, 31, 57, 41)                      # hall, floor 42
m.fill(24, 39, 29, 41)                      # a rock to climb over
m.carve(37, 42, 40, 42)
m.row(37, 40, 43, 'M')                      # spike pit
m.carve(58, 20, 73, 41)                     # tall room at the east end
shaft_top(m, 60, 65, 42)
m.row(60, 65, 42, '.')
m.carve(10, 18, 56, 24)                     # gallery, floor 25
m.carve(44, 25, 52, 30)
m.ledge(44, 52, 25)
m.plank(48, 52, 39)
m.plank(44, 47, 36)
m.plank(49, 52, 33)
m.plank(44, 47, 30)
m.plank(49, 52, 28)
m.ledge(66, 71, 36)
m.ledge(58, 62, 31)
m.ledge(66, 72, 26)
m.row(58, 73, 19, '_')
m.door(5, 40, 'Home_1-2', 65, 8)               # beside the stone gate
m.obj('save', 9, 40)
m.sign(13, 40, "スライムダンジョンZへようこそ。\nこの先はスライムたちのすみか。\n青い扉で地上の地下室に戻れます。")
m.sign(34, 40, "トゲの穴はダッシュジャンプで\n飛び越えよう。")
m.obj('lantern', 20, 40)
m.box(12, 24, PIECE)
m.box(22, 24, KEYS)
m.box(71, 25, 3)                            # 30 coins on the high ledge
m.box(70, 41, KEYS)
m.enemy(30, 38, 0)
m.enemy(48, 40, 0)
m.enemy(30, 22, 1)
m.enemy(40, 22, 4)
m.enemy(68, 39, 4)
m.write()

# ---------------------------------------------------------------- Slime_1-2
m = new(1, 2, """
Under the entrance: the shaft from Slime_1-1 falls into the upper cave; a slope of ledges
leads west over a spike floor to the shaft at columns 10..15 down to Slime_1-3.
""")
shaft_bottom(m, 60, 65, 12, 27)
m.carve(30, 13, 73, 26)                     # upper cave, floor 27
m.fill(44, 24, 48, 26)                      # mound
m.carve(8, 20, 29, 31)                      # western drop, floor 32
m.row(22, 29, 27, '#')
m.fill(22, 27, 29, 31)
m.carve(2, 33, 57, 41)                      # lower cave, floor 42
m.carve(8, 32, 17, 32)
m.row(20, 40, 42, '.')
m.row(20, 40, 43, 'M')                      # spike floor under ledges
m.fill(20, 44, 40, 46)
m.plank(22, 25, 38)
m.plank(29, 32, 37)
m.plank(36, 39, 38)
m.carve(10, 42, 15, 46)                     # shaft down to Slime_1-3
m.row(10, 15, 42, '.')
m.carve(58, 28, 73, 41)                     # east pocket, floor 42
m.ledge(58, 63, 27)
m.carve(58, 27, 63, 27)
m.ledge(58, 63, 27)
m.ledge(66, 71, 37)
m.ledge(58, 62, 33)
m.carve(10, 28, 21, 32)
m.sign(34, 25, "下へ下へ。\n足場から落ちないように。")
m.box(72, 41, PIECE)
m.box(68, 36, KEYS)
m.box(3, 41, LPOT)
m.box(52, 26, 2)                            # 20 coins
m.enemy(36, 24, 0)
m.enemy(55, 24, 1)
m.enemy(12, 29, 4)
m.enemy(48, 39, 1)
m.enemy(6, 39, 0)
m.enemy(30, 35, 11)                         # a needle trap resting over the spikes
m.enemy(66, 39, 0)
m.write()

# ---------------------------------------------------------------- Slime_1-3
m = new(1, 3, """
South-west corner: the shaft from Slime_1-2 (columns 10..15) lands in a flooded cave of
slime pools (spikes); the way east to Slime_2-3 runs along floor row 40.
""", DEEP)
shaft_bottom(m, 10, 15, 8, 22)
m.carve(2, 9, 40, 21)                       # first cave, floor 22
m.fill(2, 18, 6, 21)
m.carve(41, 14, 60, 30)                     # descent, floor 31
m.row(41, 46, 22, '-')
m.ledge(50, 55, 26)
m.carve(20, 32, 73, 39)                     # long lower cave, floor 40
m.carve(40, 31, 60, 31)
m.ledge(41, 60, 31)
m.row(26, 33, 40, '.')
m.row(26, 33, 41, 'M')
m.row(50, 55, 40, '.')
m.row(50, 55, 41, 'M')
m.carve(74, 34, 75, 39)                     # open east edge, floor 40
m.carve(61, 20, 73, 31)
m.ledge(61, 66, 31)
m.ledge(68, 73, 27)
m.ledge(62, 66, 23)
m.sign(36, 20, "ぷるぷるした床はトゲだらけ。\n飛び越えて東へ進もう。")
m.box(3, 17, PIECE)
m.box(70, 26, KEYS)
m.box(63, 22, MPOT)
m.box(22, 39, 4)                            # 50 coins
m.enemy(25, 19, 0)
m.enemy(34, 19, 2)
m.enemy(44, 36, 3)
m.enemy(62, 36, 2)
m.enemy(58, 28, 5)
m.enemy(29, 38, 12)                         # needle trap sliding over the pool
m.write()

# ---------------------------------------------------------------- Slime_2-3
m = new(2, 3, """
South middle: from Slime_1-3 (floor row 40) east, then up a wide chamber of ledges to the shaft
at columns 36..41 that climbs into Slime_2-2. A locked pocket holds the gatling upgrade.
""", DEEP)
m.carve(0, 34, 30, 39)                      # west passage, floor 40
m.carve(31, 8, 48, 39)                      # climbing chamber
m.carve(36, 0, 41, 8)                       # shaft to Slime_2-2
shaft_bottom(m, 36, 41, 8, 40)
m.carve(49, 30, 73, 39)                     # east cave, floor 40
m.carve(60, 20, 73, 29)
m.ledge(66, 71, 36)
m.ledge(60, 64, 33)
m.ledge(60, 65, 30)
m.ledge(68, 73, 26)
m.carve(49, 14, 58, 18)                     # locked pocket, floor 19
m.fill(49, 19, 58, 19)
m.ledge(43, 48, 19)
m.door(50, 17, 'Slime_2-3', 55, 17, kind='locked')
m.fill(52, 14, 53, 18, 'X')
m.sign(8, 38, "鍵のかかった扉は鍵を1本使って開きます。\n宝箱の鍵はとっておこう。")
m.box(56, 18, GATLING)
m.box(72, 39, PIECE)
m.box(71, 25, KEYS)
m.box(33, 39, 1)                            # 5 coins
m.enemy(14, 37, 2)
m.enemy(55, 37, 3)
m.enemy(66, 37, 5)
m.enemy(40, 30, 6)
m.enemy(45, 20, 4)
m.write()

# ---------------------------------------------------------------- Slime_2-2
m = new(2, 2, """
Centre: the shaft from Slime_2-3 (columns 36..41) rises into the middle hall: a shop and a save
point, the Jump Up on a high shelf, and the 8-tile wall (columns 14..15) under the shaft at
columns 8..13 to Slime_2-1, which only the Jump Up with the double jump climbs.
""", DEEP)
shaft_top(m, 36, 41, 36)
m.carve(18, 27, 73, 35)                     # middle hall, floor 36
m.carve(2, 8, 17, 35)                       # west climb to the shaft, floor 36
m.fill(2, 28, 13, 35)                       # the wall top at row 28: 8 rows above floor 36
shaft_bottom(m, 8, 13, 7, 28)
m.carve(2, 8, 7, 27)
m.row(2, 13, 28, '#')
m.carve(44, 12, 73, 25)                     # upper shelf, floor 26 (one-way in the hall roof)
m.ledge(44, 56, 26)
m.plank(58, 62, 33)
m.plank(50, 54, 30)
m.ledge(66, 71, 22)
m.ledge(57, 62, 18)
m.obj('save', 22, 34)
m.shop(26, 34, "スライム商店", [(8, 100, -1), (9, 100, -1), (10, 100, -1), (14, 100, 1)])
m.sign(30, 34, "この先の高い壁はジャンプアップと\n2段ジャンプを合わせれば登れます。")
m.sign(16, 34, "高い壁。\n普通のジャンプでは届かない。")
m.box(60, 17, JUMPUP)
m.box(72, 35, PIECE)
m.box(5, 27, KEYS)
m.box(68, 21, LIFEUP)
m.enemy(46, 33, 3)
m.enemy(65, 33, 6)
m.enemy(55, 22, 2)
m.enemy(70, 16, 5)
m.write()

# ---------------------------------------------------------------- Slime_2-1
m = new(2, 1, """
North middle: the shaft from Slime_2-2 (columns 8..13) rises into the lower cave, where key
switch 0 stands; it opens row 12 at columns 22..25 and 29..32, the floor of the upper corridor,
which runs east to Slime_3-1 along floor row 12.
""", DEEP)
shaft_top(m, 8, 13, 40)
m.carve(2, 16, 50, 39)                      # lower cave, floor 40
m.fill(2, 33, 6, 39)
m.plank(18, 21, 36)
m.plank(24, 28, 33)
m.plank(31, 34, 30)
m.plank(24, 28, 27)
m.plank(31, 34, 24)
m.plank(24, 28, 21)
m.plank(29, 33, 18)
m.carve(20, 13, 35, 15)
m.plank(22, 33, 15)                         # under the openings: a jump up through either
m.carve(51, 28, 73, 39)
m.ledge(58, 63, 34)
m.carve(14, 6, 73, 11)                      # upper corridor, floor 12
m.row(14, 73, 12, '#')
m.carve(74, 6, 75, 11)                      # open east edge, floor 12
m.row(22, 25, 12, 'X')
m.row(29, 32, 12, 'X')
m.switch(0, 45, 38)
m.sign(40, 38, "床の鍵スイッチに触れると\n天井に穴が開くようだ。")
m.box(70, 38, PIECE)
m.box(60, 33, KEYS)
m.box(15, 11, MAGICUP)
m.box(3, 32, 5)                             # 100 coins
m.enemy(20, 37, 3)
m.enemy(40, 36, 6)
m.enemy(66, 36, 7)
m.enemy(50, 9, 2)
m.enemy(27, 9, 12)
m.write()

# ---------------------------------------------------------------- Slime_3-1
m = new(3, 1, """
North-east: the upper corridor from Slime_2-1 (floor row 12) crosses crumbling slime bridges
and drops down the shaft at columns 60..65 into Slime_3-2.
""", DEEP)
m.carve(0, 6, 40, 11)                       # corridor, floor 12
m.carve(41, 6, 73, 20)
m.row(41, 56, 12, 'C')                      # crumbling bridge over the pit
m.row(41, 56, 21, 'M')
m.carve(41, 21, 56, 30)
m.row(41, 56, 31, 'M')
m.fill(41, 21, 56, 30)
m.carve(41, 13, 56, 20)
m.row(41, 56, 21, 'M')
m.ledge(46, 49, 17)
m.carve(57, 13, 73, 30)
shaft_top(m, 60, 65, 31)
m.carve(2, 13, 30, 25)
m.ledge(10, 15, 12)
m.row(16, 30, 12, '#')
m.row(2, 9, 12, '#')
m.fill(2, 26, 30, 46)
m.ledge(3, 8, 21)
m.ledge(20, 25, 19)
m.sign(36, 10, "崩れる床。\n立ち止まらずに駆け抜けよう。")
m.box(72, 30, PIECE)
m.box(4, 20, KEYS)
m.box(22, 18, LPOT)
m.box(47, 16, 3)
m.enemy(25, 9, 2)
m.enemy(68, 28, 3)
m.enemy(20, 23, 5)
m.enemy(47, 19, 12)
m.write()

# ---------------------------------------------------------------- Slime_3-2
m = new(3, 2, """
East middle: the shaft from Slime_3-1 (columns 60..65) falls into the sword hall: the Magic
Sword on its pedestal ledge, a recovery point and a save point by the shaft at columns 3..8
down into the boss arena of Slime_3-3.
""", DEEP)
shaft_bottom(m, 60, 65, 10, 30)
m.carve(14, 11, 73, 29)                     # sword hall, floor 30
m.fill(30, 26, 34, 29)
m.ledge(40, 48, 24)
m.ledge(24, 30, 20)
m.ledge(34, 40, 16)
m.carve(2, 24, 13, 29)
m.carve(3, 30, 8, 46)                       # drop into the arena
m.obj('recover', 10, 28)
m.obj('save', 12, 28)
m.sign(17, 28, "この下にスライムの王が待つ。\n剣は弾を切り払える。")
m.box(37, 15, SWORD)
m.box(72, 29, PIECE)
m.box(26, 19, KEYS)
m.box(46, 23, 4)
m.enemy(22, 26, 6)
m.enemy(50, 26, 7)
m.enemy(38, 26, 2)
m.enemy(70, 20, 5)
m.write()

# ---------------------------------------------------------------- Slime_3-3
m = new(3, 3, """
Boss arena of the slime king (boss 0): the drop from Slime_3-2 (columns 3..8) falls through a
mouth three tiles wide (columns 5..7, too narrow for the king's body) onto the ledges of floor 25
and the wide floor at row 43; the ledges stop 12 rows under the mouth, so the drop is one way and
the king cannot climb out after the hero. The sealed exit is column 53, rows 31..42, which opens
when the boss falls. Behind it the exit room holds a return point to the surface and the last
boxes.
""", [0] * 9, [1, 0, 0, 0, 0, 0, 0, 0])
m.carve(3, 0, 8, 12)
m.fill(3, 11, 4, 12)                        # the mouth: columns 5..7 only
m.fill(8, 11, 8, 12)
m.carve(2, 13, 52, 42)                      # arena, floor 43 (30 rows of headroom)
m.ledge(3, 8, 40)
m.ledge(3, 8, 37)
m.ledge(3, 8, 34)
m.ledge(3, 8, 31)
m.ledge(3, 8, 28)
m.ledge(3, 8, 25)
m.ledge(3, 8, 10)
m.ledge(3, 8, 7)
m.ledge(3, 8, 4)
m.col(53, 31, 42, 'X')                      # the sealed exit
m.fill(53, 13, 53, 30)
m.carve(54, 31, 73, 42)                     # exit room, floor 43
m.obj('return', 66, 41)
m.sign(60, 41, "スライムの王は倒れた。\n地上の東の岩がくずれたようだ。")
m.box(70, 42, PIECE)
m.box(72, 42, LIFEUP)
m.box(57, 42, KEYS)
m.box(63, 42, 6)                            # 200 coins
m.enemy(36, 33, 8)                          # the slime king
m.write()

print('Slime_ written')
