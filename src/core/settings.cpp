#include "core/settings.h"

#include <initializer_list>
#include <utility>

#include "core/app_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "platform/ini.h"

GameSettings gSettings;

void GameSettings::reset() { *this = GameSettings{}; }

namespace {

// The thirteen keys of section "Config", in the order they are read and written, with the
// default used when the file exists but lacks the key.
struct ConfigKey {
  const char* key;       // UTF-8 source text
  const char* fallback;  // key default
};
constexpr ConfigKey kConfigKeys[13] = {
  {"スクリーンモード", "0"},
  {"BGMボリューム", "80"},
  {"ショットチェンジ方法", "0"},
  {"決定", "1"},
  {"キャンセル", "2"},
  {"ジャンプ", "2"},
  {"ショット", "3"},
  {"ショットチェンジ", "0"},
  {"マジックソード", "1"},
  {"ダッシュ", "4"},
  {"下方向ホールド", "6"},
  {"ステータス表示", "8"},
  {"3Dアクセラレータを使用しない", "0"},
};

// Where each key's number lives, in table order (index 0 is the screen mode, handled apart).
int* settingSlot(int i) {
  ButtonConfig& b = gInput.buttons;
  int* slots[13] = {nullptr, &gSettings.volume, &gSettings.shotChangeMethod, &b.ok, &b.cancel, &b.jump, &b.shot,
                    &b.shotChange, &b.sword, &b.dash, &b.downHold, &b.status, &gSettings.noHardware3D};
  return slots[i];
}

GameString configPath() { return savePath("\\config.ini"); }

// Keys after the thirteen of the config screen, which older readers skip: how the picture fills
// a window or a screen, and the window's size.
constexpr const char* kScreenFitKey = "画面の拡大方法";
constexpr const char* kWindowWidthKey = "ウィンドウの幅";
constexpr const char* kWindowHeightKey = "ウィンドウの高さ";
constexpr int kLargestWindow = 16384;

GameString screenModeValue() { return GameString(gSettings.windowed == 1 ? "0" : "1"); }

// Sets the given keys of section Config in the file as it is now and writes it back.
int writeKeys(std::initializer_list<std::pair<const char*, GameString>> keys) {
  IniFile ini;
  ini.load(configPath());
  const GameString section("Config");
  for (const auto& [key, value] : keys) ini.set(section, GameString::fromUtf8(key), value);
  return ini.save(configPath()) ? 1 : 0;
}

}  // namespace

void readConfig() {
  IniFile ini;
  ini.load(configPath());
  const GameString section("Config");
  for (int i = 0; i < 13; ++i) {
    int value = ini.getInt(section, GameString::fromUtf8(kConfigKeys[i].key), GameString(kConfigKeys[i].fallback));
    if (i == 0) {
      // Only "1" means full screen; any other number leaves the game windowed.
      gSettings.windowed = value == 1 ? 0 : 1;
    } else {
      *settingSlot(i) = value;
    }
  }
  // A fit out of range is the fitted picture; a window size needs both numbers.
  const int fit = ini.getInt(section, GameString::fromUtf8(kScreenFitKey), GameString("1"));
  gSettings.screenFit = fit >= 0 && fit <= 2 ? fit : 1;
  const int w = ini.getInt(section, GameString::fromUtf8(kWindowWidthKey), GameString("0"));
  const int h = ini.getInt(section, GameString::fromUtf8(kWindowHeightKey), GameString("0"));
  const bool sized = w > 0 && h > 0 && w <= kLargestWindow && h <= kLargestWindow;
  gSettings.windowW = sized ? w : 0;
  gSettings.windowH = sized ? h : 0;
}

void loadStartSettings() {
  gSettings.reset();
  gInput.buttons = builtInButtons();
  if (fileExists(configPath())) readConfig();
}

int writeConfig() {
  IniFile ini;
  ini.load(configPath());
  const GameString section("Config");
  for (int i = 0; i < 13; ++i) {
    GameString value = i == 0 ? screenModeValue() : decimal(*settingSlot(i));
    ini.set(section, GameString::fromUtf8(kConfigKeys[i].key), value);
  }
  return ini.save(configPath()) ? 1 : 0;
}

int writeScreenMode() { return writeKeys({{kConfigKeys[0].key, screenModeValue()}}); }

int writeWindowSize() {
  return writeKeys({{kWindowWidthKey, decimal(gSettings.windowW)}, {kWindowHeightKey, decimal(gSettings.windowH)}});
}
