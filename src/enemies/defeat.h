// Defeat: what follows an enemy's last hit. The explosion, the item it leaves, experience and
// level-ups, the drain ring, and for a boss its flag, the emptied map and the boss-defeat
// sequence that ends with the boss's message.
#pragma once

// The boss-defeat sequence: explosions around the hero for 256 frames, then the white fade and
// the boss's message.
struct BossDefeatState {
  int framesLeft;  // 0: no sequence
  int boss;        // number of the defeated boss
  void reset();
};
extern BossDefeatState gBossDefeat;

constexpr int kBossDefeatFrames = 256;
constexpr int kMaxLevel = 100;

// Enemy i's life has run out.
void defeatEnemy(int i);
// The item enemy i leaves, by its drop rate and drop table.
void dropItem(int i);
// Drop kind (DropKind) of a drop table 0..3 for r = random(100); -1 for a table that leaves
// nothing.
int dropKindFor(int table, int r);
// Experience for defeating an enemy of a level, and the level-up it may bring.
void gainExperience(int enemyLevel);
// One frame of the boss-defeat sequence while it runs (the last step of shots and hits).
void runBossDefeatSequence();
