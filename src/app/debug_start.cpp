/*
 * Reads debug.ini and turns it into a direct start. readDebugSettings checks the on/off switch,
 * then walks kDebugKeys in order and passes each value to apply, which writes it into gDebug,
 * gPlayer, gMap or gProgress. The file read is the host path set by useDebugIni, or debugIniPath()
 * when none is set. A map name that fails isSafeMapName is cleared after reading. beginDebugStart
 * then places the hero and loads the map only when a name remains.
 */
#include "app/debug_start.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/debug_settings.h"
#include "core/sound.h"
#include "platform/ini.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/map_change.h"
#include "ui/items.h"
#include "world/map.h"

namespace {

// One value per debug.ini key; apply switches on it to choose the field that is written.
enum class Target { Demo, MapName, Column, Row, Level, Life, Magic, Defence, Charge, Regen,
                    Gatling, Storm, Wave, Blast, Gravity, Coins, Keys, AllItems, JumpUp,
                    DoubleJump, AirDash, AllMapPieces, BossFlags };

struct DebugKey {
  const char* section;
  const char* key;  // UTF-8 source text
  Target target;
};

// Every key after the on/off switch, in the order read. The three single power-up keys come
// after "全アイテムON" and overwrite their flags.
constexpr DebugKey kDebugKeys[] = {
  {"DebugUse", "DEMOプレイするか", Target::Demo},
  {"MapData", "マップファイル", Target::MapName},
  {"MapData", "X座標", Target::Column},
  {"MapData", "Y座標", Target::Row},
  {"PlayerData", "レベル", Target::Level},
  {"PlayerData", "ライフポイント", Target::Life},
  {"PlayerData", "マジックポイント", Target::Magic},
  {"PlayerData", "ディフェンスLV", Target::Defence},
  {"PlayerData", "チャージショットLV", Target::Charge},
  {"PlayerData", "マジック自然回復LV", Target::Regen},
  {"PlayerData", "ガトリングショットLV", Target::Gatling},
  {"PlayerData", "ストームショットLV", Target::Storm},
  {"PlayerData", "ウェイブショットLV", Target::Wave},
  {"PlayerData", "ブラストショットLV", Target::Blast},
  {"PlayerData", "グラヴィティショットLV", Target::Gravity},
  {"PlayerData", "所持コイン数", Target::Coins},
  {"PlayerData", "所持鍵数", Target::Keys},
  {"PlayerData", "全アイテムON", Target::AllItems},
  {"PlayerData", "ジャンプアップON", Target::JumpUp},
  {"PlayerData", "ダブルジャンプON", Target::DoubleJump},
  {"PlayerData", "エアダッシュON", Target::AirDash},
  {"PlayerData", "マップピース開放ON", Target::AllMapPieces},
  {"PlayerData", "ボスフラグON", Target::BossFlags},
};

// The text is parsed once as a leading integer; only MapName keeps the raw text. Flags are set
// from v == 1, so any other number clears them: "2" under the jump-up key leaves that item off.
void apply(Target target, const GameString& text) {
  Player& p = gPlayer;
  int v = parseLeadingInt(text.c_str());
  switch (target) {
    case Target::Demo: gDebug.demoPlay = v == 1; break;
    case Target::MapName: gMap.mapName = text; break;
    case Target::Column: gDebug.startColumn = v; break;
    case Target::Row: gDebug.startRow = v; break;
    case Target::Level: p.level = v; break;
    case Target::Life: p.maxLife = v; break;
    case Target::Magic: p.maxMagic = v; break;
    case Target::Defence: p.defenceLevel = v; break;
    case Target::Charge: p.chargeLevel = v; break;
    case Target::Regen: p.magicRegenLevel = v; break;
    case Target::Gatling: p.shotLevel[kShotGatling] = v; break;
    case Target::Storm: p.shotLevel[kShotStorm] = v; break;
    case Target::Wave: p.shotLevel[kShotWave] = v; break;
    case Target::Blast: p.shotLevel[kShotBlast] = v; break;
    case Target::Gravity: p.shotLevel[kShotGravity] = v; break;
    case Target::Coins: p.coins = v; break;
    case Target::Keys: p.keys = v; break;
    // Only a 1 turns every item on; any other value leaves the items as they were and never clears
    // them.
    case Target::AllItems:
      if (v == 1)
        for (int& flag : p.items) flag = 1;
      break;
    case Target::JumpUp: p.items[itemFlagIndex(kItemJumpUp)] = v == 1; break;
    case Target::DoubleJump: p.items[itemFlagIndex(kItemDoubleJump)] = v == 1; break;
    // readDebugSettings applies every key in kDebugKeys whatever its value, so this case runs on
    // every debug start, and that is what makes the grants below unconditional.
    case Target::AirDash:
      p.items[itemFlagIndex(kItemAirDash)] = v == 1;
      // A debug start always has the dash, the magic sword and the first boss beaten, and may
      // not save.
      p.items[itemFlagIndex(kItemDash)] = 1;
      p.items[itemFlagIndex(kItemMagicSword)] = 1;
      gProgress.bossFlags[0] = 1;
      // Slot -1 names no save slot, and the field scene replaces the title, which startUp skips
      // for a debug start.
      gApp.saveSlot = -1;
      gApp.scene = kSceneField;
      break;
    case Target::AllMapPieces:
      if (v == 1)
        for (int& piece : gProgress.mapPieces) piece = 1;
      break;
    case Target::BossFlags:
      if (v == 1)
        for (int k = 0; k <= 4; ++k) gProgress.bossFlags[k] = 1;
      break;
  }
}

}  // namespace

