// Runtime state shared by every scene and module: the scene, quit and transition requests, the
// working directory and the shared screen images.
#pragma once

#include "platform/game_string.h"

enum Scene : int {
  kSceneTitle = 0,
  kSceneField = 1,
  kSceneStatusMenu = 2,
  kSceneShop = 3,
  kSceneHome = 4,
  kSceneOpening = 5,
  kSceneEnding = 6,
  kSceneShotChange = 7,
  kSceneWorldMap = 9,
  kSceneScore = 10,
};

struct AppState {
  GameString workingDirectory;  // host directory (UTF-8 bytes), at most 255 characters
  // Host folder of SaveDataNN.sav, config.ini and screenshots/: the game folder's "\save" for
  // a portable folder, the player's data folder for an installed game, a scratch folder of its
  // own for a replay. Empty: the game folder's.
  GameString saveDirectory;
  int scene = kSceneTitle;
  int quitRequest = 0;
  int pendingTransition = 0;  // transition kind + 1; 0 = none
  int transitionHold = 0;     // 1: perform the pending transition one frame later
  int fading = 0;             // 1 while a cross-fade runs: the frames it reads belong to no scene

  // The four 640 x 480 screen images.
  int oldScreen = -1;
  int newScreen = -1;
  int messageBackdrop = -1;
  int menuBackground = -1;
  // The five scene picture slots shared by title, opening, home, ending and score.
  int sceneImages[5] = {-1, -1, -1, -1, -1};

  int saveSlot = 0;  // current save slot: 1..3, -1 after a debug start (saving refused)

  void reset();
};

extern AppState gApp;

// workingDirectory + relative game path ("\data\x.png"); the relative part is Shift-JIS.
GameString assetPath(const char* relative);
GameString assetPath(const GameString& relative);

// The save folder + relative path ("\\config.ini"); the relative part is Shift-JIS.
GameString savePath(const char* relative);

// Releases an image handle and makes a fresh 640 x 480 screen image in its place.
void remakeScreenImage(int& handle);

// Copies the whole back buffer into an image.
void captureWholeScreen(int image);

// Enters a scene through the scene table: the scene's own entry when it has one (the title
// screen prepares itself and fades in), otherwise just the scene value. This is how modal loops
// (Escape) and the game over return to the title without knowing the title screen.
void enterScene(int scene);
