// The status menu. The page is composed once when the menu opens and kept as the menu
// background; each frame redraws it with the consumables still held, the HUD, the cursor and
// the description of the entry under the cursor.
#include "ui/status_menu.h"

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/transition.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/items.h"
#include "ui/message_window.h"
#include "ui/world_map.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"

// The status menu's cursor and input state, shared by openStatusMenu, statusMenuFrame and the
// cursor helpers.
StatusMenuState gStatusMenu;

namespace {

// Cursor rows (cursor picture y) and the cursor's resting place when the menu opens.
constexpr int kRowA = 120, kRowB = 168, kRowC = 248, kRowD = 296;
// The cursor opens on the life entry: column 48, row A.
constexpr int kStartX = 48, kStartY = kRowA;
constexpr int kGlideSteps = 8;  // steps are added on 8 frames, the ninth sets the target

// The two halves of the item rows: consumables at 48 and 96, power-ups from 208, 48 apart.
constexpr int kPowerUpX = 208;
constexpr int kItemSpacing = 48;
// The stat rows: columns 100 apart from 184, life and magic at 48.
constexpr int kStatX[5] = {48, 184, 284, 384, 484};

// ItemFlags of the consumables (entries 0..3) and of the power-ups in page order.
constexpr int kAirDashFlag = itemFlagIndex(kItemAirDash);
constexpr int kDrainBladeFlag = itemFlagIndex(kItemDrainBlade);
// Power-up entries map to consecutive ItemFlags starting at Dash's, so the power-up k places after
// the first one uses Dash's flag plus k.
constexpr int powerUpFlag(int entry) { return entry - kEntryFirstPowerUp + itemFlagIndex(kItemDash); }
// Checks that the last entry, 29, lands on Earth Soul, so the power-up flags run in page order
// without gaps.
static_assert(powerUpFlag(29) == itemFlagIndex(kItemEarthSoul));

// ---- Descriptions ------------------------------------------------------------------------

enum ShownWhen : int { kShownAlways, kShownHeld, kShownLearned };

// when picks the condition for showing the description: always, only while the item is held, or
// only while the entry's level is above 0.
struct EntryText {
  int when;
  bool levelTitle;  // the title is followed by the level and ")"
  const char* title;
  const char* line2;
  const char* line3;
};

// clang-format off
constexpr EntryText kEntryTexts[kStatusEntryCount] = {
  {kShownHeld, false, "ライフポーション [消費アイテム]", "使用するとライフポイントが全回復します。", "一度使うと無くなる消耗品です。"},
  {kShownHeld, false, "マジックポーション [消費アイテム]", "使用するとマジックポイントが全回復します。", "一度使うと無くなる消耗品です。"},
  {kShownHeld, false, "リターンクリスタル [消費アイテム]", "使用すると地上に戻ることができます。", "一度使うと無くなる消耗品です。"},
  {kShownHeld, false, "セーブクリスタル [消費アイテム]", "使用するとセーブできる高価アイテムです。", "少量のライフポイントも同時に回復します。"},
  {kShownAlways, false, "ライフポイント", "この数値が0になると主人公は倒れてしまいます。", "倒れるとセーブした場所からやり直しなので注意。"},
  {kShownAlways, false, "マジックポイント", "攻撃したりすると消費します。", "常時少しずつ回復していきます。"},
  {kShownAlways, true, "マジックポイント回復力 (LV", "このLVが高いほどマジックポイントが早く回復します。", ""},
  {kShownAlways, true, "ディフェンスレベル (LV", "このLVが高いほど受けるダメージが減ります。", ""},
  {kShownAlways, true, "ガトリングショット (LV", "一度に数発の弾を放つ連射重視のショットです。", "各弾の威力は低めですが集中攻撃ができます。"},
  {kShownLearned, true, "ストームショット (LV", "数発のショットを同時に扇状に放ちます。", "敵に密着して発射すると非常に強力です。"},
  {kShownLearned, true, "ウェイブショット (LV", "波状に動く弾を同時に放ちます。", "飛距離が長く壁も透過するので便利です。"},
  {kShownLearned, true, "ブラストショット (LV", "放物線を描く弾を放ちます。", "威力が高く、着弾地点でさらに爆発します。"},
  {kShownLearned, true, "グラヴィティショット (LV", "そこそこの威力で弾速がとても遅いショット。", "しかし弾を敵に当てると敵が吹き飛びます。"},
  {kShownLearned, true, "チャージショット (LV", "最高の威力を誇るショットです。", "ショットボタンを押し続けることで発動します。"},
  {kShownHeld, false, "ダッシュ [強化アイテム]", "ダッシュボタンで高速移動ができます。", "ただしダッシュ中はMPが減少します。"},
  {kShownHeld, false, "ジャンプアップ [強化アイテム]", "主人公のジャンプ力がアップします。", "今まで行けなかった高い場所にも行けるかも。"},
  {kShownHeld, false, "ダブルジャンプ [強化アイテム]", "いわゆる２段ジャンプが可能になります。", "ジャンプ中に限りさらに空中でジャンプできます。"},
  {kShownHeld, false, "マジックソード [強化アイテム]", "ソードボタンで魔力剣を振るうことができます。", "斬撃は敵だけでなく敵弾をも消滅させます。"},
  {kShownHeld, false, "ブレイクパワー [強化アイテム]", "一部のショットで破壊可能な壁を壊すことができます。", "ウェイブ・チャージショットでは破壊できません。"},
  {kShownHeld, false, "トゥルーアイ [強化アイテム]", "真実を見抜く不思議な瞳。", "隠された足場が見えるようになります。"},
  {kShownHeld, false, "スタビリティペンダント [強化アイテム]", "乱れた空間を安定させる効果があります。", "おかしな慣性が少し改善されます。"},
  {kShownHeld, false, "ドレインリング [強化アイテム]", "全ショットに魔力吸収効果を付加します。", "敵を倒した際に少しだけMPが回復します。"},
  {kShownHeld, false, "ステイトガードα [強化アイテム]", "一部の状態異常にかかりにくくなります。", "混乱・暗闇・鈍足に効果があります。"},
  {kShownHeld, false, "ステイトガードβ [強化アイテム]", "一部の状態異常にかかりにくくなります。", "攻撃減少・防御減少・魔力減少に効果があります。"},
  {kShownHeld, false, "ラッキースター [強化アイテム]", "持っているだけで幸運が訪れます。", "敵がアイテムを落とす確率が上昇します。"},
  {kShownHeld, false, "ゴールドカード [強化アイテム]", "お得意様ご用達のメンバーカード。", "全てのショップで2割引で買い物できます。"},
  {kShownHeld, false, "ファイアソウル [強化アイテム]", "炎の四宝の力が体に宿ります。", "全てのショットの攻撃力が少し上昇します。"},
  {kShownHeld, false, "アクアソウル [強化アイテム]", "水の四宝の力が体に宿ります。", "全てのショットの消費MPが少し減少します。"},
  {kShownHeld, false, "ウィンドソウル [強化アイテム]", "風の四宝の力が体に宿ります。", "全てのショットの連射速度が上昇します。"},
  {kShownHeld, false, "アースソウル [強化アイテム]", "大地の四宝の力が体に宿ります。", "全てのショットの飛距離が伸びます。"},
};
// The Dash and Magic Sword entries once their upgrades are held.
constexpr EntryText kAirDashText =
  {kShownHeld, false, "エアダッシュ [強化アイテム]", "ダッシュボタンで高速移動ができます。", "さらに空中でも１度だけダッシュできます。"};
constexpr EntryText kDrainBladeText =
  {kShownHeld, false, "ドレインブレイド [強化アイテム]", "ソードボタンで魔力剣を振るうことができます。", "さらに敵弾を斬った際にMPが少しだけ回復します。"};
// clang-format on

// The ItemFlags index an entry stands for (consumables and power-ups), or -1.
int entryFlag(int entry) {
  // Consumable entries are their own flag indices. Stats and shots have no flag and give -1.
  if (entry >= kEntryLifePotion && entry <= kEntrySaveCrystal) return entry;
  if (entry >= kEntryFirstPowerUp && entry < kStatusEntryCount) return powerUpFlag(entry);
  return -1;
}

// Only flags 0..23 are looked up; -1 and anything larger count as not held.
bool flagHeld(int flag) { return flag >= 0 && flag < 24 && gPlayer.items[flag] != 0; }

// The level an entry's title shows.
int entryLevel(int entry) {
  const Player& p = gPlayer;
  switch (entry) {
    case kEntryMagicRecovery: return p.magicRegenLevel;
    case kEntryDefence: return p.defenceLevel;
    case kEntryCharge: return p.chargeLevel;
    default:
      // Gatling through Gravity read shotLevel[0..4] in entry order; any other entry gives 0.
      if (entry >= kEntryGatling && entry <= kEntryGravity) return p.shotLevel[entry - kEntryGatling];
      return 0;
  }
}

// ---- Drawing the page ----------------------------------------------------------------------

void drawIcon(int cell, int x, int y) {
  // Cells outside the icon sheet draw nothing.
  if (cell < 0 || cell >= kStartupImages[kImgItemIcon].cells) return;
  plat::drawImage(x, y, gImages.cells[kImgItemIcon][cell], true);
}

// A number in the large digits, 12 pixels apart, with leading zeros to three digits.
void drawDigits(int x, int y, int value) {
  // A negative value is shown as 000. Example: 7 becomes "007", drawn as three digit cells 12
  // pixels apart.
  const GameString text = decimal(value < 0 ? 0 : value, 3);
  for (size_t i = 0; i < text.size(); ++i)
    plat::drawImage(x + 12 * static_cast<int>(i), y, gImages.cells[kImgFont][text.c_str()[i] - '0'], true);
}

void drawFraction(int x, int y, int value, int maximum) {
  drawDigits(x, y, value);
  // Font cell 10 sits 36 pixels after the first number, just past its three digits; the maximum
  // starts at +48.
  plat::drawImage(x + 36, y, gImages.cells[kImgFont][10], true);
  drawDigits(x + 48, y, maximum);
}

// Five segments of 10 pixels, each drawn as two halves.
void drawShortBar(int x, int y, int level) {
  // Example: level 3 fills segments 1 to 3 with cells 0 and 1, and segments 4 and 5 get cells 2
  // and 3. Any level above 5 looks like 5.
  const int* cells = gImages.cells[kImgLevelBar];
  for (int i = 1; i <= 5; ++i) {
    const int sx = x + 10 * (i - 1);
    const bool filled = level >= i;
    plat::drawImage(sx, y, cells[filled ? 0 : 2], true);
    plat::drawImage(sx + 5, y, cells[filled ? 1 : 3], true);
  }
}

// Ten segments of 5 pixels.
void drawLongBar(int x, int y, int level) {
  const int* cells = gImages.cells[kImgLevelBar];
  // Example: level 7 draws seven cell-4 segments and three cell-5 segments.
  for (int i = 1; i <= 10; ++i) plat::drawImage(x + 5 * (i - 1), y, cells[level >= i ? 4 : 5], true);
}

// Draws what stays fixed while the menu is open. It runs once, before the capture into
// menuBackground, so the values shown are those at opening. The consumables are left to
// drawConsumables.
void composePage() {
  const Player& p = gPlayer;
  drawShadowText(43, 61, SJ("ステータス"), kTextYellow);
  drawShadowText(212, 61, SJ("チェンジボタンで全体マップ表示"), kTextWhite);

  // Page icons use cell 9 + entry.
  drawIcon(9 + kEntryLife, 56, 128);
  drawIcon(9 + kEntryMagic, 56, 176);
  drawFraction(96, 135, p.life, p.maxLife);
  drawFraction(96, 183, static_cast<int>(p.magic), p.maxMagic);

  drawIcon(9 + kEntryMagicRecovery, 192, 128);
  drawShortBar(232, 132, p.magicRegenLevel);
  drawIcon(9 + kEntryDefence, 192, 176);
  drawShortBar(232, 180, p.defenceLevel);

  // s 0 to 4 are the five shots and 5 is the charge shot, in columns 100 apart. Example: s = 3
  // gives column 1, row 1 at (392, 176). A shot with level 0 or less leaves its place empty.
  for (int s = 0; s < 6; ++s) {
    const int level = s < 5 ? p.shotLevel[s] : p.chargeLevel;
    if (level <= 0) continue;
    const int c = s / 2, r = s % 2;
    drawIcon(9 + kEntryGatling + s, 292 + 100 * c, 128 + 48 * r);
    drawLongBar(332 + 100 * c, 132 + 48 * r, level);
  }

  // Row C holds power-ups 0 to 7 and row D holds 8 to 15, 48 apart from x 216, which is 8 right of
  // the cursor columns that start at 208.
  for (int k = 0; k < 8; ++k) {
    if (flagHeld(powerUpFlag(kEntryFirstPowerUp + k))) drawIcon(9 + kEntryFirstPowerUp + k, 216 + 48 * k, 256);
    if (flagHeld(powerUpFlag(kEntryFirstPowerUp + 8 + k))) drawIcon(9 + kEntryFirstPowerUp + 8 + k, 216 + 48 * k, 304);
  }
  // The upgrades cover the icons they improve.
  if (flagHeld(kAirDashFlag)) drawIcon(kItemAirDash, 216, 256);
  // Drawn at 360 = 216 + 48 × 3, the Magic Sword's place. Both upgrades use the item id as the
  // cell, not 9 + entry.
  if (flagHeld(kDrainBladeFlag)) drawIcon(kItemDrainBlade, 360, 256);
}

// The held consumables: drawn every frame, since using one removes it from the page.
void drawConsumables() {
  // kPlaces is indexed by the entry itself, so it relies on the consumables being entries 0 to 3.
  // The spots sit 8 right and below cursor columns 48 and 96 on rows C and D.
  static constexpr struct { int x, y; } kPlaces[4] = {{56, 256}, {104, 256}, {56, 304}, {104, 304}};
  for (int e = kEntryLifePotion; e <= kEntrySaveCrystal; ++e)
    if (flagHeld(e)) drawIcon(9 + e, kPlaces[e].x, kPlaces[e].y);
}

void drawDescription(int entry) {
  GameString lines[3];
  describeStatusEntry(entry, lines);
  // A hidden or out-of-range entry has an empty title, and the description area stays blank.
  if (lines[0].empty()) return;
  drawIcon(9 + entry, 40, 399);
  // The upgrade icons cover the base icons here, as they do on the page.
  if (entry == kEntryFirstPowerUp && flagHeld(kAirDashFlag)) drawIcon(kItemAirDash, 40, 399);
  if (entry == kEntryFirstPowerUp + 3 && flagHeld(kDrainBladeFlag)) drawIcon(kItemDrainBlade, 40, 399);
  drawShadowText(80, 381, lines[0], kTextLightBlue);
  drawShadowText(80, 405, lines[1], kTextWhite);
  drawShadowText(80, 429, lines[2], kTextWhite);
}

// ---- Cursor --------------------------------------------------------------------------------

void startMoveFromInput() {
  StatusMenuState& m = gStatusMenu;
  StatusMove move{};
  // Down wins over up.
  const int vertical = heldDown() ? kStatusDown : heldUp() ? kStatusUp : -1;
  if (vertical >= 0) move = statusMove(m.cursorX, m.cursorY, vertical);
  // Sideways input counts only when no vertical move is possible. Example: on row A, holding up
  // and right moves right.
  if (!move.possible) {
    const int horizontal = heldRight() ? kStatusRight : heldLeft() ? kStatusLeft : -1;
    if (horizontal >= 0) move = statusMove(m.cursorX, m.cursorY, horizontal);
  }
  if (!move.possible) return;
  m.targetX = move.targetX;
  m.targetY = move.targetY;
  m.dx = move.dx;
  m.dy = move.dy;
  m.moving = 1;
  m.moveCount = 0;
  // entry is set to the target when the glide starts, so the description changes before the cursor
  // arrives.
  m.entry = statusEntryAt(move.targetX, move.targetY);
}

void advanceMove() {
  StatusMenuState& m = gStatusMenu;
  if (!m.moving) return;
  if (m.moveCount == 0) playSe(kSeSelect);
  // Frames 1 to 8 add dx and dy; frame 9 snaps to the target.
  if (++m.moveCount > kGlideSteps) {
    m.cursorX = m.targetX;
    m.cursorY = m.targetY;
    m.moving = 0;
    m.moveCount = 0;
  } else {
    m.cursorX += m.dx;
    m.cursorY += m.dy;
  }
}

// ---- Using a consumable --------------------------------------------------------------------

void notice(const char* utf8) { showMessage(kMessageNotice, 0, GameString::fromUtf8(utf8)); }

// Asks and uses the consumable of an entry 0..3. Returns false when the game quit or went back
// to the title meanwhile; closeMenu is set when the return crystal takes the hero away.
bool useConsumable(int entry, bool& closeMenu) {
  Player& p = gPlayer;
  // This sound marks the choice of the entry; decideSound plays it again when the question is
  // answered.
  playSe(kSeOk);
  const int yes = askYesNo(itemName(kItemLifePotion + entry) + SJ("を使用しますか？"), kSeOk);
  if (modalAborted()) return false;
  if (!yes) return true;
  switch (entry) {
    case kEntryLifePotion:
      // At full life only the notice shows, and the potion is kept.
      if (p.life == p.maxLife) {
        notice("ライフポイントは減っていません。");
      } else {
        p.life = p.maxLife;
        p.items[entry] = 0;
        playSe(kSeRecovery);
      }
      break;
    case kEntryMagicPotion:
      if (p.magic != p.maxMagic) {
        p.magic = p.maxMagic;
        p.items[entry] = 0;
        playSe(kSeRecovery);
      } else {
        notice("マジックポイントは減っていません。");
      }
      break;
    case kEntryReturnCrystal:
      // Refused while the area's display name is "地上".
      if (gArea.displayName == SJ("地上")) {
        notice("すでに地上にいます。");
      } else {
        p.items[entry] = 0;
        // The crystal is spent here. The menu is closed, and the field event set below is left for
        // the field to handle.
        closeMenu = true;
        p.fieldEvent = kEventReturnCrystal;
      }
      break;
    case kEntrySaveCrystal:
      if (mapFlag(kFlagNoSaveCrystal)) {
        notice("この場所ではセーブできないようです。");
      } else {
        p.items[entry] = 0;
        // Example: life 50 of 200 becomes 146, and life 150 of 200 becomes 200.
        p.life = p.life + 96 > p.maxLife ? p.maxLife : p.life + 96;
        notice(saveGame(gApp.saveSlot) ? "セーブ完了しました。" : "セーブに失敗しました。");
      }
      break;
    default:
      break;
  }
  // A notice can itself be aborted, so the check runs again.
  return !modalAborted();
}

// Leaves the menu for another scene: the picture so far fades into the next one.
void leaveMenu(int scene) {
  // The current picture becomes the start of the fade that requestTransition plays into the next
  // scene.
  remakeScreenImage(gApp.menuBackground);
  requestTransition(kTransitionNormal, 1);
  gApp.scene = scene;
  setActionLatches(1);
}

}  // namespace

