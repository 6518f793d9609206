"""つながりの迷宮 (Main_, 4 x 4): the hub of passages between the dungeons.

Main_2-2 is the hub (entered from the surface gate). Its upper hall (floor 14) and lower hall
(floor 32) each open west and east: upper west to the Castle road (1-2 -> 1-1), lower west to
the Trap road (1-2 -> 1-3, cracked walls -> 1-4), upper east to the Inertia road (3-2 -> 3-1,
hidden footholds -> 4-1), lower east to the Relic road (3-2 -> 3-3, long pits in low corridors
-> 3-4). The shaft under the flag-6 ledge leads down to a treasure branch (2-3, 2-4); the north
loop 1-1 / 2-1 / 3-1 links the two upper roads. Main_4-3 is the final boss's sealed chamber,
entered only by a door from the hidden depths.
"""
from mapkit import Map

CHIP, BG, MUSIC = 'chip_main.png', 'bg_main.png', 'BGM_Main.mp3'
SPAWN = [1, 1, 1, 1, 1, 1, 1, 0, 0]          # set 2: slimes, minis, bees, orbs (no turret, no 8+)
(KEYS, LPOT, MPOT, RETURN, SAVEC, LIFEUP, MAGICUP, MAGICREC, DEFUP, WAVE, NOTHING, PIECE) = (
    8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 42, 43)
FOOTHOLDS = 'include/legend_footholds.txt'

# Where each road's door leads, and where each dungeon's door back stands (head cells).
ENTRANCES = {
    'Castle': ('Castle_1-1', 4, 40), 'Trap': ('Trap_1-1', 4, 40), 'Inertia': ('Inertia_1-1', 4, 40),
    'Relic': ('Relic_1-1', 4, 40), 'Labyrinth': ('Labyrinth_2-5', 4, 40), 'Hidden': ('Hidden_1-1', 4, 40),
}
# The final chamber's door leads back to the door that brought the hero in, in the exit room of the
# deepest hidden map (behind the mother core's sealed exit; see area_hidden_east.py).
FINAL_DOOR = ('Hidden_6-6', 4, 37)


def new(x, y, about, spawn=SPAWN, flags=None, enemyset=2, legend='include/legend.txt'):
    return Map('Main', x, y, about, CHIP, BG, MUSIC, enemyset, spawn, flags, legend)


def road_door(m, x, head, area):
    dest, dx, dy = ENTRANCES[area]
    m.door(x, head, dest, dx, dy)


# ---------------------------------------------------------------- Main_2-2 (hub)
m = new(2, 2, """
The hub. Reserved for the game's own edits (kept empty): columns 31, 33, 42, 44 on rows 12..13
and 30..31 (the four return gates stand on floors 14 and 32), columns 36 and 39 on rows 8..9 and
34..35, rows 10 and 36 at columns 35..40 (the ledges the flag-7 and flag-6 doors stand on).
The door from the surface is (24, 12); the shaft under row 36 (columns 35..40) leads to Main_2-3.
""")
m.carve(20, 4, 55, 13)                       # upper hall, floor 14
m.carve(0, 9, 19, 13)                        # upper west passage to Main_1-2
m.carve(56, 9, 75, 13)                       # upper east passage to Main_3-2
m.carve(20, 22, 55, 31)                      # lower hall, floor 32
m.carve(0, 27, 19, 31)                       # lower west passage
m.carve(56, 27, 75, 31)                      # lower east passage
for x0 in (14, 56):                          # towers between the two west and two east passages
    m.carve(x0, 14, x0 + 5, 26)
    m.ledge(x0, x0 + 5, 14)
    right = True
    for y in (29, 26, 23, 20, 17):
        if right:
            m.ledge(x0 + 3, x0 + 5, y)
        else:
            m.ledge(x0, x0 + 2, y)
        right = not right
