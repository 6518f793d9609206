// Text scripts: message and boss scripts shown in the message window, and move scripts that
// carry the hero through doors and passages or back to the surface.
#include "ui/text_scripts.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/debug_settings.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/transition.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/ending.h"
#include "scenes/map_change.h"
#include "ui/message_window.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

constexpr int kLineBytes = 256;  // a script line holds at most 255 bytes

// The door in the last labyrinth that opens the score screen.
constexpr const char* kScoreDoorMap = "Labyrinth_3-3";
constexpr int kScoreDoorColumn = 53;
constexpr int kScoreDoorRow = 43;

// The four bosses whose defeat ends the story.
constexpr int kEndingBosses[] = {1, 2, 3, 4};

int readLine(int handle, GameString& out) {
  char buffer[kLineBytes];
  const int n = plat::fileReadLine(buffer, kLineBytes, handle);
  out = n > 0 ? GameString(buffer, static_cast<size_t>(n)) : GameString();
  return n;
}

// Shows a message script: centred lines in the large window, then the wait.
void showScript(const GameString& path) {
  MessageScript script;
  if (!readMessageScript(path, script)) return;
  openMessageWindow(kWindowMessage);
  const int shown = script.count < kMessageScriptLines ? script.count : kMessageScriptLines;
  for (int i = 0; i < shown; ++i) {
    const GameString& line = script.lines[i];
    if (!line.empty()) drawShadowText(centredX(line), messageRowY(script.count, i), line, kTextWhite);
  }
  captureWholeScreen(gApp.oldScreen);
  readInput();
  if (!waitForConfirm()) return;
  closeMessageWindow(kWindowMessage);
  remakeScreenImage(gApp.oldScreen);
  setActionLatches(1);
}

bool atScoreDoor(const ReferenceTile& tile) {
  return gMap.mapName == kScoreDoorMap && tile.column == kScoreDoorColumn && tile.row == kScoreDoorRow;
}

bool endingDue() {
  for (int boss : kEndingBosses)
    if (!gProgress.bossFlags[boss]) return false;
  return gProgress.progressFlags[kFlagEndingSeen] == 0;
}

// The surface return fades to a white picture with only the HUD on it.
void fadeToWhiteWithHud() {
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  fillScreenWhite();
  drawHud();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionNormal);
}

// Loads the destination map (a missing map file leaves the current map and its name) and puts
// the hero on the destination tile.
void arriveAt(const MoveDestination& to) {
  const bool present = fileExists(mapFilePath(to.mapName));
  GameString previous = gMap.mapName;
  gMap.mapName = to.mapName;
  warpToCurrentMap();
  if (!present) gMap.mapName = previous;
  Player& p = gPlayer;
  p.px = to.column * kTileSize - 16;
  p.py = to.row * kTileSize;
  p.x = p.px;
  p.y = p.py;
  p.airborne = 0;
  p.vx = 0.0;
  p.liftIndex = -1;
}

}  // namespace

ReferenceTile referenceTile() {
  return ReferenceTile{(gPlayer.px + 32) / kTileSize, (gPlayer.py + 16) / kTileSize};
}

GameString scriptNumber(int value) {
  return value < 10 ? GameString("0") + decimal(value) : decimal(value);
}

GameString messageScriptPath(const GameString& mapName, int column, int row) {
  return assetPath(GameString("\\text\\[MSG] ") + mapName + "_" + scriptNumber(column) + "-" +
                   scriptNumber(row) + ".txt");
}

GameString bossScriptPath(int number) {
  return assetPath(GameString("\\text\\[BOSS] ") + scriptNumber(number) + ".txt");
}

GameString moveScriptPath(const GameString& mapName, int column, int row) {
  return assetPath(GameString("\\text\\[MOVE] ") + mapName + "_" + scriptNumber(column) + "-" +
                   scriptNumber(row) + ".txt");
}

int readMessageScript(const GameString& path, MessageScript& out) {
  out = MessageScript{};
  if (!fileExists(path)) return 0;
  const int handle = plat::fileOpen(path.c_str());
  if (!handle) return 0;
  while (out.count < kMessageScriptReads && readLine(handle, out.lines[out.count]) >= 0) ++out.count;
  plat::fileClose(handle);
  return 1;
}

int messageRowY(int lineCount, int i) { return 244 - 14 * lineCount + 28 * i; }

int centredX(const GameString& text) { return 320 - plat::textWidth(text.c_str(), 0) / 2; }

void showTileMessage(int, const GameString&) {
  gPlayer.fieldEvent = kEventNone;
  const ReferenceTile tile = referenceTile();
  showScript(messageScriptPath(gMap.mapName, tile.column, tile.row));
}

void showBossMessage(int number, const GameString&) { showScript(bossScriptPath(number)); }

int readMoveScript(const GameString& path, MoveDestination& out) {
  out = MoveDestination{};
  if (!fileExists(path)) return 0;
  const int handle = plat::fileOpen(path.c_str());
  if (!handle) return 0;
  // Three lines: map name, column, row. A short file leaves the missing values empty or 0.
  GameString column, row;
  readLine(handle, out.mapName);
  readLine(handle, column);
  readLine(handle, row);
  plat::fileClose(handle);
  out.column = parseLeadingInt(column.c_str());
  out.row = parseLeadingInt(row.c_str());
  return 1;
}

void runMoveScript(int toSurface) {
  gPlayer.fieldEvent = kEventNone;
  gHud.enemyBarFrames = 0;
  playSe(kSeWarp);
  const ReferenceTile tile = referenceTile();

  if (atScoreDoor(tile) && openScoreScreen()) return;
  if (endingDue() && startEnding()) return;

  MoveDestination to;
  if (toSurface) {
    fadeToWhiteWithHud();
    to.mapName = GameString(kSurfaceMap);
    to.column = kSurfaceColumn;
    to.row = kSurfaceRow;
  } else {
    const GameString path = moveScriptPath(gMap.mapName, tile.column, tile.row);
    if (!readMoveScript(path, to)) return;  // a door without a script leads nowhere
    if (!isSafeMapName(to.mapName)) {
      std::fprintf(stderr, "move script %s: \"%s\" is not a map name; the door leads nowhere\n",
                   path.toUtf8().c_str(), to.mapName.toUtf8().c_str());
      return;
    }
  }
  arriveAt(to);
  requestTransition(kTransitionNormal, 1);
}
