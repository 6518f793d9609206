"""デモマップ (Demo_, 8 x 1 and the loop's end Demo_9-1): the run the demo play shows.

With the demo play switched on in debug.ini the hero walks right by himself, jumps at random
while on the ground (a full jump, never the double jump), shoots, swings the sword and changes
his shot at random, and gets one life point back every frame. When he passes pixel x 2304 in
Demo_9-1 he starts over in Demo_1-1 at pixel (64, 1408), on the floor of row 46. These maps
carry him through every time, hour after hour:
- every rise in the floor is at most three rows, with at least ten free rows over every floor
  (a full jump, even with the Jump Up, never meets a ceiling near a step);
- every pit is at most three rows deep, so whatever knocks him in, he jumps out to the right;
- one-way ledges, planks and lifts float over the way, never in it: he walks off their right
  ends; blocks that break under his feet or head only drop him into a shallow pit; crumbling
  blocks (solid from below) lie only one row over the ground, never over his head;
- spikes lie only in shallow dips (16 points at a time against his steady recovery);
- the ends are closed: a wall left of the start in Demo_1-1 (a knock-back never throws him out
  of the world) and right of the loop point in Demo_9-1 (x stops at 2320, past 2304);
- no boxes; enemies of a different roster in each map, small kinds in the spawn slots.

Each map is dressed in the tiles and background of another area; the first and the last wear
the demo's own. Every join has its floor at row 42 and is open on rows 32..41.
Run: python3 tools/mapgen/area_demo.py
"""
from mapkit import Map, W, H, enemies

MUSIC = 'BGM_Demo.mp3'
JOIN_FLOOR = 42
HEADROOM = 10        # free rows over every floor (within six columns either side)
MAX_RISE = 3         # highest step up a plain jump climbs
MAX_PIT = 3          # deepest dip below the floor on its left
NEEDLE, NEEDLE_LR, NEEDLE_UD, NEEDLE_LR_FAST, NEEDLE_UD_FAST = range(11, 16)
# Cells the hero stands on or is stopped by (spikes hurt but hold him).
WALK_SOLID = set('#SGX<>_WwM^')
LIFT_LEFT, LIFT_RIGHT, LIFT_UP, LIFT_DOWN, BLINK_A, BLINK_B, BLINK_C, BLINK_D = range(8)


