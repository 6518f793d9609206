// The enemy sheets: one drawing function per creature, one palette per colour word, and one
// picture file per entry of the sheet list, each `cells` cells of the creature's cell size in
// one row.
#include <cstdio>

#include "enemy_art.h"

using namespace enemyart;
using namespace enemysheets;

namespace {

// Pairs a species id with its drawing function; drawEnemySheets indexes this table directly by
// species id.
struct SpeciesArt {
  SpeciesId species;
  DrawFn draw;
};

// clang-format off
constexpr SpeciesArt kSpeciesArt[] = {
  {kSlime,        drawSlime},
  {kSlimeMini,    drawSlimeMini},
  {kBee,          drawBee},
  {kMagicBall,    drawMagicBall},
  {kShooter,      drawShooter},
  {kCaterpillar,  drawCaterpillar},
  {kPumpkin,      drawPumpkin},
  {kBat,          drawBat},
  {kWispBoss,     drawWispBoss},
  {kGolem,        drawGolem},
  {kMushroom,     drawMushroom},
  {kButanuki,     drawButanuki},
  {kBird,         drawBird},
  {kWitch,        drawWitch},
  {kBalloonSlime, drawBalloonSlime},
  {kPenguin,      drawPenguin},
  {kCat,          drawCat},
  {kFireball,     drawFireball},
  {kCatBat,       drawCatBat},
  {kSnowman,      drawSnowman},
  {kRat,          drawRat},
  {kBomber,       drawBomber},
  {kEvilRing,     drawEvilRing},
  {kDragonHead,   drawDragonHead},
  {kMotherCore,   drawMotherCore},
  {kBit,          drawBit},
  {kShelder,      drawShelder},
  {kTurtle,       drawTurtle},
  {kJellyfish,    drawJellyfish},
  {kGuardian,     drawGuardian},
  {kTurtleBoss,   drawTurtleBoss},
  {kWerewolf,     drawWerewolf},
  {kMole,         drawMole},
  {kButterfly,    drawButterfly},
  {kSnake,        drawSnake},
  {kMonolith,     drawMonolith},
  {kWitch2,       drawWitch2},
  {kSkeleton,     drawSkeleton},
  {kLizard,       drawLizard},
  {kEyeball,      drawEyeball},
  {kShadow,       drawShadow},
};
// clang-format on
static_assert(sizeof(kSpeciesArt) / sizeof(kSpeciesArt[0]) == kSpeciesCount);

// Checks at compile time that entry i holds species i, so kSpeciesArt[sheet.species] always
// reaches the matching drawer; reordering the table or the ids fails the build.
constexpr bool artInSpeciesOrder() {
  for (int i = 0; i < kSpeciesCount; ++i)
    if (kSpeciesArt[i].species != i) return false;
  return true;
}
static_assert(artInSpeciesOrder());

}  // namespace

// Writes one PNG per kSheets entry into dir and returns false if any save failed, still writing
// the remaining sheets.
bool drawEnemySheets(const std::string& dir) {
  bool ok = true;
  for (const Sheet& sheet : kSheets) {
    const Species& sp = kSpecies[sheet.species];
    // One Look is shared by every cell of the sheet; only the frame index changes between cells.
    const Look look{palette(sheet.palette), sheet.rank, sp, sheet.scale};
    std::vector<Image> cells;
    // A species with 5 cells calls its drawer with frames 0 to 4, which it reads as animation
    // steps.
    for (int f = 0; f < sp.cells; ++f) {
      Image cell(sp.cellW, sp.cellH);
      kSpeciesArt[sheet.species].draw(cell, f, look);
      cells.push_back(std::move(cell));
    }
    // The call stands before `&& ok` so it still runs after an earlier failure; the cells form one
    // row of sp.cells columns.
    ok = art::savePngSheet(dir, sheet.file, cells, sp.cells, sp.cellW, sp.cellH, 1) && ok;
  }
  return ok;
}
