// Treasure boxes: the probe in front of the hero, the opening animation, the message of what
// was found and the key spent when the message closes.
#include "ui/treasure_box.h"

#include "core/app_state.h"
#include "core/images.h"
#include "core/input.h"
#include "core/settings.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "ui/items.h"
#include "ui/message_window.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

// What the box window says about each content. The shot items 18..22 have a second pair of
// lines for the first one found (the shot is learned); later ones raise the level. "" leaves
// the row empty.
struct BoxMessageRow {
  const char* line1;
  const char* line2;
  const char* line3;
  const char* learned2;  // nullptr: the same wording at every level
  const char* learned3;
};

constexpr const char* kShotUpgrade = "ショットの威力と飛距離が強化されます。";

constexpr BoxMessageRow kBoxMessages[kItemCount] = {
  {"Get : コイン 1枚", "コインが1枚増えました！", "", nullptr, nullptr},
  {"Get : コイン 5枚", "コインが5枚増えました！", "", nullptr, nullptr},
  {"Get : コイン 20枚", "コインが20枚増えました！", "", nullptr, nullptr},
  {"Get : コイン 30枚", "コインが30枚増えました！", "", nullptr, nullptr},
  {"Get : コイン 50枚", "コインが50枚増えました！", "", nullptr, nullptr},
  {"Get : コイン 100枚", "コインが100枚増えました！", "", nullptr, nullptr},
  {"Get : コイン 200枚", "コインが200枚増えました！", "", nullptr, nullptr},
  {"Get : コイン 300枚", "コインが300枚増えました！", "", nullptr, nullptr},
  {"Get : 鍵 × 3", "鍵を3つ獲得しました！", "", nullptr, nullptr},
  {"Get : ライフポーション", "何が入っているか怪しい赤い薬。", "使うと1回だけLPを回復できます。", nullptr, nullptr},
  {"Get : マジックポーション", "透明感のあるよくわからない薬。", "使うと1回だけMPを回復できます。", nullptr, nullptr},
  {"Get : リターンクリスタル", "手のひらサイズの水晶球。", "使うと1回だけ地上に帰還できます。", nullptr, nullptr},
  {"Get : セーブクリスタル", "とても希少な鉱石からできる魔法石。", "使うと1回だけ現状をセーブできます。", nullptr, nullptr},
  {"Get : ライフアップ", "ライフポイントの最大値が増えました！", "", nullptr, nullptr},
  {"Get : マジックアップ", "マジックポイントの最大値が増えました！", "", nullptr, nullptr},
  {"Get : マジックリカバリー", "マジック自然回復LVが上がりました！", "", nullptr, nullptr},
  {"Get : ディフェンスアップ", "ディフェンスLVが上がりました！", "", nullptr, nullptr},
  {"Get : ガトリングショット", "ガトリングショットLVが上がりました！", kShotUpgrade, nullptr, nullptr},
  {"Get : ストームショット", "ストームショットLVが上がりました！", kShotUpgrade,
   "ストームショットを覚えました！", "扇状に弾を放つ広範囲型ショットです。"},
  {"Get : ウェイブショット", "ウェイブショットLVが上がりました！", kShotUpgrade,
   "ウェイブショットを覚えました！", "波状に弾を放つ前方範囲型ショットです。"},
  {"Get : ブラストショット", "ブラストショットLVが上がりました！", kShotUpgrade,
   "ブラストショットを覚えました！", "放物線状に弾を放つ爆発型ショットです。"},
  {"Get : グラヴィティショット", "グラヴィティショットLVが上がりました！", kShotUpgrade,
   "グラヴィティショットを覚えました！", "敵を吹き飛ばす高威力のショットです。"},
  {"Get : チャージショット", "チャージショットLVが上がりました！", "ショットの性能が強化されます。",
   "チャージショットを覚えました！", "最高威力を誇るショットです。"},
  {"Get : ダッシュ", "魔力を足に集中し瞬発力を上げます。", "ダッシュボタンで高速移動ができます。", nullptr, nullptr},
  {"Get : ジャンプアップ", "体が軽くなる魔法の羽根。", "主人公のジャンプ力が上昇します。", nullptr, nullptr},
  {"Get : ダブルジャンプ", "空中を自在に動ける気がする靴。", "２段ジャンプが可能になります。", nullptr, nullptr},
  {"Get : マジックソード", "魔力を集中し剣にしたもの。", "斬撃は敵の弾をも消滅させます。", nullptr, nullptr},
  {"Get : ブレイクパワー", "ドリル。男ならドリル。人生はドリル。", "破壊可能な壁を破壊できるようになります。", nullptr, nullptr},
  {"Get : トゥルーアイ", "普段は見えないものを見透かしてくれる瞳。", "隠されていたブロックが見えます。", nullptr, nullptr},
  {"Get : スタビリティペンダント", "周囲の空間を安定させます。", "おかしな慣性が少し改善されるでしょう。", nullptr, nullptr},
  {"Get : ドレインリング", "魔力吸収効果のある不思議な指輪。", "敵を撃破の際にMPが少量回復します。", nullptr, nullptr},
  // The two halves of the gem show no "Get" line.
  {"", "高価そうな宝石の左半分の断片。", "混乱・暗闇・鈍足になりにくくなります。", nullptr, nullptr},
  {"", "高価そうな宝石の右半分の断片", "攻減・防減・魔減になりにくくなります。", nullptr, nullptr},
  {"Get : ラッキースター", "所持しているだけで運気向上。", "敵がアイテムを落とす確率が上昇します。", nullptr, nullptr},
  {"Get : ゴールドカード", "常連客のみが手にできる幻の一品。", "全てのショップで2割引で買い物できます。", nullptr, nullptr},
  {"Get : ファイアソウル", "火の四宝の力を感じます。", "全ショットの攻撃力が少し上昇します。", nullptr, nullptr},
  {"Get : アクアソウル", "水の四宝の力を感じます。", "全ショットの消費MPが少し減少します。", nullptr, nullptr},
  {"Get : ウィンドソウル", "風の四宝の力を感じます。", "全ショットの連射速度が上昇します。", nullptr, nullptr},
  {"Get : アースソウル", "大地の四宝の力を感じます。", "全ショットの飛距離が上昇します。", nullptr, nullptr},
  {"Get : エアダッシュ", "ダッシュがパワーアップ！", "空中でダッシュが可能になります。", nullptr, nullptr},
  {"Get : ドレインブレイド", "マジックソードがさらに強化されました！", "敵弾を斬った際にMPが回復します。", nullptr, nullptr},
  // The strange key is sold in shops; a box holding it opens with an empty window.
  {"", "", "", nullptr, nullptr},
  {"Get : 無し", "残念、宝箱の中身は空でした・・・。", "", nullptr, nullptr},
  {"Get : マップピース", "散らばった全体マップの断片。", "今いるエリアのマップが表示されます。", nullptr, nullptr},
};

