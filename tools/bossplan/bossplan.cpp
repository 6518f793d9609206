// bossplan: finds an input that wins a boss fight in the real game and writes it as a plan (an
// input script the runner replays with --input).
//
//   bossplan --game-dir DIR --boss N [--out FILE] [--seed S] [--work DIR] [--limit FRAMES]
//            [--jobs J] [--quiet]
//
// The game starts headless from a save written at the save point before the boss's arena, with
// the hero the main route gives by then (the table below, the same one AREAS-PLAN.md states).
// The title's "continue" is chosen, a short walk takes the hero into the arena, and from there
// a search picks the hero's moves: at each decision frame the game process forks one child per
// candidate move; a child plays its move and a short continuation, scores the outcome (boss
// life taken, hero life kept, magic, the boss still in the room) and reports it through a pipe;
// the parent plays the best move and goes on. The dice of the search (the order and the extra
// candidates tried) come from --seed, so a run is repeatable. Once the boss falls the defeat
// sequence runs, its message is closed, and the plan ends a little later.
//
// The plan carries the game's seed and the settings it was found with ("#!" lines), so a replay
// in any game folder with the same content plays it the same way.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "bossplan_table.h"
#include "core/app_state.h"
#include "core/input.h"
#include "core/settings.h"
#include "enemies/damage.h"
#include "enemies/defeat.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/items.h"
#include "ui/message_window.h"
#include "world/field_state.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

// ---- Pad bits ------------------------------------------------------------------------------

constexpr int kJump = 0, kShot = 1, kShotChange = 2, kSword = 3, kDash = 4, kDecide = 0;

int button(int n) { return plat::padButton(n); }

std::string tokensOf(int bits) {
  static const struct { const char* name; int bits; } kDirections[] = {
    {"up", plat::kPadUp}, {"down", plat::kPadDown}, {"left", plat::kPadLeft}, {"right", plat::kPadRight}};
  std::string t;
  for (const auto& d : kDirections)
    if (bits & d.bits) t += std::string(t.empty() ? "" : " ") + d.name;
  for (int n = 0; n <= 9; ++n)
    if (bits & plat::padButton(n)) t += (t.empty() ? "b" : " b") + std::to_string(n);
  return t;
}

// ---- Moves ----------------------------------------------------------------------------------
// A move is the pad of each of its frames. dir: -1 left, +1 right, 0 none.

using Move = std::vector<int>;
constexpr int kPolicy = -1;  // a frame the careful-player policy below decides
int policyPad();

int dirBits(int dir) { return dir < 0 ? plat::kPadLeft : dir > 0 ? plat::kPadRight : 0; }

constexpr int kStep = 24;  // frames of one ordinary move