void StatusMenuState::reset() {
  cursorX = targetX = kStartX;
  cursorY = targetY = kStartY;
  entry = kEntryLife;
  moving = dx = dy = moveCount = 0;
  worldMapLast = 0;
  shotChangeHeld = 0;
}

// Example: x 284 on row B gives i = 2, so kEntryLife + 5, the Storm shot entry, whose icon
// composePage draws at (292, 176).
int statusEntryAt(int x, int y) {
  if (y == kRowA || y == kRowB) {
    // Life and magic, then the two stats and the shots in pairs, row B below row A.
    for (int i = 0; i < 5; ++i)
      if (x == kStatX[i]) return kEntryLife + 2 * i + (y == kRowB ? 1 : 0);
    return -1;
  }
  if (y == kRowC || y == kRowD) {
    // Row C holds the life and magic potions; row D holds the return and save crystals.
    const int first = y == kRowC ? kEntryLifePotion : kEntryReturnCrystal;
    if (x == 48) return first;
    if (x == 96) return first + 1;
    // x from 208 to 544 in steps of 48 picks a power-up. Example: x 304 on row D is column 2, so
    // kEntryFirstPowerUp + 10. Points off the grid give -1.
    if (x >= kPowerUpX && (x - kPowerUpX) % kItemSpacing == 0 && (x - kPowerUpX) / kItemSpacing < 8)
      return kEntryFirstPowerUp + (y == kRowD ? 8 : 0) + (x - kPowerUpX) / kItemSpacing;
  }
  return -1;
}

