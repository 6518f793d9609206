"""Map-source helper for the dungeon areas.

An area script (area_<name>.py) builds each map by carving rooms and shafts out of solid rock
with the calls below, places objects, and writes the readable sources into content/maps and the
text scripts into content/text. The written sources are what the build compiles and what
reviewers read; the scripts only save typing. Run: python3 tools/mapgen/area_slime.py

Coordinates are (column, row) of the 76 x 47 playfield. Event objects take the column and the
head row (two rows above the floor), which is also the row their script names use.
"""
import os

W, H = 76, 47
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
MAPS = os.path.join(ROOT, 'content', 'maps')
TEXT = os.path.join(ROOT, 'content', 'text')

SOLID = set('#SGX<>_WwKK')  # rock the skinning pass treats as ground
OBJECTS = {  # two-tile objects: top character (event) over bottom character
    'sign': ('I', 'j'), 'shop': ('P', 'Q'), 'recover': ('L', 'l'), 'return': ('U', 'y'),
    'save': ('Z', 'z'), 'door': ('D', 'd'), 'locked': ('J', 's'), 'lantern': ('N', 'm'),
    'gate1': ('1', '5'), 'gate2': ('2', '6'), 'gate3': ('3', '7'), 'gate4': ('4', '8'),
}


def two(n):
    return '%02d' % n


