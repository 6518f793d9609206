// A scratch game folder for the fuzz targets that feed bytes to the game's file readers: the
// platform started headless and a folder of its own under the temporary directory.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/app_state.h"
#include "platform/platform.h"
#include "platform/text_codec.h"

// Starts the platform and makes "<tmp>/hb3-fuzz-<name>-<pid>" with the given sub-folders the
// game's working folder.
inline void openScratchGameFolder(const char* name, std::initializer_list<const char*> folders) {
  plat::Config config;
  config.headless = true;
  plat::init(config);
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("hb3-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
  for (const char* folder : folders) std::filesystem::create_directories(root / folder);
  gApp.workingDirectory = GameString(root.string());
  text::setWorkingDirectory(root.string());
}

// Writes the bytes as a game file; false when the file cannot be opened.
inline bool writeGameFile(const GameString& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(text::hostPath(path.view()).c_str(), "wb");
  if (!f) return false;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  return true;
}