// Returns the target and the per-frame steps. If 8 steps fall short, advanceMove's ninth frame
// snaps the rest.
StatusMove statusMove(int x, int y, int direction) {
  const bool statRow = y == kRowA || y == kRowB;
  switch (direction) {
    case kStatusUp:
      // Rows 48 apart: 6 × 8 = 48 exactly.
      if (y == kRowB) return {true, x, kRowA, 0, -6};
      if (y == kRowD) return {true, x, kRowC, 0, -6};
      if (y == kRowC) {
        // Onto the stat column nearest above.
        const int tx = x <= 191 ? 48 : x <= 255 ? 184 : x <= 343 ? 284 : x <= 485 ? 384 : 484;
        // dx is truncated: from 544 to 484 it steps -7 for 56 pixels and snaps the last 4. dy -10
        // × 8 covers the 80 pixels from 248 to 168.
        return {true, tx, kRowB, (tx - x) / kGlideSteps, -10};
      }
      return {false, x, y, 0, 0};
    case kStatusDown:
      if (y == kRowA) return {true, x, kRowB, 0, 6};
      if (y == kRowC) return {true, x, kRowD, 0, 6};
      if (y == kRowB) {
        // From 184 to 208, 3 × 8 is exact; from 284 to 304, 2 × 8 = 16 leaves 4 for the snap.
        static constexpr struct { int from, to, dx; } kDown[5] = {
          {48, 48, 0}, {184, 208, 3}, {284, 304, 2}, {384, 400, 2}, {484, 496, 1}};
        for (const auto& d : kDown)
          if (x == d.from) return {true, d.to, kRowC, d.dx, 10};
      }
      return {false, x, y, 0, 0};
    case kStatusLeft:
      if (x == 48) return {false, x, y, 0, 0};
      // 184 to 48 is 136 = 17 × 8. The other stat columns step -12 for 96 and snap to x - 100.
      if (statRow) return x == 184 ? StatusMove{true, 48, y, -17, 0} : StatusMove{true, x - 100, y, -12, 0};
      // From 208 to 96 is 112 = 14 × 8; between power-ups, -6 × 8 = -48 is exact.
      return x == kPowerUpX ? StatusMove{true, 96, y, -14, 0} : StatusMove{true, x - 48, y, -6, 0};
    case kStatusRight:
      if (statRow) {
        if (x == 484) return {false, x, y, 0, 0};
        return x == 48 ? StatusMove{true, 184, y, 17, 0} : StatusMove{true, x + 100, y, 12, 0};
      }
      // 544 is the eighth power-up column, 208 + 48 × 7.
      if (x == 544) return {false, x, y, 0, 0};
      return x == 96 ? StatusMove{true, kPowerUpX, y, 14, 0} : StatusMove{true, x + 48, y, 6, 0};
    default:
      return {false, x, y, 0, 0};
  }
}