m.carve(22, 33, 53, 35)                      # low corridor under the lower hall, floor 36
m.carve(22, 32, 23, 32)                      # holes down into it at both ends
m.carve(52, 32, 53, 32)
m.shaft_top(35, 40, 36)                      # the shaft to Main_2-3 (row 36 stays open)
m.door(24, 12, 'Home_1-1', 70, 40)
m.obj('save', 27, 12)
m.sign(29, 12, "つながりの迷宮。\n西の上下の道と東の上下の道が\nそれぞれのダンジョンへ通じています。")
m.sign(48, 12, "一度訪れたダンジョンには\nこの広間の門からすぐに行けるようになります。")
m.obj('recover', 25, 30)
m.shop(50, 30, "迷宮の売店", [(KEYS, 90, -1), (RETURN, 100, -1), (34, 100, 2), (PIECE, 100, 5)])
m.sign(47, 30, "下の通路は深い穴につながっている。")
m.box(38, 13, KEYS)
m.box(26, 35, LPOT)
m.box(50, 35, KEYS)
m.enemy(40, 28, 3)
m.enemy(30, 33, 2)
m.enemy(45, 33, 2)
# The return gates and the two late doors: their scripts exist from the start; the tiles come
# with the area flags.
for (x, y, area) in ((31, 12, 'Castle'), (31, 30, 'Trap'), (44, 12, 'Inertia'), (44, 30, 'Relic'),
                     (36, 34, 'Labyrinth'), (36, 8, 'Hidden')):
    dest, dx, dy = ENTRANCES[area]
    m.text('MOVE', x, y, '%s\n%d\n%d\n' % (dest, dx, dy))
m.write()

# ---------------------------------------------------------------- Main_1-2
m = new(1, 2, """
West junction: the upper passage from the hub (floor 14) climbs the shaft at columns 30..35 to
Main_1-1 (the Castle road); the lower passage (floor 32) drops down the shaft at columns 10..15
to Main_1-3 (the Trap road).
""")
m.carve(20, 9, 75, 13)                       # upper passage, floor 14
m.shaft_bottom(30, 35, 8, 14)
m.carve(4, 27, 75, 31)                       # lower passage, floor 32
m.carve(4, 22, 60, 26)
m.fill(40, 22, 52, 27)
m.fill(4, 22, 9, 26)
m.carve(10, 32, 15, 46)
m.ledge(13, 15, 45)
m.ledge(10, 12, 42)
m.ledge(13, 15, 39)
m.ledge(10, 12, 36)
m.ledge(13, 15, 33)
m.carve(20, 14, 25, 21)                      # link between the two passages
m.ledge(20, 25, 14)
m.ledge(23, 25, 18)
m.ledge(20, 22, 21)
m.ledge(23, 25, 24)
m.ledge(20, 22, 28)
m.sign(60, 12, "北へ：ブリックキャッスル")
m.sign(60, 30, "南へ：トラップメイズ")
m.box(22, 13, PIECE)
m.box(5, 31, KEYS)
m.box(45, 31, 3)
m.box(70, 13, MPOT)
m.box(25, 13, 4)  # a fifth box beside the map piece, for the 64 boxes of the area
m.enemy(45, 10, 3)
m.enemy(30, 28, 0)
m.enemy(60, 28, 5)
m.enemy(20, 28, 1)
m.write()

# ---------------------------------------------------------------- Main_1-1
m = new(1, 1, """
North-west: the shaft from Main_1-2 (columns 30..35) rises into the castle approach; the door
to the brick castle stands at (68, 40). The passage east along floor row 42 joins Main_2-1.
""")
m.shaft_top(30, 35, 42)
m.carve(2, 30, 75, 41)                       # approach, floor 42
m.fill(10, 38, 16, 41)
m.fill(50, 36, 56, 41)
m.carve(40, 16, 64, 29)
m.ledge(42, 48, 33)
m.ledge(50, 56, 30)
m.ledge(58, 63, 26)
m.ledge(50, 56, 22)
m.carve(2, 18, 20, 29)
m.ledge(4, 9, 34)
m.ledge(12, 18, 31)
m.ledge(4, 10, 25)
road_door(m, 68, 40, 'Castle')
m.obj('lantern', 66, 40)
m.obj('lantern', 70, 40)
m.sign(62, 40, "この先ブリックキャッスル。\n城の奥にはひびの入った壁を壊す力が\n眠っているという。")
m.box(53, 21, WAVE)
m.box(3, 41, PIECE)
m.box(6, 24, KEYS)
m.box(62, 25, 4)
m.enemy(20, 38, 0)
m.enemy(44, 38, 5)
m.enemy(60, 38, 3)
m.enemy(52, 20, 6)
m.write()

# ---------------------------------------------------------------- Main_2-1
m = new(2, 1, """
North middle: a gallery of orbs and bees between Main_1-1 (floor row 42) and Main_3-1 (floor
row 40); a defence upgrade sits on the highest ledge.
""")
m.carve(0, 30, 30, 41)                       # from Main_1-1, floor 42
m.carve(31, 28, 75, 39)                      # to Main_3-1, floor 40
m.fill(31, 40, 75, 41)
m.fill(26, 40, 30, 41)
m.row(26, 30, 40, '#')
m.carve(10, 8, 60, 29)
for (x0, y) in ((12, 38), (20, 35), (14, 32), (22, 29), (30, 26), (38, 23), (46, 20), (38, 17), (30, 14),
                (22, 11)):
    m.ledge(x0, x0 + 6, y)