class Run(Map):
    """A demo map built from its floor profile: solid ground from each column's floor row
    down, a ceiling following the floor ten rows above it (or the open sky), the edges closed
    except at the joins."""

    def __init__(self, x, about, chip, background, enemyset, spawn, profile, outdoor=False,
                 closed_left=False, closed_right=False):
        super().__init__('Demo', x, 1, about, chip, background, MUSIC, enemyset, spawn)
        self.outdoor = outdoor
        self.closed_left, self.closed_right = closed_left, closed_right
        # profile: (first column, floor row) pairs; each holds to the next one.
        self.floor = [0] * W
        for i, (x0, row) in enumerate(profile):
            x1 = profile[i + 1][0] if i + 1 < len(profile) else W
            for c in range(x0, x1):
                self.floor[c] = row
        self.check_profile()
        self.ceiling = [0] * W
        for c in range(W):
            near = self.floor[max(0, c - 6):min(W, c + 7)]
            self.ceiling[c] = max(0, min(near) - HEADROOM - 2)
        for c in range(W):
            self.fill(c, 0, c, H - 1, '#')
            top = 0 if outdoor else self.ceiling[c] + 1
            self.carve(c, top, c, self.floor[c] - 1)
        if outdoor:
            self.row(0, W - 1, 0, '^')

    def check_profile(self):
        f = self.floor
        if not self.closed_left:
            assert f[0] == JOIN_FLOOR, self.name
        if not self.closed_right:
            assert f[W - 1] == JOIN_FLOOR, self.name
        for c in range(1, W):
            assert f[c - 1] - f[c] <= MAX_RISE, (self.name, c, 'step too high')
        # A dip deeper than MAX_PIT below the floor it was entered from must climb back
        # within the limit step by step: the profile check above already ensures it.
        assert all(20 <= r <= 46 for r in f), self.name

    def dip(self, x0, x1, depth, bottom='#'):
        """A dip in the floor `depth` rows deep (at most MAX_PIT) with `bottom` on its floor."""
        assert depth <= MAX_PIT
        for c in range(x0, x1 + 1):
            row = self.floor[c]
            self.carve(c, row, c, row + depth - 1)
            self.set(c, row + depth, bottom)

    def bridge(self, x0, x1, row, ch):
        """A row of special blocks over a dip (they fall away, the dip catches him)."""
        self.row(x0, x1, row, ch)

    def crumble(self, x0, x1):
        """A crumbling floor one row over the ground: each block drops him one row as he
        steps on it, and the blocks still ahead are a one-row step, never a ceiling (a
        crumbling block is solid from below: over a deeper dip it would shut him in)."""
        self.dip(x0, x1, 1)
        self.bridge(x0, x1, self.floor[x0], 'C')

    def decorate(self, cells):
        """Decoration cells (attribute 0) standing on the floor: (column, character)."""
        for c, ch in cells:
            self.set(c, self.floor[c] - 1, ch)

    def walk_floor(self, c):
        """The row the hero ends up standing on in column c when everything that can give way
        has given way: the first solid cell from the top of the open space down (one-way
        ledges and planks, blocks that break and crumbling floors do not count)."""
        top = 1 if self.outdoor else self.ceiling[c] + 1
        if c in (0, W - 1):  # the edge columns are walled above the join
            top = JOIN_FLOOR - HEADROOM
        for y in range(top, H):
            if self.g[y][c] in WALK_SOLID:
                return y
        return H

    def verify(self):
        """The rules the demo hero relies on, checked on the finished grid."""
        floors = [self.walk_floor(c) for c in range(W)]
        # The closing walls at the two ends of the run are no steps.
        cols = [c for c in range(W) if not (self.closed_left and c < 2) and not (self.closed_right and c >= W - 2)]
        for c in cols[1:]:
            assert floors[c - 1] - floors[c] <= MAX_RISE, (self.name, c, 'a step he cannot jump')
        for c in cols:
            assert floors[c] < H, (self.name, c, 'no floor')
            for y in range(floors[c] - HEADROOM + 2, floors[c]):
                # Crumbling blocks are solid from below: none over his head.
                over = WALK_SOLID | {'C'} if y < floors[c] - 1 else WALK_SOLID
                assert self.g[y][c] not in over, (self.name, c, y, 'too little headroom')
        for x, closed in ((0, self.closed_left), (W - 1, self.closed_right)):
            if not closed:
                assert floors[x] == JOIN_FLOOR, (self.name, x, 'join floor')

    def write(self):
        edge_wall = '^' if self.outdoor else '#'
        for x, closed in ((0, self.closed_left), (W - 1, self.closed_right)):
            for y in range(H):
                if closed or y < JOIN_FLOOR - HEADROOM:
                    if self.g[y][x] == '.':
                        self.g[y][x] = edge_wall
                elif y < JOIN_FLOOR:
                    self.g[y][x] = '.'
        for x in range(W):  # the bottom row stays ground everywhere
            if self.g[H - 1][x] not in '#M':
                self.g[H - 1][x] = '#'
        self.verify()
        super().write()


# ---------------------------------------------------------------------------- Demo_1-1
m = Run(1, """
The showcase gate: the loop starts here on floor 46 by the closed west wall; steps climb to the
join floor 42, a moving lift crosses a dip, blocks to knock with the head hang over the flat.
""", 'chip_demo.png', 'bg_demo.png', 2, [1, 1, 1, 1, 1, 0, 0, 0, 0],
        [(0, 46), (2, 46), (13, 44), (19, 42), (41, 40), (47, 38), (54, 40), (60, 42)],
        closed_left=True)
m.fill(0, 0, 1, H - 1)
m.dip(27, 33, 3)
m.lift(30, 42, LIFT_RIGHT)
m.plank(46, 52, 35)
m.bridge(63, 66, 37, 'B')
m.sign(6, 44, "デモプレイ中。\nひなたは右へ右へと進みます。")
m.decorate([(10, 'f'), (22, 'p'), (36, 'f'), (57, 'p'), (70, 'r')])
enemies(m, (16, 41, 0), (24, 39, 1), (38, 38, 3), (56, 36, 2), (70, 39, 4))
m.write()

