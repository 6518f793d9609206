// The game's saved progress: flags that persist, the three save slots and the new-game state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/game_string.h"

constexpr int kSavedMaps = 200;

enum ProgressFlag : int {  // index into progressFlags (flag n is index n - 1)
  kFlagSurfaceEntered = 0,
  kFlagCastleEntered = 1,
  kFlagTrapEntered = 2,
  kFlagInertiaEntered = 3,
  kFlagRelicEntered = 4,
  kFlagEndingSeen = 5,
  kFlagStrangeKeyBought = 6,
  kFlagArea8 = 7,
  kFlagHardMode = 8,
};

struct Progress {
  int32_t progressFlags[32];
  int32_t openedBoxes[kSavedMaps][16];
  int32_t pressedSwitches[kSavedMaps][4];
  int32_t mapPieces[kSavedMaps];
  int32_t shopSold[32];
  int32_t bossFlags[16];
  uint32_t playTime;      // milliseconds over all sessions
  int32_t sessionStart;   // tick when the play-time clock last started
  void reset();
};

extern Progress gProgress;

// Area flags as the area logic numbers them (1..32).
inline int32_t& areaFlag(int n) { return gProgress.progressFlags[n - 1]; }
inline bool hardMode() { return gProgress.progressFlags[kFlagHardMode] != 0; }

// Writes the slot; 1 when written, 0 when refused (slot -1) or failed. The new file replaces
// the old one only once it is complete on disk, so a failed save leaves the old one loadable.
int saveGame(int slot);
// Reads the slot into the game state; 1 when a valid file was read, 0 otherwise. A missing
// file changes nothing; a damaged one leaves the new-game state.
int loadGame(int slot);
// Puts every game-state global to its new-game value.
void resetNewGame();

// ---- The save file ("\save\SaveData0<slot>.sav") -------------------------------------
//
// Little-endian, no header, no padding, field by field in the order of SaveData below; the map
// name is written as its length, then its bytes with the zero terminator.

constexpr int kMaxSavedMapName = 250;
// Size of a file whose map name is empty; a name of n bytes adds n.
constexpr size_t kSaveFileBaseSize = 17305;
constexpr size_t kSaveFileMaxSize = kSaveFileBaseSize + kMaxSavedMapName;

// Every persistent value, as one record: what a save file holds.
struct SaveData {
  int32_t progressFlags[32];
  int32_t openedBoxes[kSavedMaps][16];
  int32_t pressedSwitches[kSavedMaps][4];
  int32_t mapPieces[kSavedMaps];
  int32_t shopSold[32];
  int32_t bossFlags[16];
  int32_t maxLife, maxMagic, level, exp, magicRegenLevel, defenceLevel;
  int32_t shotLevels[6];  // gatling, storm, wave, blast, gravity, charge
  int32_t coins, keys;
  int32_t items[24];
  int32_t mapNameLength;
  char mapName[kMaxSavedMapName + 1];  // zero-terminated Shift-JIS
  int32_t x, y;
  int32_t life;
  double magic;
  uint32_t playTime;
};

// The checksum over the record (play time and the map name's bytes are not in it).
int32_t saveChecksum(const SaveData& data);
// Writes the file image of a record into out (at least kSaveFileMaxSize bytes); returns its
// size, or 0 when the map name does not fit.
size_t encodeSaveData(const SaveData& data, uint8_t* out);
// Parses a whole file image. Returns 1 and fills out only for a well-formed file of exactly
// the right size with a matching checksum; 0 otherwise (out is then unspecified).
int decodeSaveData(const uint8_t* bytes, size_t size, SaveData& out);
// The record of the running game / puts a record into the running game.
void captureSaveData(SaveData& out);
void applySaveData(const SaveData& data);

// Game path of a slot's file: the save folder + "\SaveData0" + slot + ".sav".
GameString saveFilePath(int slot);

// Test hook: makes saves fail part-way, as a full disk or a program killed before the new
// file replaces the old one would.
enum SaveFault : int {
  kSaveFaultNone = 0,
  kSaveFaultDiskFull = 1,           // the write stops after the first bytes
  kSaveFaultDieBeforeRename = 2,    // the complete temporary file is left, the slot untouched
};
extern int gSaveFault;
