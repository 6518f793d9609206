// Game controllers, pressed through SDL's virtual joysticks (dummy video driver): every button
// of the README's table reaches its pad bit, the d-pad and the left stick (with its dead zone)
// give the four directions, pads plugged in and out mid-game leave nothing held, and with two
// pads the first one plugged in is the one that plays.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace {

// The virtual pad's layout: buttons 0..9 in the README's order, one hat, the left stick on
// axes 0 and 1.
constexpr int kAxes = 6, kButtons = 15, kHats = 1;
constexpr const char* kLayout =
    "Virtual Test Pad,a:b0,b:b1,x:b2,y:b3,leftshoulder:b4,rightshoulder:b5,back:b6,start:b7,leftstick:b8,"
    "rightstick:b9,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,rightx:a2,righty:a3,"
    "lefttrigger:a4,righttrigger:a5,";

int deviceIndexOf(SDL_Joystick* stick) {
  const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  return -1;
}

class Controller : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    // The dummy driver's window never has the input focus, where SDL drops pad input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    plat::Config config;
    config.noHardware3D = 1;
    ASSERT_EQ(plat::init(config), 0);
    // The mapping names the pad by its identifier, which a first pad shows; every virtual pad
    // of this layout has the same one. Mappings carry it without the name checksum (the
    // third and fourth bytes), as in gamecontrollerdb.txt; the test's mapping replaces the
    // layout SDL makes up for virtual pads.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, kHats);
    ASSERT_GE(index, 0) << SDL_GetError();
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    SDL_JoystickDetachVirtual(index);
    std::string id(guid);
    id.replace(4, 4, "0000");
    ASSERT_EQ(SDL_GameControllerAddMapping((id + "," + kLayout).c_str()), 1) << SDL_GetError();
    plat::processMessages();
  }

  void TearDown() override {
    for (SDL_Joystick*& pad : pads_) {
      if (pad) unplug(pad);
    }
    plat::shutdown();
  }

  // Plugs in a pad and lets the game see it (the hot-plug event of a running game).
  SDL_Joystick* plugIn() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, kHats);
    EXPECT_GE(index, 0) << SDL_GetError();
    EXPECT_STREQ(SDL_GameControllerNameForIndex(index), "Virtual Test Pad") << "the test's mapping applies";
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    EXPECT_NE(pad, nullptr) << SDL_GetError();
    for (SDL_Joystick*& slot : pads_) {
      if (!slot) {
        slot = pad;
        break;
      }
    }
    plat::processMessages();
    return pad;
  }

  // Pulls the pad out. The game hears of it with its next messages; reading the pad before
  // that (as modal loops do) must already see nothing held.
  void unplug(SDL_Joystick* pad, bool tellGame = true) {
    const int index = deviceIndexOf(pad);
    SDL_JoystickClose(pad);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    for (SDL_Joystick*& slot : pads_) {
      if (slot == pad) slot = nullptr;
    }
    if (tellGame) plat::processMessages();
  }

  SDL_Joystick* pads_[4] = {};
};

// The README's table, pad button n = the n-th button of the layout.
TEST_F(Controller, EveryButtonReachesItsPadBit) {
  SDL_Joystick* pad = plugIn();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(plat::padState(), 0);
  for (int n = 0; n <= 9; ++n) {
    SDL_JoystickSetVirtualButton(pad, n, SDL_PRESSED);
    EXPECT_EQ(plat::padState(), plat::padButton(n)) << "button " << n;
    SDL_JoystickSetVirtualButton(pad, n, SDL_RELEASED);
    EXPECT_EQ(plat::padState(), 0) << "button " << n << " released";
  }
  // Several at once add up.
  SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, 7, SDL_PRESSED);
  EXPECT_EQ(plat::padState(), plat::padButton(0) | plat::padButton(7));
  // The triggers and the right stick are no pad buttons.
  SDL_JoystickSetVirtualButton(pad, 0, SDL_RELEASED);
  SDL_JoystickSetVirtualButton(pad, 7, SDL_RELEASED);
  SDL_JoystickSetVirtualAxis(pad, 4, 32767);
  SDL_JoystickSetVirtualAxis(pad, 2, -32768);
  EXPECT_EQ(plat::padState(), 0);
}