Move walk(int dir) { return Move(kStep, dirBits(dir)); }
Move wait() { return Move(kStep, 0); }
// Turn for a frame, then tap the shot button every five frames (a gatling burst goes on by
// itself), walking or standing; `aim` adds up or down.
Move shoot(int dir, bool walking, int aim = 0, bool once = false) {
  Move m(kStep, 0);
  for (int f = 0; f < kStep; ++f) {
    m[f] = (f == 0 || walking) ? dirBits(dir) : 0;
    if (f >= 2 && f % 5 == 2 && (!once || f == 2)) m[f] |= button(kShot);
    m[f] |= aim;
  }
  return m;
}
// A jump (held 18 frames, a second press for the double jump), drifting `drift`, shooting
// toward `dir` on the way when `fire`.
Move jump(int drift, int dir, bool fire, bool twice) {
  Move m(kStep + 8, 0);
  for (int f = 0; f < static_cast<int>(m.size()); ++f) {
    int bits = f == 0 ? dirBits(dir) : dirBits(drift);
    if (f >= 1 && f <= 16) bits |= button(kJump);
    if (twice && f >= 19 && f <= 30) bits |= button(kJump);
    if (fire && f >= 3 && f % 5 == 3) bits |= button(kShot);
    m[f] = bits;
  }
  return m;
}
// A jump straight up or drifting, firing with `aim` held all the way.
Move jumpAiming(int drift, int dir, int aim) {
  Move m = jump(drift, dir, true, true);
  for (int& bits : m) bits |= aim;
  return m;
}
// The magic sword: turn, swing twice.
Move sword(int dir, bool hop) {
  Move m(kStep, 0);
  for (int f = 0; f < kStep; ++f) {
    int bits = f == 0 ? dirBits(dir) : 0;
    if ((f >= 1 && f <= 4) || (f >= 12 && f <= 15)) bits |= button(kSword);
    if (hop && f >= 1 && f <= 12) bits |= button(kJump);
    m[f] = bits;
  }
  return m;
}
// Charge: turn, press the shot and keep it held until the charge is full, release; optionally
// walking or jumping near the end so the shot leaves from higher up.
Move charge(int dir, int drift, bool hop) {
  Move m(56, 0);
  for (int f = 0; f < 56; ++f) {
    int bits = f == 0 ? dirBits(dir) : dirBits(drift);
    if (f >= 1 && f <= 52) bits |= button(kShot);
    if (hop && f >= 40 && f <= 52) bits |= button(kJump);
    m[f] = bits;
  }
  return m;
}
// Shot change by direction: no direction the gatling, left storm, right wave, up blast, down
// gravity; then turn toward dir.
Move change(int type, int dir) {
  static const int kTypeDir[5] = {0, plat::kPadLeft, plat::kPadRight, plat::kPadUp, plat::kPadDown};
  Move m(6, 0);
  m[0] = kTypeDir[type];
  m[1] = kTypeDir[type] | button(kShotChange);
  m[4] = dirBits(dir);
  return m;
}
Move dash(int dir) {
  Move m(kStep, dirBits(dir));
  for (int f = 1; f <= 10; ++f) m[f] |= button(kDash);
  return m;
}
// Down and jump: through the one-way floor he stands on, then on toward dir.
Move dropThrough(int dir) {
  Move m(kStep, dirBits(dir));
  for (int f = 0; f < 4; ++f) m[f] = plat::kPadDown | button(kJump);
  return m;
}
Move operator+(Move a, const Move& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Candidate {
  std::string name;
  Move move;
};

// The moves tried at every decision, for the weapons the plan allows.
std::vector<Candidate> candidates(const BossSetup& b) {
  std::vector<Candidate> c;
  const bool shots = b.weapons & kUseShot;
  for (int d : {-1, 1}) {
    const std::string s = d < 0 ? " left" : " right";
    c.push_back({"walk" + s, walk(d)});
    c.push_back({"jump" + s, jump(d, d, shots, true)});
    if (shots) {
      c.push_back({"burst" + s, shoot(d, false, 0, true)});
      c.push_back({"burst and back" + s, shoot(d, false, 0, true) + walk(-d)});
      c.push_back({"jump back shooting" + s, jump(-d, d, true, true)});
      c.push_back({"volley" + s, shoot(d, false)});
      // Aimed up: for a hurt box above the hero's reach (a head, a flier).
      c.push_back({"burst up" + s, shoot(d, false, plat::kPadUp, true)});
      c.push_back({"volley up walking" + s, shoot(d, true, plat::kPadUp)});
      c.push_back({"jump shooting up" + s, jumpAiming(d, d, plat::kPadUp)});
    }
    if (b.weapons & kUseSword) c.push_back({"sword" + s, sword(d, true)});
    if (b.weapons & kUseCharge) {
      c.push_back({"charge" + s, charge(d, 0, false)});
      c.push_back({"charge hop" + s, charge(d, 0, true)});
      c.push_back({"charge walking back" + s, charge(d, -d, false)});
    }
    if (b.weapons & kUseDash) c.push_back({"dash" + s, dash(d)});
    if (b.aim) c.push_back({"drop through" + s, dropThrough(d)});
  }
  c.push_back({"wait", wait()});
  c.push_back({"careful", Move(kStep, kPolicy)});
  // Shot changes keep the facing and fire a burst with the new shot.
  for (int type = 0; type < 5; ++type)
    if (b.shotTypes & (1 << type)) c.push_back({"change to " + std::to_string(type), change(type, 0) + shoot(0, false, 0, true)});
  return c;
}

// ---- The run -----------------------------------------------------------------------------

struct Options {
  std::string gameDir, out, work;
  int boss = -1;
  uint32_t seed = 0;  // --seed; 0: the table's (else 1)
  int limit = 6000;  // fight frames
  int jobs = 2;
  int lookahead = 0;  // 0: the table's, or 60
  double weights[3] = {-1, -1, -1};  // --weights: boss, life, magic (else the table's)
  double pull = -1;                  // --pull: score per pixel nearer the boss (else the table's)
  std::string hero;  // --hero: another hero to try than the table's (for tuning the route)
  bool quiet = false;
};

enum class Stage { Title, Approach, Fight, Defeat, Done };

struct PlanState {
  Options opt;
  const BossSetup* boss = nullptr;
  std::vector<Candidate> moves;
  std::mt19937 dice;
  int frame = 0;
  Stage stage = Stage::Title;
  std::vector<int> pads;   // pads[f] = the input of frame f (index 0 unused)
  Move queue;              // the input still to play
  size_t approachStep = 0;
  int stepFrames = 0;
  int fightStart = 0;
  int fightEnd = 0;
  int startLife = 0;
  int decisions = 0;
  // A child of the search: plays its queue, then reports at `reportAt`.
  bool child = false;
  int reportFd = -1;
  int reportAt = 0;
  Move childMove;
  int childBossLife = 0;  // the boss's life when the child began
  int policyFrames = 0;  // frames the careful-player policy has played
  int stuckChildren = 0;  // tried moves that never reported (ended by the alarm)
  double aimLastX = 0;    // the aiming player: the hero's x a frame ago,
  int aimStuck = 0;       // and the frames he has backed off without moving
} gPlan;

Enemy* bossEnemy() {
  for (Enemy& e : gEnemies.enemies)
    if (e.life > 0 && e.bossIndex == gPlan.boss->boss) return &e;
  return nullptr;
}

bool inArena() { return gApp.scene == kSceneField && gMap.mapName.toUtf8() == gPlan.boss->arena; }

// The score of the state a child has reached: boss life taken counts most, then the hero's
// life; the boss leaving the room or the hero falling ends everything badly.
double score(int bossLifeBefore) {
  const Player& p = gPlayer;
  const int boss = gPlan.boss->boss;
  // A fall wins outright; sooner and with more life left is better.
  if (gProgress.bossFlags[boss]) return 1e9 - gPlan.frame + p.life * 100.0;
  if (p.life <= 0 || p.gameOver || gApp.scene != kSceneField) return -1e9;
  const Enemy* e = bossEnemy();
  if (!e || !inArena()) return -1e8;
  const double taken = bossLifeBefore - e->life;
  // Distance to the boss's hurt box: a little pull toward reach (the weapons work up close).
  const double bx = e->x + e->width / 2.0, by = e->y + e->height / 2.0;
  const double hx = p.x + 32, hy = p.y + 32;
  const double dist = std::hypot(bx - hx, by - hy);
  const double* w = gPlan.opt.weights;
  const BossSetup& b = *gPlan.boss;
  return taken * (w[0] >= 0 ? w[0] : b.bossWeight) + p.life * (w[1] >= 0 ? w[1] : b.lifeWeight) +
         p.magic * (w[2] >= 0 ? w[2] : b.magicWeight) - dist * (gPlan.opt.pull >= 0 ? gPlan.opt.pull : b.pull);
}

void startChild(const Move& move, int fd) {
  gPlan.child = true;
  gPlan.reportFd = fd;
  gPlan.queue = move;
  gPlan.childMove = move;
  gPlan.policyFrames = 0;
  const int lookahead = gPlan.opt.lookahead > 0 ? gPlan.opt.lookahead : gPlan.boss->lookahead > 0 ? gPlan.boss->lookahead : 60;
  gPlan.reportAt = gPlan.frame + std::max<int>(lookahead, move.size());
}

struct Report {
  double score;
};

// At a decision frame (called before the frame's pad is set): forks a child per candidate and
// returns the index of the best.
int decide() {
  const Enemy* e = bossEnemy();
  const int bossLife = e ? e->life : 0;
  std::vector<int> order(gPlan.moves.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::shuffle(order.begin(), order.end(), gPlan.dice);
  std::vector<double> scores(order.size(), -1e18);
  size_t next = 0;
  struct Running {
    pid_t pid;
    int fd;
    int index;
  };
  std::vector<Running> running;
  std::fflush(stdout);
  std::fflush(stderr);
  auto reap = [&](const Running& r) {
    Report rep{-1e18};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof rep)) {
      ssize_t n = read(r.fd, reinterpret_cast<char*>(&rep) + got, sizeof rep - got);
      if (n <= 0) break;
      got += n;
    }
    close(r.fd);
    int status = 0;
    waitpid(r.pid, &status, 0);
    if (got == sizeof rep) {
      scores[r.index] = rep.score;
    } else {
      // Stuck and ended by its alarm: the move is tried again, so the search does not depend
      // on when a fork happened to catch a lock.
      ++gPlan.stuckChildren;
      order.push_back(r.index);
    }
  };
  while (next < order.size() || !running.empty()) {
    while (next < order.size() && static_cast<int>(running.size()) < gPlan.opt.jobs) {
      int fds[2];
      if (pipe(fds) != 0) {
        std::perror("bossplan: pipe");
        std::exit(1);
      }
      const int index = order[next++];
      const pid_t pid = fork();
      if (pid < 0) {
        std::perror("bossplan: fork");
        std::exit(1);
      }
      if (pid == 0) {
        close(fds[0]);
        // A child plays a few hundred frames without drawing, well within a second: one that has
        // not reported in 5 s is stuck (a lock some other thread held at the fork) and the alarm
        // ends it.
        alarm(5);
        startChild(gPlan.moves[index].move, fds[1]);
        gPlan.childBossLife = bossLife;
        return -1;                    // the child goes on playing
      }
      close(fds[1]);
      running.push_back({pid, fds[0], index});
    }
    reap(running.front());
    running.erase(running.begin());
  }
  int best = order[0];
  for (size_t k = 0; k < gPlan.moves.size(); ++k) {
    const int i = order[k];
    if (scores[i] > scores[best]) best = i;
  }
  return best;
}

