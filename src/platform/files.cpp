// Reading the game's data files: a small table of open files addressed by handles 1..n.
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/text_codec.h"

namespace plat {

namespace {

constexpr int kMaxFiles = 32;

struct FileState {
  std::FILE* files[kMaxFiles] = {};

  void reset() {
    for (std::FILE*& f : files) {
      if (f) std::fclose(f);
      f = nullptr;
    }
  }
};

FileState g_files;

std::FILE* fileOf(int handle) {
  if (handle < 1 || handle > kMaxFiles) return nullptr;
  return g_files.files[handle - 1];
}

}  // namespace

namespace detail {

void filesShutdown() { g_files.reset(); }

}  // namespace detail

int fileOpen(const char* sjisPath) {
  if (!sjisPath) return 0;
  for (int i = 0; i < kMaxFiles; ++i) {
    if (g_files.files[i]) continue;
    const std::string host = text::hostPath(sjisPath);
    std::FILE* f = std::fopen(host.c_str(), "rb");
    if (!f) return 0;
    g_files.files[i] = f;
    return i + 1;
  }
  std::fprintf(stderr, "hinataboshi3: too many open files\n");
  return 0;
}

int fileRead(void* buffer, int size, int handle) {
  std::FILE* f = fileOf(handle);
  if (!f || !buffer || size <= 0) return 0;
  return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(size), f));
}

int fileReadLine(char* buffer, int maxBytes, int handle) {
  std::FILE* f = fileOf(handle);
  if (!f || !buffer || maxBytes <= 0) return -1;
  int c = std::getc(f);
  if (c == EOF) {
    buffer[0] = '\0';
    return -1;
  }
  int n = 0;
  while (c != EOF && c != '\n') {
    // Keep maxBytes - 1 bytes; the rest of an over-long line is read and dropped. Carriage
    // returns are line-end bytes ("\r\n") and never part of the text.
    if (c != '\r' && n < maxBytes - 1) buffer[n++] = static_cast<char>(c);
    c = std::getc(f);
  }
  buffer[n] = '\0';
  return n;
}

int fileEof(int handle) {
  std::FILE* f = fileOf(handle);
  if (!f) return 1;
  const int c = std::getc(f);
  if (c == EOF) return 1;
  std::ungetc(c, f);
  return 0;
}

void fileClose(int handle) {
  std::FILE* f = fileOf(handle);
  if (!f) return;
  std::fclose(f);
  g_files.files[handle - 1] = nullptr;
}

int64_t fileSize(int handle) {
  std::FILE* f = fileOf(handle);
  if (!f) return -1;
  const long pos = std::ftell(f);
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  std::fseek(f, pos, SEEK_SET);
  return size;
}

}  // namespace plat