void describeStatusEntry(int entry, GameString lines[3]) {
  // The lines are cleared first, so every early return leaves three empty lines.
  for (int i = 0; i < 3; ++i) lines[i].clear();
  if (entry < 0 || entry >= kStatusEntryCount) return;
  const EntryText* t = &kEntryTexts[entry];
  const int level = entryLevel(entry);
  switch (t->when) {
    case kShownHeld:
      if (!flagHeld(entryFlag(entry))) return;
      break;
    case kShownLearned:
      if (level <= 0) return;
      break;
    default:
      break;
  }
  // While the upgrade is held, its text replaces the Dash or Magic Sword text.
  if (entry == kEntryFirstPowerUp && flagHeld(kAirDashFlag)) t = &kAirDashText;
  if (entry == kEntryFirstPowerUp + 3 && flagHeld(kDrainBladeFlag)) t = &kDrainBladeText;
  lines[0] = GameString::fromUtf8(t->title);
  // Example: level 3 gives the title followed by "3)".
  if (t->levelTitle) lines[0] += decimal(level) + ")";
  lines[1] = GameString::fromUtf8(t->line2);
  lines[2] = GameString::fromUtf8(t->line3);
}

void openStatusMenu() {
  gHud.enemyBarFrames = 0;
  plat::setBlendMode(plat::kBlendNone, 0);
  // The field is kept in oldScreen, then the page is composed on a cleared buffer over the menu
  // image.
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  plat::drawImageFile(assetPath(kStatusMenuImage).c_str(), 0, 0, false);
  composePage();
  captureWholeScreen(gApp.menuBackground);
  // This frame still shows the field; the page fades in from it.
  plat::drawImage(0, 0, gApp.oldScreen, false);

  StatusMenuState& m = gStatusMenu;
  m.cursorX = m.targetX = kStartX;
  m.cursorY = m.targetY = kStartY;
  m.entry = kEntryLife;
  m.moving = 0;
  m.moveCount = 0;
  // Records the current shot-change state, so a button already held when the menu opens does not
  // count as a press.
  m.shotChangeHeld = gInput.state.shotChange;
  gHud.layout = 1;
  gShotChangeWindow.directionLatch = 1;
  requestTransition(kTransitionNormal, 1);
  gApp.scene = kSceneStatusMenu;
}

