// The item catalogue: every ItemId with its display name and what receiving it does.
#include "ui/items.h"

#include <array>

#include "player/player.h"
#include "save/save_data.h"
#include "world/areas.h"
#include "world/tile_map.h"

namespace {

// What receiving an item changes.
enum GrantEffect : int {
  // Each entry of kItems pairs one of these effects with an amount. The amount's meaning depends
  // on the effect.
  kGrantNothing = 0,
  kGrantCoins,        // pending coins += amount
  kGrantKeys,         // keys += amount
  kGrantPotion,       // held twice: refills life (amount 0) or magic (amount 1); then held
  kGrantConsumable,   // held
  kGrantMaxLife,      // maximum life and life += amount
  kGrantMaxMagic,     // maximum magic and magic += amount
  kGrantMagicRecovery,  // magic recovery level += 1
  kGrantDefence,      // defence level += 1
  kGrantShotLevel,    // shot level [amount] += 1
  kGrantChargeLevel,  // charge shot level += 1
  kGrantPowerUp,      // the power-up is held
  kGrantStrangeKey,   // the strange key is held (a progress flag)
  kGrantMapPiece,     // the current map shows on the world map
};

// What has to follow the change.
enum GrantFollowUp : int {
  kFollowNone = 0,
  kFollowWeaponImages,  // the charge shot and sword pictures depend on the item
  kFollowRevealHidden,  // hidden blocks show at once
};

// The fields effect and followUp hold a GrantEffect and a GrantFollowUp. amount is a count for
// coins, keys, life and magic, the potion kind (0 or 1), or the shotLevel slot.
struct ItemInfo {
  const char* name;  // display name (converted to Shift-JIS once, by itemName)
  int effect;
  int amount;
  int followUp;
};

// The position in this table is the ItemId, so entries must stay in the enum's order. For example,
// entry 22 is kItemCharge and entry 43 is kItemMapPiece.
constexpr ItemInfo kItems[kItemCount] = {
  {"コイン", kGrantCoins, 1, kFollowNone},                       // 0
  {"コイン", kGrantCoins, 5, kFollowNone},                       // 1
  {"コイン", kGrantCoins, 20, kFollowNone},                      // 2
  {"コイン", kGrantCoins, 30, kFollowNone},                      // 3
  {"コイン", kGrantCoins, 50, kFollowNone},                      // 4
  {"コイン", kGrantCoins, 100, kFollowNone},                     // 5
  {"コイン", kGrantCoins, 200, kFollowNone},                     // 6
  {"コイン", kGrantCoins, 300, kFollowNone},                     // 7
  {"鍵 × 3", kGrantKeys, 3, kFollowNone},                        // 8
  {"ライフポーション", kGrantPotion, 0, kFollowNone},            // 9
  {"マジックポーション", kGrantPotion, 1, kFollowNone},          // 10
  {"リターンクリスタル", kGrantConsumable, 0, kFollowNone},      // 11
  {"セーブクリスタル", kGrantConsumable, 0, kFollowNone},        // 12
  {"ライフアップ", kGrantMaxLife, 5, kFollowNone},               // 13
  {"マジックアップ", kGrantMaxMagic, 5, kFollowNone},            // 14
  {"マジックリカバリー", kGrantMagicRecovery, 1, kFollowNone},   // 15
  {"ディフェンスアップ", kGrantDefence, 1, kFollowNone},         // 16
  {"ガトリングショット", kGrantShotLevel, 0, kFollowNone},       // 17
  {"ストームショット", kGrantShotLevel, 1, kFollowNone},         // 18
  {"ウェイブショット", kGrantShotLevel, 2, kFollowNone},         // 19
  {"ブラストショット", kGrantShotLevel, 3, kFollowNone},         // 20
  {"グラヴィティショット", kGrantShotLevel, 4, kFollowNone},     // 21
  {"チャージショット", kGrantChargeLevel, 1, kFollowWeaponImages},  // 22
  {"ダッシュ", kGrantPowerUp, 0, kFollowNone},                   // 23
  {"ジャンプアップ", kGrantPowerUp, 0, kFollowNone},             // 24
  {"ダブルジャンプ", kGrantPowerUp, 0, kFollowNone},             // 25
  {"マジックソード", kGrantPowerUp, 0, kFollowWeaponImages},     // 26
  {"ブレイクパワー", kGrantPowerUp, 0, kFollowNone},             // 27
  {"トゥルーアイ", kGrantPowerUp, 0, kFollowRevealHidden},       // 28
  {"スタビリティペンダント", kGrantPowerUp, 0, kFollowNone},     // 29
  {"ドレインリング", kGrantPowerUp, 0, kFollowNone},             // 30
  {"ステイトガードα", kGrantPowerUp, 0, kFollowNone},            // 31
  {"ステイトガードβ", kGrantPowerUp, 0, kFollowNone},            // 32
  {"ラッキースター", kGrantPowerUp, 0, kFollowNone},             // 33
  {"ゴールドカード", kGrantPowerUp, 0, kFollowNone},             // 34
  {"ファイアソウル", kGrantPowerUp, 0, kFollowNone},             // 35
  {"アクアソウル", kGrantPowerUp, 0, kFollowNone},               // 36
  {"ウィンドソウル", kGrantPowerUp, 0, kFollowNone},             // 37
  {"アースソウル", kGrantPowerUp, 0, kFollowNone},               // 38
  {"エアダッシュ", kGrantPowerUp, 0, kFollowNone},               // 39
  {"ドレインブレイド", kGrantPowerUp, 0, kFollowWeaponImages},   // 40
  {"奇妙な鍵", kGrantStrangeKey, 0, kFollowNone},                // 41
  {"無し", kGrantNothing, 0, kFollowNone},                       // 42
  {"マップピース", kGrantMapPiece, 0, kFollowNone},              // 43
};

// Every lookup in kItems goes through this check, so ids below 0 or from 44 up never index the
// table.
bool known(int id) { return id >= 0 && id < kItemCount; }

// Only consumables (9..12) and power-ups (23..40) have a flag. For example, 26 sets items[7]. Any
// other id changes nothing.
void holdItem(int id) {
  const int index = itemFlagIndex(id);
  if (index >= 0) gPlayer.items[index] = 1;
}

}  // namespace

