/*
 * Implements GameString: Shift-JIS bytes in a zero-filled buffer of at least kMinCapacity + 1
 * bytes, with decimal formatting and leading-integer parsing. Each constructor first runs the
 * default one, so the buffer exists before assign writes into it. assign and append grow the
 * buffer through reserve, which only enlarges it. UTF-8 conversion both ways goes through
 * text_codec.
 */
#include "platform/game_string.h"

#include <cstring>

#include "platform/text_codec.h"

GameString::GameString() : buf_(kMinCapacity + 1, '\0') {}

GameString::GameString(const char* sjis) : GameString() { assign(sjis ? sjis : "", 0); }

GameString::GameString(const char* sjis, size_t length) : GameString() {
  // The guard keeps an explicit length of 0 empty, because assign would read 0 as the whole text
  // and measure it with strlen.
  if (sjis && length > 0) assign(sjis, length);
}

GameString::GameString(std::string_view sjis) : GameString() {
  if (!sjis.empty()) assign(sjis.data(), sjis.size());
}

GameString GameString::fromUtf8(std::string_view utf8) {
  return GameString(std::string_view(text::utf8ToSjis(utf8)));
}

void GameString::clear() {
  std::fill(buf_.begin(), buf_.end(), '\0');
  size_ = 0;
}

void GameString::reserve(size_t n) {
  if (n + 1 > buf_.size()) buf_.resize(n + 1, '\0');
}

// strnlen stops at capacity(), so a buffer filled with no terminator gives size capacity() and is
// never read past its end.
void GameString::syncSize() { size_ = strnlen(buf_.data(), buf_.size() - 1); }

void GameString::assign(const char* sjis, size_t length) {
  if (!sjis) sjis = "";
  if (length == 0) length = std::strlen(sjis);
  // The source may live inside this string's own buffer: copy it out first.
  std::string copy(sjis, length);
  // The copy must come first because resize may move the buffer the source points into.
  reserve(length);
  // Zeroing the whole buffer keeps the bytes past the new size zero when the new text is shorter
  // than the old one.
  std::fill(buf_.begin(), buf_.end(), '\0');
  std::memcpy(buf_.data(), copy.data(), length);
  size_ = length;
}

GameString& GameString::append(const char* sjis, size_t length) {
  if (!sjis) return *this;
  if (length == 0) length = std::strlen(sjis);
  std::string copy(sjis, length);
  reserve(size_ + length);
  std::memcpy(buf_.data() + size_, copy.data(), length);
  size_ += length;
  buf_[size_] = '\0';
  return *this;
}

GameString GameString::left(size_t n) const { return GameString(buf_.data(), n < size_ ? n : size_); }

GameString GameString::dropRight(size_t n) const { return GameString(buf_.data(), n < size_ ? size_ - n : 0); }

std::string GameString::toUtf8() const { return text::sjisToUtf8(view()); }

GameString operator+(const GameString& a, const GameString& b) {
  GameString r(a);
  r.append(b.c_str(), b.size());
  return r;
}

GameString operator+(const GameString& a, const char* b) {
  GameString r(a);
  r.append(b);
  return r;
}

GameString operator+(const char* a, const GameString& b) {
  GameString r(a);
  r.append(b.c_str(), b.size());
  return r;
}

GameString decimal(long long value, int width) {
  char digits[32];
  bool negative = value < 0;
  // Negating in unsigned arithmetic keeps the lowest long long exact, where -value would overflow.
  unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (n < width && n < 30) digits[n++] = '0';
  std::string out;
  if (negative) out.push_back('-');
  while (n > 0) out.push_back(digits[--n]);
  return GameString(std::string_view(out));
}

int parseLeadingInt(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  long long v = 0;
  while (*p >= '0' && *p <= '9') {
    v = v * 10 + (*p - '0');
    // The cap is 2147483648 so that "-2147483648" still gives the lowest int; positive values are
    // cut to 2147483647 after the sign is applied.
    if (v > 2147483648LL) v = 2147483648LL;  // saturate instead of overflowing
    ++p;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) v = 2147483647LL;
  return static_cast<int>(v);
}