void childFrame() {
  if (gPlan.frame >= gPlan.reportAt || gProgress.bossFlags[gPlan.boss->boss] || gPlayer.life <= 0 ||
      gApp.scene != kSceneField) {
    Report rep{score(gPlan.childBossLife)};
    ssize_t n = write(gPlan.reportFd, &rep, sizeof rep);
    (void)n;
    _exit(0);
  }
}

void finish(const char* why) {
  const Options& o = gPlan.opt;
  const BossSetup& b = *gPlan.boss;
  std::ofstream out(o.out);
  const ButtonConfig& k = gInput.buttons;
  out << "# hinataboshi3 boss plan: boss " << b.boss << " in " << b.arena << ", found by tools/bossplan --boss "
      << b.boss << " --seed " << o.seed << "\n";
  out << "# start: save slot 1 in " << b.saveMap << " at tile (" << b.saveColumn << ", " << b.saveRow
      << "), the hero of tools/bossplan/bossplan_table.h; " << why << "\n";
  out << "#! seed " << o.seed << "\n";
  out << "#! settings windowed=1 volume=0 shotChange=" << gSettings.shotChangeMethod << " software=0 buttons=" << k.ok
      << "," << k.cancel << "," << k.jump << "," << k.shot << "," << k.shotChange << "," << k.sword << "," << k.dash << ","
      << k.downHold << "," << k.status << "\n";
  out << "#! fight " << gPlan.fightStart << " " << gPlan.fightEnd << " life " << gPlan.startLife << " " << gPlayer.life
      << " of " << gPlayer.maxLife << "\n";
  const int last = static_cast<int>(gPlan.pads.size()) - 1;
  for (int f = 1; f <= last;) {
    int g = f;
    while (g + 1 <= last && gPlan.pads[g + 1] == gPlan.pads[f]) ++g;
    if (gPlan.pads[f]) {
      out << f;
      if (g > f) out << "-" << g;
      out << " " << tokensOf(gPlan.pads[f]) << "\n";
    }
    f = g + 1;
  }
  // The last frame, so the replay's length covers the message and the walk after it.
  out << "# end\n" << last << " \n";
  out.close();
  if (!out) std::fprintf(stderr, "bossplan: cannot write %s\n", o.out.c_str());
  std::printf("boss %d: %s; fight frames %d..%d, hero life %d -> %d of %d; plan %s\n", b.boss, why, gPlan.fightStart,
              gPlan.fightEnd, gPlan.startLife, gPlayer.life, gPlayer.maxLife, o.out.c_str());
  if (gPlan.stuckChildren > 0) std::printf("boss %d: %d tried moves never reported\n", b.boss, gPlan.stuckChildren);
  std::fflush(stdout);
  plat::shutdown();
  std::exit(std::strcmp(why, "won") == 0 ? 0 : 1);
}

