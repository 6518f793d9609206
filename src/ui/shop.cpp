// The shop scene: the shop's picture and keeper, the window with its four slots and "店を出る",
// the price rule, the purchase checks and the sold-out bookkeeping.
#include "ui/shop.h"

#include <cstdint>
#include <cstdio>

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/debug_settings.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/transition.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/items.h"
#include "ui/message_window.h"
#include "ui/text_scripts.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"

// The one shop scene's state: openShop fills its slots and parks the cursor, then shopFrame,
// moveCursor and purchase read and change it for the rest of the visit.
ShopState gShop;

namespace {

constexpr int kLineBytes = 256;  // a line holds at most 255 bytes
// The selection index just after the four slots, 4, stands for "店を出る"; moveCursor wraps between it
// and slot 0.
constexpr int kLeaveSelection = kShopSlots;

// Cursor: beside the first slot, 44 pixels apart; "店を出る" last.
constexpr int kCursorX = 364;
// Slot k's cursor rests at 136 + 44k, so slot 3 is at 268, and "店を出る" at 312 is one more spacing
// below it.
constexpr int kFirstCursorY = 136;
constexpr int kLeaveCursorY = 312;
constexpr int kSlotSpacing = 44;
// Example: a one-slot move adds ±5 on 8 frames, which is 40 pixels, and the ninth frame snaps the
// last 4 to reach the 44-pixel target.
constexpr int kGlideSteps = 8;  // steps on 8 frames, the exact target on the ninth

// A key pack is refused once the hero holds 99 keys, and a purchase that goes above 99 is cut back
// to 99.
constexpr int kMaxKeys = 99;
// Applied after the rate; the int64 cast then truncates toward zero.
constexpr double kGoldCardFactor = 0.8;

// The items shops can sell: base price and the shop's two description lines.
struct SellableItem {
  int itemId;
  int basePrice;
  const char* line1;
  const char* line2;
};

// clang-format off
constexpr SellableItem kSellable[] = {
  { 8,   64, "宝箱や鍵付扉を開けることができる鍵3つセット。", "一度使うと無くなる、使い捨てアイテム。"},
  { 9,   72, "使うとプレイヤーのライフポイントが回復します。", "一度使うと無くなる、使い捨てアイテム。"},
  {10,   64, "使うとプレイヤーのマジックポイントが回復します。", "一度使うと無くなる、使い捨てアイテム。"},
  {11,   80, "使うと地上に戻ることができます。", "一度使うと無くなる、使い捨てアイテム。"},
  {12,  200, "使うと少量のLPを回復後に現状をセーブできます。", "一度使うと無くなる、使い捨てアイテム。"},
  {13,  300, "ライフポイントの最大値が5増えます。", ""},
  {14,  300, "マジックポイントの最大値が5増えます。", ""},
  {15, 1000, "マジックポイントの回復速度が上昇します。", ""},
  {16, 1000, "敵から受けるダメージがほんの少し減少します。", ""},
  {17,  800, "ガトリングショットの威力と飛距離が強化されます。", ""},
  {18,  800, "ストームショットの威力と飛距離が強化されます。", ""},
  {19,  800, "ウェイブショットの威力と飛距離が強化されます。", ""},
  {20,  800, "ブラストショットの威力が強化されます。", ""},
  {21,  800, "グラヴィティショットの性能が強化されます。", ""},
  {22,  800, "チャージショットの性能が強化されます。", ""},
  {23, 1200, "ダッシュボタンで高速移動ができるようになります。", ""},
  {24, 1200, "プレイヤーのジャンプ力が少し上昇します。", ""},
  {25, 1200, "空中を自由に歩けそうな気がする靴。", "２段ジャンプができるようになります。"},
  {26, 1200, "魔力剣を振るうことができるようになります。", "その斬撃は敵の弾をも消滅させます。"},
  {27, 1200, "ドリル。漢ならドリル。でも歯医者は嫌い。", "各ショットで破壊可能な壁を壊せるようになります。"},
  {28, 1200, "隠されたものが見えるようになる瞳。", "見えなかった足場が姿を現します。"},
  {29, 1200, "周囲の空間をある程度安定させます。", "乱れた慣性も少し改善されるでしょう。"},
  {30, 1200, "各ショットに魔力吸収効果を付加します。", "敵を倒した際に少しだけMPが回復します。"},
  {31, 1600, "一部の状態異常にかかりにくくなります。", "混乱・暗闇・鈍足に効果があります。"},
  {32, 1600, "一部の状態異常にかかりにくくなります。", "攻撃減少・防御減少・魔力減少に効果があります。"},
  {33, 1200, "所持しているだけで幸運になる不思議な星です。", "敵がアイテムを落とす確率が上昇します。"},
  {34,  400, "お得意様ご用達のメンバーズカードです。", "全てのショップで2割引で買い物できます。"},
  {41, 1200, "とても変な形をした鍵？", "所持すると対応した扉がどこかに現れるらしい。"},
  {43,  800, "散らばった全体マップの断片。", "今いるエリアのマップが表示されます。"},
};
// clang-format on
static_assert(sizeof(kSellable) / sizeof(kSellable[0]) == 29, "29 items can be sold");

// A linear search of the 29 entries. It returns nullptr for any id the shops don't sell; callers
// turn that into a base price of 0 and empty texts.
const SellableItem* sellable(int itemId) {
  for (const SellableItem& s : kSellable)
    if (s.itemId == itemId) return &s;
  return nullptr;
}

// Reads one line, keeping whole Shift-JIS characters only.
int readLine(int handle, GameString& out) {
  char buffer[kLineBytes];
  // A negative count is a failed read and ends readShopFile's loop; out is emptied so that a
  // failed line reads as empty.
  const int n = plat::fileReadLine(buffer, kLineBytes, handle);
  if (n < 0) {
    out.clear();
    return n;
  }
  // Example: with n = 255 and a lead byte at index 254, kept stops at 254 and the cut character is
  // dropped. The return value counts kept bytes, so it can be less than n.
  int kept = 0;
  while (kept < n) {
    const int width = text::isSjisLeadByte(static_cast<unsigned char>(buffer[kept])) ? 2 : 1;
    if (kept + width > n) break;  // a character cut by the line limit is dropped
    kept += width;
  }
  out = GameString(buffer, static_cast<size_t>(kept));
  return kept;
}

void drawIcon(int itemId, int x, int y) {
  // Ids outside the icon sheet's cell count draw nothing, so a slot with an unknown id has no
  // icon.
  if (itemId < 0 || itemId >= kStartupImages[kImgItemIcon].cells) return;
  plat::drawImage(x, y, gImages.cells[kImgItemIcon][itemId], true);
}

// The keeper stands on the bottom edge, centred on x 200, and is added to the picture.
void drawKeeper(const GameString& name) {
  // The keeper picture is loaded for this one draw and freed at once. It survives only in the page
  // that openShop captures afterwards.
  const int handle = plat::loadImage(assetPath("\\data\\" + name).c_str());
  int w = 0, h = 0;
  // Only a zero result from imageSize draws the keeper; the handle is freed either way.
  if (plat::imageSize(handle, &w, &h) == 0) {
    // The keeper is drawn with additive blending at full strength. The mode is reset to none
    // afterwards, so later draws are opaque.
    plat::setBlendMode(plat::kBlendAdd, 255);
    // Example: a keeper 160 pixels wide is drawn at x = 200 - 80 = 120, and y = kScreenH - h puts
    // its bottom on the screen edge.
    plat::drawImage(200 - w / 2, plat::kScreenH - h, handle, false);
    plat::setBlendMode(plat::kBlendNone, 0);
  }
  plat::freeImage(handle);
}

// The one-line shop message in the notice window; the shopping jingle after a purchase.
// Returns false when the game quit or went back to the title during the wait.
bool showShopMessage(const PurchaseResult& r) {
  openMessageWindow(kWindowNotice);
  // Centred on x 320: a message 200 pixels wide starts at 220.
  drawShadowText(320 - plat::textWidth(r.message.c_str(), 0) / 2, 230, r.message, kTextWhite);
  // The window and its text are kept in oldScreen, the picture that waitForConfirm redraws on
  // every waiting frame.
  captureWholeScreen(gApp.oldScreen);
  // The jingle plays only for a real purchase, once the window is fully drawn.
  if (r.bought) playSe(kSeShopping);
  // On abort the window is left up and nothing is closed; the caller returns at once.
  if (!waitForConfirm()) return false;
  remakeScreenImage(gApp.oldScreen);
  closeMessageWindow(kWindowNotice);
  return true;
}

// Asks about slot k and buys it on yes. Returns false when the game quit or went back to the
// title meanwhile.
bool offer(int k) {
  const ShopSlot& slot = gShop.slots[k];
  const int yes = askYesNo(slot.name + SJ("を購入しますか？"), kSeOk);
  // Checked straight after askYesNo, because a 0 answer also comes back on abort.
  if (modalAborted()) return false;
  if (!yes) return true;
  // purchase also reports refusals, so a shortage or sold-out message is shown the same way as a
  // success.
  return showShopMessage(purchase(k));
}

// Starts a glide of step pixels per frame toward target; moveCursor carries it out on the
// following frames.
void startGlide(int step, int target) {
  ShopState& s = gShop;
  s.step = step;
  s.targetY = target;
  s.moving = 1;
  s.moveCount = 0;
}

void moveCursor() {
  ShopState& s = gShop;
  if (!s.moving) {
    // New input starts a glide only when none is running, and down wins over up.
    if (heldDown()) {
      if (s.selection == kLeaveSelection) {
        s.selection = 0;
        // Down from "店を出る" wraps to slot 0: -22 × 8 = -176 takes 312 exactly to 136.
        startGlide(-22, kFirstCursorY);
      } else {
        ++s.selection;
        // The target is computed from the resting cursorY, so the cursor stays on the 44-pixel
        // grid.
        startGlide(5, s.cursorY + kSlotSpacing);
      }
    } else if (heldUp()) {
      if (s.selection == 0) {
        s.selection = kLeaveSelection;
        // Up from slot 0 wraps to "店を出る": 22 × 8 = 176 takes 136 exactly to 312.
        startGlide(22, kLeaveCursorY);
      } else {
        --s.selection;
        startGlide(-5, s.cursorY - kSlotSpacing);
      }
    }
  }
  if (!s.moving) return;
  // The select sound plays on the first frame of a glide only.
  if (s.moveCount == 0) playSe(kSeSelect);
  // Frames 1 to 8 add step; frame 9 snaps to targetY and ends the glide.
  if (++s.moveCount > kGlideSteps) {
    s.cursorY = s.targetY;
    s.moving = 0;
    s.moveCount = 0;
  } else {
    s.cursorY += s.step;
  }
}

// Leaves the shop by the same fade openShop uses. The shop page becomes oldScreen and a black
// screen with the HUD becomes newScreen; then the scene goes back to the field with music set by
// kMusicResume.
void closeShop() {
  plat::setBlendMode(plat::kBlendNone, 0);
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  drawHud();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionNormal);
  remakeScreenImage(gApp.menuBackground);
  requestTransition(kTransitionNormal, 1);
  gApp.scene = kSceneField;
  playMusic(kMusicResume, GameString());
  setActionLatches(1);
}

}  // namespace

