/*
 * Builds one JSON object describing the current game state for the headless runner. A small writer
 * class appends text to a single string and tracks only whether the next value needs a leading
 * comma. dumpStateJson opens the root object, and the dump helpers append their members to it in a
 * fixed order, nesting objects and arrays through open and close calls that have to stay balanced.
 * Everything is read from the game's global state, and nothing is written back.
 */
#include "app/state_dump.h"

#include <cmath>
#include <cstdio>

#include "core/app_state.h"
#include "core/input.h"
#include "core/settings.h"
#include "enemies/defeat.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/ending.h"
#include "scenes/home.h"
#include "scenes/opening.h"
#include "scenes/title.h"
#include "ui/message_window.h"
#include "ui/shop.h"
#include "ui/status_menu.h"
#include "ui/world_map.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

// A small JSON writer: objects and arrays with commas handled, numbers and UTF-8 strings.
class Json {
 public:
  // begin writes the key when one is given, then the bracket, and marks the new container as empty
  // so that its first member gets no comma.
  void open(const char* key = nullptr) { begin(key, '{'); }
  void openArray(const char* key = nullptr) { begin(key, '['); }
  // Clearing first_ makes the next sibling take a comma: open("a"), num("x", 1), close(), num("y",
  // 2) yields "a":{"x":1},"y":2.
  void close() { out_ += '}'; first_ = false; }
  void closeArray() { out_ += ']'; first_ = false; }
  void num(const char* key, long long v) { field(key); out_ += std::to_string(v); }
  void num(const char* key, double v) {
    field(key);
    // NaN and infinities have no JSON number form, so they are written as null.
    if (!std::isfinite(v)) { out_ += "null"; return; }
    char b[40];
    // Keeps ten significant digits, so 0.1 prints as 0.1 and 1e20 as 1e+20; forty bytes hold any
    // such result.
    std::snprintf(b, sizeof b, "%.10g", v);
    out_ += b;
  }
  // Without this overload, an int argument would be ambiguous between the long long and double
  // versions.
  void num(const char* key, int v) { num(key, static_cast<long long>(v)); }
  void str(const char* key, const std::string& utf8) {
    field(key);
    out_ += '"';
    for (unsigned char c : utf8) {
      if (c == '"' || c == '\\') { out_ += '\\'; out_ += static_cast<char>(c); }
      else if (c < 0x20) { char b[8]; std::snprintf(b, sizeof b, "\\u%04x", c); out_ += b; }
      else out_ += static_cast<char>(c);
    }
    out_ += '"';
  }
  // Writes a whole fixed-size array with each element cast to long long, so it serves int and bool
  // arrays alike.
  template <typename T, size_t N>
  void list(const char* key, const T (&values)[N]) {
    openArray(key);
    for (const T& v : values) num(nullptr, static_cast<long long>(v));
    closeArray();
  }
  const std::string& text() const { return out_; }

 private:
  // Every value except the first in the current container is preceded by a comma; array elements
  // pass a null key and so get no name.
  void field(const char* key) {
    if (!first_) out_ += ',';
    first_ = false;
    if (key) { out_ += '"'; out_ += key; out_ += "\":"; }
  }
  void begin(const char* key, char bracket) {
    field(key);
    out_ += bracket;
    first_ = true;
  }
  std::string out_;
  // True at the start and right after an opening bracket. One flag is enough because closing a
  // container counts as a written value in its parent.
  bool first_ = true;
};

void dumpPlayer(Json& j) {
  const Player& p = gPlayer;
  j.open("player");
  j.num("x", p.x);
  j.num("y", p.y);
  j.num("px", p.px);
  j.num("py", p.py);
  j.num("vx", p.vx);
  j.num("vy", p.vy);
  j.num("life", p.life);
  j.num("maxLife", p.maxLife);
  j.num("shownLife", p.shownLife);
  j.num("magic", p.magic);
  j.num("maxMagic", p.maxMagic);
  j.num("level", p.level);
  j.num("exp", p.exp);
  j.num("coins", p.coins);
  j.num("pendingCoins", p.pendingCoins);
  j.num("keys", p.keys);
  j.num("shotType", p.shotType);
  j.num("airborne", p.airborne);
  j.num("facing", p.facing);
  j.num("gameOver", p.gameOver);
  j.num("dashState", p.dashState);
  j.num("swordState", p.swordState);
  j.num("chargeFrames", p.chargeFrames);
  j.num("doubleJumpUsed", p.doubleJumpUsed);
  j.num("airDashUsed", p.airDashUsed);
  j.num("airDashFrames", p.airDashFrames);
  j.num("invulnerableFrames", p.invulnerableFrames);
  j.num("animState", p.animState);
  // Only the current animation cell is written. Masking with 15 keeps the index in 0..15, so an
  // animIndex of 17 reads cell 1.
  j.num("animCell", p.animCells[p.animIndex & 15]);
  j.num("crouching", p.crouching);
  j.num("shotPose", p.shotPose);
  j.num("liftIndex", p.liftIndex);
  j.num("ailment", p.ailment);
  j.num("ailmentFrames", p.ailmentFrames);
  j.num("levelUpFrames", p.levelUpFrames);
  j.num("defenceLevel", p.defenceLevel);
  j.num("magicRegenLevel", p.magicRegenLevel);
  j.list("shotLevel", p.shotLevel);
  j.num("chargeLevel", p.chargeLevel);
  j.list("items", p.items);
  j.close();
}

