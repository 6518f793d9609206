// Shift-JIS (code page 932) <-> UTF-8 through iconv, and game paths -> host paths.
//
// The conversion uses "CP932", not "SHIFT_JIS": the plain table lacks the circled digits
// and the full-width tilde of the game's texts and turns 0x5C into a yen sign, which would
// break every path.
#include "platform/text_codec.h"

#include <dirent.h>
#include <iconv.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace text {

namespace {

struct CodecState {
  iconv_t toUtf8 = reinterpret_cast<iconv_t>(-1);
  iconv_t toSjis = reinterpret_cast<iconv_t>(-1);
  std::string workingDirectory;  // host text, kept as is at the front of game paths
  std::string userDirectory;     // the player's folder outside the game folder, likewise
  bool opened = false;

  void open() {
    if (opened) return;
    opened = true;
    toUtf8 = iconv_open("UTF-8", "CP932");
    toSjis = iconv_open("CP932", "UTF-8");
#ifdef __EMSCRIPTEN__
    // The browser build's C library knows only plain Shift-JIS (with ASCII below 0x80, so
    // paths keep their backslashes); the circled digits of code page 932 become replacements.
    if (toUtf8 == reinterpret_cast<iconv_t>(-1)) toUtf8 = iconv_open("UTF-8", "SHIFT_JIS");
    if (toSjis == reinterpret_cast<iconv_t>(-1)) toSjis = iconv_open("SHIFT_JIS", "UTF-8");
#endif
    if (toUtf8 == reinterpret_cast<iconv_t>(-1) || toSjis == reinterpret_cast<iconv_t>(-1)) {
      std::fprintf(stderr, "hinataboshi3: iconv has no CP932 conversion\n");
    }
  }
};

CodecState g_codec;

// Runs one iconv conversion; an unconvertible or cut-off sequence of `badLen` source bytes
// becomes `replacement`.
std::string convert(iconv_t cd, std::string_view in, const char* replacement, bool utf8Source) {
  std::string out;
  if (in.empty()) return out;
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.resize(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  size_t used = 0;
  while (srcLeft > 0) {
    char* dst = out.data() + used;
    size_t dstLeft = out.size() - used;
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ or EINVAL: replace the bad character and go on after it.
    size_t skip = 1;
    if (utf8Source) {
      const unsigned char c = static_cast<unsigned char>(*src);
      size_t want = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      // Skip a whole valid-looking character, or only its first byte if it is broken.
      if (want > srcLeft) want = 1;
      for (size_t k = 1; k < want; ++k)
        if ((static_cast<unsigned char>(src[k]) & 0xC0) != 0x80) want = 1;
      skip = want;
    }
    if (skip > srcLeft) skip = srcLeft;
    src += skip;
    srcLeft -= skip;
    const std::string_view rep(replacement);
    if (out.size() - used < rep.size() + 8) out.resize(out.size() * 2 + rep.size());
    out.replace(used, rep.size(), rep);
    used += rep.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(used);
  return out;
}

bool exists(const std::string& path) {
  struct stat sb;
  return ::stat(path.c_str(), &sb) == 0;
}

// Finds each missing component of `rest` in its folder ignoring ASCII case. `base` exists
// (or is empty for a relative path). Returns the joined path, or the exact one when some
// component has no match at all.
std::string resolveCaseless(const std::string& base, const std::string& rest) {
  std::string current = base;
  size_t pos = 0;
  while (pos <= rest.size()) {
    size_t slash = rest.find('/', pos);
    if (slash == std::string::npos) slash = rest.size();
    const std::string part = rest.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) {
      if (current.empty() || current.back() != '/') current += '/';
      if (slash == rest.size()) break;
      continue;
    }
    std::string candidate = current;
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    const std::string folder = candidate.empty() ? std::string(".") : candidate;
    std::string exact = candidate + part;
    if (!exists(exact)) {
      DIR* dir = ::opendir(folder.c_str());
      if (!dir) return std::string();
      std::string found;
      while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, part.c_str()) == 0) {
          found = e->d_name;
          break;
        }
      }
      ::closedir(dir);
      if (found.empty()) return std::string();
      exact = candidate + found;
    }
    current = exact;
    if (slash == rest.size()) break;
  }
  return current;
}

}  // namespace

std::string sjisToUtf8(std::string_view sjis) {
  g_codec.open();
  return convert(g_codec.toUtf8, sjis, "\xEF\xBF\xBD", false);
}

std::string utf8ToSjis(std::string_view utf8) {
  g_codec.open();
  return convert(g_codec.toSjis, utf8, "?", true);
}

bool isValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    size_t n;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n > bytes.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char t = static_cast<unsigned char>(bytes[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}

void setWorkingDirectory(std::string_view hostDir) { g_codec.workingDirectory.assign(hostDir); }

void setUserDirectory(std::string_view hostDir) { g_codec.userDirectory.assign(hostDir); }

std::string hostPath(std::string_view sjisPath) {
  std::string prefix;
  std::string_view rest = sjisPath;
  // The longer registered folder wins (the player's folder may lie inside the game folder).
  for (const std::string* dir : {&g_codec.workingDirectory, &g_codec.userDirectory}) {
    if (!dir->empty() && dir->size() > prefix.size() && sjisPath.substr(0, dir->size()) == *dir) {
      prefix = *dir;
      rest = sjisPath.substr(dir->size());
    }
  }
  // Backslashes separate folders, except where 0x5C is the second byte of a two-byte
  // character (as in "ソ", 83 5C).
  std::string sj(rest);
  for (size_t i = 0; i < sj.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(sj[i]);
    if (isSjisLeadByte(c)) {
      ++i;
      continue;
    }
    if (c == '\\') sj[i] = '/';
  }
  const std::string converted = sjisToUtf8(sj);
  std::string full = prefix + converted;
  if (full.empty() || exists(full)) return full;

  // Not there as written: look for each component ignoring case, starting from the
  // working directory (which exists) or the root.
  std::string base, tail;
  if (!prefix.empty() && exists(prefix)) {
    base = prefix;
    tail = converted;
  } else if (full[0] == '/') {
    base.assign(1, '/');
    tail = full.substr(1);
  } else {
    tail = full;
  }
  while (!tail.empty() && tail[0] == '/') tail.erase(0, 1);
  const std::string resolved = resolveCaseless(base, tail);
  return resolved.empty() ? full : resolved;
}

}  // namespace text
