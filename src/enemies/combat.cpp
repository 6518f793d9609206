// Shots and hits, once per field frame: the hero's shots fly, hit walls and enemies and are
// drawn; the magic sword cuts enemies and enemy shots; enemy shots fly and hit walls and the
// hero; enemy bodies hurt the hero by touch; and the boss-defeat sequence runs its course.
#include "enemies/combat.h"

#include <cmath>

#include "core/app_state.h"
#include "core/images.h"
#include "core/sound.h"
#include "enemies/damage.h"
#include "enemies/defeat.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "ui/items.h"
#include "world/field_state.h"
#include "world/tile_map.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// What a shot met this frame (the shot ends when above 20): a wall's attribute, or one of these.
constexpr int kResultBlocked = 50;
constexpr int kResultBrokenWall = 80;
constexpr int kResultHit = 99;

constexpr int kHitFlashFrames = 6;  // the sword's and the blast's stun
constexpr int kShotInvulnerableFrames = 40;
constexpr int kTouchInvulnerableFrames = 64;
constexpr int kDrainBladeMagic = 3;
constexpr int kBuiltBlockFrames = 120;

double randomAngle() { return plat::random(360) * kPi / 180.0; }

bool attackDown() { return gPlayer.ailment == kAilmentAttackDown; }

// The hero's box that blows land on: lower while crouching.
HitBox heroBox(int bottom) {
  const Player& p = gPlayer;
  return {p.px + 20, p.px + 44, p.py + 8 + 18 * p.crouching, bottom};
}

// The spark of a sword or blast hit: 8 frames at the enemy's centre, turned at
// random, a little larger or smaller than usual.
void hitSpark(const Enemy& e) {
  const double angle = randomAngle();
  const int grow = plat::random(3);
  const int shrink = plat::random(3);
  createEffect(kEffSwordHit, 8, e.x + e.width / 2, e.y + e.height / 2, 1, angle, 1.4 + (grow - shrink) * 0.1);
}

// The live enemies in pool order, at most `enemyCount` of them (counted when the pass starts).
template <typename Visit>
void forEachLiveEnemy(Visit visit) {
  const int n = gEnemies.enemyCount;
  int seen = 0;
  for (int i = 0; i < kMaxEnemies && seen < n; ++i) {
    if (gEnemies.enemies[i].life <= 0) continue;
    seen += 1;
    if (!visit(i)) return;
  }
}

void drawPlayerShot(const PlayerShot& s) {
  const int sx = static_cast<int>(s.x) - gField.camera.camX;
  const int sy = static_cast<int>(s.y) - gField.camera.camY;
  if (s.kind == kShotKindCharge) {
    plat::setBlendMode(plat::kBlendAdd, 255);
    int image = gImages.chargeShot[s.frame & 3];
    if (s.angle == 0.0) {
      if (s.vx <= 0) plat::drawImageMirrored(sx, sy, image, true);
      else plat::drawImage(sx, sy, image, true);
    } else {
      plat::drawImageRotated(sx + 64, sy + 32, 1.0, s.angle, image, true);
    }
    plat::setBlendMode(plat::kBlendNone, 0);
    return;
  }
  const int cell = s.frame + s.variant + s.kind;
  if (cell < 0 || cell >= 42) return;
  const int image = gImages.cells[kImgBullet01][cell];
  if (s.angle == 0.0) {
    if (s.vx <= 0) plat::drawImageMirrored(sx, sy, image, true);
    else plat::drawImage(sx, sy, image, true);
  } else {
    plat::drawImageRotated(sx + 12, sy + 12, 1.0, s.angle, image, true);
  }
}

// A shot moves, weaves (the wave shot) or curves, loses one frame of range and animates.
void movePlayerShot(PlayerShot& s) {
  s.x += s.vx;
  s.y += s.vy;
  if (s.kind == kShotKindWave) {
    s.x += s.ax;
    s.y += s.ay;
    s.weave -= 1;
    if (s.weave < 1) {
      s.weave = 16;
      s.ax = -s.ax;
      s.ay = -s.ay;
    }
  } else {
    s.vx += s.ax;
    s.vy += s.ay;
  }
  s.life -= 1;
  s.tick += 1;
  if (s.kind == kShotKindCharge) {
    if (s.tick >= 4) {
      s.tick = 0;
      s.frame = (s.frame + 1) % 4;
    }
  } else if (s.tick >= 5) {
    s.tick = 0;
    s.frame = (s.frame + 1) % 3;
  }
}

