// Area atlases: all maps of an area joined into one picture at a quarter of their size, with
// boxes, key switches, event tiles and enemies marked, and what the search did not reach in red.
#pragma once

#include <string>

#include "reach.h"
#include "world/areas.h"

namespace atlas {

// Writes <dir>/Atlas_<Area>.png, one column per grid column and any map east of the grid. An
// area outside the progression (`progression` false, the demo) is drawn from its maps alone,
// with nothing in red. Returns false when the picture cannot be written.
bool writeAreaAtlas(const AreaInfo& area, const std::string& gameDir, const std::string& dir, const reach::Goals& got,
                    bool progression = true);

}  // namespace atlas