void statusMenuFrame() {
  StatusMenuState& m = gStatusMenu;
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.menuBackground, false);
  // Drawn over the captured page on every frame, so a consumable vanishes as soon as it is used.
  drawConsumables();
  drawHud();

  // New input starts a glide only at rest. advanceMove runs on the same frame, so the first step
  // happens at once.
  if (!m.moving) startMoveFromInput();
  advanceMove();
  plat::drawImage(m.cursorX, m.cursorY, gImages.cells[kImgCursor2][0], true);
  drawDescription(m.entry);

  bool cancel = gInput.state.cancel != 0;
  // OK reacts only to a held consumable, and only while the cursor is at rest.
  if (!m.moving && gInput.state.ok && m.entry >= kEntryLifePotion && m.entry <= kEntrySaveCrystal &&
      flagHeld(m.entry)) {
    bool closeMenu = false;
    // On abort the frame returns at once, without updating shotChangeHeld.
    if (!useConsumable(m.entry, closeMenu)) return;
    // The return crystal leaves the menu the same way as cancel.
    cancel = cancel || closeMenu;
  }

  const int shotChangeNow = gInput.state.shotChange;
  if (!m.moving) {
    // Opens the map on a press edge only: the button is held now and was not held last frame.
    if (shotChangeNow && !m.shotChangeHeld) {
      leaveMenu(kSceneWorldMap);
      openWorldMap();
    }
    if (cancel) {
      leaveMenu(kSceneField);
      m.worldMapLast = 0;
    }
  }
  // Stored on every frame, gliding or not.
  m.shotChangeHeld = shotChangeNow;
}