// Ids with no flag, such as coins or 13, always report false.
bool hasItem(int id) {
  int index = itemFlagIndex(id);
  return index >= 0 && gPlayer.items[index] != 0;
}

const GameString& itemName(int id) {
  // All 44 names are converted on the first call. Later calls return references into this static
  // array, and those references stay valid.
  static const std::array<GameString, kItemCount> names = [] {
    std::array<GameString, kItemCount> converted;
    for (int i = 0; i < kItemCount; ++i) converted[i] = GameString::fromUtf8(kItems[i].name);
    return converted;
  }();
  static const GameString none;
  return known(id) ? names[id] : none;
}

// A coin id returns its amount, so 4 gives 50. Keys (8) give 0 even though their amount is 3.
int coinValue(int id) { return known(id) && kItems[id].effect == kGrantCoins ? kItems[id].amount : 0; }

void grantItem(int id) {
  if (!known(id)) return;
  const ItemInfo& item = kItems[id];
  Player& p = gPlayer;
  switch (item.effect) {
    case kGrantCoins: p.pendingCoins += item.amount; break;
    case kGrantKeys: p.keys += item.amount; break;
    case kGrantPotion:
      // hasItem is checked before holdItem, so the first potion of a kind is only held. A second
      // one while held refills life (amount 0) or magic (amount 1).
      if (hasItem(id)) {
        if (item.amount == 0) p.life = p.maxLife;
        else p.magic = p.maxMagic;
      }
      holdItem(id);
      break;
    case kGrantConsumable: holdItem(id); break;
    case kGrantMaxLife:
      p.maxLife += item.amount;
      // Current life rises by the same amount as the maximum. For example, 20 of 30 becomes 25 of
      // 35.
      p.life += item.amount;
      break;
    case kGrantMaxMagic:
      p.maxMagic += item.amount;
      p.magic += item.amount;
      break;
    case kGrantMagicRecovery: p.magicRegenLevel += item.amount; break;
    case kGrantDefence: p.defenceLevel += item.amount; break;
    // Ids 17..21 carry amounts 0..4, so each shot item raises its own slot of shotLevel by one.
    case kGrantShotLevel: p.shotLevel[item.amount] += 1; break;
    case kGrantChargeLevel: p.chargeLevel += item.amount; break;
    case kGrantPowerUp: holdItem(id); break;
    case kGrantStrangeKey: gProgress.progressFlags[kFlagStrangeKeyBought] = 1; break;
    case kGrantMapPiece:
      // The piece is recorded for the current area's map only when its map index is valid.
      // Otherwise the item has no effect.
      if (mapIndexValid()) gProgress.mapPieces[gArea.mapIndex] = 1;
      break;
    default: break;
  }
  // The follow-up runs after the effect, so refreshWeaponImages already sees the raised charge
  // level or the newly held sword.
  switch (item.followUp) {
    case kFollowWeaponImages: refreshWeaponImages(); break;
    case kFollowRevealHidden: revealHiddenTiles(); break;
    default: break;
  }
}