// Resets every slot to the ShopSlot defaults (soldFlag -1, price 0) and puts the cursor at rest on
// slot 0.
void ShopState::reset() {
  for (ShopSlot& s : slots) s = ShopSlot{};
  selection = 0;
  cursorY = targetY = kFirstCursorY;
  moving = step = moveCount = 0;
}

// The path is joined from the map name, then "_", the column, "-" and the row, with scriptNumber
// formatting both numbers.
GameString shopFilePath(const GameString& mapName, int column, int row) {
  return assetPath(GameString("\\text\\[SHOP] ") + mapName + "_" + scriptNumber(column) + "-" + scriptNumber(row) +
                   ".txt");
}

int readShopFile(const GameString& path, ShopFile& out) {
  // out is reset first, so a missing or unopenable file leaves an all-default ShopFile along with
  // the 0 result.
  out = ShopFile{};
  if (!fileExists(path)) return 0;
  const int handle = plat::fileOpen(path.c_str());
  if (!handle) return 0;
  GameString lines[kShopFileLines];
  while (out.lines < kShopFileLines && readLine(handle, lines[out.lines]) >= 0) ++out.lines;
  plat::fileClose(handle);
  // lines[3] is never read.
  out.title = lines[0];
  out.picture = lines[1];
  out.keeper = lines[2];
  // Zero-based, lines[3 + 4i] is skipped, and slot i's item id, rate and sold flag are lines[4 +
  // 4i] to lines[6 + 4i]. Slot 3 ends at lines[18], the last of the 19.
  for (int i = 0; i < kShopSlots; ++i) {
    // Line 4 + 4i is a separator; the slot's numbers follow it.
    out.itemId[i] = parseLeadingInt(lines[4 + 4 * i].c_str());
    out.rate[i] = parseLeadingInt(lines[5 + 4 * i].c_str());
    out.soldFlag[i] = parseLeadingInt(lines[6 + 4 * i].c_str());
  }
  return 1;
}

