// The world's collection totals, counted from the maps as built: the score page counts the boxes
// opened and the map pieces found over every map but the demo's, against fixed totals, and the
// power-ups and other items 13..40 must each come from somewhere.
#pragma once

#include <string>
#include <vector>

namespace totals {

// What one map offers: its box contents and the items its shops sell.
struct MapContents {
  std::string name;
  int index;  // the map's saved index (map index)
  std::vector<int> boxes;
  std::vector<int> shopItems;
};

struct Report {
  int countedMaps = 0;                         // maps of indexes 0..counted-1 present
  int boxes = 0;                               // boxes in those maps
  std::vector<std::string> mapsWithoutPiece;   // counted maps with no map piece box or shop slot
  std::vector<int> missingItems;               // ids 13..40 no box or shop of any map offers
};

// Counts over the maps of index 0..countedMaps-1: boxes, map piece sources and the items 13..40
// their boxes and shops offer (the demo maps beyond them are never played).
Report tally(const std::vector<MapContents>& maps, int countedMaps);

// The faults the report shows: the box total, each map without its piece and each missing item
// are faults only for the whole world (`whole`); otherwise nothing is.
std::vector<std::string> faults(const Report& r, int countedMaps, int totalBoxes, bool whole);

}  // namespace totals
