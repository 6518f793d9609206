/*
 * Keeps a settings file as a list of Shift-JIS lines. parse decides the encoding and the line
 * ending and splits the text. get and set walk the lines, tracking which section they are in; set
 * replaces or inserts one line and leaves the others alone. serialize rebuilds the bytes in the
 * encoding and line ending that parse found.
 */
#include "platform/ini.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/text_codec.h"

namespace {

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// ASCII letters compare without case, as the profile functions do; other bytes exactly. The
// second byte of a two-byte Shift-JIS character may fall in the letter range ("ヘ" is 83 77,
// "ジ" 83 57): whole characters compare exactly.
bool sameName(const std::string& a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    // A lead byte in the last position has no second byte and falls through to the single-byte
    // compare.
    if (text::isSjisLeadByte(x) && i + 1 < a.size()) {
      if (x != y || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// The section name of a "[name]" line, or false.
bool sectionOf(const std::string& line, std::string& name) {
  std::string t = trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  // Text after the first ']' is ignored, so "[Main] ; note" names Main. A '[' line with no ']' is
  // not a section.
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = trim(t.substr(1, close - 1));
  return true;
}

// Splits "key=value"; false for lines without '='.
bool keyValueOf(const std::string& line, std::string& key, std::string& value) {
  // The split is at the first '=', so a value may contain '='. A line with an empty key is
  // ignored.
  size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = trim(line.substr(0, eq));
  value = trim(line.substr(eq + 1));
  return !key.empty();
}

bool hasNonAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return true;
  return false;
}

}  // namespace

bool IniFile::load(const GameString& path) {
  lines_.clear();
  std::ifstream in(text::hostPath(path.view()), std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  parse(ss.str());
  return true;
}

void IniFile::parse(const std::string& raw) {
  lines_.clear();
  std::string bytes = raw;
  // A UTF-8 byte-order mark says UTF-8 outright.
  bool bom = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  if (bom) bytes.erase(0, 3);
  // Pure ASCII stays Shift-JIS, since both encodings give the same bytes.
  utf8_ = bom || (hasNonAscii(bytes) && text::isValidUtf8(bytes));
  // Any CRLF makes every line CRLF on save. A file with no '\n' at all, one line or empty, is also
  // saved with CRLF.
  crlf_ = bytes.find("\r\n") != std::string::npos || bytes.find('\n') == std::string::npos;
  std::string text = utf8_ ? text::utf8ToSjis(bytes) : bytes;
  size_t start = 0;
  // The loop ends at the last byte, so a trailing newline adds no empty line: "a\nb\n" gives two
  // lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
    start = end + 1;
  }
}

bool IniFile::hasSection(const GameString& section) const {
  std::string name;
  for (const auto& line : lines_)
    if (sectionOf(line, name) && sameName(name, section.view())) return true;
  return false;
}

GameString IniFile::get(const GameString& section, const GameString& key, const GameString& fallback) const {
  bool inSection = false;
  std::string name, k, v;
  for (const auto& line : lines_) {
    if (sectionOf(line, name)) {
      // A later section with the same name turns matching back on, so get returns the first
      // matching key in file order across repeated sections.
      inSection = sameName(name, section.view());
      continue;
    }
    if (inSection && keyValueOf(line, k, v) && sameName(k, key.view())) {
      // Quoted values lose their quotes, as with the profile reader.
      if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
      if (v.size() > 255) v.resize(255);
      return GameString(std::string_view(v));
    }
  }
  return fallback;
}

int IniFile::getInt(const GameString& section, const GameString& key, const GameString& fallback) const {
  // When the key is missing, the fallback text is parsed. A value with no leading digits gives 0.
  return parseLeadingInt(get(section, key, fallback).c_str());
}

void IniFile::set(const GameString& section, const GameString& key, const GameString& value) {
  std::string entry = std::string(key.view()) + "=" + std::string(value.view());
  bool inSection = false;
  size_t sectionEnd = std::string::npos;  // index after the section's last key line
  std::string name, k, v;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (sectionOf(lines_[i], name)) {
      // Unlike get, set looks only in the first section of that name: the next header after it
      // ends the scan.
      if (inSection) break;
      inSection = sameName(name, section.view());
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    if (keyValueOf(lines_[i], k, v)) {
      if (sameName(k, key.view())) {
        // The whole line is replaced, so the key takes the spelling given here and any old spacing
        // is lost.
        lines_[i] = entry;
        return;
      }
      // sectionEnd follows the last key line, not blank lines after it. For "[A]", "x=1", "",
      // "[B]", a new key goes in at index 2, before the blank line.
      sectionEnd = i + 1;
    }
  }
  if (sectionEnd == std::string::npos) {
    // A blank line separates the new section unless the file is empty or already ends with a blank
    // line.
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.push_back("");
    std::string header(1, '[');
    header += section.view();
    header += ']';
    lines_.push_back(header);
    lines_.push_back(entry);
    return;
  }
  lines_.insert(lines_.begin() + static_cast<long>(sectionEnd), entry);
}

std::string IniFile::serialize() const {
  std::string out;
  const char* eol = crlf_ ? "\r\n" : "\n";
  for (const auto& line : lines_) {
    out += line;
    out += eol;
  }
  return utf8_ ? text::sjisToUtf8(out) : out;
}

bool IniFile::save(const GameString& path) const {
  std::string host = text::hostPath(path.view());
  FILE* f = std::fopen(host.c_str(), "wb");
  if (!f) return false;
  std::string bytes = serialize();
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is checked too, since buffered bytes may fail to reach the file only then.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}