m.box(24, 10, DEFUP)
m.box(50, 19, PIECE)
m.box(70, 39, KEYS)
m.box(2, 41, 2)
m.enemy(36, 36, 3)
m.enemy(30, 20, 5)
m.enemy(50, 14, 4)
m.enemy(60, 36, 1)
m.write()

# ---------------------------------------------------------------- Main_3-2
m = new(3, 2, """
East junction: the upper passage from the hub (floor 14) climbs the shaft at columns 40..45 to
Main_3-1 (the Inertia road); the lower passage (floor 32) runs east to Main_4-2 and down the
shaft at columns 20..25 to Main_3-3 (the Relic road).
""")
m.carve(0, 9, 50, 13)
m.shaft_bottom(40, 45, 8, 14)
m.carve(0, 27, 75, 31)                       # lower passage, floor 32
m.carve(20, 32, 25, 46)
m.ledge(23, 25, 45)
m.ledge(20, 22, 42)
m.ledge(23, 25, 39)
m.ledge(20, 22, 36)
m.ledge(23, 25, 33)
m.carve(56, 14, 70, 26)
for (x0, y) in ((64, 29), (56, 26), (64, 23), (56, 20), (64, 17)):
    m.ledge(x0, x0 + 6, y)
m.sign(30, 12, "北へ：イナーティアケイブ")
m.sign(30, 30, "南へ：エンシェントレリック\n東へ：小さな洞窟")
m.box(66, 16, MAGICUP)
m.box(48, 13, PIECE)
m.box(2, 13, KEYS)
m.box(70, 31, 1)
m.enemy(10, 10, 0)
m.enemy(40, 28, 3)
m.enemy(60, 22, 6)
m.enemy(65, 28, 2)
m.write()

# ---------------------------------------------------------------- Main_3-1
m = new(3, 1, """
North-east: the shaft from Main_3-2 (columns 40..45) rises into a cave over a spike pit
(columns 46..63) that only hidden footholds cross: in this map tile 31 is solid, so the True Eye
turns the invisible blocks into a bridge. West along floor row 40 lies Main_2-1; east past the
pit, Main_4-1.
""", legend=FOOTHOLDS)
m.shaft_top(40, 45, 40)
m.carve(0, 28, 45, 39)                       # floor 40
m.carve(46, 28, 63, 42)
m.row(46, 63, 43, 'M')
m.carve(64, 28, 75, 39)
for x in range(47, 63, 3):
    m.set(x, 38, 'H')
    m.set(x + 1, 38, 'H')
m.carve(5, 14, 30, 27)
m.ledge(6, 12, 36)
m.ledge(14, 20, 32)
m.ledge(22, 28, 28)
m.ledge(10, 16, 24)
m.sign(36, 38, "底なしのトゲの谷。\n見えない足場があるらしい。")
m.box(12, 23, PIECE)
m.box(27, 27, KEYS)
m.box(70, 39, RETURN)
m.box(2, 39, 3)
m.enemy(20, 36, 3)
m.enemy(54, 33, 4)
m.enemy(15, 20, 5)
m.enemy(54, 41, 14)
m.write()

# ---------------------------------------------------------------- Main_4-1
m = new(4, 1, """
North-east corner: the door to the frozen cave (68, 40) at the end of the Inertia road.
""")
m.carve(0, 28, 73, 39)
m.fill(20, 36, 26, 39)
m.carve(30, 16, 60, 27)
m.ledge(32, 38, 35)
m.ledge(40, 46, 31)
m.ledge(48, 54, 27)
m.ledge(40, 46, 22)
road_door(m, 68, 38, 'Inertia')
m.row(60, 73, 40, '#')
m.obj('lantern', 66, 38)
m.obj('lantern', 70, 38)
m.sign(62, 38, "この先イナーティアケイブ。\n氷の床はよくすべる。")
m.box(44, 21, LIFEUP)
m.box(72, 39, PIECE)
m.box(52, 26, KEYS)
m.box(5, 39, 4)
m.enemy(30, 36, 3)
m.enemy(50, 36, 5)
m.enemy(44, 18, 6)
m.write()