// The continuation after a tried move, and one of the moves itself: a plain careful player
// who keeps his distance from the boss, faces it and fires (a gatling burst now and then, or
// a full charge when the fight is meant for the charge shot), resting in between so magic
// comes back.
int aimingPad(const Enemy& e, int t);

int policyPad() {
  PlanState& s = gPlan;
  const Enemy* e = bossEnemy();
  const int t = s.policyFrames++;
  if (!e) return 0;
  if (s.boss->aim) return aimingPad(*e, t);
  const Player& p = gPlayer;
  const double bx = e->x + e->width / 2.0, hx = p.x + 32;
  const int toward = bx >= hx ? 1 : -1;
  const double by = e->y + e->height / 2.0, hy = p.y + 32;
  const bool close = std::fabs(bx - hx) < e->width / 2.0 + 96 && std::fabs(by - hy) < e->height / 2.0 + 96;
  const bool chargeFight = s.boss->weapons & kUseCharge;
  if (close && !(chargeFight && p.chargeFrames > 0)) {
    // Too close: walk away, hopping now and then over whatever is in the way.
    int bits = dirBits(-toward);
    if (t % 32 < 14) bits |= button(kJump);
    return bits;
  }
  if (chargeFight) {
    // Hold until the charge is full, turning to the boss, then let go.
    if (p.chargeFrames >= 48) return 0;
    if (p.magic < 22 && p.chargeFrames == 0) return 0;
    return (t % 8 == 0 ? dirBits(toward) : 0) | button(kShot);
  }
  if (t % 16 == 0) return dirBits(toward);
  if (t % 16 == 2 && p.magic > 12) return button(kShot);
  return 0;
}

