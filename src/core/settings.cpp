#include "core/settings.h"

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
    GameString value = i == 0 ? GameString(gSettings.windowed == 1 ? "0" : "1") : decimal(*settingSlot(i));
    ini.set(section, GameString::fromUtf8(kConfigKeys[i].key), value);
  }
  return ini.save(configPath()) ? 1 : 0;
}