bool shopPictureNameSafe(const GameString& name) { return isSafeMapName(name); }

// Example: item 27 gives 1200. An id outside the table gives 0, so its price is 0 at any rate.
int shopBasePrice(int itemId) {
  const SellableItem* s = sellable(itemId);
  return s ? s->basePrice : 0;
}

int shopPrice(int itemId, int rate, bool goldCard) {
  // A rate written far too large still gives a price, never an overflow.
  int64_t price = static_cast<int64_t>(rate) * shopBasePrice(itemId) / 100;
  // The price is clamped to the int range before the later cast.
  if (price > INT32_MAX) price = INT32_MAX;
  if (price < INT32_MIN) price = INT32_MIN;
  // Example: 1200 with the card becomes 960, and 32 becomes 25.6, truncated to 25.
  if (goldCard) price = static_cast<int64_t>(static_cast<double>(price) * kGoldCardFactor);
  return static_cast<int>(price);
}

GameString shopPriceText(int price) {
  char text[16];
  // Example: 64 prints as "  64". Prices of five or more digits print in full and make the text
  // wider.
  std::snprintf(text, sizeof text, "%4d", price);
  return GameString(text);
}

bool shopSoldOut(int soldFlag) {
  // A flag outside 0..31 always reads as not sold, so such a slot is never shown sold out from the
  // save.
  return soldFlag >= 0 && soldFlag < kShopSoldFlags && gProgress.shopSold[soldFlag] != 0;
}

