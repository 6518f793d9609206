// The species of the bestiary (values every variant of a species shares) and the rosters that
// fill the kind table for each enemy set.
#include <cstring>

#include "enemies/enemy_tables.h"
#include "platform/game_string.h"

namespace {

// A step with zero frames marks the end of a sequence. Any anim entries a species leaves out are
// zeroed by aggregate initialisation, so every shorter list ends on its own. For the second witch,
// step 5 is kEnd, so advanceEnemyAnimation sends the floating loop from step 4 back to step 0
// instead of running on into the vanishing steps.
constexpr EnemyAnimStep kEnd = {0, 0};  // ends a sequence; the next one starts after it

}  // namespace

// Cells and cell size of the picture (also the unscaled size), body box, hurt box (top -1 for
// none), animation as {cell, frames} steps, muzzle.
const EnemySpecies kEnemySpecies[kSpeciesCount] = {
  {"スライム", 5, 64, 64, {12, 28, 52, 64}, {0, -1, 0, 0},
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}, 0, 0},
  {"スライムミニ", 5, 32, 32, {7, 15, 24, 32}, {0, -1, 0, 0},
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}, 0, 0},
  {"ビー", 2, 32, 32, {1, 1, 31, 31}, {0, -1, 0, 0}, {{0, 2}, {1, 2}}, 0, 0},
  {"マジックボール", 5, 32, 32, {4, 2, 28, 32}, {0, -1, 0, 0},
   {{0, 30}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}, 0, 0},
  {"シューター", 4, 32, 32, {2, 2, 30, 30}, {0, -1, 0, 0}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}, 1, 15},
  {"キャタピラー", 5, 64, 32, {7, 2, 56, 32}, {0, -1, 0, 0},
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}}, 0, 0},
  {"パンプキン", 5, 64, 64, {6, 16, 57, 64}, {0, -1, 0, 0},
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}, 0, 0},
  {"バット", 3, 32, 32, {1, 1, 31, 31}, {0, -1, 0, 0}, {{0, 5}, {1, 5}, {2, 5}, {1, 5}}, 0, 0},
  {"ウィスプボス", 3, 64, 64, {5, 5, 57, 57}, {0, -1, 0, 0}, {{0, 45}, {1, 5}, {2, 5}, {1, 5}}, 1, 32},
  {"ゴーレム", 7, 64, 192, {16, 4, 48, 192}, {16, 4, 48, 34},
   {{0, 12}, {1, 12}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}, {5, 12}, {4, 12}, {3, 12}, {2, 12}, {1, 12}},
   7, 27},
  {"きのこ", 5, 64, 64, {9, 4, 53, 64}, {0, -1, 0, 0},
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}, 0, 0},
  {"ブタヌキ", 5, 64, 64, {7, 17, 56, 64}, {0, -1, 0, 0}, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}, 0, 0},
  {"バード", 4, 64, 64, {9, 8, 54, 48}, {0, -1, 0, 0}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}, 0, 0},
  {"ウィッチ", 5, 64, 64, {14, 4, 50, 64}, {0, -1, 0, 0}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}, 28, 18},
  {"バルーンスライム", 8, 64, 64, {13, 22, 50, 59}, {0, -1, 0, 0},
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}, 0, 0},
  {"ペンギン", 4, 64, 64, {19, 19, 44, 64}, {0, -1, 0, 0},
   {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {3, 4}, {2, 4}, {1, 4}}, 0, 0},
  {"キャット", 5, 64, 32, {5, 2, 58, 31}, {0, -1, 0, 0}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}, 18, 15},
  {"火の玉", 4, 32, 32, {1, 1, 31, 31}, {0, -1, 0, 0}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, 0, 0},
  {"キャットバット", 5, 64, 64, {6, 20, 58, 60}, {0, -1, 0, 0},
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}}, 3, 38},
  {"スノーマン", 5, 96, 96, {23, 18, 72, 96}, {23, 18, 72, 50},
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}}, 3, 44},
  {"ラット", 5, 64, 64, {14, 4, 50, 64}, {0, -1, 0, 0},
   {{0, 6}, {1, 6}, {2, 6}, {1, 6}, {0, 6}, {3, 6}, {4, 6}, {3, 6}}, 0, 0},
  {"ボマー", 4, 64, 64, {12, 20, 51, 64}, {0, -1, 0, 0}, {{0, 6}, {1, 6}, {2, 6}, {3, 6}}, 0, 0},
  {"イビルリング", 6, 64, 64, {13, 11, 50, 48}, {0, -1, 0, 0},
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}, 0, 0},
  {"ドラゴンヘッド", 9, 64, 64, {6, 17, 58, 51}, {0, -1, 0, 0},
   {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}}, 14, 44},
  {"マザーコア", 9, 96, 96, {15, 15, 80, 80}, {0, -1, 0, 0},
   {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}}, 1, 48},
  {"ビット", 6, 32, 32, {4, 4, 27, 27}, {0, -1, 0, 0}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, 1, 16},
  {"シェルダー", 4, 64, 64, {11, 16, 50, 63}, {0, -1, 0, 0}, {{0, 7}, {1, 7}, {2, 7}, {3, 7}}, 4, 56},
  {"タートル", 5, 64, 32, {8, 1, 54, 31}, {0, -1, 0, 0},
   {{0, 8}, {1, 8}, {2, 8}, {1, 8}, {0, 8}, {3, 8}, {4, 8}, {3, 8}}, 16, 21},
  {"クラゲ", 5, 32, 64, {3, 7, 28, 56}, {0, -1, 0, 0}, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}, 0, 0},
  {"ガーディアン", 5, 96, 96, {37, 3, 83, 95}, {0, -1, 0, 0}, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}, 32, 46},
  {"タートルボス", 5, 96, 64, {10, 4, 82, 63}, {0, -1, 0, 0},
   {{0, 8}, {1, 8}, {2, 8}, {1, 8}, {0, 8}, {3, 8}, {4, 8}, {3, 8}}, 36, 41},
  {"ワーウルフ", 5, 64, 64, {14, 5, 49, 63}, {0, -1, 0, 0},
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}, 6, 26},
  {"モグラ", 4, 64, 64, {11, 13, 52, 63}, {0, -1, 0, 0}, {{0, 8}, {1, 8}, {2, 8}, {3, 8}}, 15, 41},
  {"バタフライ", 5, 64, 64, {2, 2, 61, 61}, {0, -1, 0, 0},
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}}, 12, 40},
  {"スネーク", 3, 64, 64, {10, 14, 54, 64}, {0, -1, 0, 0}, {{0, 6}, {1, 6}, {2, 6}, {1, 6}}, 0, 0},
  {"モノリス", 6, 64, 64, {8, 1, 54, 64}, {0, -1, 0, 0}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}, 1, 32},
  // Three sequences: floating (steps 0..4), vanishing (6..9) and appearing (11..14).
  {"ウィッチ2", 9, 64, 96, {14, 36, 50, 95}, {0, -1, 0, 0},
   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, kEnd, {5, 3}, {6, 3}, {7, 3}, {8, 3}, kEnd, {8, 3}, {7, 3}, {6, 3},
    {5, 3}},
   5, 14},
  {"スケルトン", 5, 64, 64, {8, 1, 54, 64}, {0, -1, 0, 0},
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}, 0, 0},
  {"リザード", 4, 64, 64, {12, 13, 51, 63}, {0, -1, 0, 0}, {{0, 8}, {1, 8}, {2, 8}, {3, 8}}, 10, 39},
  {"目玉", 3, 64, 64, {10, 10, 55, 53}, {0, -1, 0, 0}, {{0, 8}, {1, 8}, {2, 8}, {1, 8}}, 26, 32},
  // Two sequences: casting (steps 0..4) and dashing (6..10).
  {"シャドウ", 8, 64, 64, {15, 4, 46, 63}, {0, -1, 0, 0},
   {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {2, 3}, kEnd, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {6, 1}}, 22, 19},
};

