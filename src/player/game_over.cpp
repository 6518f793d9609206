// Game over: the music stops, the hero bursts into 320 stars, the game-over picture shows and
// decide returns to the title. The field keeps running around the vanished hero.
#include <cmath>

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/field_state.h"

GameOverState gGameOver;

namespace {
constexpr int kPictureFrom = 101;  // the picture shows from this frame on
constexpr int kDecideFrom = 121;   // decide is heard from this frame on
constexpr int kPictureX = 150, kPictureY = 200;
}  // namespace

void GameOverState::reset() {
  frame = 0;
  for (GameOverStar& s : stars) s = GameOverStar{};
  picture = -1;
}

void startGameOver() {
  Player& p = gPlayer;
  stopMusic();
  gSound.currentMusicName.clear();  // the next map load starts its music again
  plat::waitMs(800);

  p.life = 0;
  p.swordState = 0;
  p.dashState = 0;
  p.gameOver = 1;
  gGameOver.frame = 0;
  playMusic(kMusicPlay, GameString("BGM_GameOver.mp3"));
  if (gGameOver.picture != -1) plat::freeImage(gGameOver.picture);
  gGameOver.picture = plat::loadImage(assetPath(kGameOverImage).c_str());

  const double cx = p.px - gField.camera.camX + 16;
  const double cy = p.py - gField.camera.camY + 32;
  for (GameOverStar& s : gGameOver.stars) {
    s.cell = plat::random(5);
    s.tick = 0;
    double direction = std::atan2(plat::random(480) - 240, plat::random(640) - 320);
    double speed = plat::random(32) * 0.1;
    if (speed < 0.2) speed = 0.2;
    s.x = cx;
    s.y = cy;
    s.vx = speed * std::cos(direction);
    s.vy = speed * std::sin(direction);
    s.active = 1;
  }
}

void drawGameOver() {
  GameOverState& g = gGameOver;
  for (GameOverStar& s : g.stars) {
    if (!s.active) continue;
    plat::drawImage(static_cast<int>(s.x), static_cast<int>(s.y), gImages.cells[kImgStar][s.cell], true);
    if (++s.tick > 1) {
      s.tick = 0;
      s.cell = s.cell >= 5 ? 0 : s.cell + 1;
    }
    s.x += s.vx;
    s.y += s.vy;
    if (s.x < -32 || s.x > 640 || s.y < -32 || s.y > 480) s.active = 0;
  }
  if (++g.frame > 9999) g.frame = 200;
  if (g.frame >= kPictureFrom) plat::drawImage(kPictureX, kPictureY, g.picture, true);
  if (g.frame >= kDecideFrom && gInput.state.ok) {
    plat::freeImage(g.picture);
    g.picture = -1;
    enterScene(kSceneTitle);
  }
}
