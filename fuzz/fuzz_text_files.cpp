// Feeds arbitrary bytes as one text file to the text-script and shop-file readers: message
// scripts, move scripts and shop files are read from a temporary game folder, and a shop file's
// slots are priced and bought, so that nothing in a file reaches past a buffer or into saved
// flags other than the 32 sold flags.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/app_state.h"
#include "core/debug_settings.h"
#include "fuzz_game_folder.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/items.h"
#include "ui/shop.h"
#include "ui/text_scripts.h"

namespace {

GameString gPath;

void setUpOnce() {
  openScratchGameFolder("text", {"text"});
  gPath = assetPath("\\text\\fuzz.txt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    setUpOnce();
    ready = true;
  }
  if (!writeGameFile(gPath, data, size)) return 0;

  MessageScript script;
  readMessageScript(gPath, script);
  for (int i = 0; i < script.count; ++i)
    if (script.lines[i].size() > 255) __builtin_trap();

  MoveDestination to;
  if (readMoveScript(gPath, to)) isSafeMapName(to.mapName);

  ShopFile shop;
  if (!readShopFile(gPath, shop)) return 0;
  for (const GameString* s : {&shop.title, &shop.picture, &shop.keeper}) {
    if (s->size() > 255) __builtin_trap();
    shopPictureNameSafe(*s);
  }
  // Price and buy every slot with a full purse; only the sold flags may change.
  gPlayer.reset();
  gProgress.reset();
  gPlayer.coins = 1 << 30;
  gPlayer.items[itemFlagIndex(kItemGoldCard)] = size & 1;
  static Progress before;
  before = gProgress;
  for (int i = 0; i < kShopSlots; ++i) setUpShopSlot(gShop.slots[i], shop.itemId[i], shop.rate[i], shop.soldFlag[i]);
  for (int i = 0; i < kShopSlots; ++i) purchase(i);
  bool sellsStrangeKey = false;  // buying it sets a progress flag
  for (int id : shop.itemId) sellsStrangeKey = sellsStrangeKey || id == kItemStrangeKey;
  const bool bossFlagsChanged = std::memcmp(before.bossFlags, gProgress.bossFlags, sizeof before.bossFlags) != 0;
  const bool progressChanged =
      std::memcmp(before.progressFlags, gProgress.progressFlags, sizeof before.progressFlags) != 0;
  if (bossFlagsChanged || (progressChanged && !sellsStrangeKey)) __builtin_trap();
  for (int k = 0; k < kShopSoldFlags; ++k)
    if (gProgress.shopSold[k] != 0 && gProgress.shopSold[k] != 1) __builtin_trap();
  return 0;
}