TEST_F(Controller, DpadAndLeftStickGiveTheFourDirections) {
  SDL_Joystick* pad = plugIn();
  ASSERT_NE(pad, nullptr);
  const struct {
    Uint8 hat;
    int bits;
  } hats[] = {
      {SDL_HAT_UP, plat::kPadUp},         {SDL_HAT_DOWN, plat::kPadDown},
      {SDL_HAT_LEFT, plat::kPadLeft},     {SDL_HAT_RIGHT, plat::kPadRight},
      {SDL_HAT_RIGHTUP, plat::kPadRight | plat::kPadUp},
      {SDL_HAT_LEFTDOWN, plat::kPadLeft | plat::kPadDown},
      {SDL_HAT_CENTERED, 0},
  };
  for (const auto& h : hats) {
    SDL_JoystickSetVirtualHat(pad, 0, h.hat);
    EXPECT_EQ(plat::padState(), h.bits) << "hat " << int(h.hat);
  }
  // The stick: a little push (a worn stick resting off centre) is no direction.
  const struct {
    Sint16 x, y;
    int bits;
  } sticks[] = {
      {0, -32768, plat::kPadUp},   {0, 32767, plat::kPadDown},   {-32768, 0, plat::kPadLeft},
      {32767, 0, plat::kPadRight}, {-30000, -30000, plat::kPadLeft | plat::kPadUp},
      {12000, -12000, 0},          {-8000, 15000, 0},            {0, 0, 0},
      {20000, 0, plat::kPadRight},
  };
  for (const auto& s : sticks) {
    SDL_JoystickSetVirtualAxis(pad, 0, s.x);
    SDL_JoystickSetVirtualAxis(pad, 1, s.y);
    EXPECT_EQ(plat::padState(), s.bits) << "stick " << s.x << ", " << s.y;
  }
}

TEST_F(Controller, UnpluggedMidGameLeavesNothingHeldAndComesBack) {
  SDL_Joystick* pad = plugIn();
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_RIGHT);
  SDL_JoystickSetVirtualAxis(pad, 1, -32768);
  SDL_JoystickSetVirtualButton(pad, 1, SDL_PRESSED);
  ASSERT_EQ(plat::padState(), plat::kPadRight | plat::kPadUp | plat::padButton(1));

  // Pulled out while held: nothing stays held, before and after the game hears of it.
  unplug(pad, false);
  EXPECT_EQ(plat::padState(), 0) << "read before the unplug event was handled";
  plat::processMessages();
  EXPECT_EQ(plat::padState(), 0);
  EXPECT_EQ(plat::readDevices().padBits, 0);

  // Plugged in again, it plays.
  pad = plugIn();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(plat::padState(), 0);
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFT);
  EXPECT_EQ(plat::padState(), plat::kPadLeft);
  // Plugged in and out again and again with buttons held.
  for (int round = 0; round < 5; ++round) {
    unplug(pad);
    EXPECT_EQ(plat::padState(), 0);
    pad = plugIn();
    SDL_JoystickSetVirtualButton(pad, round, SDL_PRESSED);
    EXPECT_EQ(plat::padState(), plat::padButton(round));
  }
}

TEST_F(Controller, WithTwoPadsTheFirstPlaysAndTheSecondTakesOverWhenItLeaves) {
  SDL_Joystick* first = plugIn();
  SDL_Joystick* second = plugIn();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  SDL_JoystickSetVirtualButton(second, 3, SDL_PRESSED);
  SDL_JoystickSetVirtualHat(second, 0, SDL_HAT_DOWN);
  EXPECT_EQ(plat::padState(), 0) << "the second pad does not play";
  SDL_JoystickSetVirtualButton(first, 2, SDL_PRESSED);
  EXPECT_EQ(plat::padState(), plat::padButton(2));

  unplug(first);
  EXPECT_EQ(plat::padState(), plat::padButton(3) | plat::kPadDown) << "the second pad took over";
  // A pad plugged in now waits behind the one playing.
  SDL_Joystick* third = plugIn();
  ASSERT_NE(third, nullptr);
  SDL_JoystickSetVirtualButton(third, 9, SDL_PRESSED);
  EXPECT_EQ(plat::padState(), plat::padButton(3) | plat::kPadDown);
}

}  // namespace
