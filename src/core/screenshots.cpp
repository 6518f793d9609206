/*
 * Writes F12 screenshots. The file name comes from the local time and the frame number, and it
 * goes into the save folder's screenshots subfolder, which is made when missing.
 */
#include "core/screenshots.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/app_state.h"
#include "platform/platform.h"
#include "platform/text_codec.h"

std::string screenshotPath(const std::tm& when, int frame) {
  char name[64];
  // tm_year counts from 1900 and tm_mon from 0, so frame 120 at noon on 2 March of year 2024 gives
  // "20240302-120000-f120.png".
  std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-f%d.png", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec, frame);
  return std::string("save/screenshots/") + name;
}

int saveScreenshotFile(int frame) {
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  // The name under the save folder (a replay's scratch folder keeps them away from the player's).
  const std::string name = screenshotPath(when, frame).substr(std::string("save/screenshots/").size());
  // With no saveDirectory the folder is relative to the process's current directory; otherwise it
  // is savePath converted to host form.
  const std::string folder =
      gApp.saveDirectory.empty() ? std::string("save/screenshots") : text::hostPath(savePath("\\screenshots").view());
  const std::string path = folder + "/" + name;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "hinataboshi3: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
    return -1;
  }
  if (plat::saveScreenshot(path.c_str()) != 0) {
    std::fprintf(stderr, "hinataboshi3: cannot write screenshot %s\n", path.c_str());
    return -1;
  }
  return 0;
}