// The careful player for a boss whose hurt box sits above the hero's shots (a head): he keeps
// the distance from which a shot aimed up (45 degrees) meets the hurt box, fires straight when
// it is level with him, stays out of the body's way (hopping away from it, and over it while it
// is low enough), and lets magic come back between bursts.
int aimingPad(const Enemy& e, int t) {
  const Player& p = gPlayer;
  const HitBox hurt = enemyHurtBox(e), body = enemyBodyBox(e);
  const double hx = (hurt.left + hurt.right) / 2.0, hy = (hurt.top + hurt.bottom) / 2.0;
  const int toward = hx >= p.x + 32 ? 1 : -1;
  // Where the middle of a shot leaves him, facing the hurt box: level (y + 23) or aimed up
  // (y + 5), 64 px ahead of his left edge facing right, 8 facing left.
  // A shot is spent on the first box of the boss it meets, so it must enter the hurt box
  // through its near side: the distance that counts is to that side.
  const double mx = p.x + (toward > 0 ? 64 : 8);
  const double dx = toward > 0 ? hurt.left - mx : mx - hurt.right;
  const double up = p.y + 5 - hy;  // up > 0: the hurt box is higher
  const double halfHeight = (hurt.bottom - hurt.top) / 2.0;
  // The body's reach (only where it is level with him): too close, get away, hopping now and
  // then so shots and small hops pass under.
  const bool bodyLevel = body.bottom > p.y && body.top < p.y + 64;
  const double gap = !bodyLevel ? 1e9 : toward > 0 ? body.left - (p.x + 44) : (p.x + 18) - body.right;
  const bool level = std::fabs(p.y + 23 - hy) <= halfHeight + 4;
  const double want = level ? 160 : std::max(96.0, up);  // the distance to fight from
  // Backing off but not moving: a wall behind him.
  double& lastX = gPlan.aimLastX;
  int& stuck = gPlan.aimStuck;
  int bits = 0;
  if (gap < 40 || dx < want - 48) {
    stuck = (t > 0 && std::fabs(p.x - lastX) < 0.5) ? stuck + 1 : 0;
    bits = dirBits(-toward);
    // Cornered: drop through the floor if it is one-way (and then on under it), else jump
    // (double) toward it, over it while it is low enough.
    const bool cornered = stuck > 6;
    if (cornered) bits = dirBits(toward);
    if (cornered && stuck < 10) bits = plat::kPadDown | button(kJump);
    else if (t % 40 < 16 || (cornered && t % 40 >= 20 && t % 40 < 34)) bits |= button(kJump);
  } else if (dx > want + halfHeight + 16) {
    bits = dirBits(toward);
  } else if (t % 5 == 0) {
    bits = dirBits(toward);  // face it
  }
  lastX = p.x;
  // Fire only along a line that meets the hurt box: magic is what runs out.
  const bool onLine = level ? dx < 400 : up > 0 && std::fabs(dx - up) < halfHeight + 8;
  if (onLine && p.magic > 8 && t % 5 == 2) {
    bits |= button(kShot);
    if (!level && up > 0) bits |= plat::kPadUp;
  }
  return bits;
}

