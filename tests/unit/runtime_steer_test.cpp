// The steering protocol's readers: command lines and the dump fields conditions look at.
#include <gtest/gtest.h>

#include <string>

#include "app/steer.h"
#include "platform/platform.h"

namespace {

// Words after step's frame count name held inputs: up maps to kPadUp, b3 to padButton(3) and esc
// sets escape. The trailing \r is tolerated.
TEST(SteerCommands, ReadsEachCommandAndRefusesBadLines) {
  SteerCommand c;
  std::string error;
  ASSERT_TRUE(parseSteerCommand("step 12 up b3 esc\r", c, error)) << error;
  EXPECT_EQ(c.kind, SteerCommand::kStep);
  EXPECT_EQ(c.frames, 12);
  EXPECT_EQ(c.hold.padBits, plat::kPadUp | plat::padButton(3));
  EXPECT_TRUE(c.hold.escape);

  // until takes a frame limit, then field-operator-value conditions, then held inputs; here that
  // is three conditions with right as the hold.
  ASSERT_TRUE(parseSteerCommand("until 600 scene=1 title.moving!=0 player.x>=10 right", c, error)) << error;
  EXPECT_EQ(c.kind, SteerCommand::kUntil);
  ASSERT_EQ(c.conditions.size(), 3u);
  EXPECT_EQ(c.conditions[1].field, "title.moving");
  EXPECT_EQ(c.conditions[1].op, SteerCondition::kNe);
  EXPECT_EQ(c.conditions[2].op, SteerCondition::kGe);
  EXPECT_EQ(c.hold.padBits, plat::kPadRight);

  // The shot path is the rest of the line, with inner spaces kept and the trailing space dropped.
  ASSERT_TRUE(parseSteerCommand("shot out dir/a b.png ", c, error));
  EXPECT_EQ(c.path, "out dir/a b.png");
  // A comment-only line parses as kNone instead of failing.
  ASSERT_TRUE(parseSteerCommand("   # nothing", c, error));
  EXPECT_EQ(c.kind, SteerCommand::kNone);

  // Each must fail with a message. They cover missing, negative, garbled and oversized counts, a
  // condition on step, an until without conditions, and conditions with an empty field, empty path
  // segment, empty value or no operator. They also cover shot or record with nothing after, extra
  // words after quit or stop, and an unknown verb.
  const char* const bad[] = {"step", "step -1", "step 1x", "step 100000001", "step 3 scene=1", "until 5",
                             "until 5 =3", "until 5 a..b=1", "until 5 scene=", "until 5 x!3", "shot",
                             "record", "quit now", "stop it", "walk 3"};
  for (const char* line : bad) {
    error.clear();
    EXPECT_FALSE(parseSteerCommand(line, c, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
  // The embedded NUL byte makes an otherwise valid line fail.
  EXPECT_FALSE(parseSteerCommand(std::string("step 1\0", 7), c, error));
}

TEST(SteerConditions, LookUpDumpFieldsByPath) {
  const std::string dump =
      R"({"frame":7,"scene":1,"mapName":"Home_1-1","player":{"x":12.5,"airborne":0},)"
      R"("enemies":[{"kind":3},{"kind":14,"name":"a\"b\u3042"}],"empty":{},"list":[]})";
  const struct {
    const char* field;
    const char* value;  // nullptr: not there
  } lookups[] = {
    {"frame", "7"}, {"mapName", "Home_1-1"}, {"player.x", "12.5"}, {"enemies.1.kind", "14"},
    {"enemies.1.name", "a\"b\xe3\x81\x82"}, {"player", R"({"x":12.5,"airborne":0})"}, {"enemies.2.kind", nullptr},
    {"player.y", nullptr}, {"empty.x", nullptr}, {"list.0", nullptr}, {"frame.x", nullptr}, {"enemies.x", nullptr},
  };
  for (const auto& l : lookups) {
    std::string v;
    EXPECT_EQ(findJsonValue(dump, l.field, v), l.value != nullptr) << l.field;
    if (l.value) {
      EXPECT_EQ(v, l.value) << l.field;
    }
  }
  std::string v;
  EXPECT_FALSE(findJsonValue(R"({"a":)", "a", v));
  // A document of 200 unclosed brackets yields no value.
  EXPECT_FALSE(findJsonValue(std::string(200, '['), "0", v));

  // Numbers compare by value, so 1.0 equals 1. Text supports only equality, so mapName>3 is false.
  // A missing field makes any condition false, != included.
  const struct {
    const char* condition;
    bool holds;
  } conditions[] = {
    {"scene=1", true},        {"scene=1.0", true},        {"scene!=1", false},     {"player.x>12", true},
    {"player.x<12.5", false}, {"player.x<=12.5", true},   {"mapName=Home_1-1", true}, {"mapName>3", false},
    {"missing=0", false},     {"missing!=0", false},      {"enemies.0.kind>=3", true},
  };
  for (const auto& c : conditions) {
    SteerCommand command;
    std::string error;
    ASSERT_TRUE(parseSteerCommand(std::string("until 1 ") + c.condition, command, error)) << error;
    EXPECT_EQ(steerConditionHolds(dump, command.conditions[0]), c.holds) << c.condition;
  }
}

}  // namespace
