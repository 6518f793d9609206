/*
 * Turns map source text into a MapFile in two passes, and can write a MapFile back out as source.
 * compileMapSource first has Compiler::collect flatten the main text and every included file into
 * one list of Line records; each record keeps its file name and 1-based line number for messages.
 * Compiler::compile then walks that list once, filling the MapFile and appending "file:line:
 * message" strings to the caller's error list. The legend map and the set of tiles that already
 * have an attribute are shared between directives. So legend lines must come before the grid that
 * uses them, and an override must come after the legend or attribute line for its tile.
 * dumpMapSource goes the other way, inventing legend characters for the tiles it finds on the
 * playfield.
 */
#include "map_source.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace mapfile {

namespace {

// One source line after include expansion; file and number are kept only for error messages, and
// text has any trailing carriage return already removed.
struct Line {
  std::string file;
  int number = 0;
  std::string text;
};

// Splits on any run of whitespace, so tabs and repeated spaces separate words alike and a blank
// line gives an empty vector.
std::vector<std::string> splitWords(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Accepts only a whole base-10 word within int32 range: "12x" fails because end stops at 'x', and
// "3000000000" fails the range test. v is left unchanged on failure.
bool parseInt(const std::string& s, int32_t& v) {
  if (s.empty()) return false;
  // errno must be cleared first because strtoll only sets it on overflow, so a stale value would
  // otherwise reject a valid number.
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(s.c_str(), &end, 10);
  if (*end != 0 || errno != 0 || n < INT32_MIN || n > INT32_MAX) return false;
  v = int32_t(n);
  return true;
}

// Default include reader: reads the whole file as raw bytes and fails only when the file cannot be
// opened.
bool readDiskFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// Keeps everything up to and including the last '/', so "maps/a.txt" gives "maps/" and a bare
// "a.txt" gives an empty string; include paths are joined onto this.
std::string dirOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Holds the state of one compilation: the flattened lines, the legend characters seen so far and
// which tiles already have an attribute. collect must run before compile.
class Compiler {
 public:
  Compiler(MapFile& out, std::vector<std::string>& errors, IncludeReader reader)
      : map_(out), errors_(errors), reader_(std::move(reader)) {}

  // Splits text into lines, following include directives.
  bool collect(const std::string& text, const std::string& file, int depth) {
    // The main text is depth 0, so up to eight levels of nested includes are read; this also ends
    // a chain of files that include themselves.
    if (depth > 8) {
      errors_.push_back(file + ":1: includes nested too deeply");
      return false;
    }
    std::istringstream in(text);
    std::string s;
    int number = 0;
    while (std::getline(in, s)) {
      ++number;
      // Drops the carriage return of Windows line endings so that "end" and grid rows of exact
      // length still match.
      if (!s.empty() && s.back() == '\r') s.pop_back();
      std::vector<std::string> words = splitWords(s);
      // Inside a grid, a row could split into "include" plus one word; inGridCollect_ keeps such a
      // row as grid data.
      if (!inGridCollect_ && words.size() == 2 && words[0] == "include") {
        // Paths are relative to the including file: "common.txt" included from "maps/a.txt" is
        // read from "maps/common.txt", and its own includes are resolved relative to "maps/".
        std::string path = dirOf(file) + words[1];
        std::string sub;
        if (!reader_(path, sub)) {
          errors_.push_back(file + ":" + std::to_string(number) + ": cannot read " + path);
          // An unreadable include is reported and skipped, so the rest of the file is still
          // collected and checked.
          continue;
        }
        collect(sub, path, depth + 1);
        continue;
      }
      // Only an exact "end" line closes the grid here, the same test readGrid makes.
      if (!words.empty() && words[0] == "grid" && words.size() == 1) inGridCollect_ = true;
      else if (inGridCollect_ && s == "end") inGridCollect_ = false;
      lines_.push_back({file, number, s});
    }
    // Cleared so that a file ending inside a grid does not carry that state back to the lines that
    // follow its include in the parent.
    inGridCollect_ = false;
    return true;
  }

  void compile(const std::string& mainFile) {
    // Resets the output so nothing from an earlier use of out survives into this compile.
    map_ = MapFile{};
    bool sawGrid = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      std::vector<std::string> w = splitWords(line.text);
      // A comment is recognised by the first character of the first word, so leading blanks before
      // ';' are allowed.
      if (w.empty() || w[0][0] == ';') continue;
      const std::string& d = w[0];
      if (d == "grid" && w.size() == 1) {
        if (sawGrid) error(line, "second grid");
        sawGrid = true;
        // readGrid returns the index of the "end" line, or the line count when there is none, and
        // the loop's ++i continues after it.
        i = readGrid(i + 1, line);
      } else if (d == "chip" || d == "background" || d == "music") {
        if (!want(line, w, 2)) continue;
        // '-' stands for an empty name, since an empty word cannot be written.
        std::string name = w[1] == "-" ? std::string() : w[1];
        if (name.size() > size_t(kMaxNameLength)) error(line, "name too long");
        (d == "chip" ? map_.chipName : d == "background" ? map_.backgroundName : map_.musicName) = name;
      } else if (d == "header") {
        int32_t v[1];
        if (numbers(line, w, v, 1)) map_.header = v[0];
      } else if (d == "enemyset") {
        int32_t v[1];
        if (numbers(line, w, v, 1)) map_.enemySet = v[0];
      } else if (d == "spawn") {
        // spawn and flags need exactly kSpawnSlots and kMapFlags numbers; if a later word is bad,
        // the earlier numbers are already stored, but the error makes the compile fail.
        numbers(line, w, map_.spawnSlots.data(), kSpawnSlots);
      } else if (d == "flags") {
        numbers(line, w, map_.flags.data(), kMapFlags);
      } else if (d == "legend") {
        if (!want(line, w, 4)) continue;
        if (w[1].size() != 1) {
          error(line, "legend character must be one character, got \"" + w[1] + "\"");
          continue;
        }
        int32_t v[2];
        if (!parseInt(w[2], v[0]) || !parseInt(w[3], v[1])) {
          error(line, "legend needs a tile number and an attribute");
          continue;
        }
        char c = w[1][0];
        // A character may be defined only once, even with the same tile, because each grid
        // character must map to a single tile.
        if (legend_.count(c)) {
          error(line, std::string("legend character '") + c + "' defined twice");
          continue;
        }
        // Legend tiles are limited to kChipCells, the cells of the chip image. The character is
        // registered only when the attribute is accepted, so a rejected legend line also causes
        // unknown-character errors in the grid.
        if (setAttribute(line, v[0], v[1], kChipCells)) legend_[c] = v[0];
      } else if (d == "attribute") {
        int32_t v[2];
        if (numbers(line, w, v, 2)) setAttribute(line, v[0], v[1], kAttributeCount);
      } else if (d == "override") {
        // One map's own attribute for a tile the shared legend defines (a gate still sealed).
        int32_t v[2];
        if (!numbers(line, w, v, 2)) continue;
        // The tile must already have an attribute earlier in the flattened line order, which also
        // keeps the index inside the attribute table.
        if (!attributeSet_.count(v[0])) {
          error(line, "override of tile " + std::to_string(v[0]) + ", which has no attribute yet");
          continue;
        }
        map_.attributes[size_t(v[0])] = v[1];
      } else if (d == "cell") {
        int32_t v[3];
        if (!numbers(line, w, v, 3)) continue;
        // cell accepts the whole kColumns x kRows area, including the columns and row outside the
        // playfield, unlike box, lift and enemy, which use inField.
        if (v[0] < 0 || v[0] >= kColumns || v[1] < 0 || v[1] >= kRows) {
          error(line, "cell outside the 78 x 48 map");
          continue;
        }
        map_.setTile(v[0], v[1], v[2]);
      } else if (d == "box") {
        int32_t v[3];
        if (!numbers(line, w, v, 3) || !inField(line, v[0], v[1])) continue;
        if (v[2] < 0 || v[2] > kMaxBoxContent) {
          error(line, "box content " + std::to_string(v[2]) + " outside 0.." + std::to_string(kMaxBoxContent));
          continue;
        }
        // Limits are checked after the value checks; a box beyond kMaxBoxes is reported and
        // dropped while the earlier ones stay.
        if (int(map_.boxes.size()) >= kMaxBoxes) {
          error(line, "more than " + std::to_string(kMaxBoxes) + " boxes");
          continue;
        }
        map_.boxes.push_back({v[0], v[1], v[2]});
      } else if (d == "switch") {
        int32_t v[3];
        if (!numbers(line, w, v, 3) || !inField(line, v[1], v[2])) continue;
        if (v[0] < 0 || v[0] >= kActiveKeySwitches) {
          error(line, "key switch slot " + std::to_string(v[0]) + " outside 0..3");
          continue;
        }
        KeySwitchRecord& k = map_.keySwitches[size_t(v[0])];
        // Each of the kActiveKeySwitches slots can be set once; an active field of 1 marks the
        // slot as used.
        if (k.active == 1) {
          error(line, "key switch slot " + std::to_string(v[0]) + " used twice");
          continue;
        }
        k = {1, v[1], v[2]};
      } else if (d == "lift") {
        int32_t v[3];
        if (!numbers(line, w, v, 3) || !inField(line, v[0], v[1])) continue;
        if (v[2] < 0 || v[2] > kMaxLiftKind) {
          error(line, "lift kind " + std::to_string(v[2]) + " outside 0..7");
          continue;
        }
        if (int(map_.lifts.size()) >= kMaxLifts) {
          error(line, "more than " + std::to_string(kMaxLifts) + " lifts");
          continue;
        }
        map_.lifts.push_back({v[0], v[1], v[2]});
      } else if (d == "enemy") {
        int32_t v[3];
        if (!numbers(line, w, v, 3) || !inField(line, v[0], v[1])) continue;
        if (v[2] < 0 || v[2] > kMaxEnemyKind) {
          error(line, "enemy kind " + std::to_string(v[2]) + " outside 0..15");
          continue;
        }
        if (int(map_.enemies.size()) >= kMaxEnemies) {
          error(line, "more than " + std::to_string(kMaxEnemies) + " enemies");
          continue;
        }
        map_.enemies.push_back({v[0], v[1], v[2]});
      } else {
        error(line, "unknown directive \"" + d + "\"");
      }
    }
    // The reported line is the last collected line, or 1 for empty input.
    if (!sawGrid) errors_.push_back(mainFile + ":" + std::to_string(lines_.empty() ? 1 : lines_.back().number) + ": no grid");
  }

 private:
  void error(const Line& line, const std::string& message) {
    errors_.push_back(line.file + ":" + std::to_string(line.number) + ": " + message);
  }

  // n counts the directive word itself, so want(line, w, 2) means one value and the message says
  // 1.
  bool want(const Line& line, const std::vector<std::string>& w, size_t n) {
    if (w.size() == n) return true;
    error(line, "\"" + w[0] + "\" takes " + std::to_string(n - 1) + " value(s)");
    return false;
  }

  // Parses w[1]..w[n] into v[0]..v[n-1], stopping at the first word that is not a number.
  bool numbers(const Line& line, const std::vector<std::string>& w, int32_t* v, size_t n) {
    if (!want(line, w, n + 1)) return false;
    for (size_t i = 0; i < n; ++i) {
      if (!parseInt(w[i + 1], v[i])) {
        error(line, "not a number: \"" + w[i + 1] + "\"");
        return false;
      }
    }
    return true;
  }

  // Placements must lie on the kFieldColumns x kFieldRows playfield; for example, (76, 0) fails
  // because columns run 0..75.
  bool inField(const Line& line, int32_t x, int32_t y) {
    if (x >= 0 && x < kFieldColumns && y >= 0 && y < kFieldRows) return true;
    error(line, "position (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the 76 x 47 playfield");
    return false;
  }

  // Legend tiles must be cells of the chip set; bare attributes may name any tile number.
  bool setAttribute(const Line& line, int32_t tile, int32_t value, int limit) {
    // limit is kChipCells for legend lines and kAttributeCount for attribute lines.
    if (tile < 0 || tile >= limit) {
      error(line, "tile number " + std::to_string(tile) + " outside 0.." + std::to_string(limit - 1));
      return false;
    }
    auto it = attributeSet_.find(tile);
    // Giving a tile the same value again is accepted, so a shared include and a map may both
    // define it; a different value has to use override.
    if (it != attributeSet_.end() && map_.attributes[size_t(tile)] != value) {
      error(line, "tile " + std::to_string(tile) + " already has attribute " +
                      std::to_string(map_.attributes[size_t(tile)]));
      return false;
    }
    attributeSet_[tile] = true;
    map_.attributes[size_t(tile)] = value;
    return true;
  }

  // Reads the grid lines starting at index i; returns the index of the "end" line.
  size_t readGrid(size_t i, const Line& gridLine) {
    int row = 0;
    for (; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      // A grid with the wrong number of rows is still closed here, so compilation goes on with the
      // lines after "end".
      if (line.text == "end") {
        if (row != kFieldRows)
          error(line, "grid has " + std::to_string(row) + " rows, needs " + std::to_string(kFieldRows));
        return i;
      }
      // Extra rows are counted but ignored, and the error is reported only for the first one.
      if (row >= kFieldRows) {
        if (row == kFieldRows) error(line, "grid has more than " + std::to_string(kFieldRows) + " rows");
        ++row;
        continue;
      }
      // A short or long row is reported but still decoded up to kFieldColumns characters, so the
      // row's other errors show up too.
      if (line.text.size() != size_t(kFieldColumns)) {
        error(line, "grid row " + std::to_string(row) + " has " + std::to_string(line.text.size()) +
                        " characters, needs " + std::to_string(kFieldColumns));
      }
      for (size_t x = 0; x < line.text.size() && x < size_t(kFieldColumns); ++x) {
        auto it = legend_.find(line.text[x]);
        // Each unknown character is reported separately, and that cell is not set.
        if (it == legend_.end()) {
          error(line, std::string("unknown character '") + line.text[x] + "' in column " + std::to_string(x));
          continue;
        }
        map_.setTile(int(x), row, it->second);
      }
      ++row;
    }
    // Without "end", every remaining line was taken as a grid row; the error points at the grid
    // line, and the returned index ends the compile loop.
    error(gridLine, "grid without \"end\"");
    return i;
  }

  MapFile& map_;
  std::vector<std::string>& errors_;
  IncludeReader reader_;
  std::vector<Line> lines_;
  // Maps each grid character to its tile number, filled by legend lines; readGrid sees only the
  // entries made before the grid.
  std::map<char, int32_t> legend_;
  // Tiles given an attribute by legend or attribute lines; only the keys are used.
  std::map<int32_t, bool> attributeSet_;
  // True while collect is between a bare "grid" line and its "end".
  bool inGridCollect_ = false;
};

}  // namespace