// The pad of this frame, decided by the stage.
int nextPad() {
  PlanState& s = gPlan;
  if (!s.queue.empty()) {
    const int pad = s.queue.front();
    s.queue.erase(s.queue.begin());
    return pad == kPolicy ? policyPad() : pad;
  }
  if (s.child) return policyPad();
  switch (s.stage) {
    case Stage::Title: {
      // Continue slot 1: decide on the title menu, decide on the dialog's "continue".
      if (gApp.scene == kSceneField && !gApp.fading) {
        s.stage = Stage::Approach;
        return nextPad();
      }
      static int lastPress = 0;
      const bool ready = gApp.scene == kSceneTitle && !gApp.fading;
      if (ready && s.frame - lastPress > 30 && s.frame > 150) {
        lastPress = s.frame;
        return button(kDecide);
      }
      return 0;
    }
    case Stage::Approach: {
      const BossSetup& b = *s.boss;
      while (s.approachStep < b.approach.size()) {
        const ApproachStep& st = b.approach[s.approachStep];
        if (st.done(s.stepFrames)) {
          ++s.approachStep;
          s.stepFrames = 0;
          continue;
        }
        if (++s.stepFrames > st.within) {
          std::fprintf(stderr, "bossplan: approach step \"%s\" not done in %d frames (%s px %d py %d)\n", st.what,
                       st.within, gMap.mapName.toUtf8().c_str(), gPlayer.px, gPlayer.py);
          finish("lost on the way in");
        }
        // A box opened on the way shows its message: decide closes it (every other frame, so
        // each press is a fresh one).
        if (gMessageWindow.open) return s.frame % 2 ? button(kDecide) : 0;
        return st.pad;
      }
      s.stage = Stage::Fight;
      s.fightStart = s.frame;
      s.startLife = gPlayer.life;
      if (!s.opt.quiet) std::printf("boss %d: in the arena at frame %d, px %d py %d\n", b.boss, s.frame, gPlayer.px, gPlayer.py);
      return nextPad();
    }
    case Stage::Fight: {
      if (gProgress.bossFlags[s.boss->boss] || gBossDefeat.framesLeft > 0) {
        s.stage = Stage::Defeat;
        s.fightEnd = s.frame - 1;  // the frame whose play felled the boss
        s.stepFrames = 0;
        return nextPad();
      }
      if (gPlayer.life <= 0 || gApp.scene != kSceneField) finish("lost: the hero fell");
      if (!bossEnemy() || !inArena()) finish("lost: the boss or the hero left the arena");
      if (s.frame - s.fightStart > s.opt.limit) finish("lost: out of time");
      const int best = decide();
      if (best < 0) return nextPad();  // a child: play its move
      ++s.decisions;
      if (!s.opt.quiet && s.decisions % 10 == 0) {
        const Enemy* e = bossEnemy();
        std::printf("  frame %d: boss life %d, hero life %d magic %.0f, %s\n", s.frame, e ? e->life : 0, gPlayer.life,
                    gPlayer.magic, s.moves[best].name.c_str());
        std::fflush(stdout);
      }
      s.queue = s.moves[best].move;
      s.policyFrames = 0;
      return nextPad();
    }
    case Stage::Defeat: {
      // The sequence, then its message: decide closes it once it shows; a little more field.
      // (The sequence's boss number goes back to 0 when it ends, so the message's window tells
      // when it was read, not that number: boss 0 would never seem done.)
      ++s.stepFrames;
      static bool messageShown = false;
      if (gBossDefeat.framesLeft == 0 && gMessageWindow.open) {
        messageShown = true;
        if (s.stepFrames > 300 && s.stepFrames % 20 == 0) return button(kDecide);
        return 0;
      }
      if (s.stepFrames > 300 && messageShown && !gMessageWindow.open && !gField.bossSequenceRunning &&
          gApp.scene == kSceneField) {
        s.stage = Stage::Done;
        s.stepFrames = 0;
      }
      if (s.stepFrames > 1200) finish("lost: the message never closed");
      return 0;
    }
    case Stage::Done:
      // A fight won with less than a quarter of the hero's life is not the careful player's.
      if (++s.stepFrames > 60) finish(gPlayer.life * 4 >= gPlayer.maxLife ? "won" : "lost: won with under a quarter of his life");
      return 0;
  }
  return 0;
}

