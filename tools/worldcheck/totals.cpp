/*
 * Tallies what the counted maps offer, then turns the tally into fault lines. tally pools every
 * counted map's box and shop contents to find the items 13..40 that nothing offers, and notes each
 * map with no piece; faults compares the tally with the expected totals.
 */
#include "totals.h"

#include <set>

namespace totals {

namespace {
constexpr int kMapPiece = 43;
constexpr int kFirstItem = 13, kLastItem = 40;  // the level-ups, abilities, souls and blades
}  // namespace

Report tally(const std::vector<MapContents>& maps, int countedMaps) {
  Report r;
  std::set<int> offered;
  for (const MapContents& m : maps) {
    // Negative indexes are skipped as well, so they never reach the totals.
    if (m.index < 0 || m.index >= countedMaps) continue;  // the demo: never played
    offered.insert(m.boxes.begin(), m.boxes.end());
    offered.insert(m.shopItems.begin(), m.shopItems.end());
    ++r.countedMaps;
    r.boxes += int(m.boxes.size());
    bool piece = false;
    // A piece in either a box or a shop slot is enough for the map.
    for (int v : m.boxes) piece |= v == kMapPiece;
    for (int v : m.shopItems) piece |= v == kMapPiece;
    if (!piece) r.mapsWithoutPiece.push_back(m.name);
  }
  for (int id = kFirstItem; id <= kLastItem; ++id)
    if (!offered.count(id)) r.missingItems.push_back(id);
  return r;
}

std::vector<std::string> faults(const Report& r, int countedMaps, int totalBoxes, bool whole) {
  std::vector<std::string> out;
  // When only part of the world is checked, nothing is a fault, even if the counts differ.
  if (!whole) return out;
  if (r.countedMaps != countedMaps)
    out.push_back("maps: " + std::to_string(r.countedMaps) + " of " + std::to_string(countedMaps) + " counted maps exist");
  if (r.boxes != totalBoxes)
    out.push_back("boxes: " + std::to_string(r.boxes) + " in the counted maps, the score page counts " +
                  std::to_string(totalBoxes));
  for (const std::string& name : r.mapsWithoutPiece)
    out.push_back(name + ": no map piece (no box or shop slot holds one in this map)");
  for (int id : r.missingItems) out.push_back("item " + std::to_string(id) + ": no box or shop offers it");
  return out;
}

}  // namespace totals