# ---------------------------------------------------------------------------- Demo_2-1
m = Run(2, """
The open fields under the sky (the surface's tiles): a hill with planks over it, trees, a
pond-like dip with a blinking stepping stone, slimes of the first dungeon.
""", 'chip_home.png', 'bg_home.png', 1, [1, 1, 1, 1, 1, 1, 0, 0, 0],
        [(0, 42), (14, 40), (18, 38), (22, 36), (30, 38), (34, 40), (38, 42), (56, 44), (62, 42)],
        outdoor=True)
m.dip(44, 51, 3)
m.lift(47, 42, BLINK_A)
m.plank(24, 29, 33)
m.plank(9, 13, 39)
for x in (5, 33, 66):
    row = m.floor[x]
    m.fill(x - 1, row - 5, x + 1, row - 4, 'T')
    m.col(x, row - 3, row - 1, 'Y')
for x, y in ((8, 6), (27, 10), (49, 4), (63, 12), (40, 20), (14, 24)):
    m.set(x, y, 'k')
m.decorate([(3, 'f'), (12, 'p'), (20, 'f'), (41, 'b'), (54, 'f'), (60, 'p'), (70, 'b')])
enemies(m, (12, 38, 0), (26, 32, 1), (40, 39, 4), (54, 39, 2), (68, 39, 5), (62, 39, 3))
m.write()

# ---------------------------------------------------------------------------- Demo_3-1
m = Run(3, """
The slime cave: a spike dip, a staircase down and up again, stomp blocks over a dip that give
way under him, the slime dungeon's full roster.
""", 'chip_slime.png', 'bg_slime.png', 1, [1, 1, 1, 1, 1, 1, 1, 0, 0],
        [(0, 42), (20, 43), (23, 44), (26, 45), (32, 44), (35, 43), (38, 42), (50, 40), (56, 42)])
m.dip(12, 16, 2, 'M')
m.dip(60, 65, 3)
m.bridge(60, 65, 42, 'A')
m.decorate([(4, 'r'), (9, 'p'), (29, 'r'), (44, 'p'), (53, 'r'), (70, 'p')])
enemies(m, (8, 40, 0), (28, 42, 6), (42, 38, 1), (52, 37, 5), (68, 39, 3), (72, 39, 7))
m.write()

# ---------------------------------------------------------------------------- Demo_4-1
m = Run(4, """
The slate passages of the hub's roads: a rising lift beside a tall pillar (the way round it is
a stair of two-row steps), planks high over the floor, bees and turrets' cousins.
""", 'chip_main.png', 'bg_main.png', 2, [1, 1, 1, 1, 1, 0, 0, 0, 0],
        [(0, 42), (16, 40), (19, 38), (22, 36), (25, 34), (31, 36), (34, 38), (37, 40), (40, 42),
         (58, 41), (60, 40), (62, 42)])
m.lift(12, 41, LIFT_UP)
m.plank(11, 20, 30)     # the lift turns back under it
m.dip(45, 53, 3)
m.lift(46, 42, LIFT_RIGHT)
m.plank(46, 52, 39)
m.decorate([(5, 't'), (28, 't'), (56, 't'), (70, 't')])
enemies(m, (8, 39, 0), (28, 31, 3), (44, 35, 4), (55, 38, 1), (66, 36, 3), (70, 39, 2))
m.write()

# ---------------------------------------------------------------------------- Demo_5-1
m = Run(5, """
The brick castle: brick steps up to a rampart, a crumbling bridge over a dip, brick pillars too
low to stop him, pumpkins, caterpillars and bats.
""", 'chip_castle.png', 'bg_castle.png', 3, [1, 1, 1, 1, 1, 1, 1, 0, 0],
        [(0, 42), (10, 39), (14, 36), (30, 38), (33, 40), (36, 42), (52, 40), (54, 42)])
m.crumble(16, 22)
for x in (26, 44, 64):
    row = m.floor[x]
    m.fill(x, row - 2, x + 1, row - 1, 'W')