// Whether player shot s touches a box: the charge shot by its active box, the others by their
// centre (cx, cy), edges included.
bool shotTouches(int s, int cx, int cy, const HitBox& b) {
  const PlayerShot& shot = gPools.playerShots[s];
  if (shot.kind == kShotKindCharge)
    return chargeShotTouches(static_cast<int>(shot.x), static_cast<int>(shot.y), b.left, b.right, b.top, b.bottom, s) == 1;
  return pointInRect(cx, cy, b.left, b.right, b.top, b.bottom) == 1;
}

// The gravity shot pushes what it hits away, harder at higher levels; heavy enemies are pushed
// half as far or not at all.
void gravityPush(Enemy& e, const PlayerShot& shot) {
  if (e.knockbackResistance >= 2) return;
  const int level = gPlayer.shotLevel[kShotGravity];
  int push = level >= 8 ? 12 : level >= 5 ? 10 : 8;
  if (e.knockbackResistance == 1) push /= 2;
  e.knockback = shot.vx > 0 ? push : -push;
}

// The enemy pass of player shot s: the first enemy it touches takes the hit (a shot affects at
// most one enemy per frame). Returns the new result; inHurt is 0 when the touched enemy's hurt
// box was missed.
int shotMeetsEnemies(int s, int cx, int cy, int result, int& inHurt) {
  inHurt = 1;
  if (gEnemies.enemyCount <= 0) return result;
  PlayerShot& shot = gPools.playerShots[s];
  const int weaponClass = shotClass(shot.kind);
  forEachLiveEnemy([&](int i) {
    Enemy& e = gEnemies.enemies[i];
    if (!shotTouches(s, cx, cy, enemyBodyBox(e))) return true;
    if (hasHurtBox(e)) inHurt = shotTouches(s, cx, cy, enemyHurtBox(e)) ? 1 : 0;
    if (hitBlocked(e, weaponClass, inHurt == 1)) {
      playSe(kSeNoDamage);
      showEnemyLifeBar(e);
      result = kResultBlocked;
      return false;
    }
    // The charge shot passes over an enemy still flashing from its last hit.
    if (shot.kind == kShotKindCharge && e.hitFlash > 0) return false;
    const int damage = shotDamage(shot.power, e.defence, e.damageFactor[weaponClass], attackDown());
    e.life -= damage;
    e.hitFlash = shot.stun;
    showEnemyLifeBar(e);
    if (shot.kind == kShotKindGravity) gravityPush(e, shot);
    playSe(kSeHit02);
    if (e.life < 1) defeatEnemy(i);
    result = kResultHit;
    return false;
  });
  return result;
}

// The magic sword's blade box in its cutting frames, by the kind of swing.
HitBox bladeBox() {
  const Player& p = gPlayer;
  const bool right = p.facing > 0;
  switch (p.swordState) {
    case 2:  // in the air
      return right ? HitBox{p.px + 18, p.px + 76, p.py, p.py + 64} : HitBox{p.px - 12, p.px + 46, p.py, p.py + 64};
    case 3:  // crouching
      return right ? HitBox{p.px + 18, p.px + 96, p.py + 6, p.py + 64} : HitBox{p.px - 32, p.px + 46, p.py + 6, p.py + 64};
    default:  // standing
      return right ? HitBox{p.px + 18, p.px + 106, p.py, p.py + 56} : HitBox{p.px - 42, p.px + 46, p.py, p.py + 56};
  }
}

