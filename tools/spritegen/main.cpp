// spritegen <data dir>: draws the hero's sheets, the shots, drops, stars, the needle trap, the
// additive effect pictures and every enemy's sheet into the game's data folder.
#include <cstdio>

#include "art.h"
#include "enemy_art.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: spritegen <data dir>\n");
    return 2;
  }
  std::string dir = argv[1];
  gfx::ensureDir(dir);
  bool ok = drawHeroSheets(dir);
  ok = drawShotSheets(dir) && ok;
  ok = drawEffectSheets(dir) && ok;
  ok = drawPickupSheets(dir) && ok;
  ok = drawEnemySheets(dir) && ok;
  return ok ? 0 : 1;
}