void onInputFrame() {
  PlanState& s = gPlan;
  ++s.frame;
  if (s.child) childFrame();
  // The fall is noticed in the frame after it, not only when the next move is chosen.
  if (!s.child && s.stage == Stage::Fight && (gProgress.bossFlags[s.boss->boss] || gBossDefeat.framesLeft > 0)) {
    s.stage = Stage::Defeat;
    s.fightEnd = s.frame - 1;  // the frame whose play felled the boss
    s.stepFrames = 0;
    s.queue.clear();
  }
  const int pad = nextPad();
  if (!s.child) {
    if (static_cast<int>(s.pads.size()) <= s.frame) s.pads.resize(s.frame + 1, 0);
    s.pads[s.frame] = pad;
  }
  plat::setScriptedInput(pad, false, false, false);
}

void onStart(uint32_t) {
  // The settings every plan is found and replayed with: volume 0, shot change by direction,
  // the buttons as built in.
  gSettings.volume = 0;
  gSettings.shotChangeMethod = 2;
  gInput.buttons = ButtonConfig();
  plat::useScriptedInput(true);
  // The search forks the game process, and a child holds only the thread that forked it: a
  // mixer lock taken by the audio device's thread at that moment would never be released in
  // the child. Headless play never waits for a sound, so the device is paused for good (its
  // thread then plays silence without the lock), after letting a running callback end.
  for (SDL_AudioDeviceID id = 1; id <= 8; ++id) SDL_PauseAudioDevice(id, 1);
  SDL_Delay(20);
  // Nothing is looked at: the game plays without drawing, as a verified replay does (the play
  // is the same frame for frame), several times faster.
  plat::setDrawing(false);
}