# ---------------------------------------------------------------- Main_4-2
m = new(4, 2, """
East: a small cave at the end of the lower east passage (floor row 32); closed to the south,
where the final chamber lies.
""")
m.carve(0, 27, 60, 31)
m.carve(20, 12, 60, 26)
m.ledge(30, 36, 28)
m.ledge(40, 46, 24)
m.ledge(50, 56, 20)
m.ledge(38, 44, 16)
m.carve(61, 20, 72, 31)
m.box(42, 15, MAGICREC)
m.box(70, 31, PIECE)
m.box(55, 19, KEYS)
m.box(22, 31, NOTHING)
m.enemy(40, 28, 8)
m.enemy(50, 28, 9)
m.enemy(45, 20, 10)
m.enemy(66, 28, 6)
m.write()

# ---------------------------------------------------------------- Main_1-3
m = new(1, 3, """
The Trap road, west: the shaft from Main_1-2 (columns 10..15) falls into a corridor closed by
cracked walls (columns 30..31 and 50..51) that only shots with the Break Power open; beyond them
the shaft at columns 60..65 leads down to Main_1-4.
""")
m.shaft_bottom(10, 15, 20, 34)
m.carve(2, 21, 73, 33)                       # corridor, floor 34
m.fill(2, 21, 9, 28)
m.fill(30, 21, 31, 33, 'K')
m.fill(50, 21, 51, 33, 'K')
m.carve(60, 34, 65, 46)
m.ledge(63, 65, 45)
m.ledge(60, 62, 42)
m.ledge(63, 65, 39)
m.ledge(60, 62, 36)
m.ledge(40, 46, 30)
m.sign(25, 32, "ひびの入った壁。\n壊す力があれば……。")
m.box(16, 33, 5)
m.box(42, 29, PIECE)
m.box(70, 33, KEYS)
m.box(20, 33, LPOT)
m.enemy(20, 30, 1)
m.enemy(40, 30, 3)
m.enemy(58, 30, 2)
m.write()

# ---------------------------------------------------------------- Main_1-4
m = new(1, 4, """
South-west corner: the shaft from Main_1-3 (columns 60..65) ends by the door to the trap maze
(8, 40).
""")
m.shaft_bottom(60, 65, 28, 42)
m.carve(2, 29, 73, 41)
m.fill(30, 38, 40, 41)
m.carve(20, 16, 50, 28)
m.ledge(24, 30, 36)
m.ledge(34, 40, 33)
m.ledge(44, 50, 29)
m.ledge(30, 36, 25)
m.ledge(40, 46, 20)
road_door(m, 8, 40, 'Trap')
m.obj('lantern', 6, 40)
m.obj('lantern', 10, 40)
m.sign(14, 40, "この先トラップメイズ。\n足元と天井に気をつけて。")
m.box(44, 19, SAVEC)
m.box(72, 41, PIECE)
m.box(34, 24, KEYS)
m.box(3, 41, 4)
m.enemy(22, 38, 3)
m.enemy(50, 38, 4)
m.enemy(36, 22, 6)
m.write()

# ---------------------------------------------------------------- Main_3-3
m = new(3, 3, """
The Relic road: the shaft from Main_3-2 (columns 20..25) falls into a low corridor (three rows
high, floor 26) broken by pits 8 tiles long over spikes, which only the air dash crosses;
beyond, the shaft at columns 62..67 goes down to Main_3-4. Closed to the east (the final chamber).
""")
m.shaft_bottom(20, 25, 20, 26)
m.carve(2, 21, 30, 25)                       # landing room, floor 26
m.carve(31, 23, 73, 25)                      # low corridor, rows 23..25, floor 26
for x0 in (36, 50):
    m.carve(x0, 26, x0 + 7, 30)
    m.row(x0, x0 + 7, 31, 'M')
m.carve(62, 26, 67, 46)
m.ledge(65, 67, 45)
m.ledge(62, 64, 42)
m.ledge(65, 67, 39)
m.ledge(62, 64, 36)
m.ledge(65, 67, 33)
m.ledge(62, 64, 30)
m.ledge(65, 67, 27)
m.sign(28, 24, "天井の低い長い谷。\n空中で加速できれば……。")
m.box(4, 25, PIECE)
m.box(8, 25, KEYS)
m.box(70, 25, MPOT)
m.box(46, 25, 5)
m.enemy(12, 22, 0)
m.enemy(44, 23, 11)
m.enemy(58, 23, 11)
m.write()