// The blade against every enemy it touches, on every cutting frame.
void swordCutsEnemies(const HitBox& blade) {
  bool hit = false, blocked = false;
  forEachLiveEnemy([&](int i) {
    Enemy& e = gEnemies.enemies[i];
    if (!boxesTouch(enemyBodyBox(e), blade)) return true;
    const bool inHurt = !hasHurtBox(e) || boxesTouch(enemyHurtBox(e), blade);
    if (hitBlocked(e, kClassSword, inHurt)) {
      showEnemyLifeBar(e);
      blocked = true;
    } else {
      e.life -= swordDamage(gPlayer.level, e.damageFactor[kClassSword], attackDown());
      e.hitFlash = kHitFlashFrames;
      showEnemyLifeBar(e);
      hit = true;
      if (e.life < 1) defeatEnemy(i);
    }
    hitSpark(e);
    return true;
  });
  if (hit) playSe(kSeSwordHit);
  if (blocked) playSe(kSeNoDamage);
}

// The blade cancels enemy shots whose centre lies inside it; the drain blade turns each into
// magic.
void swordCutsShots(const HitBox& blade) {
  PoolState& pools = gPools;
  if (pools.enemyShotCount <= 0) return;
  bool cut = false;
  for (EnemyShot& s : pools.enemyShots) {
    if (!s.inUse) continue;
    const int X = static_cast<int>(s.x), Y = static_cast<int>(s.y);
    if (!pointInRect(X + 12, Y + 12, blade.left, blade.right, blade.top, blade.bottom)) continue;
    s.inUse = 0;
    pools.enemyShotCount -= 1;
    createEffect(kEffHit01, 8, X, Y);
    if (hasItem(kItemDrainBlade)) {
      Player& p = gPlayer;
      p.magic += kDrainBladeMagic;
      if (p.magic > p.maxMagic) p.magic = p.maxMagic;
    }
    cut = true;
  }
  if (cut) playSe(kSeNoDamage);
}

void swordHits() {
  const HitBox blade = bladeBox();
  swordCutsEnemies(blade);
  swordCutsShots(blade);
}

// A block-building shot that meets a wall leaves a temporary block one step back along its
// flight, in an empty cell.
void enemyShotBuildsBlock(const EnemyShot& s, int wall) {
  if (wall <= 20 || s.life >= 240) return;
  if (findFreeSlot(kPoolVanishingBlocks) < 0) return;
  const int column = static_cast<int>(s.x + 12 - s.vx) / kTileSize;
  const int row = static_cast<int>(s.y + 12 - s.vy) / kTileSize;
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return;
  if (tileAt(column, row) != 0) return;
  tileAt(column, row) = kTileBroken;
  addVanishingBlock(column, row, kBuiltBlockFrames);
  playSe(kSeBlockCreate);
  createEffect(kEffBlockCreate, 16, column * kTileSize + 16, row * kTileSize + 16, 1, randomAngle(), 2.0);
}

// An enemy shot whose centre lies inside the hero's box: damage, push the way it flies and its
// ailment. 1 when it hit.
int enemyShotHitsHero(const EnemyShot& s, int X, int Y) {
  Player& p = gPlayer;
  if (p.invulnerableFrames >= 1) return 0;
  const HitBox hero = heroBox(p.py + 56);
  if (!pointInRect(X + 12, Y + 12, hero.left, hero.right, hero.top, hero.bottom)) return 0;
  woundHero(s.power, kShotInvulnerableFrames);
  pushAndAfflictHero(s.effect, s.vx >= 0 ? 1 : -1);
  createEffect(kEffHit02, 16, X - 8, Y - 8);
  return 1;
}

void playerShotsFly() {
  PoolState& pools = gPools;
  if (pools.playerShotCount <= 0) return;
  int remaining = pools.playerShotCount;
  for (int i = 0; i < kMaxPlayerShots && remaining > 0; ++i) {
    PlayerShot& s = pools.playerShots[i];
    if (!s.inUse) continue;
    remaining -= 1;
    if (s.life < 1 || shotHitsEnemies(i) == 1) {
      s.inUse = 0;
      pools.playerShotCount -= 1;
    } else {
      drawPlayerShot(s);
    }
    movePlayerShot(s);
  }
}

}  // namespace