namespace {

// Where debug.ini comes from: empty for the game folder's.
struct DebugIniSource {
  GameString hostPath;
};
DebugIniSource gDebugIni;

}  // namespace

// An empty host path makes debugIniInUse fall back to debugIniPath.
void useDebugIni(const std::string& hostPath) { gDebugIni.hostPath = GameString(std::string_view(hostPath)); }

GameString debugIniInUse() { return gDebugIni.hostPath.empty() ? debugIniPath() : gDebugIni.hostPath; }

// An empty path counts as absent without any check of the file system.
bool debugIniPresent() {
  const GameString path = debugIniInUse();
  return !path.empty() && fileExists(path);
}

int readDebugSettings() {
  IniFile ini;
  ini.load(debugIniInUse());
  const GameString empty;
  // A switch reading 0 returns before any key is applied, and the new-game state stays untouched.
  if (ini.getInt(GameString("DebugUse"), SJ("debug.iniを使用するか"), empty) == 0) return 0;
  // Keys are applied in table order, so later keys overwrite earlier ones that touch the same
  // flags.
  for (const DebugKey& k : kDebugKeys)
    apply(k.target, ini.get(GameString(k.section), GameString::fromUtf8(k.key), empty));
  // The check runs once all keys are applied. Clearing the name makes beginDebugStart skip
  // loadMap, so the start runs with no map rather than reading the rejected name.
  if (!isSafeMapName(gMap.mapName)) {
    std::fprintf(stderr, "debug.ini: map name \"%s\" is not a map name; no map loaded\n", gMap.mapName.toUtf8().c_str());
    gMap.mapName.clear();
  }
  return 1;
}

void beginDebugStart() {
  Player& p = gPlayer;
  // Tiles are 32 pixels: column 3, row 5 gives px 96, py 160, and the drawn position starts equal
  // to it.
  p.px = gDebug.startColumn * 32;
  p.py = gDebug.startRow * 32;
  p.x = p.px;
  p.y = p.py;
  // Life, shown life and magic start full at the maxima debug.ini set.
  p.life = p.maxLife;
  p.shownLife = p.maxLife;
  p.magic = p.maxMagic;
  if (!gMap.mapName.empty()) loadMap();
}
