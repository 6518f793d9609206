// Everything the player can obtain is named by one ItemId: the content code of a treasure box,
// the item number of a shop and the cell of the item icon sheet.
#pragma once

#include "platform/game_string.h"

enum ItemId : int {
  kItemCoin1 = 0, kItemCoin5, kItemCoin20, kItemCoin30, kItemCoin50, kItemCoin100, kItemCoin200,
  kItemCoin300,
  kItemKeys3 = 8,
  kItemLifePotion = 9, kItemMagicPotion = 10, kItemReturnCrystal = 11, kItemSaveCrystal = 12,
  kItemLifeUp = 13, kItemMagicUp = 14, kItemMagicRecovery = 15, kItemDefenceUp = 16,
  kItemGatling = 17, kItemStorm = 18, kItemWave = 19, kItemBlast = 20, kItemGravity = 21,
  kItemCharge = 22,
  kItemDash = 23, kItemJumpUp = 24, kItemDoubleJump = 25, kItemMagicSword = 26,
  kItemBreakPower = 27, kItemTrueEye = 28, kItemStabilityPendant = 29, kItemDrainRing = 30,
  kItemStateGuardAlpha = 31, kItemStateGuardBeta = 32, kItemLuckyStar = 33, kItemGoldCard = 34,
  kItemFireSoul = 35, kItemAquaSoul = 36, kItemWindSoul = 37, kItemEarthSoul = 38,
  kItemAirDash = 39, kItemDrainBlade = 40,
  kItemStrangeKey = 41, kItemNothing = 42, kItemMapPiece = 43,
  kItemCount = 44
};

// ItemFlags index of a consumable (9..12 -> 0..3) or power-up (23..40 -> 4..21); -1 otherwise.
constexpr int itemFlagIndex(int id) {
  return (id >= 9 && id <= 12) ? id - 9 : (id >= 23 && id <= 40) ? id - 19 : -1;
}

// Whether the player holds a consumable or power-up.
bool hasItem(int id);


// Display name of an item as the shop and the status menu show it (empty for codes outside
// 0..43).
const GameString& itemName(int id);

// Coins a coin item (ids 0..7) is worth; 0 for any other id.
int coinValue(int id);

// Applies receiving an item: coins go to the pending coins, keys, potions (a second one
// refills), stat and level upgrades, shot levels, power-ups with their side effects, the
// strange key and map pieces. Unknown codes do nothing.
void grantItem(int id);