int chargeShotTouches(int x, int y, int left, int right, int top, int bottom, int s) {
  const PlayerShot& shot = gPools.playerShots[s];
  int bl, br, bt, bb;
  if (shot.vy < -1) {  // rising
    bl = shot.vx > 0 ? x + 75 : x + 30;
    br = shot.vx > 0 ? x + 98 : x + 53;
    bt = y - 2;
    bb = y + 21;
  } else if (shot.vy > 1) {  // falling
    bl = shot.vx > 0 ? x + 75 : x + 30;
    br = shot.vx > 0 ? x + 98 : x + 53;
    bt = y + 43;
    bb = y + 66;
  } else {  // level
    bl = shot.vx > 0 ? x + 84 : x + 20;
    br = shot.vx > 0 ? x + 108 : x + 44;
    bt = y + 20;
    bb = y + 44;
  }
  if (!(left < br && bl < right && top < bb && bt < bottom)) return 0;
  const int ex1 = plat::random(8), ex2 = plat::random(8);
  const int ey1 = plat::random(8), ey2 = plat::random(8);
  const double angle = randomAngle();
  const double scale = 0.8 + plat::random(6) * 0.1;
  createEffect(kEffHit03, 12, bl + 12 - ex1 + ex2, bt + 12 - ey1 + ey2, 1, angle, scale);
  return 1;
}

int shotHitsEnemies(int index) {
  if (gApp.pendingTransition != 0) return 0;
  PlayerShot& s = gPools.playerShots[index];
  const int k = s.kind;
  const int cx = static_cast<int>(s.x) + 12, cy = static_cast<int>(s.y) + 12;
  const int camX = gField.camera.camX, camY = gField.camera.camY;
  if (cx - camX < -128 || cx - camX > 768 || cy - camY < -128 || cy - camY > 608) return 1;

  // The wave and the charge shot fly through walls.
  int result = (k == kShotKindWave || k == kShotKindCharge) ? 0 : tileAttributeAt(cx, cy);
  if (tileAttributeAt(cx, cy) == kAttrSolid && hasItem(kItemBreakPower) &&
      (k == kShotKindGatling || k == kShotKindStorm || k == kShotKindGravity)) {
    tileAt(cx / kTileSize, cy / kTileSize) = 0;
    playSe(kSeBlockBreak);
    result = kResultBrokenWall;
  }

  int inHurt = 1;
  result = shotMeetsEnemies(index, cx, cy, result, inHurt);

  if (k == kShotKindCharge) {
    // Below level 8 the charge shot ends on its first damaging hit; a missed hurt box stops it
    // at any level.
    if ((gPlayer.chargeLevel < 8 && result == kResultHit) || inHurt == 0) return 1;
    return 0;
  }
  if (result <= 20) return 0;

  const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
  if (result == kResultBrokenWall || result == kResultHit) {
    const int ox = plat::random(8), oy = plat::random(8);
    const double angle = randomAngle();
    if (result == kResultBrokenWall) {
      createEffect(kEffBlockBreak, 16, x + 8 + ox, y + 8 + oy, 1, angle);
    } else {
      createEffect(kEffHit03, 12, x + 8 + ox, y + 8 + oy, 1, angle, 0.8 + plat::random(6) * 0.1);
    }
  } else {
    createEffect(kEffHit01, 8, x, y);
  }
  if (k == kShotKindBlast) blastExplosion(cx, cy);
  return 1;
}

