// GameString: the game's own text type. It holds Shift-JIS bytes, zero-terminated; an empty
// string still owns a zero-filled 256-byte buffer, so fixed-size reads into it are safe.
// Text only becomes UTF-8 where it meets the font or the file system (text_codec.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class GameString {
 public:
  static constexpr size_t kMinCapacity = 256;

  GameString();
  GameString(const char* sjis);  // NOLINT: implicit, like the game's string literals
  GameString(const char* sjis, size_t length);
  GameString(std::string_view sjis);  // NOLINT

  // Converts UTF-8 source text (string literals in our code) to Shift-JIS.
  static GameString fromUtf8(std::string_view utf8);

  const char* c_str() const { return buf_.data(); }
  char* data() { return buf_.data(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return buf_.size() - 1; }
  std::string_view view() const { return {buf_.data(), size_}; }

  void clear();
  // Makes room for n bytes plus the terminator, keeping the text.
  void reserve(size_t n);
  // Re-reads the length after the buffer was written through data().
  void syncSize();
  void assign(const char* sjis, size_t length = 0);  // length 0: the whole text
  GameString& append(const char* sjis, size_t length = 0);
  GameString& operator+=(const GameString& other) { return append(other.c_str(), other.size()); }
  GameString& operator+=(const char* sjis) { return append(sjis); }
  // The first n bytes (or all when n is larger).
  GameString left(size_t n) const;
  // Everything but the last n bytes.
  GameString dropRight(size_t n) const;

  // The UTF-8 form, for the font and the file system.
  std::string toUtf8() const;

  friend bool operator==(const GameString& a, const GameString& b) { return a.view() == b.view(); }
  friend bool operator==(const GameString& a, const char* b) { return a.view() == std::string_view(b); }

 private:
  std::string buf_;  // always at least kMinCapacity + 1 bytes, zero-filled past size_
  size_t size_ = 0;
};

GameString operator+(const GameString& a, const GameString& b);
GameString operator+(const GameString& a, const char* b);
GameString operator+(const char* a, const GameString& b);

// A Shift-JIS literal written in UTF-8 in the source: converted once, then reused.
#define SJ(utf8literal)                                                      \
  ([]() -> const GameString& {                                              \
    static const GameString converted = GameString::fromUtf8(utf8literal); \
    return converted;                                                       \
  }())

// Decimal text of a value, optionally zero-padded to a width.
GameString decimal(long long value, int width = 0);
// The usual leading-decimal conversion: optional spaces and sign, then digits; no digits
// gives 0.
int parseLeadingInt(const char* text);
