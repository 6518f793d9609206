// Drawing kit for the enemy sheets: the colour words' palettes, shaded and outlined body parts,
// eyes, wings and sparkles, and the per-creature drawing functions (one per creature, each
// drawing one cell of its sheet facing right; the game mirrors it for the left).
#pragma once

#include <cstring>
#include <functional>

#include "art.h"
#include "enemy_sheets.h"

namespace enemyart {

using gfx::Colour;
using gfx::Image;
using enemysheets::Rank;

// A colour word's colours: the creature's body, a contrasting detail colour (stripes, spots,
// gems, markings) and the colour of its eyes and magic.
struct Palette {
  const char* word;  // UTF-8 colour word as in the file names
  Colour main, accent, glow;
};
// The palette of a colour word; an unknown word is a table fault and gets a loud magenta.
const Palette& palette(const char* word);

// Everything a drawing function needs besides the cell number.
struct Look {
  const Palette& pal;
  Rank rank;
  const enemysheets::Species& species;
  int scale;
  bool elite() const { return rank != Rank::Plain; }
  bool boss() const { return rank == Rank::Boss; }
};
// Whether the sheet is drawn in the colours of `word`.
inline bool wears(const Look& look, const char* word) { return std::strcmp(look.pal.word, word) == 0; }

// Draws cell `frame` (0 .. cells - 1) of the sheet into `cell` (cell size, key background).
using DrawFn = void (*)(Image& cell, int frame, const Look& look);

// ---- Drawing kit ----

struct Pt {
  double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
Pt lerp(Pt a, Pt b, double t);
Pt polar(double len, double angle);

using Points = std::vector<std::pair<double, double>>;

// How a part is shaded: Round lights it like a ball from the upper left (banded tones over its
// extent); Edge only darkens its lower-right rim and lights its upper-left rim; Flat keeps the
// colour as painted.
enum class Shading { Round, Edge, Flat };

// Paints one body part: `shape` fills its outline in the given colour on a fresh layer, which
// is then shaded in that colour's tones and stamped onto `dst` with its own dark edge.
using Shape = std::function<void(Image&, Colour)>;
void part(Image& dst, Colour base, const Shape& shape, Shading shading = Shading::Round,
          Colour edge = art::kEdge);

// A round part is so common that it has its own call.
void ball(Image& dst, double cx, double cy, double rx, double ry, Colour base, Colour edge = art::kEdge);

// Eyes. `cuteEye`: a tall dark oval with a white glint (friendly creatures). `roundEye`: white
// eyeball, coloured iris and pupil looking along (lookX, lookY). `glowEye`: a lit slit for
// spirits and machines. `brow`: a thick angry brow.
void cuteEye(Image& img, double cx, double cy, double rx, double ry, Colour pupil = gfx::rgb(34, 26, 56));
void roundEye(Image& img, double cx, double cy, double r, Colour iris, double lookX = 1, double lookY = 0);
void glowEye(Image& img, double cx, double cy, double rx, double ry, Colour glow);
void brow(Image& img, double x1, double y1, double x2, double y2, Colour c = art::kEdge);
// A small four-pointed sparkle.
void sparkle(Image& img, int x, int y, int len, Colour c);
// Fangs hanging from a mouth line at (x, y).
void fang(Image& img, double x, double y, double len);
// A crown of `points` points sitting on (cx, baseY).
void crown(Image& img, double cx, double baseY, double halfW, double h, Colour gold, Colour gem);

// Wings. `batWing`: a membrane from the shoulder `root` spreading along `angle` (radians) with
// scalloped trailing edge. `featherWing`: a bird's wing of several feathers.
void batWing(Image& img, Pt root, double span, double angle, double spread, Colour c);
void featherWing(Image& img, Pt root, double span, double angle, Colour c);

// Pixel tricks for fading pictures that the game draws with a colour key: keep only the
// pixels of a fixed ordered-dither pattern below `keep` (0..1).
void ditherAway(Image& img, double keep);

// Leans a picture: each row moves sideways by k x (pivotY - row), so rows above the pivot lean
// forward for k > 0 (pixel art stays crisp, unlike a rotation).
void shearRows(Image& img, double k, int pivotY);

// Palette helpers.
Colour light(Colour c, double k = 0.4);
Colour dark(Colour c, double k = 0.4);
// An edge colour that suits a body colour (a deep tone of it, never pure black).
Colour edgeFor(Colour c);

// A phase 0..1 around the loop for cell `frame` of `cells`.
inline double phase(int frame, int cells) { return cells > 0 ? double(frame) / cells : 0.0; }

// ---- The creatures (one per species; enemies_*.cpp) ----

void drawSlime(Image&, int, const Look&);
void drawSlimeMini(Image&, int, const Look&);
void drawBee(Image&, int, const Look&);
void drawMagicBall(Image&, int, const Look&);
void drawShooter(Image&, int, const Look&);
void drawCaterpillar(Image&, int, const Look&);
void drawPumpkin(Image&, int, const Look&);
void drawBat(Image&, int, const Look&);
void drawWispBoss(Image&, int, const Look&);
void drawGolem(Image&, int, const Look&);
void drawMushroom(Image&, int, const Look&);
void drawButanuki(Image&, int, const Look&);
void drawBird(Image&, int, const Look&);
void drawWitch(Image&, int, const Look&);
void drawBalloonSlime(Image&, int, const Look&);
void drawPenguin(Image&, int, const Look&);
void drawCat(Image&, int, const Look&);
void drawFireball(Image&, int, const Look&);
void drawCatBat(Image&, int, const Look&);
void drawSnowman(Image&, int, const Look&);
void drawRat(Image&, int, const Look&);
void drawBomber(Image&, int, const Look&);
void drawEvilRing(Image&, int, const Look&);
void drawDragonHead(Image&, int, const Look&);
void drawMotherCore(Image&, int, const Look&);
void drawBit(Image&, int, const Look&);
void drawShelder(Image&, int, const Look&);
void drawTurtle(Image&, int, const Look&);
void drawJellyfish(Image&, int, const Look&);
void drawGuardian(Image&, int, const Look&);
void drawTurtleBoss(Image&, int, const Look&);
void drawWerewolf(Image&, int, const Look&);
void drawMole(Image&, int, const Look&);
void drawButterfly(Image&, int, const Look&);
void drawSnake(Image&, int, const Look&);
void drawMonolith(Image&, int, const Look&);
void drawWitch2(Image&, int, const Look&);
void drawSkeleton(Image&, int, const Look&);
void drawLizard(Image&, int, const Look&);
void drawEyeball(Image&, int, const Look&);
void drawShadow(Image&, int, const Look&);

}  // namespace enemyart

// Draws every enemy sheet into the data folder.
bool drawEnemySheets(const std::string& dataDir);
