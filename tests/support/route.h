// Plays a route through the real game the way a player does: each step holds its input from
// the frame after the previous step's goal until its own goal shows in the state dump (the hero
// has landed on a ledge, a box stands open, the map has changed), so no step waits for a guessed
// frame.
//
// The runner has no save states, so finding a step's goal frame replays the route so far from
// the start. To keep that cost once per route and not once per run, the frames found are kept
// as a plan in the build tree (tests/e2e/route_plans holds a copy for a fresh build). The next
// run plays the whole planned route in one go and checks that every goal shows at its planned
// frame and not in the frame before (the state is dumped in those two frames only, which keeps
// a planned run quick); from the first step that does not (the game or the route changed), the
// rest is found again step by step and the build tree's plan rewritten.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/game_harness.h"

namespace route {

using State = testjson::Value;
using Goal = std::function<bool(const State&)>;
// Input script lines for the frames from..to (both included); a step's input must give the
// same lines for the frames it shares with a longer window.
using Input = std::function<std::string(int from, int to)>;

inline std::string span(int from, int to, const std::string& tokens) {
  if (to < from) return "";
  return std::to_string(from) + "-" + std::to_string(to) + " " + tokens + "\n";
}

// Tokens held the whole step ("" holds nothing).
inline Input hold(std::string tokens) {
  return [tokens](int from, int to) { return span(from, to, tokens); };
}

// `tokens` pressed for one frame every `every` frames, with `held` held throughout.
inline Input taps(std::string tokens, int every, std::string held = "") {
  return [=](int from, int to) {
    std::string s = held.empty() ? "" : span(from, to, held);
    for (int f = from; f <= to; f += every) s += span(f, f, tokens);
    return s;
  };
}

// Phases of fixed length in order; a length of 0 lasts to the end of the step.
inline Input then(std::vector<std::pair<int, Input>> phases) {
  return [phases](int from, int to) {
    std::string s;
    int f = from;
    for (const auto& [length, input] : phases) {
      if (f > to) break;
      int end = length == 0 ? to : std::min(to, f + length - 1);
      s += input(f, end);
      f = end + 1;
    }
    return s;
  };
}

// A jump: one frame with the jump button up (a jump needs a fresh press), then held, with an
// optional direction (and dash) held throughout.
inline Input jump(const std::string& direction = "") {
  return then({{1, hold(direction)}, {0, hold(direction.empty() ? "b0" : "b0 " + direction)}});
}

// Down and jump: through a one-way ledge.
inline Input dropThrough() { return then({{1, hold("down")}, {0, hold("down b0")}}); }

// Walking left and right by turns, `period` frames each: down a zigzag of one-way ledges.
inline Input zigzag(int period) {
  return [period](int from, int to) {
    std::string s;
    bool left = true;
    for (int f = from; f <= to; f += period, left = !left)
      s += span(f, std::min(to, f + period - 1), left ? "left" : "right");
    return s;
  };
}

// ---- Goals --------------------------------------------------------------------------------

inline int px(const State& s) { return s.integer("player.px"); }
inline int py(const State& s) { return s.integer("player.py"); }

// Standing (not airborne) on the floor whose top is tile row `row`, with px in [minX, maxX].
inline Goal landed(int row, int minX = -100000, int maxX = 100000) {
  return [=](const State& s) {
    return s.integer("player.airborne") == 0 && py(s) == row * 32 - 64 && px(s) >= minX && px(s) <= maxX;
  };
}
inline Goal atLeastX(int x) { return [x](const State& s) { return px(s) >= x; }; }
inline Goal atMostX(int x) { return [x](const State& s) { return px(s) <= x; }; }
inline Goal stopped() { return [](const State& s) { return s.num("player.vx") == 0.0; }; }
inline Goal airborne() { return [](const State& s) { return s.integer("player.airborne") == 1; }; }
// Rising has ended (the apex, or the head hit something), at `minY` or lower on the screen.
inline Goal pastApex(int minY = -100000) {
  return [minY](const State& s) {
    return s.integer("player.airborne") == 1 && s.num("player.vy") > 0.0 && py(s) >= minY;
  };
}
inline Goal inMap(const std::string& name) { return [name](const State& s) { return s.str("mapName") == name; }; }
inline Goal boxOpened(int index) {
  return [index](const State& s) { return s.integer("boxes." + std::to_string(index)) == 0; };
}
inline Goal both(Goal a, Goal b) {
  return [a, b](const State& s) { return a(s) && b(s); };
}
inline Goal either(Goal a, Goal b) {
  return [a, b](const State& s) { return a(s) || b(s); };
}

// ---- The route ----------------------------------------------------------------------------

struct Step {
  std::string what;
  Input input;
  Goal goal;
  int within;  // frames the goal may take
};

class Route {
 public:
  // `name` names the route's plan; `firstFrame` is where the first step's input starts (a
  // debug start shows the field at about frame 90: let the first step's goal wait for it).
  explicit Route(std::string name, int firstFrame = 85) : name_(std::move(name)), first_(firstFrame) {}

  Route& step(std::string what, Input input, Goal goal, int within = 240) {
    steps_.push_back({std::move(what), std::move(input), std::move(goal), within});
    return *this;
  }
  // Opens box `index` by walking into it (`direction`) and confirming its message until the
  // box shows open.
  Route& openBox(int index, const std::string& direction, int within = 240) {
    ++boxes_;
    return step("box " + std::to_string(index), taps("b0", 8, direction), boxOpened(index), within);
  }
  int boxes() const { return boxes_; }

