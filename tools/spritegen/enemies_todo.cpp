/*
 * Each creature listed below gets the same picture: one shaded ball in the palette's main colour,
 * centred one pixel inside the species' body box, whose vertical radius drops a pixel per cell.
 */
#include "enemy_art.h"
namespace enemyart {
static void stub(Image& c, int f, const Look& l) {
  auto b = l.species.body;
  // Body {4, 2, 28, 32} gives centre (16, 17), rx 11 and ry 14 − frame.
  ball(c, (b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0, (b.right - b.left) / 2.0 - 1, (b.bottom - b.top) / 2.0 - 1 - f, l.pal.main);
}
#define STUB(n) void n(Image& c, int f, const Look& l) { stub(c, f, l); }
STUB(drawMagicBall) STUB(drawShooter) STUB(drawWispBoss) STUB(drawGolem) STUB(drawWitch) STUB(drawBalloonSlime)
STUB(drawCat) STUB(drawFireball) STUB(drawCatBat) STUB(drawSnowman) STUB(drawRat) STUB(drawBomber) STUB(drawEvilRing)
STUB(drawDragonHead) STUB(drawMotherCore) STUB(drawBit) STUB(drawShelder) STUB(drawTurtle) STUB(drawJellyfish)
STUB(drawGuardian) STUB(drawTurtleBoss) STUB(drawWerewolf) STUB(drawMole) STUB(drawButterfly) STUB(drawSnake)
STUB(drawMonolith) STUB(drawWitch2) STUB(drawSkeleton) STUB(drawLizard) STUB(drawEyeball) STUB(drawShadow)
}
