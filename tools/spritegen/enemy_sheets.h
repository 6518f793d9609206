// The enemy sheets of the content pack: every creature's picture layout (cells in one row, the
// cell size, where its body sits and where its shots leave) and every picture file the game's
// enemy variants name, with the palette and scale it is drawn for. Plain data, shared by the
// sprite generator, the contact sheet and the content test.
#pragma once

#include <cstddef>
#include <string_view>

namespace enemysheets {

// A box in cell pixels marking where the creature's body sits. Right and bottom can equal the cell
// size (kSlime's box ends at 64 in a 64-pixel cell), so they read as far edges rather than last
// pixels.
struct Box {
  // All four are in one cell's own pixels, not the sheet's, so the same box applies to every cell
  // of the row.
  int left, top, right, bottom;
};

// A creature's picture layout. The muzzle is the shot origin offset the game uses: a shot of a
// right-facing enemy at scale s starts centred on (cellW / 2 + muzzleX + 12 / s, muzzleY) of
// the cell; 0, 0 means shots leave from the middle of the body box's front.
struct Species {
  const char* name;  // UTF-8
  // cells is the number of frames laid side by side, so a sheet is cells × cellW wide and cellH
  // high; kGolem's 7 cells of 64 give 448 × 192.
  int cells, cellW, cellH;
  // body sets muzzlePoint's default shot origin, and its centre and size place the ball drawn by
  // the shared stub in enemies_todo.cpp.
  Box body;
  // muzzleX is measured from the cell's horizontal centre and muzzleY from the cell's top. Both
  // zero selects the body-box default, so an explicit offset of exactly (0, 0) cannot be asked
  // for.
  int muzzleX, muzzleY;
};

// Each enumerator indexes kSpecies, so the rows below must stay in this order. Adding a species
// means adding its enumerator and its row at the same position.
enum SpeciesId : int {
  kSlime, kSlimeMini, kBee, kMagicBall, kShooter, kCaterpillar, kPumpkin, kBat, kWispBoss, kGolem,
  kMushroom, kButanuki, kBird, kWitch, kBalloonSlime, kPenguin, kCat, kFireball, kCatBat, kSnowman,
  kRat, kBomber, kEvilRing, kDragonHead, kMotherCore, kBit, kShelder, kTurtle, kJellyfish, kGuardian,
  kTurtleBoss, kWerewolf, kMole, kButterfly, kSnake, kMonolith, kWitch2, kSkeleton, kLizard, kEyeball,
  kShadow,
  // Counts the species (41) and sizes kSpecies. A surplus initialiser fails to compile, while a
  // missing row is zero-filled, leaving a null name and zero cells.
  kSpeciesCount
};

// clang-format off
inline constexpr Species kSpecies[kSpeciesCount] = {
  // name                 cells  w    h    body box            muzzle
  {"スライム",             5,   64,  64, {12, 28, 52, 64},    0,  0},
  {"スライムミニ",         5,   32,  32, { 7, 15, 24, 32},    0,  0},
  {"ビー",                 2,   32,  32, { 1,  1, 31, 31},    0,  0},
  {"マジックボール",       5,   32,  32, { 4,  2, 28, 32},    0,  0},
  {"シューター",           4,   32,  32, { 2,  2, 30, 30},    1, 15},
  {"キャタピラー",         5,   64,  32, { 7,  2, 56, 32},    0,  0},
  {"パンプキン",           5,   64,  64, { 6, 16, 57, 64},    0,  0},
  {"バット",               3,   32,  32, { 1,  1, 31, 31},    0,  0},
  {"ウィスプボス",         3,   64,  64, { 5,  5, 57, 57},    1, 32},
  {"ゴーレム",             7,   64, 192, {16,  4, 48, 192},   7, 27},
  {"きのこ",               5,   64,  64, { 9,  4, 53, 64},    0,  0},
  {"ブタヌキ",             5,   64,  64, { 7, 17, 56, 64},    0,  0},
  {"バード",               4,   64,  64, { 9,  8, 54, 48},    0,  0},
  {"ウィッチ",             5,   64,  64, {14,  4, 50, 64},   28, 18},
  {"バルーンスライム",     8,   64,  64, {13, 22, 50, 59},    0,  0},
  {"ペンギン",             4,   64,  64, {19, 19, 44, 64},    0,  0},
  {"キャット",             5,   64,  32, { 5,  2, 58, 31},   18, 15},
  {"火の玉",               4,   32,  32, { 1,  1, 31, 31},    0,  0},
  {"キャットバット",       5,   64,  64, { 6, 20, 58, 60},    3, 38},
  {"スノーマン",           5,   96,  96, {23, 18, 72, 96},    3, 44},
  {"ラット",               5,   64,  64, {14,  4, 50, 64},    0,  0},
  {"ボマー",               4,   64,  64, {12, 20, 51, 64},    0,  0},
  {"イビルリング",         6,   64,  64, {13, 11, 50, 48},    0,  0},
  {"ドラゴンヘッド",       9,   64,  64, { 6, 17, 58, 51},   14, 44},
  {"マザーコア",           9,   96,  96, {15, 15, 80, 80},    1, 48},
  {"ビット",               6,   32,  32, { 4,  4, 27, 27},    1, 16},
  {"シェルダー",           4,   64,  64, {11, 16, 50, 63},    4, 56},
  {"タートル",             5,   64,  32, { 8,  1, 54, 31},   16, 21},
  {"クラゲ",               5,   32,  64, { 3,  7, 28, 56},    0,  0},
  {"ガーディアン",         5,   96,  96, {37,  3, 83, 95},   32, 46},
  {"タートルボス",         5,   96,  64, {10,  4, 82, 63},   36, 41},
  {"ワーウルフ",           5,   64,  64, {14,  5, 49, 63},    6, 26},
  {"モグラ",               4,   64,  64, {11, 13, 52, 63},   15, 41},
  {"バタフライ",           5,   64,  64, { 2,  2, 61, 61},   12, 40},
  {"スネーク",             3,   64,  64, {10, 14, 54, 64},    0,  0},
  {"モノリス",             6,   64,  64, { 8,  1, 54, 64},    1, 32},
  {"ウィッチ2",            9,   64,  96, {14, 36, 50, 95},    5, 14},
  {"スケルトン",           5,   64,  64, { 8,  1, 54, 64},    0,  0},
  {"リザード",             4,   64,  64, {12, 13, 51, 63},   10, 39},
  {"目玉",                 3,   64,  64, {10, 10, 55, 53},   26, 32},
  {"シャドウ",             8,   64,  64, {15,  4, 46, 63},   22, 19},
};
// clang-format on

// How a sheet is dressed: an ordinary creature, a strong big one of its kind, or a boss.
enum class Rank { Plain, Elite, Boss };

// One picture file. `palette` is the colour word that picks its colours (the file's own colour
// word, or for files without one the colours that creature wears).
struct Sheet {
  // Read as UTF-8 bytes. The name usually repeats the creature and colour word, but palette below,
  // not the name, picks the colours.
  const char* file;  // UTF-8 file name inside the data folder
  // Indexes kSpecies for the layout: cells, cell size, body box and muzzle.
  SpeciesId species;
  // Must equal a word in kPalettes in enemy_art.cpp, since palette() answers anything else with
  // magenta. Files whose names carry no colour word still name one here.
  const char* palette;
  // muzzlePoint divides 12 by it, so every row uses at least 1. At scale 4 that term is 3; at
  // scale 5 it is 2.4.
  int scale;  // how large the game draws it
  // Look::elite() is true for Elite and Boss, and Look::boss() only for Boss. Rank and scale are
  // set independently: the kSnowman rows are Boss at scale 1.
  Rank rank;
};

using R = Rank;
// clang-format off
inline constexpr Sheet kSheets[] = {
  {"enemy_スライム_青.png",             kSlime,        "青", 1, R::Plain},
  {"enemy_スライム_緑.png",             kSlime,        "緑", 1, R::Plain},
  {"enemy_スライム_赤.png",             kSlime,        "赤", 1, R::Plain},
  {"enemy_スライム_紫.png",             kSlime,        "紫", 1, R::Plain},
  {"enemy_スライム_金.png",             kSlime,        "金", 1, R::Plain},
  {"enemy_スライム_黒.png",             kSlime,        "黒", 2, R::Elite},
  {"enemy_スライムボス_青.png",         kSlime,        "青", 4, R::Boss},
  {"enemy_スライムボス_赤.png",         kSlime,        "赤", 4, R::Boss},
  {"enemy_スライムミニ_青.png",         kSlimeMini,    "青", 1, R::Plain},
  {"enemy_スライムミニ_赤.png",         kSlimeMini,    "赤", 1, R::Plain},
  {"enemy_ビー_黄.png",                 kBee,          "黄", 1, R::Plain},
  {"enemy_ビー_赤.png",                 kBee,          "赤", 1, R::Plain},
  {"enemy_ビー_黒.png",                 kBee,          "黒", 2, R::Elite},
  {"enemy_マジックボール_青.png",       kMagicBall,    "青", 1, R::Plain},
  {"enemy_マジックボール_緑.png",       kMagicBall,    "緑", 1, R::Plain},
  {"enemy_マジックボール_赤.png",       kMagicBall,    "赤", 1, R::Plain},
  {"enemy_シューター_黄.png",           kShooter,      "黄", 1, R::Plain},
  {"enemy_シューター_青.png",           kShooter,      "青", 1, R::Plain},
  {"enemy_シューター_紫.png",           kShooter,      "紫", 1, R::Plain},
  {"enemy_キャタピラー_青.png",         kCaterpillar,  "青", 1, R::Plain},
  {"enemy_キャタピラー_紫.png",         kCaterpillar,  "紫", 1, R::Plain},
  {"enemy_キャタピラー_灰.png",         kCaterpillar,  "灰", 1, R::Plain},
  {"enemy_パンプキン_黄.png",           kPumpkin,      "黄", 1, R::Plain},
  {"enemy_パンプキン_緑.png",           kPumpkin,      "緑", 1, R::Plain},
  {"enemy_パンプキン_紫.png",           kPumpkin,      "紫", 1, R::Plain},
  {"enemy_パンプキン_青.png",           kPumpkin,      "青", 2, R::Elite},
  {"enemy_パンプキン_灰.png",           kPumpkin,      "灰", 1, R::Plain},
  {"enemy_バット_青.png",               kBat,          "青", 1, R::Plain},
  {"enemy_バット_黄.png",               kBat,          "黄", 1, R::Plain},
  {"enemy_バット_灰.png",               kBat,          "灰", 1, R::Plain},
  {"enemy_ウィスプボス_茶.png",         kWispBoss,     "茶", 3, R::Elite},
  {"enemy_ウィスプボス_灰.png",         kWispBoss,     "灰", 3, R::Elite},
  {"enemy_ゴーレム_黄.png",             kGolem,        "黄", 5, R::Boss},
  {"enemy_ゴーレム_緑.png",             kGolem,        "緑", 5, R::Boss},
  {"enemy_きのこ_茶.png",               kMushroom,     "茶", 1, R::Plain},
  {"enemy_きのこ_青.png",               kMushroom,     "青", 1, R::Plain},
  {"enemy_きのこ_緑.png",               kMushroom,     "緑", 1, R::Plain},
  {"enemy_きのこ_灰.png",               kMushroom,     "灰", 1, R::Plain},
  {"enemy_ブタヌキ_青.png",             kButanuki,     "青", 1, R::Plain},
  {"enemy_ブタヌキ_緑.png",             kButanuki,     "緑", 1, R::Plain},
  {"enemy_ブタヌキ_黄.png",             kButanuki,     "黄", 1, R::Plain},
  {"enemy_ブタヌキ_赤.png",             kButanuki,     "赤", 2, R::Elite},
  {"enemy_ブタヌキ_灰.png",             kButanuki,     "灰", 1, R::Plain},
  {"enemy_バード_緑.png",               kBird,         "緑", 1, R::Plain},
  {"enemy_バード_紫.png",               kBird,         "紫", 1, R::Plain},
  {"enemy_バード_灰.png",               kBird,         "灰", 1, R::Plain},
  {"enemy_ウィッチ.png",                kWitch,        "紫", 1, R::Plain},
  {"enemy_ウィッチ_灰.png",             kWitch,        "灰", 1, R::Plain},
  {"enemy_バルーンスライム_青.png",     kBalloonSlime, "青", 6, R::Boss},
  {"enemy_バルーンスライム_赤.png",     kBalloonSlime, "赤", 6, R::Boss},
  {"enemy_ペンギン_赤.png",             kPenguin,      "赤", 1, R::Plain},
  {"enemy_ペンギン_青.png",             kPenguin,      "青", 1, R::Plain},
  {"enemy_ペンギン_緑.png",             kPenguin,      "緑", 1, R::Plain},
  {"enemy_ペンギン_紫.png",             kPenguin,      "紫", 2, R::Elite},
  {"enemy_ペンギン_灰.png",             kPenguin,      "灰", 1, R::Plain},
  {"enemy_キャット_茶.png",             kCat,          "茶", 1, R::Plain},
  {"enemy_キャット_青.png",             kCat,          "青", 1, R::Plain},
  {"enemy_キャット_灰.png",             kCat,          "灰", 1, R::Plain},
  {"enemy_火の玉_赤.png",               kFireball,     "赤", 2, R::Plain},
  {"enemy_火の玉_青.png",               kFireball,     "青", 2, R::Plain},
  {"enemy_火の玉_灰.png",               kFireball,     "灰", 2, R::Plain},
  {"enemy_キャットバット_茶.png",       kCatBat,       "茶", 3, R::Elite},
  {"enemy_キャットバット_灰.png",       kCatBat,       "灰", 3, R::Elite},
  {"enemy_スノーマン_赤.png",           kSnowman,      "赤", 1, R::Boss},
  {"enemy_スノーマン_青.png",           kSnowman,      "青", 1, R::Boss},
  {"enemy_ラット_茶.png",               kRat,          "茶", 1, R::Plain},
  {"enemy_ラット_紫.png",               kRat,          "紫", 1, R::Plain},
  {"enemy_ラット_青.png",               kRat,          "青", 1, R::Plain},
  {"enemy_ラット_灰.png",               kRat,          "灰", 1, R::Plain},
  {"enemy_ボマー_緑.png",               kBomber,       "緑", 1, R::Plain},
  {"enemy_ボマー_青.png",               kBomber,       "青", 1, R::Plain},
  {"enemy_ボマー_赤.png",               kBomber,       "赤", 2, R::Elite},
  {"enemy_ボマー_灰.png",               kBomber,       "灰", 1, R::Plain},
  {"enemy_イビルリング_黄.png",         kEvilRing,     "黄", 1, R::Plain},
  {"enemy_イビルリング_青.png",         kEvilRing,     "青", 1, R::Plain},
  {"enemy_イビルリング_灰.png",         kEvilRing,     "灰", 1, R::Plain},
  {"enemy_ドラゴンヘッド_青.png",       kDragonHead,   "青", 3, R::Elite},
  {"enemy_ドラゴンヘッド_灰.png",       kDragonHead,   "灰", 3, R::Elite},
  {"enemy_マザーコア_紫.png",           kMotherCore,   "紫", 4, R::Boss},
  {"enemy_マザーコア_青.png",           kMotherCore,   "青", 4, R::Boss},
  {"enemy_ビット_青.png",               kBit,          "青", 2, R::Plain},
  {"enemy_ビット_赤.png",               kBit,          "赤", 2, R::Plain},
  {"enemy_ビット_緑.png",               kBit,          "緑", 2, R::Plain},
  {"enemy_シェルダー_緑.png",           kShelder,      "緑", 1, R::Plain},
  {"enemy_シェルダー_赤.png",           kShelder,      "赤", 1, R::Plain},
  {"enemy_シェルダー_青.png",           kShelder,      "青", 1, R::Plain},
  {"enemy_シェルダー_白.png",           kShelder,      "白", 3, R::Elite},
  {"enemy_タートル_緑.png",             kTurtle,       "緑", 1, R::Plain},
  {"enemy_タートル_赤.png",             kTurtle,       "赤", 1, R::Plain},
  {"enemy_タートル_青.png",             kTurtle,       "青", 1, R::Plain},
  {"enemy_クラゲ_青.png",               kJellyfish,    "青", 1, R::Plain},
  {"enemy_クラゲ_赤.png",               kJellyfish,    "赤", 1, R::Plain},
  {"enemy_ガーディアン_水.png",         kGuardian,     "水", 2, R::Elite},
  {"enemy_ガーディアン_土.png",         kGuardian,     "土", 2, R::Elite},
  {"enemy_ガーディアン_風.png",         kGuardian,     "風", 2, R::Elite},
  {"enemy_ガーディアン_火.png",         kGuardian,     "火", 2, R::Elite},
  {"enemy_タートルボス.png",            kTurtleBoss,   "緑", 4, R::Boss},
  {"enemy_ワーウルフ_茶.png",           kWerewolf,     "茶", 1, R::Plain},
  {"enemy_ワーウルフ_青.png",           kWerewolf,     "青", 1, R::Plain},
  {"enemy_ワーウルフ_赤.png",           kWerewolf,     "赤", 1, R::Plain},
  {"enemy_モグラ_青.png",               kMole,         "青", 1, R::Plain},
  {"enemy_モグラ_茶.png",               kMole,         "茶", 1, R::Plain},
  {"enemy_モグラ_緑.png",               kMole,         "緑", 1, R::Plain},
  {"enemy_バタフライ.png",              kButterfly,    "紫", 3, R::Boss},
  {"enemy_スネーク_青.png",             kSnake,        "青", 1, R::Plain},
  {"enemy_スネーク_茶.png",             kSnake,        "茶", 1, R::Plain},
  {"enemy_スネーク_紫.png",             kSnake,        "紫", 1, R::Plain},
  {"enemy_モノリス_赤.png",             kMonolith,     "赤", 1, R::Plain},
  {"enemy_モノリス_緑.png",             kMonolith,     "緑", 1, R::Plain},
  {"enemy_モノリス_青.png",             kMonolith,     "青", 1, R::Plain},
  {"enemy_ウィッチ2.png",               kWitch2,       "赤", 1, R::Boss},
  {"enemy_スケルトン_白.png",           kSkeleton,     "白", 1, R::Plain},
  {"enemy_スケルトン_青.png",           kSkeleton,     "青", 1, R::Plain},
  {"enemy_スケルトン_赤.png",           kSkeleton,     "赤", 1, R::Plain},
  {"enemy_リザード_青.png",             kLizard,       "青", 1, R::Plain},
  {"enemy_リザード_黄.png",             kLizard,       "黄", 1, R::Plain},
  {"enemy_リザード_紫.png",             kLizard,       "紫", 1, R::Plain},
  {"enemy_目玉_紫.png",                 kEyeball,      "紫", 1, R::Plain},
  {"enemy_目玉_青.png",                 kEyeball,      "青", 1, R::Plain},
  {"enemy_シャドウ.png",                kShadow,       "黒", 1, R::Boss},
};
// clang-format on

// 124 variants, four of which reuse another variant's file ("バット" 2 and 3, "キャット" 2 and 3).
inline constexpr size_t kSheetCount = sizeof(kSheets) / sizeof(kSheets[0]);
// Fails the build whenever a row is added or removed without updating this number.
static_assert(kSheetCount == 120);

// All cells of one species share a size and sit in a single row, so kSlime's 5 × 64 gives 320
// pixels.
constexpr int sheetWidth(const Sheet& s) { return kSpecies[s.species].cells * kSpecies[s.species].cellW; }
// The height is one cell, whatever the cell count.
constexpr int sheetHeight(const Sheet& s) { return kSpecies[s.species].cellH; }

// Where the centre of a shot fired by a right-facing enemy drawn from this sheet starts, in the
// sheet's own (unscaled) cell pixels. The game adds its offsets at the enemy's scale, and the
// half width of the 24-pixel shot unscaled, hence the 12 / scale.
struct Point {
  // Doubles, because the 12 / scale term is fractional for scales such as 5.
  double x, y;
};
// The layout comes from the species and the scale from the sheet, so two sheets of one species can
// differ in x. For kSlime at scale 1, body {12, 28, 52, 64} gives (50 + 12, 28 + 18) = (62, 46);
// its scale-4 sheets give x 53.
constexpr Point muzzlePoint(const Sheet& s) {
  const Species& sp = kSpecies[s.species];
  // Default origin: 2 pixels in from the body box's right edge, at the box's middle rounded down
  // by integer division. For kShelder that is 16 + (63 − 16) / 2 = 39.
  if (sp.muzzleX == 0 && sp.muzzleY == 0)
    return {sp.body.right - 2 + 12.0 / s.scale, double(sp.body.top + (sp.body.bottom - sp.body.top) / 2)};
  // Explicit origin: the cell's centre (integer cellW / 2) plus muzzleX, plus the shot's half
  // width at the sheet's scale. kGolem at scale 5 gives 32 + 7 + 2.4 = 41.4 with y 27, and
  // kShooter at scale 1 gives 16 + 1 + 12 = 29 with y 15.
  return {sp.cellW / 2 + sp.muzzleX + 12.0 / s.scale, double(sp.muzzleY)};
}

}  // namespace enemysheets