// Where the window puts the icon and the three lines.
constexpr int kIconX = 96, kIconY = 224;
constexpr int kTextX = 136;
constexpr int kLineY[3] = {206, 230, 254};
constexpr int kLineColour[3] = {kTextOrange, kTextWhite, kTextWhite};
constexpr int kIconCells = 48;

// The souls are greeted by their own jingle when the music can be heard.
constexpr int kJingleVolumeAbove = 60;

bool isSoul(int content) { return content >= kItemFireSoul && content <= kItemEarthSoul; }

// The level a shot item raises, before it is granted (-1 for other items).
int shotLevelOf(int content) {
  if (content >= kItemGatling && content <= kItemGravity) return gPlayer.shotLevel[content - kItemGatling];
  if (content == kItemCharge) return gPlayer.chargeLevel;
  return -1;
}

int itemBoxCell(int n) { return gImages.cells[kImgItemBox][n]; }

// The lid opens: the box shakes open over the frozen field with its two sounds.
void playOpeningAnimation(int sx, int sy) {
  captureWholeScreen(gApp.oldScreen);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.oldScreen, false);
  plat::drawImage(sx, sy, itemBoxCell(0), true);
  plat::present();
  playSeBlocking(kSeBoxOpen01);
  plat::waitMs(100);
  playSe(kSeBoxOpen02);
  for (int cell = 1; cell <= 3; ++cell) {
    plat::drawImage(0, 0, gApp.oldScreen, false);
    plat::drawImage(sx, sy, itemBoxCell(cell), true);
    plat::present();
    paceFrame();
    plat::waitMs(64);
  }
  remakeScreenImage(gApp.oldScreen);
  plat::drawImage(sx, sy, itemBoxCell(3), true);
}

