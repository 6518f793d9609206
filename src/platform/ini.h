// Settings files in the Windows profile format: "[Section]" lines open sections and
// "key=value" lines give values. Keys and values are Shift-JIS; a file that is valid UTF-8 and
// holds non-ASCII text (edited by hand on Linux) is read as UTF-8 and written back as UTF-8.
#pragma once

#include <string>
#include <vector>

#include "platform/game_string.h"

class IniFile {
 public:
  // Reads the file (a game path). Returns false when it cannot be read (then it is empty).
  bool load(const GameString& path);
  // Parses text already in memory (file bytes).
  void parse(const std::string& bytes);

  bool hasSection(const GameString& section) const;
  // Like the profile reader: the value (trimmed, at most 255 bytes) or the default.
  GameString get(const GameString& section, const GameString& key, const GameString& fallback) const;
  int getInt(const GameString& section, const GameString& key, const GameString& fallback) const;

  // Replaces the key's value in its section or adds it (adding the section when missing),
  // keeping every other line as it was.
  void set(const GameString& section, const GameString& key, const GameString& value);
  // The file's bytes in the encoding it was read in.
  std::string serialize() const;
  // Writes the file; returns false when it cannot be written.
  bool save(const GameString& path) const;

  bool isUtf8() const { return utf8_; }

 private:
  // Lines held as Shift-JIS text.
  std::vector<std::string> lines_;
  bool utf8_ = false;
  bool crlf_ = true;
};
