// The hero: the one character the player controls. Movement, weapons, animation and the
// game over all work on this one record.
#pragma once

#include <cstdint>

enum Ailment : int {
  kAilmentNone = 0,
  kAilmentConfusion = 1,  // 混乱
  kAilmentDarkness = 2,   // 暗闇
  kAilmentSlowness = 3,   // 鈍足
  kAilmentAttackDown = 4, // 攻減
  kAilmentDefenceDown = 5,// 防減
  kAilmentMagicDown = 6,  // 魔減
};

enum ShotType : int { kShotGatling = 0, kShotStorm = 1, kShotWave = 2, kShotBlast = 3, kShotGravity = 4, kShotCharge = 5 };

// Animation states chosen each frame by the movement update.
enum AnimState : int {
  kAnimStand = 0, kAnimWalk = 1, kAnimRise = 2, kAnimFall = 3, kAnimCrouch = 4,
  kAnimSlash = 5, kAnimAirSlash = 6, kAnimCrouchSlash = 7, kAnimBackToCrouch = 8, kAnimDash = 9,
  kAnimReload = 99,
};

struct DashTrailRecord {
  int32_t x, y, cell, facing, dashing;
};

struct Player {
  int32_t px, py;   // truncated copy of x, y
  double x, y;      // top-left of the 64 x 64 sprite
  double vy, vx;
  int32_t facing;   // 1 right, -1 left
  int32_t crouching;
  int32_t swordState;  // 0 idle, 1..3 standing / air / crouching slash
  int32_t dashState;   // 0 none, 1 ground dash, 2 dash carried into the air
  int32_t dropRow;     // one-way platform row being passed; 99 none
  int32_t shotPose, shotPoseTimer;
  int32_t burstStep;
  int32_t airborne;
  int32_t invulnerableFrames;
  int32_t fieldEvent;  // pending field event (0 none)
  int32_t shotCooldown;
  int32_t autoFire;
  int32_t chargeFrames;
  int32_t liftIndex;   // -1 none
  int32_t gameOver;
  int32_t openShotChange;
  int32_t doubleJumpUsed;
  int32_t airDashUsed;
  int32_t airDashFrames;
  int32_t ailment;
  int32_t ailmentFrames;
  int32_t walking;     // 1 in a frame the hero walks

  // Animation
  int32_t animState;
  int32_t animTick;
  int32_t animIndex;
  int32_t animCells[16];
  int32_t animDurations[16];
  int32_t loopFromOne;

  // Dash afterimages, newest first
  DashTrailRecord dashTrail[5];
  int32_t afterimageCount;

  // Event tile under the hero and its icon's growth
  int32_t eventTile;
  int32_t eventIconFrames;

  int32_t levelUpFrames;

  // Stats
  int32_t life, maxLife;
  int32_t shownLife, lifeFlash;
  double magic;
  int32_t maxMagic;
  int32_t exp, level;
  int32_t shotType;
  int32_t magicRegenLevel;
  int32_t defenceLevel;
  int32_t shotLevel[5];
  int32_t chargeLevel;
  int32_t coins, pendingCoins;
  int32_t keys;
  int32_t items[24];  // ItemFlags
  int32_t noJumpCut;

  // Action-button latches: 1 while a button stays held after having acted.
  int32_t jumpLatch, dashLatch, swordLatch, shotLatch, shotChangeLatch;

  void reset();  // new-game values
};

extern Player gPlayer;

// Sets all five action-button latches (menus and dialogs returning to the field pass 1).
void setActionLatches(int value);

// Movement and physics, run first in every field frame.
void updatePlayer();
// Tile probes: 0 left wall, 1 right wall, 2 ceiling, 3 floor, 4 no solid floor, 5 event tile.
int playerTouches(int probe);

// Weapons.
void fireShot(int type);

// Animation and drawing.
void setPlayerAnimation(int state);
void drawPlayer();
// Loads the charge-shot, charge-sparkle and sword pictures matching the hero's charge-shot
// level and the drain blade.
void refreshWeaponImages();

// Game over: the hero bursts into stars, the game-over picture shows, decide returns to the
// title.
struct GameOverStar {
  double x, y, vx, vy;  // screen pixels
  int32_t cell;         // 0..5 of the star sheet
  int32_t tick;
  int32_t active;
};
constexpr int kGameOverStars = 320;

struct GameOverState {
  int32_t frame;  // frames since the start, 0 at the start
  GameOverStar stars[kGameOverStars];
  int picture = -1;  // the game-over picture, -1 when not loaded
  void reset();
};
extern GameOverState gGameOver;

void startGameOver();
void drawGameOver();

// Shot-change window (the field frame opens it when openShotChange is 1).
struct ShotChangeWindowState {
  int32_t cursorX, cursorY;  // screen pixels
  int32_t selected;          // shot type under the cursor
  int32_t stepX, stepY;      // glide per frame
  int32_t stepCount;
  int32_t targetX, targetY;
  int32_t moving;            // 1 while the cursor glides
  int32_t directionLatch;    // 1 while any direction is held
  int frozen = -1;           // the field picture behind the window, -1 none
  void reset();
};
extern ShotChangeWindowState gShotChangeWindow;

void openShotChangeWindow();
void shotChangeWindowFrame();