// The soul's jingle replaces the area music until it has ended; the area music then starts
// again from its beginning.
void playSoulJingle() {
  stopMusic();
  plat::playMusicFileBlocking(assetPath("\\sound\\BGM_StoneGet.mp3").c_str());
  if (!gSound.currentMusicName.empty()) startMusicLoop(gSound.currentMusicName);
}


}  // namespace

BoxProbe boxProbe(int px, int py, double vx) {
  const int x = px + (vx > 0 ? 48 : vx < 0 ? 16 : 32);
  return BoxProbe{x / kTileSize, {(py + 8) / kTileSize, (py + 32) / kTileSize, (py + 56) / kTileSize}};
}

int findProbedBox(const BoxProbe& probe) {
  for (int i = 0; i < kMaxBoxes; ++i) {
    const TreasureBox& b = gMap.boxes[i];
    if (!b.closed || b.x != probe.column) continue;
    for (int row : probe.rows)
      if (b.y == row) return i;
  }
  return -1;
}

BoxMessageLines boxMessage(int content) {
  BoxMessageLines m;
  if (content < 0 || content >= kItemCount) return m;
  const BoxMessageRow& row = kBoxMessages[content];
  const bool learned = row.learned2 && shotLevelOf(content) == 0;
  m.lines[0] = GameString::fromUtf8(row.line1);
  m.lines[1] = GameString::fromUtf8(learned ? row.learned2 : row.line2);
  m.lines[2] = GameString::fromUtf8(learned ? row.learned3 : row.line3);
  return m;
}

void checkTreasureBox() {
  Player& p = gPlayer;
  if (gMap.boxCount <= 0 || p.keys <= 0) return;
  const int slot = findProbedBox(boxProbe(p.px, p.py, p.vx));
  if (slot < 0) return;
  TreasureBox& box = gMap.boxes[slot];
  if (tileCellAttribute(box.x, box.y) > 10) return;  // still walled in

  const Camera& cam = gField.camera;
  playOpeningAnimation(box.x * kTileSize - cam.camX, box.y * kTileSize - cam.camY);

  const int content = box.content;
  openMessageWindow(kWindowNotice);
  if (content >= 0 && content < kIconCells)
    plat::drawImage(kIconX, kIconY, gImages.cells[kImgItemIcon][content], true);
  const BoxMessageLines message = boxMessage(content);  // before the grant: shot levels
  if (content != kItemStrangeKey) grantItem(content);
  for (int i = 0; i < 3; ++i)
    if (!message.lines[i].empty()) drawShadowText(kTextX, kLineY[i], message.lines[i], kLineColour[i]);
  captureWholeScreen(gApp.oldScreen);
  readInput();

  // A soul plays its jingle over the finished window, from volume 61 up.
  const bool jingle = isSoul(content) && gSettings.volume > kJingleVolumeAbove;
  if (!waitForConfirm(jingle ? playSoulJingle : nullptr)) return;  // quit or title: the key stays, the box closed

  remakeScreenImage(gApp.oldScreen);
  closeMessageWindow(kWindowNotice);
  box.closed = 0;
  setBoxOpened(slot);
  p.keys -= 1;
  if (p.coins > 9999) p.coins = 9999;
  if (p.keys > 99) p.keys = 99;
  setActionLatches(1);
}