int usage(const char* message) {
  std::fprintf(stderr, "bossplan: %s\n", message);
  std::fprintf(stderr,
               "usage: bossplan --game-dir DIR --boss N [--out FILE] [--seed S] [--work DIR] [--limit FRAMES] [--jobs "
               "J] [--lookahead FRAMES] [--weights B,L,M] [--pull P] [--hero L,LIFE,MAGIC,DEF,REGEN,G,S,W,B,GR,C] [--quiet] | --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options& o = gPlan.opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    auto number = [&](int& out) {
      if (!more) return false;
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      if (*end || v < 0 || v > 100000000) return false;
      out = static_cast<int>(v);
      return true;
    };
    int v = 0;
    if (a == "--game-dir" && more) o.gameDir = argv[++i];
    else if (a == "--out" && more) o.out = argv[++i];
    else if (a == "--work" && more) o.work = argv[++i];
    else if (a == "--boss") { if (!number(o.boss)) return usage("--boss needs a number"); }
    else if (a == "--seed") { if (!number(v) || v == 0) return usage("--seed needs a number from 1"); o.seed = static_cast<uint32_t>(v); }
    else if (a == "--limit") { if (!number(o.limit)) return usage("--limit needs a number"); }
    else if (a == "--jobs") { if (!number(o.jobs) || o.jobs < 1) return usage("--jobs needs a number"); }
    else if (a == "--lookahead") { if (!number(o.lookahead)) return usage("--lookahead needs a number"); }
    else if (a == "--weights" && more) {
      if (std::sscanf(argv[++i], "%lf,%lf,%lf", &o.weights[0], &o.weights[1], &o.weights[2]) != 3)
        return usage("--weights needs BOSS,LIFE,MAGIC");
    }
    else if (a == "--pull" && more) {
      if (std::sscanf(argv[++i], "%lf", &o.pull) != 1 || o.pull < 0) return usage("--pull needs a number");
    }
    else if (a == "--hero" && more) o.hero = argv[++i];
    else if (a == "--quiet") o.quiet = true;
    else if (a == "--list") {
      // The bosses the table knows, for scripts.
      for (const BossSetup& b : bossSetups()) std::printf("%d ", b.boss);
      std::printf("\n");
      return 0;
    }
    else return usage(("unknown argument " + a).c_str());
  }
  if (o.gameDir.empty() || o.boss < 0) return usage("--game-dir and --boss are required");
  const BossSetup* setup = findBossSetup(o.boss);
  if (!setup) return usage(("no plan set-up for boss " + std::to_string(o.boss)).c_str());
  static BossSetup tried = *setup;
  if (!o.hero.empty()) {
    // level,life,magic,defence,regen,gatling,storm,wave,blast,gravity,charge
    RouteHero& h = tried.hero;
    if (std::sscanf(o.hero.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &h.level, &h.life, &h.magic, &h.defence,
                    &h.regen, &h.shots[0], &h.shots[1], &h.shots[2], &h.shots[3], &h.shots[4], &h.charge) != 11)
      return usage("--hero needs LEVEL,LIFE,MAGIC,DEFENCE,REGEN,GATLING,STORM,WAVE,BLAST,GRAVITY,CHARGE");
  }
  gPlan.boss = &tried;
  if (o.seed == 0) o.seed = tried.seed > 0 ? static_cast<uint32_t>(tried.seed) : 1;
  char name[32];
  std::snprintf(name, sizeof name, "boss-%02d", o.boss);
  if (o.out.empty()) o.out = std::string(name) + ".txt";
  if (o.work.empty()) o.work = (fs::temp_directory_path() / ("bossplan-" + std::string(name) + "-" + std::to_string(getpid()))).string();
  o.out = fs::absolute(o.out).string();

  // A game folder of its own: the content linked in, a save folder with the start save.
  std::error_code ec;
  const fs::path game = fs::absolute(o.gameDir), work = fs::absolute(o.work);
  fs::remove_all(work, ec);
  fs::create_directories(work / "save", ec);
  for (const char* dir : {"data", "sound", "map", "text"}) fs::create_directory_symlink(game / dir, work / dir, ec);
  if (ec || !fs::exists(work / "map")) return usage(("cannot make the work folder " + work.string()).c_str());
  if (chdir(work.c_str()) != 0) return usage("cannot enter the work folder");
  if (!bossplan::writeStartSave(*gPlan.boss, work.string())) return usage("cannot write the start save");

  gPlan.moves = candidates(*gPlan.boss);
  gPlan.dice.seed(o.seed);
  gPlan.pads.assign(1, 0);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setInputFrameHook(onInputFrame);
  GameLaunch launch;
  launch.headless = true;
  launch.seeded = true;
  launch.seed = o.seed;
  launch.onStart = onStart;
  gameMain(launch);
  finish("lost: the game ended");
  return 1;
}