namespace {

// Marks a kind slot that a set leaves empty, with kNoSpecies as its species. Set 4, for example,
// holds only golem variant 0 in slot 0; its other ten slots are kE.
constexpr RosterEntry kE = {kNoSpecies, 0};
// Builds one roster entry from a pair of species and variant numbers. These are the same two
// fields that findEnemyVariant and findEnemyAttacks search by.
constexpr RosterEntry R(int species, int variant) { return {species, variant}; }

}  // namespace

// Kind slots 0..10 of each enemy set; set 0 (and any number above 19) has no creatures.
const RosterEntry kEnemyRosters[20][11] = {
  /*  0 */ {kE, kE, kE, kE, kE, kE, kE, kE, kE, kE, kE},
  /*  1 */ {R(kSpSlime, 0), R(kSpSlime, 1), R(kSpSlime, 2), R(kSpSlime, 3), R(kSpSlimeMini, 0),
            R(kSpSlimeMini, 1), R(kSpSlime, 4), R(kSpSlime, 5), R(kSpSlime, 6), kE, kE},
  /*  2 */ {R(kSpSlime, 2), R(kSpSlime, 3), R(kSpSlimeMini, 1), R(kSpBee, 0), R(kSpBee, 1), R(kSpMagicBall, 0),
            R(kSpMagicBall, 1), R(kSpShooter, 0), R(kSpSlime, 4), R(kSpSlime, 5), R(kSpBee, 2)},
  /*  3 */ {R(kSpCaterpillar, 0), R(kSpCaterpillar, 1), R(kSpPumpkin, 0), R(kSpPumpkin, 1), R(kSpPumpkin, 2),
            R(kSpBat, 0), R(kSpBat, 1), R(kSpPumpkin, 3), R(kSpWispBoss, 0), R(kSpMagicBall, 0),
            R(kSpMagicBall, 1)},
  /*  4 */ {R(kSpGolem, 0), kE, kE, kE, kE, kE, kE, kE, kE, kE, kE},
  /*  5 */ {R(kSpMushroom, 0), R(kSpMushroom, 1), R(kSpMushroom, 2), R(kSpButanuki, 0), R(kSpButanuki, 1),
            R(kSpButanuki, 2), R(kSpBird, 0), R(kSpBird, 1), R(kSpButanuki, 3), R(kSpWitch, 0), R(kSpShooter, 0)},
  /*  6 */ {R(kSpBalloonSlime, 0), kE, kE, kE, kE, kE, kE, kE, kE, kE, kE},
  /*  7 */ {R(kSpPenguin, 0), R(kSpPenguin, 1), R(kSpPenguin, 2), R(kSpCat, 0), R(kSpCat, 1), R(kSpFireball, 0),
            R(kSpFireball, 1), R(kSpPenguin, 3), R(kSpCatBat, 0), R(kSpShooter, 0), R(kSpShooter, 1)},
  /*  8 */ {R(kSpSnowman, 0), kE, kE, kE, kE, kE, kE, kE, kE, kE, kE},
  /*  9 */ {R(kSpRat, 0), R(kSpRat, 1), R(kSpRat, 2), R(kSpBomber, 0), R(kSpBomber, 1), R(kSpEvilRing, 0),
            R(kSpEvilRing, 1), R(kSpBomber, 2), R(kSpDragonHead, 0), R(kSpShooter, 0), R(kSpShooter, 1)},
  /* 10 */ {R(kSpMotherCore, 0), R(kSpBit, 0), R(kSpBit, 1), kE, kE, kE, kE, kE, kE, kE, kE},
  /* 11 */ {R(kSpShelder, 0), R(kSpShelder, 1), R(kSpShelder, 2), R(kSpTurtle, 0), R(kSpTurtle, 1),
            R(kSpTurtle, 2), R(kSpJellyfish, 0), R(kSpJellyfish, 1), R(kSpShelder, 3), R(kSpGuardian, 0),
            R(kSpTurtleBoss, 0)},
  /* 12 */ {R(kSpWerewolf, 0), R(kSpWerewolf, 1), R(kSpWerewolf, 2), R(kSpMole, 0), R(kSpMole, 1), R(kSpMole, 2),
            R(kSpBat, 2), R(kSpBat, 3), R(kSpGuardian, 1), R(kSpShooter, 0), R(kSpButterfly, 0)},
  /* 13 */ {R(kSpSnake, 0), R(kSpSnake, 1), R(kSpSnake, 2), R(kSpMonolith, 0), R(kSpMonolith, 1),
            R(kSpMonolith, 2), R(kSpCat, 2), R(kSpCat, 3), R(kSpGuardian, 2), R(kSpShooter, 1), R(kSpWitch2, 0)},
  /* 14 */ {R(kSpSkeleton, 0), R(kSpSkeleton, 1), R(kSpSkeleton, 2), R(kSpLizard, 0), R(kSpLizard, 1),
            R(kSpLizard, 2), R(kSpEyeball, 0), R(kSpEyeball, 1), R(kSpGuardian, 3), R(kSpShooter, 1),
            R(kSpShadow, 0)},
  /* 15 */ {R(kSpCaterpillar, 2), R(kSpPumpkin, 4), R(kSpBat, 4), R(kSpWispBoss, 1), R(kSpMagicBall, 1),
            R(kSpShooter, 1), R(kSpShooter, 2), R(kSpGolem, 1), kE, kE, kE},
  /* 16 */ {R(kSpMushroom, 3), R(kSpButanuki, 4), R(kSpBird, 2), R(kSpWitch, 1), R(kSpShooter, 1),
            R(kSpShooter, 2), R(kSpBalloonSlime, 1), kE, kE, kE, kE},
  /* 17 */ {R(kSpPenguin, 4), R(kSpCat, 4), R(kSpFireball, 2), R(kSpCatBat, 1), R(kSpShooter, 1),
            R(kSpShooter, 2), R(kSpSnowman, 1), kE, kE, kE, kE},
  /* 18 */ {R(kSpRat, 3), R(kSpBomber, 3), R(kSpEvilRing, 2), R(kSpDragonHead, 1), R(kSpShooter, 1),
            R(kSpShooter, 2), R(kSpMotherCore, 1), R(kSpBit, 0), R(kSpBit, 1), R(kSpBit, 2), kE},
  /* 19 */ {R(kSpSlime, 7), R(kSpShooter, 2), kE, kE, kE, kE, kE, kE, kE, kE, kE},
};