void setUpShopSlot(ShopSlot& slot, int itemId, int rate, int soldFlag) {
  slot.itemId = itemId;
  slot.soldFlag = soldFlag;
  // The gold card is checked once, when the shop opens, so the discount is fixed for the whole
  // visit.
  slot.price = shopPrice(itemId, rate, hasItem(kItemGoldCard));
  slot.priceText = shopPriceText(slot.price);
  const SellableItem* s = sellable(itemId);
  // An item outside kSellable gets an empty name and descriptions, along with a price of 0.
  slot.name = s ? itemName(itemId) : GameString();
  slot.line1 = s ? GameString::fromUtf8(s->line1) : GameString();
  slot.line2 = s ? GameString::fromUtf8(s->line2) : GameString();
}

PurchaseResult purchase(int k) {
  PurchaseResult r{false, GameString()};
  // A k outside the slots returns without a purchase and with an empty message.
  if (k < 0 || k >= kShopSlots) return r;
  ShopSlot& slot = gShop.slots[k];
  Player& p = gPlayer;
  // Every check that applies writes its message; the last one is what the hero hears.
  bool refused = false;
  // An item in the range kItemLifePotion to kItemSaveCrystal is refused while the hero already
  // holds it.
  if (slot.itemId >= kItemLifePotion && slot.itemId <= kItemSaveCrystal && hasItem(slot.itemId)) {
    r.message = slot.name + SJ("はすでに所持しています。");
    refused = true;
  }
  // Refused only at 99 keys; at 98 the pack is sold and the clamp below trims the result.
  if (slot.itemId == kItemKeys3 && p.keys > kMaxKeys - 1) {
    r.message = SJ("鍵はこれ以上所持できません。");
    refused = true;
  }
  if (p.coins < slot.price) {
    r.message = SJ("所持コインが足りません。");
    refused = true;
  }
  // Checked last, so a sold-out slot reports "sold out" whatever the earlier checks wrote.
  if (slot.price < 0) {
    r.message = slot.name + SJ("は売り切れです。");
    refused = true;
  }
  if (refused) return r;

  r.bought = true;
  r.message = slot.name + SJ("を購入しました。");
  // The coins are paid before the item is granted.
  p.coins -= slot.price;
  // An item with flag -1 stays on sale. Any other flag sells the slot out for the rest of the
  // visit through price -1.
  if (slot.soldFlag != -1) {
    slot.price = -1;
    // Only the 32 flags exist: an index outside them sells out for this visit alone.
    if (slot.soldFlag >= 0 && slot.soldFlag < kShopSoldFlags) gProgress.shopSold[slot.soldFlag] = 1;
  }
  // grantItem is reached only for items in kSellable.
  if (sellable(slot.itemId)) grantItem(slot.itemId);
  // Example: buying a pack at 98 keys ends at 99.
  if (slot.itemId == kItemKeys3 && p.keys > kMaxKeys) p.keys = kMaxKeys;
  return r;
}