m.plank(40, 47, 39)
m.decorate([(5, ':'), (6, 'o'), (7, ':'), (58, ':'), (59, 'o'), (60, ':')])
enemies(m, (8, 40, 0), (20, 30, 5), (29, 35, 2), (40, 39, 1), (50, 36, 6), (62, 39, 3), (70, 39, 4))
m.write()

# ---------------------------------------------------------------------------- Demo_6-1
m = Run(6, """
The trap maze: needle traps slide over the floor, spike dips, a rising floor of blinking blocks
over a wide dip, mushrooms and bird-men.
""", 'chip_trap.png', 'bg_trap.png', 5, [1, 1, 1, 1, 1, 1, 1, 1, 0],
        [(0, 42), (24, 40), (28, 42), (48, 43), (52, 42)])
m.dip(10, 14, 2, 'M')
m.dip(32, 44, 3)
for i, x in enumerate(range(34, 44, 3)):
    m.lift(x, 41 - i, (BLINK_A, BLINK_B, BLINK_C, BLINK_D)[i % 4])
m.dip(60, 63, 2, 'M')
enemies(m, (18, 41, NEEDLE_LR), (56, 41, NEEDLE_LR), (26, 36, NEEDLE_UD),
        (6, 40, 0), (22, 36, 3), (46, 39, 1), (58, 36, 6), (70, 39, 4))
m.write()

# ---------------------------------------------------------------------------- Demo_7-1
m = Run(7, """
The frozen cave (its tiles, not its ice: the demo hero keeps his footing): icicles over a
staircase, a lift gliding over a dip, penguins and cats.
""", 'chip_inertia.png', 'bg_inertia.png', 7, [1, 1, 1, 1, 1, 0, 0, 0, 0],
        [(0, 42), (12, 40), (16, 38), (20, 36), (24, 34), (36, 36), (40, 38), (44, 40), (48, 42)])
m.dip(54, 64, 3)
m.lift(55, 42, LIFT_RIGHT)
m.lift(59, 39, BLINK_B)
for x in range(2, W - 2, 3):
    y = m.ceiling[x] + 1
    if m.g[y][x] == '.' and m.g[y - 1][x] == '#':
        m.set(x, y, 'v')
enemies(m, (8, 40, 0), (26, 31, 3), (32, 31, 1), (46, 36, 4), (68, 40, 2), (72, 39, 0))
m.write()

# ---------------------------------------------------------------------------- Demo_8-1
m = Run(8, """
The ancient ruins: broken columns to hop, a stepped pyramid, stomp blocks over a dip, rats and
evil rings.
""", 'chip_relic.png', 'bg_relic.png', 9, [1, 1, 1, 0, 0, 1, 1, 0, 0],
        [(0, 42), (22, 40), (25, 38), (28, 36), (31, 34), (37, 36), (40, 38), (43, 40), (46, 42)])
for x, h in ((8, 2), (14, 3), (52, 2)):
    row = m.floor[x]
    m.fill(x, row - h, x, row - 1, 'X')
m.dip(56, 62, 3)
m.bridge(56, 62, 42, 'A')
m.plank(30, 38, 31)
enemies(m, (4, 40, 0), (18, 40, 1), (33, 31, 2), (48, 40, 0), (60, 36, 5), (68, 38, 6))
m.write()

# ---------------------------------------------------------------------------- Demo_9-1
m = Run(9, """
The loop's end, in the demo's own tiles like the first map: a last climb and the long flat
run to the east wall; past pixel x 2304 the demo starts over in Demo_1-1.
""", 'chip_demo.png', 'bg_demo.png', 11, [1, 1, 0, 1, 1, 0, 1, 0, 0],
        [(0, 42), (12, 40), (16, 38), (20, 36), (30, 38), (34, 40), (38, 42)],
        closed_right=True)
m.fill(W - 2, 0, W - 1, H - 1)
m.dip(44, 50, 3)
m.lift(45, 42, LIFT_RIGHT)
m.plank(22, 29, 33)
m.decorate([(6, 'f'), (26, 'p'), (54, 'f'), (62, 'r'), (68, 'p')])
enemies(m, (8, 39, 0), (26, 33, 3), (40, 37, 6), (58, 39, 1), (64, 39, 4))
m.write()