// Writes its members into whatever object is open, which is the root when called from dumpWorld.
// The enemy list, the boss sequence, the enemy life bar and the live enemy shots follow the
// counts.
void dumpEnemies(Json& j) {
  j.num("enemyCount", gEnemies.enemyCount);
  j.num("enemySet", gMap.enemySet);
  j.num("spawnedEnemyCount", gEnemies.spawnedEnemyCount);
  j.num("spawnTimer", gEnemies.spawnTimer);
  j.openArray("enemies");  // live pool slots in slot order
  for (int i = 0; i < kMaxEnemies; ++i) {
    const Enemy& e = gEnemies.enemies[i];
    // Slots with life at or below zero are left out; "slot" keeps the pool index, so gaps show
    // which slots were empty.
    if (e.life <= 0) continue;
    j.open();
    j.num("slot", i);
    j.num("imageSet", e.imageSet);
    j.num("x", e.x);
    j.num("y", e.y);
    j.num("fx", e.fx);
    j.num("fy", e.fy);
    j.num("width", e.width);
    j.num("height", e.height);
    j.num("life", e.life);
    j.num("maxLife", e.maxLife);
    j.num("level", e.level);
    j.num("pattern", e.pattern);
    j.num("phase", e.phase);
    j.num("facing", e.facing);
    j.num("airborne", e.airborne);
    j.num("spawned", e.spawned);
    j.num("bossIndex", e.bossIndex);
    j.num("hitFlash", e.hitFlash);
    j.num("stateTimer", e.stateTimer);
    j.num("phaseTimer", e.phaseTimer);
    j.num("moveX", e.moveX);
    j.num("verticalSpeed", e.verticalSpeed);
    j.num("speed", e.speed);
    j.num("scale", e.scale);
    j.num("defence", e.defence);
    j.num("knockback", e.knockback);
    j.num("shotBaseInterval", e.shotBaseInterval);
    j.list("attackWeight", e.attackWeight);
    j.openArray("damageFactors");
    // Written one by one with the double overload because list would cast each factor to an
    // integer.
    for (double f : e.damageFactor) j.num(nullptr, f);
    j.closeArray();
    j.close();
  }
  j.closeArray();
  j.open("bossSequence");
  j.num("framesLeft", gBossDefeat.framesLeft);
  j.num("boss", gBossDefeat.boss);
  j.close();
  j.open("enemyLifeBar");
  j.num("life", gHud.enemyLife);
  j.num("maxLife", gHud.enemyMaxLife);
  j.num("shown", gHud.enemyBarFrames);
  j.close();
  j.openArray("enemyShots");  // shots in use in record order
  for (const EnemyShot& s : gPools.enemyShots) {
    if (!s.inUse) continue;
    j.open();
    j.num("x", s.x);
    j.num("y", s.y);
    j.num("vx", s.vx);
    j.num("vy", s.vy);
    j.num("row", s.row);
    j.num("column", s.column);
    j.num("power", s.power);
    j.num("effect", s.effect);
    j.num("life", s.life);
    j.close();
  }
  j.closeArray();
}

void dumpWorld(Json& j) {
  dumpEnemies(j);
  j.open("pools");
  j.num("playerShots", gPools.playerShotCount);
  j.num("enemyShots", gPools.enemyShotCount);
  j.num("effects", gPools.effectCount);
  j.num("drops", gPools.dropCount);
  j.num("vanishingBlocks", gPools.vanishingCount);
  j.close();
  j.num("mapIndex", gArea.mapIndex);
  j.open("mapGridPos");
  j.num("x", gArea.gridX);
  j.num("y", gArea.gridY);
  j.close();
  j.open("camera");
  j.num("x", gField.camera.camX);
  j.num("y", gField.camera.camY);
  j.close();
  j.num("fieldEvent", gPlayer.fieldEvent);
  j.openArray("boxes");
  // Bounded by both the map's count and the array size, so a count above kMaxBoxes never reads
  // past the array; the lifts below follow the same rule.
  for (int i = 0; i < gMap.boxCount && i < kMaxBoxes; ++i) j.num(nullptr, gMap.boxes[i].closed);
  j.closeArray();
  j.openArray("lifts");
  for (int i = 0; i < gMap.liftCount && i < kMaxLifts; ++i) {
    const Lift& l = gMap.lifts[i];
    j.open();
    j.num("x", l.x);
    j.num("y", l.y);
    j.num("kind", l.kind);
    j.num("visible", l.visible);
    j.close();
  }
  j.closeArray();
  // The drop and effect counts also appear at the root, so a query can name them as drops and
  // effects as well as pools.drops and pools.effects.
  j.num("drops", gPools.dropCount);
  j.num("effects", gPools.effectCount);
}