void openShop() {
  gPlayer.fieldEvent = kEventNone;
  gHud.enemyBarFrames = 0;
  const ReferenceTile tile = referenceTile();
  const GameString path = shopFilePath(gMap.mapName, tile.column, tile.row);
  ShopFile file;
  // Without a shop file nothing plays and the scene does not change, so the field simply goes on.
  if (!readShopFile(path, file)) return;
  if (file.lines < kShopFileLines)
    std::fprintf(stderr, "shop file %s: %d of its %d lines; the missing ones read as empty\n",
                 path.toUtf8().c_str(), file.lines, kShopFileLines);
  // A flag outside -1..31 only prints a warning here; the purchase still works.
  for (int i = 0; i < kShopSlots; ++i)
    if (file.soldFlag[i] < -1 || file.soldFlag[i] >= kShopSoldFlags)
      std::fprintf(stderr, "shop file %s: sold flag %d of slot %d is not -1 or 0..31; it is not saved\n",
                   path.toUtf8().c_str(), file.soldFlag[i], i + 1);
  playSe(kSeShopOpen);

  // The field fades to black with only the HUD on it.
  plat::setBlendMode(plat::kBlendNone, 0);
  // The field fades to a black screen holding only the HUD. The picture the fade ends on is then
  // kept in oldScreen.
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  drawHud();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionNormal);
  captureWholeScreen(gApp.oldScreen);

  // The page: shop, keeper, window, title.
  const GameString pictures[2] = {file.picture, file.keeper};
  bool safe[2];
  for (int i = 0; i < 2; ++i) {
    safe[i] = shopPictureNameSafe(pictures[i]);
    // An empty name and a keeper of "-" are skipped without a warning; any other unsafe name is
    // reported and not drawn.
    if (!safe[i] && !pictures[i].empty() && !(i == 1 && pictures[i] == "-"))
      std::fprintf(stderr, "shop file %s: \"%s\" is not a picture name inside the data folder; not drawn\n",
                   path.toUtf8().c_str(), pictures[i].toUtf8().c_str());
  }
  if (safe[0]) plat::drawImageFile(assetPath("\\data\\" + file.picture).c_str(), 0, 0, true);
  if (safe[1] && !(file.keeper == "-")) drawKeeper(file.keeper);
  // The window background is drawn at alpha 216 so the shop picture shows through; the frame at
  // 448 goes over it opaque.
  plat::setBlendMode(plat::kBlendAlpha, 216);
  plat::drawImageFile(assetPath(kShopWindowImages[1]).c_str(), 16, 48, true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImageFile(assetPath(kShopWindowImages[0]).c_str(), 16, 48, true);
  for (int i = 0; i < kShopSlots; ++i) setUpShopSlot(gShop.slots[i], file.itemId[i], file.rate[i], file.soldFlag[i]);
  drawShadowText(32, 61, file.title, kTextWhite);
  // The page without prices, cursor or HUD is kept in menuBackground, which shopFrame draws first
  // on every frame.
  captureWholeScreen(gApp.menuBackground);
  plat::clearScreen();
  drawHud();

  ShopState& s = gShop;
  s.cursorY = s.targetY = kFirstCursorY;
  s.selection = 0;
  s.moving = 0;
  s.moveCount = 0;
  gHud.layout = 1;
  requestTransition(kTransitionNormal, 1);
  gApp.scene = kSceneShop;
  playMusic(kMusicPlay, GameString("BGM_Shop.mp3"));
}

void shopFrame() {
  ShopState& s = gShop;
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.menuBackground, false);
  for (int i = 0; i < kShopSlots; ++i) {
    ShopSlot& slot = s.slots[i];
    // Slot i's text line is at 134 + 44i, with its icon 6 pixels higher.
    const int y = 134 + kSlotSpacing * i;
    drawIcon(slot.itemId, 420, y - 6);
    // A slot whose saved flag is set shows "売り切れ". Its price is forced to -1 on every frame, and
    // purchase's last check reads that.
    if (slot.soldFlag != -1 && shopSoldOut(slot.soldFlag)) {
      drawShadowText(490, y, SJ("売り切れ"), kTextRed);
      slot.price = -1;
    } else {
      drawShadowText(464, y, slot.priceText + SJ("コイン"), kTextWhite);
    }
  }
  drawShadowText(420, 310, SJ("店を出る"), kTextWhite);
  drawHud();

  moveCursor();
  plat::drawImage(kCursorX, s.cursorY, gImages.cells[kImgCursor1][0], true);
  // The description shows only for a slot, not for "店を出る". selection already names the glide's
  // target.
  if (s.selection < kShopSlots) {
    const ShopSlot& slot = s.slots[s.selection];
    drawShadowText(32, 381, slot.name, kTextLightBlue);
    drawShadowText(32, 405, slot.line1, kTextWhite);
    drawShadowText(32, 429, slot.line2, kTextWhite);
  }

  bool leave = false;
  // OK acts only while the cursor is at rest.
  if (!s.moving && gInput.state.ok) {
    // No OK sound when cancel is also held.
    if (!gInput.state.cancel) playSe(kSeOk);
    if (s.selection == kLeaveSelection) leave = true;
    else if (!offer(s.selection)) return;
  }
  // Cancel leaves even during a glide.
  if (leave || gInput.state.cancel) closeShop();
}
