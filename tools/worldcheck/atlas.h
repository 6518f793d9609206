// Area atlases: all maps of an area joined into one picture at a quarter of their size, with
// boxes, key switches, event tiles and enemies marked, and what the search did not reach in red.
#pragma once

#include <string>

#include "reach.h"
#include "world/areas.h"

namespace atlas {

// Writes <dir>/Atlas_<Area>.png. Returns false when the picture cannot be written.
bool writeAreaAtlas(const AreaInfo& area, const std::string& gameDir, const std::string& dir, const reach::Goals& got);

}  // namespace atlas