  // Plays the route in the game folder; false (with a test failure naming the step) when a
  // goal does not show in time. The state at the last goal is kept.
  bool play(const harness::GameFolder& game) {
    std::vector<int> plan = readPlan();
    script_.clear();
    next_ = first_;
    size_t done = verifyPlan(game, plan, script_, next_);
    for (size_t i = done; i < steps_.size(); ++i) {
      if (!find(game, i, script_, next_)) return false;
      plan.resize(i);
      plan.push_back(next_ - 1);
      writePlan(plan);
    }
    return true;
  }

  // After play: the state at the last goal, its frame, and the input script up to it.
  const State& state() const { return state_; }
  int frame() const { return next_ - 1; }
  const std::string& script() const { return script_; }

 private:
  std::filesystem::path planPath() const {
    return std::filesystem::path(HB3_GAME_DIR).parent_path() / "test-games" / "route-plans" / (name_ + ".txt");
  }
  std::filesystem::path seedPath() const {
    return std::filesystem::path(HB3_SOURCE_DIR) / "tests" / "e2e" / "route_plans" / (name_ + ".txt");
  }

  // The plan: one line per step, its goal frame and its name.
  std::vector<int> readPlan() const {
    std::vector<int> frames;
    std::ifstream in(std::filesystem::exists(planPath()) ? planPath() : seedPath());
    std::string line;
    while (std::getline(in, line) && frames.size() < steps_.size()) {
      std::istringstream words(line);
      int frame = 0;
      std::string what;
      if (!(words >> frame) || !std::getline(words >> std::ws, what) || what != steps_[frames.size()].what) break;
      frames.push_back(frame);
    }
    return frames;
  }
  void writePlan(const std::vector<int>& frames) const {
    std::filesystem::create_directories(planPath().parent_path());
    std::ofstream out(planPath());
    for (size_t i = 0; i < frames.size(); ++i) out << frames[i] << " " << steps_[i].what << "\n";
  }

  // Plays the planned steps in one run; returns how many of them reach their goal at their
  // planned frame and not the frame before, with the script and next frame after them.
  size_t verifyPlan(const harness::GameFolder& game, const std::vector<int>& plan, std::string& script, int& next) {
    if (plan.empty()) return 0;
    harness::RunOptions o;
    o.frames = plan.back();
    int from = first_;
    for (size_t i = 0; i < plan.size(); ++i) {
      o.input += steps_[i].input(from, plan[i]);
      from = plan[i] + 1;
    }
    for (int f : plan) {
      if (o.dumpFrames.empty() || o.dumpFrames.back() < f - 1) o.dumpFrames.push_back(f - 1);
      if (o.dumpFrames.back() < f) o.dumpFrames.push_back(f);
    }
    harness::RunResult r = harness::run(game, o);
    if (r.exitCode != 0) return 0;
    from = first_;
    size_t ok = 0;
    for (; ok < plan.size(); ++ok) {
      const Step& s = steps_[ok];
      if (plan[ok] < from || plan[ok] > from + s.within) break;
      const int before = plan[ok] - 1;
      const bool sooner = before >= from && (!r.dumps.count(before) || s.goal(r.dumps.at(before)));
      if (sooner || !r.dumps.count(plan[ok]) || !s.goal(r.dumps.at(plan[ok]))) break;
      script += s.input(from, plan[ok]);
      state_ = r.dumps.at(plan[ok]);
      from = plan[ok] + 1;
    }
    next = from;
    return ok;
  }

  // Finds the frame where step i's goal first shows, trying a short window before the full one.
  bool find(const harness::GameFolder& game, size_t i, std::string& script, int& next) {
    const Step& s = steps_[i];
    std::string where = "no state";
    for (int within : {std::min(s.within, 60), s.within}) {
      const int to = next + within;
      harness::RunOptions o;
      o.frames = to;
      o.input = script + s.input(next, to);
      for (int f = next; f <= to; ++f) o.dumpFrames.push_back(f);
      harness::RunResult r = harness::run(game, o);
      if (r.exitCode != 0) {
        ADD_FAILURE() << name_ << ", step \"" << s.what << "\": the runner exited with " << r.exitCode << "\n" << r.errors;
        return false;
      }
      for (int f = next; f <= to; ++f) {
        auto it = r.dumps.find(f);
        if (it == r.dumps.end() || !s.goal(it->second)) continue;
        script += s.input(next, f);
        state_ = it->second;
        next = f + 1;
        return true;
      }
      if (!r.dumps.empty()) {
        const State& last = r.dumps.rbegin()->second;
        where = last.str("mapName") + " px " + std::to_string(px(last)) + " py " + std::to_string(py(last));
      }
      if (within == s.within) break;
    }
    ADD_FAILURE() << name_ << ": step \"" << s.what << "\" not reached within " << s.within << " frames (after \""
                  << (i == 0 ? std::string("the start") : steps_[i - 1].what) << "\"); the hero is at " << where;
    return false;
  }

  std::string name_;
  int first_;
  std::vector<Step> steps_;
  State state_;
  std::string script_;
  int next_ = 0;
  int boxes_ = 0;
};

}  // namespace route