namespace {

// The species names in Shift-JIS, converted once.
const GameString& sjisName(int species) {
  // The names are kept in static storage, so the reference this function returns stays valid after
  // the call.
  static GameString names[kSpeciesCount];
  static bool ready = false;
  // The first call converts all kEnemySpecies names in one pass. Later calls return the cached
  // strings and skip the conversion.
  if (!ready) {
    for (int s = 0; s < kSpeciesCount; ++s) names[s] = GameString::fromUtf8(kEnemySpecies[s].name);
    // The flag is set only after the loop has filled every entry.
    ready = true;
  }
  // The species number is not checked here. findEnemySpecies only passes indices inside its loop,
  // and enemySpeciesName checks the range before calling, so any new caller must also keep the
  // number within [0, kSpeciesCount).
  return names[species];
}

}  // namespace

// Compares the name against each species in table order and returns the first match. A null name
// returns kNoSpecies without touching the name table.
int findEnemySpecies(const char* sjisName_) {
  if (!sjisName_) return kNoSpecies;
  for (int s = 0; s < kSpeciesCount; ++s) {
    // The comparison is against the converted names, so the argument must be in the same encoding
    // as GameString::fromUtf8's output, not the UTF-8 spelling in the table.
    if (sjisName(s) == sjisName_) return s;
  }
  return kNoSpecies;
}

const char* enemySpeciesName(int species) {
  // A number outside the species range gets a literal back instead of indexing past the name
  // array.
  if (species < 0 || species >= kSpeciesCount) return "";
  // The pointer comes from the cached GameString, not from a temporary.
  return sjisName(species).c_str();
}

// Scans all kVariantCount entries for the first one with both the same species and the same
// variant number. It returns the position in kEnemyVariants, not the variant number itself, and -1
// when the pair is absent.
int findEnemyVariant(int species, int variant) {
  for (int i = 0; i < kVariantCount; ++i) {
    if (kEnemyVariants[i].species == species && kEnemyVariants[i].variant == variant) return i;
  }
  return -1;
}

// Walks the kShootingVariantCount attack rows in order and returns a pointer into the constant
// table itself, so the caller must not free it. A pair that has no row gives nullptr.
const EnemyAttackRow* findEnemyAttacks(int species, int variant) {
  for (const EnemyAttackRow& row : kEnemyAttackRows) {
    if (row.species == species && row.variant == variant) return &row;
  }
  return nullptr;
}
