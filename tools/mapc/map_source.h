// The readable source form of a map (content/maps/*.txt) and its translation to MapFile.
//
// One directive per line; ';' starts a comment line; blank lines are ignored.
//   include <file>                 read another source (path relative to this file)
//   chip <name> | background <name> | music <name>      '-' for an empty name
//   header <n>  enemyset <n>  spawn <9 numbers>  flags <8 numbers>
//   legend <char> <tile> <attribute>   a grid character, its tile number and that tile's
//                                      attribute (the map's attribute table is built from it)
//   attribute <tile> <value>           attribute of a tile that is not drawn on the grid
//   override <tile> <value>            changes the attribute an earlier legend or attribute
//                                      line gave a tile, for this map only
//   grid                               followed by 47 lines of exactly 76 characters, then
//   end
//   cell <x> <y> <tile>                one tile set directly (also outside the playfield)
//   box <x> <y> <content 0..43>        treasure box (at most 16)
//   switch <slot 0..3> <x> <y>         active key switch
//   lift <x> <y> <kind 0..7>           lift (at most 64)
//   enemy <x> <y> <kind 0..15>         enemy placement (at most 128)
// Columns 76, 77 and row 47 of the file are 0 unless a cell line sets them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "map_file.h"

namespace mapfile {

constexpr int kChipCells = 224;  // 8 x 28 cells of the chip image
constexpr int kMaxBoxContent = 43;
constexpr int kMaxEnemyKind = 15;
constexpr int kMaxLiftKind = 7;

// Reads an included file; returns false when it cannot.
using IncludeReader = std::function<bool(const std::string& path, std::string& text)>;

// Compiles source text. `fileName` prefixes every message ("file:line: message") and is the
// base for include paths. Returns false (and fills `errors`) when anything is wrong; `out`
// is only meaningful on success. Without a reader, includes are read from disk.
bool compileMapSource(const std::string& text, const std::string& fileName, MapFile& out,
                      std::vector<std::string>& errors, const IncludeReader& reader = {});

// The map as source text that compiles back to the same MapFile.
std::string dumpMapSource(const MapFile& map);

}  // namespace mapfile
