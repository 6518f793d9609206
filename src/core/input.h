// Logical buttons and frame pacing: the merged keyboard/pad bits become the InputState all game
// code reads, once per frame; paceFrame holds the game at one frame per 16 ms.
#pragma once

#include <cstdint>

// Pad button numbers 0..9 for each action, as config.ini stores them.
struct ButtonConfig {
  int ok = 0;
  int cancel = 1;
  int jump = 0;
  int shot = 1;
  int shotChange = 2;
  int sword = 3;
  int dash = 4;
  int downHold = 5;
  int status = 6;
};

struct InputState {
  int ok = 0;       // pressed this frame (edge)
  int cancel = 0;   // pressed this frame (edge)
  int jump = 0;     // held
  int shot = 0;
  int shotChange = 0;
  int sword = 0;
  int dash = 0;
  int downHold = 0;
  int status = 0;
};

struct InputModule {
  int rawPad = 0;  // this frame's merged pad bits (directions level-triggered)
  InputState state;
  ButtonConfig buttons;
  int okDown = 0;
  int cancelDown = 0;
  int32_t previousTick = 0;
  int32_t frames = 0;  // readInput calls so far: the frame now on screen

  // Clears the frame state and the edge latches; keeps the button configuration.
  void reset();
};

extern InputModule gInput;

// Built-in button numbers, used when config.ini does not exist.
ButtonConfig builtInButtons();

// Waits until 16 ms have passed since the previous frame; returns the new previous tick.
int32_t paceFrame();
// Reads the pad and rebuilds gInput.state. Also counts the frame for the headless runner and
// saves a screenshot when F12 was pressed.
void readInput();
// Applies the button chain to raw bits (no platform access); used by readInput and tests.
void applyButtons(int rawPad);

// Raw direction helpers.
inline bool heldUp() { return gInput.rawPad & 0x8; }
inline bool heldDown() { return gInput.rawPad & 0x1; }
inline bool heldLeft() { return gInput.rawPad & 0x2; }
inline bool heldRight() { return gInput.rawPad & 0x4; }

// Called from readInput before the pad is read, once per frame: the headless runner feeds
// the frame's scripted input through it.
using InputFrameHook = void (*)();
void setInputFrameHook(InputFrameHook hook);
