// Every boss through the runner: a strong hero fights the boss in a room built by the test
// until the boss falls. The dumps show its phases; its defeat sets its flag, empties the room,
// runs the defeat sequence and shows its message. A second run of the same (deterministic)
// fight takes screenshots of each phase, the defeat sequence and the message.
//
// HB3_KEEP_BOSS_FOLDERS=1 keeps each fight's folder (dumps and screenshots) for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/app_state.h"
#include "map_file.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "support/game_harness.h"
#include "support/test_maps.h"
#include "ui/items.h"
#include "world/map.h"

namespace {

using harness::GameFolder;
using harness::writeMap;
using harness::RunOptions;

constexpr int kWallTile = 2;
constexpr int kLedgeTile = 3;
constexpr int kFloorRow = 44;

// A room of plain walls (attribute 24, which no weapon breaks): floor from row 44 down, walls
// at and beyond the given columns. The map is full height: several bosses roam fixed places
// of the whole map, and the golems stand 960 pixels tall.
mapfile::MapFile room(int left, int right) {
  mapfile::MapFile m;
  m.attributes[kWallTile] = 24;
  m.attributes[kLedgeTile] = 20;  // a one-way ledge: the hero stands on it, enemies pass
  for (int x = 0; x < mapfile::kColumns; ++x) {
    for (int y = 0; y < mapfile::kRows; ++y) {
      if (y >= kFloorRow || x <= left || x >= right) m.setTile(x, y, kWallTile);
    }
  }
  return m;
}

// The hero's fight, as an input script from frame `first` on.
enum class Weapon { GatlingAndCharge, Wave, HopAndShoot };
struct Tactic {
  Weapon weapon = Weapon::GatlingAndCharge;
  bool jump = false;    // jump late in each cycle, so the charge shot leaves from higher up
  bool charge = false;  // HopAndShoot: every third cycle is a gatling-and-charge cycle
};

// Gatling and charge: each 72-frame cycle turns (alternately right and left), presses the shot
// button for a gatling burst and keeps it held until the charge shot is ready, then releases
// it. Wave: select the wave shot (shot change by direction: Right), then each 48-frame cycle
// turns and fires eight volleys. Hop and shoot: each 72-frame cycle turns, jumps twice as high
// as it can and fires a burst every five frames on the way up and down, at every height.
// Cycles end by `last`; none starts after `stop`.
std::string fightInput(int first, int last, const Tactic& t, int stop = 1 << 30) {
  std::string in;
  auto line = [&](int from, int to, const std::string& keys) {
    in += std::to_string(from);
    if (to > from) {
      in += '-';
      in += std::to_string(to);
    }
    in += ' ';
    in += keys;
    in += '\n';
  };
  if (t.weapon == Weapon::Wave) line(first - 5, first - 5, "right b2");
  int n = 0;
  for (int f = first; f <= stop; ++n) {
    const bool chargeCycle = t.weapon == Weapon::GatlingAndCharge || (t.charge && n % 3 == 2);
    const int length = chargeCycle || t.weapon == Weapon::HopAndShoot ? 72 : 48;
    if (f + length > last) break;
    line(f, f, n % 2 ? "left" : "right");
    if (chargeCycle && t.jump) {
      line(f + 2, f + 49, "b1");
      line(f + 50, f + 52, "b1 b0");
      line(f + 53, f + 64, "b1");
    } else if (chargeCycle) {
      line(f + 2, f + 64, "b1");
    } else if (t.weapon == Weapon::Wave) {
      for (int k = 2; k < 48; k += 6) line(f + k, f + k, "b1");
    } else {
      // Jump, jump again near the top (the double jump), and shoot every five frames on the
      // way; every other pair of cycles aims up.
      const std::string aim = n % 4 >= 2 ? " up" : "";
      for (int k = 1; k < length; ++k) {
        std::string keys;
        if ((k >= 1 && k <= 18) || (k >= 21 && k <= 38)) keys += " b0";
        if (k % 5 == 2) keys += " b1";
        if (!keys.empty()) line(f + k, f + k, keys.substr(1) + aim);
      }
    }
    f += length;
  }
  return in;
}

struct Ledge {
  int row, from, to;    // ledge tiles on a row, columns from..to
  bool caged = false;   // solid, with walls three tiles high at both ends: pushes cannot
                        // throw the hero off (ghosts and the wave and charge shots pass)
};

struct BossCase {
  const char* name;
  int boss;
  int set, slot;                // the boss's enemy set and kind slot
  int bossColumn, bossRow;      // its placement
  int heroColumn, heroRow;      // the debug start
  int left, right;              // the room's walls
  std::vector<Ledge> ledges;
  std::vector<mapfile::Placement> others;  // more placements (the mother cores' satellites)
  std::vector<std::string> hero;           // debug.ini [PlayerData] lines beyond the strong hero
  Tactic tactic;
  int frameLimit;
};

// A strong hero: level 99, plenty of life, magic, defence and magic recovery, every power-up
// (the three movement power-ups have keys of their own, read after the one for all items),
// high gatling, wave and charge levels.
std::vector<std::string> strongHero(const std::vector<std::string>& extra) {
  std::vector<std::string> lines = {
    "レベル=99", "ライフポイント=999", "マジックポイント=999", "ディフェンスLV=40", "マジック自然回復LV=200",
    "全アイテムON=1", "ジャンプアップON=1", "ダブルジャンプON=1", "エアダッシュON=1",
    "ガトリングショットLV=30", "ウェイブショットLV=30", "チャージショットLV=60",
  };
  lines.insert(lines.end(), extra.begin(), extra.end());
  return lines;
}

// Shot change by direction, the buttons as built in, volume 0.
const char* kConfig =
    "[Config]\nスクリーンモード=0\nBGMボリューム=0\nショットチェンジ方法=2\n決定=0\nキャンセル=1\nジャンプ=0\n"
    "ショット=1\nショットチェンジ=2\nマジックソード=3\nダッシュ=4\n下方向ホールド=5\nステータス表示=6\n"
    "3Dアクセラレータを使用しない=0\n";

// The boss's message: "ボス撃破" in Shift-JIS.
const char* kBossScript = "\x83\x7b\x83\x58\x8c\x82\x94\x6a\n";

void prepareRoom(const GameFolder& game, const BossCase& c, const std::string& mapName) {
  mapfile::MapFile m = room(c.left, c.right);
  for (const Ledge& l : c.ledges) {
    for (int x = l.from; x <= l.to; ++x) m.setTile(x, l.row, l.caged ? kWallTile : kLedgeTile);
    if (!l.caged) continue;
    for (int y = l.row - 3; y <= l.row; ++y) {
      m.setTile(l.from - 1, y, kWallTile);
      m.setTile(l.to + 1, y, kWallTile);
    }
  }
  m.enemySet = c.set;
  m.enemies = {{c.bossColumn, c.bossRow, c.slot}};
  m.enemies.insert(m.enemies.end(), c.others.begin(), c.others.end());
  writeMap(game, mapName, m);
  char scriptName[32];
  std::snprintf(scriptName, sizeof scriptName, "text/[BOSS] %02d.txt", c.boss);
  game.write(scriptName, kBossScript);
  game.write("save/config.ini", kConfig);
}

struct FightLog {
  int defeated = 0;                  // first dump frame with the boss flag set
  int lastLife = 0;                  // the boss's life in the last dump before
  std::vector<int> phaseFrames;      // first dump frame of each phase reached (phase 0 first)
  std::vector<int> scales;           // the boss's scale in each of those frames
};

FightLog readFight(const harness::RunResult& r, const std::vector<int>& frames, int boss) {
  FightLog log;
  for (int f : frames) {
    if (!r.dumps.count(f)) {
      ADD_FAILURE() << "no dump of frame " << f;
      continue;
    }
    const auto& d = r.dump(f);
    if (d.integer("scene") != 1) continue;
    if (d.at("bossFlags").items.at(boss).number == 1) {
      log.defeated = f;
      break;
    }
    for (const auto& e : d.at("enemies").items) {
      if (e.at("bossIndex").number != boss) continue;
      log.lastLife = static_cast<int>(e.at("life").number);
      const int phase = static_cast<int>(e.at("phase").number);
      // The shadow and the others count their phase field for other uses; only the phased
      // bosses fill the log, phase by phase.
      while (static_cast<int>(log.phaseFrames.size()) <= phase) {
        log.phaseFrames.push_back(f);
        log.scales.push_back(static_cast<int>(e.at("scale").number));
      }
    }
  }
  return log;
}

// Runs the fight with dumps every 30 frames, checks the defeat, then runs it again for the
// screenshots. `prepare` fills the game folder; the input starts at `first`.
FightLog fight(const GameFolder& game, const BossCase& c, int first, const std::string& preamble) {
  // The fight runs in growing windows (each from the start: the runner is deterministic) so
  // that a quick victory does not pay for the whole frame limit.
  RunOptions o;
  harness::RunResult r;
  FightLog log;
  for (int limit = std::min(1500, c.frameLimit);; limit = std::min(2 * limit, c.frameLimit)) {
    o.frames = limit;
    o.input = preamble + fightInput(first, limit, c.tactic);
    o.dumpFrames.clear();
    for (int f = 30; f <= limit; f += 30) o.dumpFrames.push_back(f);
    r = harness::run(game, o);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    if (r.exitCode != 0) return {};
    log = readFight(r, o.dumpFrames, c.boss);
    if (log.defeated || limit >= c.frameLimit) break;
  }
  if (log.defeated == 0) {
    ADD_FAILURE() << c.name << " still has " << log.lastLife << " life after " << c.frameLimit << " frames";
    return log;
  }

  // The defeat: the flag, every enemy and shot gone, spawning off, the sequence running.
  const auto& fallen = r.dump(log.defeated);
  EXPECT_TRUE(fallen.at("enemies").items.empty()) << c.name;
  EXPECT_TRUE(fallen.at("enemyShots").items.empty()) << c.name;
  EXPECT_EQ(fallen.integer("enemyCount"), 0) << c.name;
  EXPECT_EQ(fallen.integer("bossSequence.boss"), c.boss) << c.name;
  EXPECT_GT(fallen.integer("bossSequence.framesLeft"), 256 - 31) << c.name;

  // Second run: screenshots of every phase, the explosions, the message; then decide closes
  // the message and the field comes back without the boss.
  const int sequenceStart = log.defeated - (256 - fallen.integer("bossSequence.framesLeft"));
  const int message = sequenceStart + 256 + 40;
  RunOptions again = o;
  again.frames = message + 80;
  // The same input up to the defeat (every cycle begun by then, whole), then decide.
  again.input = preamble + fightInput(first, o.frames, c.tactic, log.defeated) + std::to_string(message + 10) + " b0\n";
  again.dumpFrames = {message, message + 80};
  again.shotFrames = {log.defeated + 60, message};
  for (int f : log.phaseFrames) again.shotFrames.push_back(f);
  auto shots = harness::run(game, again);
  EXPECT_EQ(shots.exitCode, 0) << shots.errors;
  if (shots.exitCode != 0) return log;
  for (const auto& [f, path] : shots.shots) EXPECT_TRUE(std::filesystem::exists(path)) << c.name << " " << f;
  if (!shots.dumps.count(message) || !shots.dumps.count(message + 80)) {
    ADD_FAILURE() << c.name << ": no dump of frame " << message << " or " << message + 80 << "; " << shots.errors;
    return log;
  }
  const auto& shown = shots.dump(message);
  EXPECT_EQ(shown.integer("bossSequence.framesLeft"), 0) << "the message waits after the sequence, " << c.name;
  EXPECT_EQ(shown.integer("bossSequence.boss"), c.boss) << c.name;
  const auto& back = shots.dump(message + 80);
  EXPECT_EQ(back.integer("scene"), 1) << c.name;
  EXPECT_EQ(back.integer("bossSequence.boss"), 0) << "the message was read, " << c.name;
  EXPECT_EQ(back.at("bossFlags").items.at(c.boss).number, 1) << c.name;
  EXPECT_TRUE(back.at("enemies").items.empty()) << c.name;
  std::printf("%s: defeated by frame %d, %zu phases\n", c.name, log.defeated, log.phaseFrames.size());
  return log;
}

FightLog fightFromDebugStart(const BossCase& c) {
  GameFolder game(std::string("boss-") + c.name);
  if (std::getenv("HB3_KEEP_BOSS_FOLDERS")) game.keep();
  const std::string mapName = "Boss_1-1";
  prepareRoom(game, c, mapName);
  game.writeDebugStart(mapName, c.heroColumn, c.heroRow, strongHero(c.hero));
  return fight(game, c, 100, "");
}

// Rooms: full width unless the boss walks to and fro.
constexpr int kFullLeft = 0, kFullRight = 75;

TEST(Bosses, GolemFallsToShotsFromALedgeLevelWithItsHead) {
  // The hero stands on a long ledge level with the golem's head.
  fightFromDebugStart({"golem", 1, 4, 0, 30, 1, 12, 17, kFullLeft, kFullRight, {{19, 1, 74}}, {}, {}, {}, 9000});
}

TEST(Bosses, BalloonSlimeFallsToJumpingShots) {
  fightFromDebugStart({"balloon", 2, 6, 0, 40, 16, 20, 42, kFullLeft, kFullRight, {}, {}, {}, {.jump = true}, 9000});
}

TEST(Bosses, SnowmanGrowsThroughSixPhases) {
  // Its hurt box is the upper half: the hero jumps and shoots at every height.
  const FightLog log = fightFromDebugStart({"snowman", 3, 8, 0, 35, 40, 15, 42, 4, 50, {}, {},
                                            {"ガトリングショットLV=8"}, {.weapon = Weapon::HopAndShoot}, 12000});
  EXPECT_EQ(log.phaseFrames.size(), 7u) << "phases 0 to 6";
  ASSERT_FALSE(log.scales.empty());
  EXPECT_GT(log.scales.back(), log.scales.front()) << "it grew";
}

TEST(Bosses, MotherCoreFallsToShotsFromACagedLedge) {
  // The hero, caged on a ledge, shoots level with the heights the core drifts through most.
  fightFromDebugStart({"mothercore", 4, 10, 0, 36, 24, 44, 31, kFullLeft, kFullRight, {{33, 35, 53, true}},
                       {{20, 10, 1}, {50, 10, 2}}, {}, {}, 12000});
}

TEST(Bosses, TurtleChiefFallsInAWalledRoom) {
  fightFromDebugStart({"turtle", 5, 11, 10, 40, 36, 20, 42, 4, 60, {}, {}, {}, {}, 9000});
}

TEST(Bosses, ButterflyFallsInAFullRoom) {
  fightFromDebugStart({"butterfly", 6, 12, 10, 40, 20, 28, 42, kFullLeft, kFullRight, {}, {}, {}, {}, 15000});
}

TEST(Bosses, WitchFallsToShotsFromALedge) {
  // The ledge puts the hero's shots level with four of her places.
  fightFromDebugStart({"witch", 7, 13, 10, 50, 32, 46, 34, kFullLeft, kFullRight, {{36, 40, 52}}, {}, {}, {}, 15000});
}

TEST(Bosses, ShadowFallsToTheWaveShotFromACagedLedge) {
  fightFromDebugStart({"shadow", 8, 14, 10, 40, 15, 46, 21, kFullLeft, kFullRight, {{23, 40, 52, true}}, {}, {},
                       {.weapon = Weapon::Wave}, 15000});
}

TEST(Bosses, GreenGolem) {
  fightFromDebugStart({"golem2", 9, 15, 7, 30, 1, 12, 17, kFullLeft, kFullRight, {{19, 1, 74}}, {}, {}, {}, 12000});
}

TEST(Bosses, RedBalloonSlime) {
  fightFromDebugStart({"balloon2", 10, 16, 6, 40, 16, 20, 42, kFullLeft, kFullRight, {}, {}, {}, {.jump = true}, 12000});
}

TEST(Bosses, BlueSnowmanGrowsThroughSixPhases) {
  const FightLog log = fightFromDebugStart({"snowman2", 11, 17, 6, 35, 40, 15, 42, 4, 50, {}, {},
                                            {"ガトリングショットLV=16"}, {.weapon = Weapon::HopAndShoot}, 15000});
  EXPECT_EQ(log.phaseFrames.size(), 7u) << "phases 0 to 6";
}

TEST(Bosses, BlueMotherCore) {
  fightFromDebugStart({"mothercore2", 12, 18, 6, 36, 24, 44, 31, kFullLeft, kFullRight, {{33, 35, 53, true}},
                       {{20, 10, 7}, {50, 10, 8}, {40, 5, 9}}, {}, {}, 15000});
}

TEST(Bosses, TheGreatRedSlimeRisesThroughEveryPhaseAndFallsToTheChargeShot) {
  const FightLog log = fightFromDebugStart({"final", 13, 19, 0, 35, 36, 15, 42, 4, 50, {}, {},
                                            {"ガトリングショットLV=60"},
                                            {.weapon = Weapon::HopAndShoot, .charge = true}, 15000});
  EXPECT_EQ(log.phaseFrames.size(), 9u) << "phases 0 to 8";
}

// The great red slime's body starts 112 pixels below its picture's top. Under a ceiling only a
// little higher than its jumps, each head bump puts the body just under the ceiling: it never
// sinks into the rock nor is pushed up out of the room, and it lands back on the floor.
TEST(Bosses, TheGreatRedSlimeBumpsItsHeadUnderALowCeilingAndStaysInTheRoom) {
  constexpr int kCeilingRow = 34;  // rock down to row 34: free rows 35..43 (288 pixels)
  constexpr int kBodyTop = 112, kBodyBottom = 256;
  GameFolder game("boss-final-ceiling");
  if (std::getenv("HB3_KEEP_BOSS_FOLDERS")) game.keep();
  const BossCase c = {"final-ceiling", 13, 19, 0, 30, kCeilingRow + 1, 60, 42, 4, 70, {}, {}, {}, {}, 0};
  prepareRoom(game, c, "Boss_1-1");
  mapfile::MapFile m = room(c.left, c.right);
  for (int x = 0; x < mapfile::kColumns; ++x)
    for (int y = 0; y <= kCeilingRow; ++y) m.setTile(x, y, kWallTile);
  m.enemySet = c.set;
  m.enemies = {{c.bossColumn, c.bossRow, c.slot}};
  writeMap(game, "Boss_1-1", m);
  game.writeDebugStart("Boss_1-1", c.heroColumn, c.heroRow, strongHero({}));
  RunOptions o;
  o.frames = 1500;
  for (int f = 1; f <= o.frames; ++f) o.dumpFrames.push_back(f);
  const auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  int highest = 1 << 30, bumps = 0, previousTop = 0, landed = 0;
  for (int f : o.dumpFrames) {
    ASSERT_TRUE(r.dumps.count(f)) << f;
    const auto& d = r.dump(f);
    if (d.integer("scene") != 1) continue;
    int top = -1;
    for (const auto& e : d.at("enemies").items) {
      if (e.at("bossIndex").number != c.boss) continue;
      top = static_cast<int>(e.at("y").number) + kBodyTop;
      if (e.at("airborne").number == 0) landed += 1;
      ASSERT_LE(static_cast<int>(e.at("y").number) + kBodyBottom, kFloorRow * 32 - 1) << "never in the floor, frame " << f;
    }
    ASSERT_GE(top, 0) << "the slime is gone by frame " << f;
    highest = std::min(highest, top);
    if (top == (kCeilingRow + 1) * 32 + 1 && previousTop != top) bumps += 1;
    previousTop = top;
  }
  EXPECT_EQ(highest, (kCeilingRow + 1) * 32 + 1) << "the body top stops one pixel under the ceiling";
  EXPECT_GE(bumps, 2) << "it jumped into the ceiling again and again";
  EXPECT_GT(landed, 0) << "and came back down onto the floor";
}

// The first great slime's flag is set by every debug start, so this fight starts from a save.
TEST(Bosses, GreatBlueSlimeFromASave) {
  const BossCase c = {"slime", 0, 1, 8, 35, 36, 15, 42, 4, 50, {}, {}, {}, {.jump = true}, 9000};
  GameFolder game("boss-slime");
  if (std::getenv("HB3_KEEP_BOSS_FOLDERS")) game.keep();
  const std::string mapName = "Boss_1-1";
  prepareRoom(game, c, mapName);
  gApp.workingDirectory = GameString(std::string_view(game.root().string()));
  text::setWorkingDirectory(game.root().string());
  resetNewGame();
  gMap.mapName = GameString(mapName);
  Player& p = gPlayer;
  p.px = c.heroColumn * 32;
  p.py = c.heroRow * 32;
  p.level = 99;
  p.life = p.maxLife = 999;
  p.magic = p.maxMagic = 999;
  p.defenceLevel = 40;
  p.magicRegenLevel = 200;
  p.shotLevel[0] = 30;
  p.chargeLevel = 60;
  for (int& item : p.items) item = 1;
  ASSERT_EQ(saveGame(1), 1);
  // Continue slot 1 from the title: decide, decide; the field is in by frame 300.
  fight(game, c, 320, "170 b0\n215 b0\n");
}

}  // namespace
