// The current map: reading and checking its file, storing what the file holds and the
// asset-name cache. Loading it into the running game (enemies, areas) is the map change's.
#include "world/map.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "world/map_parser.h"
#include "world/tile_map.h"

MapState gMap;

namespace {

// Scratch space of one load: the file's bytes and the parsed record. The running map is only
// touched once the whole file has proved valid.
struct MapLoadScratch {
  uint8_t bytes[kMaxMapFileBytes];
  ParsedMap parsed;
  GameString lastRejected;  // said once, though a hero at the edge retries it every frame
};
MapLoadScratch gScratch;

void releaseChipCells() {
  for (int& h : gMap.chipCells) {
    if (h > 0) plat::freeImage(h);
    h = -1;
  }
}

void releaseBackground() {
  if (gMap.background > 0) plat::freeImage(gMap.background);
  gMap.background = -1;
}

// The tile chip, the background picture and the music: only names that changed load anything.
void swapAssets(const ParsedMap& m) {
  GameString chip(m.chipName, size_t(m.chipLength));
  if (!(chip == gMap.chipName)) {
    gMap.chipName = chip;
    releaseChipCells();
    if (!chip.empty()) {
      plat::loadImageCells(assetPath("\\data\\" + chip).c_str(), kTileChipCells, 8, 28, 32, 32,
                           gMap.chipCells);
    }
  }
  GameString background(m.backgroundName, size_t(m.backgroundLength));
  if (!(background == gMap.backgroundName)) {
    gMap.backgroundName = background;
    releaseBackground();
    if (!background.empty()) gMap.background = plat::loadImage(assetPath("\\data\\" + background).c_str());
  }
  GameString music(m.musicName, size_t(m.musicLength));
  if (!(music == gSound.currentMusicName)) {
    if (music.empty()) {
      stopMusic();
      gSound.currentMusicName.clear();
    } else {
      if (!fileExists(assetPath("\\sound\\" + music))) music = GameString("BGM_Main.mp3");
      if (!(music == gSound.currentMusicName)) {
        gSound.currentMusicName = music;
        startMusicLoop(music);
      }
    }
  }
}

// A map from elsewhere may hold entries the game cannot use; it still loads, and one line says
// what was left out.
void reportUnusableEntries(const GameString& path, const MapEntryNotes& n) {
  if (n.total() == 0) return;
  std::fprintf(stderr,
               "map %s: %d enemies of unknown kind and %d lifts left out, %d key switches off the grid made "
               "inactive, %d enemies and %d boxes off the grid\n",
               path.toUtf8().c_str(), n.enemyKinds, n.lifts, n.switchesOffGrid, n.enemiesOffGrid, n.boxesOffGrid);
}

// Reads up to the largest well-formed size; anything beyond is never looked at.
size_t readWholeFile(int handle, uint8_t* buffer, size_t capacity) {
  size_t total = 0;
  while (total < capacity) {
    int n = plat::fileRead(buffer + total, static_cast<int>(capacity - total), handle);
    if (n <= 0) break;
    total += size_t(n);
  }
  return total;
}

}  // namespace

MapState::MapState() {
  for (int& h : chipCells) h = -1;
  background = -1;
  reset();
}

void MapState::reset() {
  mapName.clear();
  loadedName.clear();
  for (TreasureBox& b : boxes) b = TreasureBox{};
  boxCount = 0;
  for (KeySwitch& k : switches) k = KeySwitch{};
  for (Lift& l : lifts) l = Lift{};
  liftCount = 0;
  liftCycle = 0;
  for (int32_t& s : spawnSlots) s = 0;
  randomSpawnForbidden = 1;
  for (int32_t& f : flags) f = 0;
  enemySet = 0;
  chipName.clear();
  backgroundName.clear();
  releaseChipCells();
  releaseBackground();
}

GameString mapFilePath(const GameString& name) { return assetPath("\\map\\" + name + ".map"); }

const ParsedMap* readMapFile() {
  GameString path = mapFilePath(gMap.mapName);
  const char* reason = "cannot open the file";
  int handle = plat::fileOpen(path.c_str());
  if (handle != 0) {
    size_t size = readWholeFile(handle, gScratch.bytes, sizeof(gScratch.bytes));
    plat::fileClose(handle);
    if (parseMapFile(gScratch.bytes, size, gScratch.parsed, &reason)) {
      gMap.loadedName = gMap.mapName;
      gScratch.lastRejected.clear();
      reportUnusableEntries(path, gScratch.parsed.notes);
      return &gScratch.parsed;
    }
  }
  if (!(gScratch.lastRejected == gMap.mapName)) {
    std::fprintf(stderr, "map %s not loaded: %s; the previous map stays\n", path.toUtf8().c_str(), reason);
    gScratch.lastRejected = gMap.mapName;
  }
  gMap.mapName = gMap.loadedName;
  return nullptr;
}

void storeMap(const ParsedMap& m) {
  gTiles.reset();
  for (TreasureBox& b : gMap.boxes) b = TreasureBox{};
  gMap.boxCount = 0;
  for (Lift& l : gMap.lifts) l = Lift{};
  gMap.liftCount = 0;
  gMap.liftCycle = 0;
  std::memcpy(gTiles.tiles, m.tiles, sizeof(gTiles.tiles));
  std::memcpy(gTiles.attributes, m.attributes, sizeof(gTiles.attributes));
  std::memcpy(gMap.spawnSlots, m.spawnSlots, sizeof(gMap.spawnSlots));
  gMap.boxCount = m.boxCount;
  for (int i = 0; i < m.boxCount; ++i) gMap.boxes[i] = {m.boxes[i].x, m.boxes[i].y, m.boxes[i].value, 1};
  std::memcpy(gMap.switches, m.switches, sizeof(gMap.switches));
  gMap.liftCount = m.liftCount;
  for (int i = 0; i < m.liftCount; ++i) gMap.lifts[i] = {m.lifts[i].x, m.lifts[i].y, m.lifts[i].value, 0};
  std::memcpy(gMap.flags, m.flags, sizeof(gMap.flags));
  swapAssets(m);
}