# ---------------------------------------------------------------- Main_3-4
m = new(3, 4, """
South: the shaft from Main_3-3 (columns 62..67) ends by the door to the ancient relic
(40, 40); east along floor row 42 lies Main_4-4.
""")
m.shaft_bottom(62, 67, 30, 42)
m.carve(10, 31, 75, 41)
m.fill(20, 38, 26, 41)
m.carve(14, 18, 40, 30)
m.ledge(16, 22, 36)
m.ledge(26, 32, 32)
m.ledge(18, 24, 28)
m.ledge(30, 36, 24)
road_door(m, 40, 40, 'Relic')
m.obj('lantern', 38, 40)
m.obj('lantern', 42, 40)
m.sign(46, 40, "この先エンシェントレリック。\nスイッチが扉を開く遺跡。")
m.box(34, 23, LIFEUP)
m.box(12, 41, PIECE)
m.box(20, 27, KEYS)
m.box(50, 41, 3)
m.enemy(30, 38, 8)
m.enemy(55, 38, 3)
m.enemy(25, 22, 10)
m.write()

# ---------------------------------------------------------------- Main_4-4
m = new(4, 4, """
South-east corner: a treasure cave past the relic door (floor row 42 from Main_3-4).
""")
m.carve(0, 31, 73, 41)
m.carve(30, 14, 70, 30)
m.ledge(34, 40, 38)
m.ledge(44, 50, 34)
m.ledge(54, 60, 30)
m.ledge(64, 70, 26)
m.ledge(54, 60, 22)
m.ledge(44, 50, 18)
m.box(46, 17, MAGICREC)
m.box(72, 41, PIECE)
m.box(68, 25, KEYS)
m.box(36, 37, 6)
m.enemy(20, 38, 8)
m.enemy(50, 38, 9)
m.enemy(60, 20, 10)
m.write()

# ---------------------------------------------------------------- Main_2-3
m = new(2, 3, """
Under the hub: the shaft from Main_2-2 (columns 35..40) lands in a quiet cave of treasure; a
cracked wall (columns 58..59) and a high ledge keep some of it for later; the shaft at columns
10..15 leads down to Main_2-4.
""")
m.shaft_bottom(35, 40, 20, 34)
m.carve(8, 21, 57, 33)                       # cave, floor 34
m.fill(58, 21, 59, 33, 'K')
m.carve(60, 24, 73, 33)
m.carve(10, 34, 15, 46)
m.ledge(13, 15, 45)
m.ledge(10, 12, 42)
m.ledge(13, 15, 39)
m.ledge(10, 12, 36)
m.ledge(20, 26, 30)
m.ledge(28, 34, 26)
m.ledge(44, 50, 29)
m.obj('save', 30, 32)
m.box(70, 33, LIFEUP)
m.box(32, 25, PIECE)
m.box(48, 28, KEYS)
m.box(22, 29, 2)
m.enemy(20, 30, 0)
m.enemy(50, 30, 4)
m.write()

# ---------------------------------------------------------------- Main_2-4
m = new(2, 4, """
The bottom of the treasure branch: the shaft from Main_2-3 (columns 10..15) falls into a cave of
one-way ledges.
""")
m.shaft_bottom(10, 15, 20, 42)
m.carve(2, 21, 60, 41)
m.carve(16, 16, 60, 20)
m.ledge(20, 26, 38)
m.ledge(30, 36, 35)
m.ledge(40, 46, 32)
m.ledge(50, 56, 29)
m.ledge(40, 46, 26)
m.ledge(30, 36, 23)
m.box(32, 22, MAGICUP)
m.box(58, 41, PIECE)
m.box(54, 28, KEYS)
m.box(3, 41, LPOT)
m.enemy(30, 38, 1)
m.enemy(50, 38, 3)
m.enemy(44, 28, 5)
m.write()

# ---------------------------------------------------------------- Main_4-3
m = new(4, 3, """
The sealed chamber of the final boss (boss 13, a giant slime): reached only by the door (5, 41)
from the hidden depths, which is also its way out while the boss lives again after every visit
to the surface. The arena's floor is row 43 with 26 free rows above; the sealed exit is column 53,
rows 31..42; behind it the exit room holds a return point.
""", spawn=[0] * 9, flags=[1, 0, 0, 0, 0, 0, 0, 0], enemyset=19)
m.carve(2, 6, 52, 42)
m.col(53, 31, 42, 'X')
m.fill(53, 6, 53, 30)
m.carve(54, 31, 73, 42)
m.door(5, 41, *FINAL_DOOR)
m.obj('return', 66, 41)
m.sign(60, 41, "迷宮の主はここに眠る。")
m.box(70, 42, PIECE)
m.box(72, 42, 7)
m.box(57, 42, KEYS)
m.box(62, 42, LIFEUP)
m.enemy(30, 30, 0)
m.write()

print('Main_ written')