void dumpProgress(Json& j) {
  j.num("saveSlot", gApp.saveSlot);
  j.num("titleSubState", gTitle.subState);
  j.open("title");  // the main menu's and the slot dialog's cursors (a gliding cursor takes no press)
  j.num("cursor", gTitle.index);
  j.num("moving", gTitle.moving);
  j.num("dialogPhase", gTitle.dialogPhase);
  j.num("dialogCursor", gTitle.dialogIndex);
  j.num("dialogMoving", gTitle.dialogMoving);
  j.close();
  j.num("openingStep", gOpening.step);
  j.list("progressFlags", gProgress.progressFlags);
  j.list("bossFlags", gProgress.bossFlags);
  int pieces = 0;
  // Counts only entries equal to 1, so pieces {1, 0, 2, 1} give 2.
  for (int v : gProgress.mapPieces) pieces += v == 1;
  j.num("mapPieces", pieces);
  j.openArray("openedBoxes");  // the current map's 16 opened-box flags
  for (int b = 0; b < 16; ++b) j.num(nullptr, boxOpened(b));
  j.closeArray();
}

// The menus and scenes: cursors, the shop's prices and sold flags, the world map view, the
// ending page and the settings the config screen edits.
void dumpScenes(Json& j) {
  j.open("statusMenu");
  j.num("cursor", gStatusMenu.entry);
  // Derived from the current scene rather than stored, so it is 1 exactly while the status menu
  // scene runs.
  j.num("open", gApp.scene == kSceneStatusMenu ? 1 : 0);
  j.num("worldMapLast", gStatusMenu.worldMapLast);
  j.close();
  j.open("shop");
  j.num("cursor", gShop.selection);
  j.openArray("prices");
  for (const ShopSlot& s : gShop.slots) j.num(nullptr, s.price);
  j.closeArray();
  j.list("soldOut", gProgress.shopSold);
  j.close();
  j.num("homeCursor", gHome.index);
  j.open("worldMap");
  j.num("scrollX", gWorldMap.scrollX);
  j.num("scrollY", gWorldMap.scrollY);
  j.num("zoom", gWorldMap.zoom);
  j.close();
  // The config cursor is the title's dialog cursor, so it repeats title.dialogCursor.
  j.num("configCursor", gTitle.dialogIndex);
  j.num("endingStep", gEnding.page);
  j.open("settings");
  j.num("volume", gSettings.volume);
  j.num("windowed", gSettings.windowed);
  j.num("shotChangeMethod", gSettings.shotChangeMethod);
  const ButtonConfig& b = gInput.buttons;
  // Position in this array is the only thing that names each button, so reordering the nine codes
  // changes what each index means.
  const int buttons[9] = {b.ok, b.cancel, b.jump, b.shot, b.shotChange, b.sword, b.dash, b.downHold, b.status};
  j.list("buttons", buttons);
  j.close();
}

}  // namespace

// The root object holds frame and scene first, then each helper's sections, and the message window
// last. Every open here and in the helpers is matched by a close, ending with the root's.
std::string dumpStateJson(int frame) {
  Json j;
  j.open();
  j.num("frame", frame);
  j.num("scene", gApp.scene);
  j.num("quitRequest", gApp.quitRequest);
  // A cross-fade runs, or waits for the next picture: the frames it reads belong to no scene.
  j.num("fading", gApp.fading || gApp.pendingTransition > 0 ? 1 : 0);
  j.str("mapName", gMap.mapName.toUtf8());
  dumpPlayer(j);
  dumpWorld(j);
  dumpProgress(j);
  dumpScenes(j);
  j.open("messageWindow");
  j.num("open", gMessageWindow.open);
  j.num("style", gMessageWindow.style);
  j.str("firstLine", gMessageWindow.firstLine.toUtf8());
  j.num("questionYes", gMessageWindow.questionYes);
  j.num("questionMoving", gMessageWindow.questionMoving);
  j.close();
  j.close();
  return j.text();
}