bool compileMapSource(const std::string& text, const std::string& fileName, MapFile& out,
                      std::vector<std::string>& errors, const IncludeReader& reader) {
  // Success means this call added no messages, so errors left in the vector by earlier calls do
  // not make it fail.
  size_t before = errors.size();
  // An empty reader falls back to reading includes from disk.
  Compiler c(out, errors, reader ? reader : IncludeReader(readDiskFile));
  c.collect(text, fileName, 0);
  c.compile(fileName);
  return errors.size() == before;
}

// Emits directives in an order compile accepts: scalars first, then legend before grid, then cell
// lines after the grid so they overwrite its '.' placeholders, then placements.
std::string dumpMapSource(const MapFile& map) {
  // Candidate legend characters; sizeof counts the closing null, which the test below never hands
  // out.
  static const char kPool[] =
      "#ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
      "!$%&*+-/:<=>?@^_`|~(){}[]\"',";
  std::ostringstream out;
  // Empty names are written as '-', which compile turns back into empty names.
  auto name = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
  out << "; dumped map\n";
  out << "header " << map.header << "\n";
  out << "chip " << name(map.chipName) << "\n";
  out << "background " << name(map.backgroundName) << "\n";
  out << "music " << name(map.musicName) << "\n";
  out << "enemyset " << map.enemySet << "\n";
  out << "spawn";
  for (int32_t s : map.spawnSlots) out << ' ' << s;
  out << "\nflags";
  for (int32_t f : map.flags) out << ' ' << f;
  out << "\n";

  // Characters for the tiles on the playfield: '.' for tile 0, then the pool in order of the
  // tile numbers. Tiles without a character (pool exhausted or outside the chip set) and
  // non-zero cells outside the playfield go into cell lines.
  std::map<int32_t, char> chars;
  // Tile 0 always gets '.', which is also the filler for grid cells that get a cell line instead.
  chars[0] = '.';
  std::map<int32_t, bool> used;
  // An ordered map, so characters are handed out in increasing tile number.
  for (int y = 0; y < kFieldRows; ++y)
    for (int x = 0; x < kFieldColumns; ++x) used[map.tile(x, y)] = true;
  size_t next = 0;
  for (const auto& [tile, u] : used) {
    // Tiles outside 1..kChipCells-1 get no character, because compile rejects legend tiles outside
    // the chip set.
    if (tile == 0 || tile < 0 || tile >= kChipCells) continue;
    if (next + 1 < sizeof(kPool)) chars[tile] = kPool[next++];
  }
  std::map<int32_t, bool> attributeWritten;
  for (const auto& [tile, c] : chars) {
    // The legend line also carries the tile's attribute, so attribute lines are needed only for
    // the remaining tiles.
    out << "legend " << c << ' ' << tile << ' ' << map.attributes[size_t(tile)] << "\n";
    attributeWritten[tile] = true;
  }
  // Tiles with a zero attribute get no attribute line.
  for (int t = 0; t < kAttributeCount; ++t)
    if (!attributeWritten.count(t) && map.attributes[size_t(t)] != 0)
      out << "attribute " << t << ' ' << map.attributes[size_t(t)] << "\n";
  out << "grid\n";
  std::ostringstream cells;
  for (int y = 0; y < kFieldRows; ++y) {
    // Cells whose tile has no character keep '.' here and are set by a cell line collected in
    // cells.
    std::string row(size_t(kFieldColumns), '.');
    for (int x = 0; x < kFieldColumns; ++x) {
      auto it = chars.find(map.tile(x, y));
      if (it != chars.end()) row[size_t(x)] = it->second;
      else cells << "cell " << x << ' ' << y << ' ' << map.tile(x, y) << "\n";
    }
    out << row << "\n";
  }
  out << "end\n";
  // Cells outside the playfield can only be written as cell lines; zero ones are skipped.
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      if ((x >= kFieldColumns || y >= kFieldRows) && map.tile(x, y) != 0)
        cells << "cell " << x << ' ' << y << ' ' << map.tile(x, y) << "\n";
  out << cells.str();
  for (const Placement& b : map.boxes) out << "box " << b.x << ' ' << b.y << ' ' << b.value << "\n";
  for (int j = 0; j < kActiveKeySwitches; ++j) {
    const KeySwitchRecord& k = map.keySwitches[size_t(j)];
    // Only active slots are written, together with their index, so each returns to the same slot.
    if (k.active == 1) out << "switch " << j << ' ' << k.x << ' ' << k.y << "\n";
  }
  for (const Placement& l : map.lifts) out << "lift " << l.x << ' ' << l.y << ' ' << l.value << "\n";
  for (const Placement& e : map.enemies) out << "enemy " << e.x << ' ' << e.y << ' ' << e.value << "\n";
  return out.str();
}

}  // namespace mapfile
