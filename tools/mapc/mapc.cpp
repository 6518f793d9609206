// mapc: compiles a map source (content/maps/*.txt) into the game's binary .map file.
// Usage: mapc <source.txt> <out.map>
// A bad source prints "file:line: message" lines on stderr and exits with status 1.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "map_file.h"
#include "map_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mapc <source.txt> <out.map>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s:0: cannot read the source\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  mapfile::MapFile map;
  std::vector<std::string> errors;
  if (!mapfile::compileMapSource(text.str(), argv[1], map, errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  std::string error;
  if (!mapfile::saveMapFile(argv[2], map, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