void blastExplosion(int x, int y) {
  const int L = gPlayer.shotLevel[kShotBlast];
  const double scale = L < 5 ? 1.5 : L < 8 ? 2.0 : 2.5;
  const int r = L < 5 ? 50 : L < 8 ? 70 : 95;
  createEffect(kEffHitBlast, 16, x, y, 1, randomAngle(), scale);

  // Every enemy in the square is hit, not only the first.
  const HitBox square = {x - r, x + r, y - r, y + r};
  bool hit = false, blocked = false;
  if (gEnemies.enemyCount > 0) {
    forEachLiveEnemy([&](int i) {
      Enemy& e = gEnemies.enemies[i];
      if (!boxesTouch(enemyBodyBox(e, false), square)) return true;
      const bool inHurt = !hasHurtBox(e) || boxesTouch(enemyHurtBox(e, false), square);
      if (hitBlocked(e, kClassBlast, inHurt)) {
        showEnemyLifeBar(e);
        blocked = true;
        return true;
      }
      e.life -= blastDamage(gPlayer.level, L, e.defence, e.damageFactor[kClassBlast], attackDown());
      e.hitFlash = kHitFlashFrames;
      showEnemyLifeBar(e);
      hit = true;
      hitSpark(e);
      if (e.life < 1) defeatEnemy(i);
      return true;
    });
    if (hit) playSe(kSeHit02);
    if (blocked) playSe(kSeNoDamage);
  }

  if (hasItem(kItemBreakPower)) {
    bool broke = false;
    for (int px = x - r; px <= x + r; px += kTileSize) {
      for (int py = y - r; py <= y + r; py += kTileSize) {
        if (tileAttributeAt(px, py) != kAttrSolid) continue;
        const int column = px / kTileSize, row = py / kTileSize;
        tileAt(column, row) = 0;
        createEffect(kEffBlockBreak, 16, column * kTileSize + 16, row * kTileSize + 16, 1, randomAngle());
        broke = true;
      }
    }
    if (broke) playSe(kSeBlockBreak);
  }
  playSe(kSeBlast);
}

void touchPlayer(int i) {
  if (gApp.pendingTransition != 0) return;
  const Enemy& e = gEnemies.enemies[i];
  Player& p = gPlayer;
  if (p.invulnerableFrames >= 1) return;
  const HitBox body = enemyBodyBox(e);
  const bool touched = body.left < p.px + 44 && p.px + 20 < body.right && body.top < p.py + 54 &&
                       p.py + 8 + 18 * p.crouching < body.bottom;
  if (!touched) return;
  woundHero(e.contactPower, kTouchInvulnerableFrames);
  // A touch throws the hero back against the way it faces.
  pushAndAfflictHero(e.contactEffect, -p.facing);
  createEffect(kEffHit02, 16, p.px + 8, p.py + 8);
}

void enemyExplosion(int x, int y, int power, int size) {
  const int s = size < 1 ? 1 : size > 3 ? 3 : size;
  const double scale = 1.5 + 0.5 * s;  // 2.0, 2.5, 3.0
  const int r = 45 + 25 * s;           // 70, 95, 120
  createEffect(kEffHitBlast, 16, x, y, 1, randomAngle(), scale);
  Player& p = gPlayer;
  if (p.life > 0 && p.invulnerableFrames < 1 && p.px + 20 <= x + r && x - r <= p.px + 44 &&
      p.py + 8 + 18 * p.crouching <= y + r && y - r <= p.py + 54) {
    woundHero(power, kShotInvulnerableFrames);
    p.vx = -p.facing * 2.5;
    createEffect(kEffHit02, 16, p.px + 8, p.py + 8);
  }
  playSe(kSeBlast2);
}

int enemyShotHits(int index) {
  if (gApp.pendingTransition != 0) return 0;
  const EnemyShot& s = gPools.enemyShots[index];
  if (s.x < -16 || s.x > 2416 || s.y < -16 || s.y > 1488) return 1;
  const int X = static_cast<int>(s.x), Y = static_cast<int>(s.y);
  // Shots of columns 3 and 9 fly through walls.
  const int wall = (s.column == 3 || s.column == 9) ? 0 : tileAttributeAt(X + 12, Y + 12);
  if (s.column == 6 && s.row == 5) enemyShotBuildsBlock(s, wall);
  int ends = 0;
  if (enemyShotHitsHero(s, X, Y)) {
    ends = 1;
  } else if (wall > 20) {
    createEffect(kEffHit01, 8, X, Y);
    if (s.explosion > 0) enemyExplosion(X + 12, Y + 12, s.power, s.explosion);
    ends = 1;
  }
  // A splitting shot bursts into five once it has flown long enough, wherever it is.
  if (s.column == 3 && s.row == 4 && s.life < 120) {
    splitShot(index);
    return 1;
  }
  return ends;
}

void shotsAndHits() {
  playerShotsFly();
  if (gPlayer.swordState >= 1 && gPlayer.swordState <= 3 && gPlayer.animIndex >= 1 && gPlayer.animIndex <= 3)
    swordHits();
  flyEnemyShots();
  runBossDefeatSequence();
}