class Map:
    def __init__(self, prefix, x, y, about, chip, background, music, enemyset, spawn=None, flags=None,
                 legend='include/legend.txt'):
        self.legend = legend
        self.prefix, self.gx, self.gy = prefix, x, y
        self.name = '%s_%d-%d' % (prefix, x, y)
        self.about = about.strip().splitlines()
        self.chip, self.background, self.music = chip, background, music
        self.enemyset = enemyset
        self.spawn = spawn or [0] * 9
        self.flags = flags or [0] * 8
        self.g = [['#'] * W for _ in range(H)]
        self.boxes, self.enemies, self.switches, self.lifts, self.cells = [], [], [], [], []
        self.extra = []  # extra legend / attribute lines
        self.texts = {}  # file name -> text

    # ---- terrain ----
    def fill(self, x0, y0, x1, y1, ch='#'):
        for y in range(max(0, y0), min(H - 1, y1) + 1):
            for x in range(max(0, x0), min(W - 1, x1) + 1):
                self.g[y][x] = ch

    def carve(self, x0, y0, x1, y1):
        self.fill(x0, y0, x1, y1, '.')

    def row(self, x0, x1, y, ch):
        self.fill(x0, y, x1, y, ch)

    def col(self, x, y0, y1, ch):
        self.fill(x, y0, x, y1, ch)

    def dress(self, xs, y, ch):
        """Decoration (torches, runes, windows) on the free cells of row y at the columns xs."""
        for x in xs:
            if self.g[y][x] == '.':
                self.set(x, y, ch)

    def ledge(self, x0, x1, y):
        """Thin one-way ledge (jump up through it, stand on it)."""
        self.row(x0, x1, y, '-')

    def plank(self, x0, x1, y):
        """One-way wooden platform with its two ends."""
        self.row(x0, x1, y, '=')
        self.g[y][x0] = '['
        self.g[y][x1] = ']'

    def set(self, x, y, ch):
        self.g[y][x] = ch

    def zigzag(self, x0, x1, y0, y1, start_right=True):
        """A climbable shaft: ledges on alternating halves every three rows from y1 up to y0."""
        mid = (x0 + x1) // 2
        right = start_right
        for y in range(y1, y0 - 1, -3):
            if right:
                self.ledge(mid + 1, x1, y)
            else:
                self.ledge(x0, mid, y)
            right = not right

    def shaft_top(self, x0, x1, floor):
        """Upper end of a shaft between maps: open from the floor row down through the bottom
        edge, ledges from row 45 up (the right half first), the top one at most 3 rows under
        `floor`."""
        self.carve(x0, floor, x1, H - 1)
        right, y = True, 45
        while y > floor:
            if right:
                self.ledge((x0 + x1) // 2 + 1, x1, y)
            else:
                self.ledge(x0, (x0 + x1) // 2, y)
            right, y = not right, y - 3

    def shaft_bottom(self, x0, x1, ceiling, floor):
        """Lower end of a shaft: open from the top edge down to the room under `ceiling`;
        ledges from row 2 (the right half, where the upper map's row-45 ledge catches a rising
        hero) down to two rows over the room's floor."""
        self.carve(x0, 0, x1, ceiling)
        right, y = True, 2
        while y <= floor - 2:
            if right:
                self.ledge((x0 + x1) // 2 + 1, x1, y)
            else:
                self.ledge(x0, (x0 + x1) // 2, y)
            right, y = not right, y + 3

    # ---- objects ----
    def obj(self, kind, x, head):
        top, bottom = OBJECTS[kind]
        self.g[head][x] = top
        self.g[head + 1][x] = bottom

    def text(self, kind, x, head, body):
        self.texts['[%s] %s_%s-%s.txt' % (kind, self.name, two(x), two(head))] = body

    def sign(self, x, head, message):
        self.obj('sign', x, head)
        self.text('MSG', x, head, message)

    def door(self, x, head, dest, dx, dy, kind='door'):
        self.obj(kind, x, head)
        self.text('MOVE', x, head, '%s\n%d\n%d\n' % (dest, dx, dy))

    def shop(self, x, head, title, stock):
        """stock: four (item id, rate, sold flag) rows."""
        self.obj('shop', x, head)
        body = '%s\nbg_shop01.png\n-\n' % title
        for item, rate, flag in stock:
            body += '--\n%d\n%d\n%d\n' % (item, rate, flag)
        self.text('SHOP', x, head, body)

    def box(self, x, y, content):
        self.boxes.append((x, y, content))

    def enemy(self, x, y, kind):
        self.enemies.append((x, y, kind))

    def switch(self, slot, x, y):
        self.switches.append((slot, x, y))

    def lift(self, x, y, kind):
        self.lifts.append((x, y, kind))

    # ---- output ----
    def skin(self):
        """Turns plain rock into ground tops, undersides and stony fill where it meets air."""
        g = self.g

        def air(x, y):
            return 0 <= x < W and 0 <= y < H and g[y][x] not in SOLID

        out = [r[:] for r in g]
        for y in range(H):
            for x in range(W):
                if g[y][x] != '#':
                    continue
                if y > 0 and air(x, y - 1):
                    left, right = air(x - 1, y), air(x + 1, y)
                    out[y][x] = '<' if left and not right else '>' if right and not left else 'G'
                elif y + 1 < H and air(x, y + 1):
                    out[y][x] = '_'
                elif (x * 7 + y * 13) % 23 == 0:
                    out[y][x] = 'S'
        self.g = out

    def write(self):
        self.skin()
        for row in self.g:
            assert len(row) == W
        lines = ['; ' + a for a in self.about]
        lines += ['include ' + self.legend] + self.extra
        lines += ['chip ' + self.chip, 'background ' + self.background, 'music ' + self.music, 'header 0',
                  'enemyset %d' % self.enemyset, 'spawn ' + ' '.join(map(str, self.spawn)),
                  'flags ' + ' '.join(map(str, self.flags)), 'grid']
        lines += [''.join(r) for r in self.g]
        lines += ['end']
        lines += ['box %d %d %d' % b for b in self.boxes]
        lines += ['switch %d %d %d' % s for s in self.switches]
        lines += ['lift %d %d %d' % l for l in self.lifts]
        lines += ['enemy %d %d %d' % e for e in self.enemies]
        lines += ['cell %d %d %d' % c for c in self.cells]
        assert len(self.boxes) <= 16, self.name
        with open(os.path.join(MAPS, self.name + '.txt'), 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines) + '\n')
        for name, body in self.texts.items():
            with open(os.path.join(TEXT, name), 'w', encoding='utf-8') as f:
                f.write(body if body.endswith('\n') else body + '\n')


def boxes(m, *rows):
    """Places boxes given as (column, row, content)."""
    for b in rows:
        m.box(*b)


def enemies(m, *rows):
    """Places enemies given as (column, row, kind slot)."""
    for e in rows:
        m.enemy(*e)


class SealedMap(Map):
    """A map whose outer edges are rock except for the joins it declares: a side join is open
    on the JOIN rows above its floor, a shaft on its columns."""

    JOIN = 5

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.openings = {}

    def west(self, floor):
        self.openings['W'] = floor
        self.carve(0, floor - self.JOIN, 4, floor - 1)

    def east(self, floor):
        self.openings['E'] = floor
        self.carve(W - 5, floor - self.JOIN, W - 1, floor - 1)

    def down(self, x0, x1, floor):
        """The upper end of a shaft into the map below."""
        self.openings['S'] = (x0, x1)
        self.shaft_top(x0, x1, floor)

    def up(self, x0, x1, ceiling, floor):
        """The lower end of a shaft from the map above."""
        self.openings['N'] = (x0, x1)
        self.shaft_bottom(x0, x1, ceiling, floor)

    def ladder(self, x0, x1, top, floor):
        """Ledges every three rows from just over `floor` up to `top`, each nearly as wide as
        the shaft and offset left and right in turn, so that a jump straight up lands on the
        next one however the hero slides."""
        ys = list(range(floor - 3, top - 1, -3))
        if ys and ys[-1] - top > 2:
            ys.append(top)
        for i, y in enumerate(ys):
            if i % 2 == 0:
                self.ledge(x0, x1 - 2, y)
            else:
                self.ledge(x0 + 2, x1, y)

    def pit(self, x0, x1, floor, depth=2):
        """A dip in the floor with spikes at the bottom (shallow enough to climb out)."""
        self.carve(x0, floor, x1, floor + depth - 1)
        self.row(x0, x1, floor + depth, 'M')

    def hang(self, x0, x1, y, step=3):
        """Decoration cells ('v': icicles, threads) hanging under a ceiling."""
        for x in range(x0, x1 + 1, step):
            if self.g[y][x] == '.' and self.g[y - 1][x] == '#':
                self.g[y][x] = 'v'

    def roughen(self, deep, shallow):
        """Hangs short teeth of rock from the ceilings of tall rooms, so that caves do not look
        cut with a ruler: two cells deep where at least `deep` free rows lie under them, one
        where `shallow` do, none elsewhere, so no jump or standing spot loses its room."""
        g = self.g
        out = [r[:] for r in g]
        teeth = (0, 1, 2, 1, 0, 0, 1, 2, 1, 0, 1, 0, 0)
        for x in range(1, W - 1):
            for y in range(1, H - 1):
                if g[y][x] != '.' or g[y - 1][x] != '#':
                    continue
                free = 0
                while y + free < H and g[y + free][x] == '.':
                    free += 1
                depth = teeth[(x * 7919 ^ y * 104729 ^ (x // 3) * 31) % len(teeth)]
                depth = min(depth, 2 if free >= deep else 1 if free >= shallow else 0)
                for d in range(depth):
                    out[y + d][x] = '#'
        self.g = out

    def write(self):
        for y in range(H):
            for x in (0, W - 1):
                side = self.openings.get('W' if x == 0 else 'E')
                if side is None or not (side - self.JOIN <= y <= side - 1):
                    self.g[y][x] = '#'
        for x in range(W):
            for y, key in ((0, 'N'), (H - 1, 'S')):
                span = self.openings.get(key)
                if span is None or not (span[0] <= x <= span[1]):
                    self.g[y][x] = '#'
        super().write()
