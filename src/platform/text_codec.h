// Conversion between the game's Shift-JIS text (Windows code page 932) and UTF-8, and the
// mapping of game paths ("C:\game\data\pat.png" style, backslashes) onto host paths.
#pragma once

#include <string>
#include <string_view>

namespace text {

// CP932 -> UTF-8. Bytes that do not convert become U+FFFD; never fails.
std::string sjisToUtf8(std::string_view sjis);
// UTF-8 -> CP932. Characters without a CP932 form become '?'; never fails.
std::string utf8ToSjis(std::string_view utf8);
// True when the bytes are valid UTF-8 (ASCII included).
bool isValidUtf8(std::string_view bytes);
// True when the byte starts a two-byte Shift-JIS character (0x81..0x9F, 0xE0..0xFC).
inline bool isSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Working directory handling: the game prefixes every path with workingDirectory, which is
// host text (UTF-8) while the rest of the path is Shift-JIS. Register it once at start-up.
void setWorkingDirectory(std::string_view hostDir);
// The player's own folder when saves live outside the game folder (the parent of the save
// folder), host text kept as is like the working directory; empty when there is none.
void setUserDirectory(std::string_view hostDir);

// Turns a game path into a host path: a registered folder prefix is kept as is,
// the rest is converted to UTF-8 with backslashes (outside two-byte characters) turned into
// '/'. When the exact file is missing, each component is matched case-insensitively in its
// folder, so asset folders copied from a case-insensitive file system work.
std::string hostPath(std::string_view sjisPath);

}  // namespace text
