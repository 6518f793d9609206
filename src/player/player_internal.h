// Pieces of the hero's update shared between the movement, weapon and drawing files.
#pragma once

// The buttons and directions the hero acts on this frame: the pad as read, or the demo play's
// made-up presses. Steps of the update may blank a button ("ignored this frame").
struct PlayerPad {
  bool up, down, left, right;
  bool jump, shot, shotChange, sword, dash, downHold;
};

// Builds this frame's pad from the logical buttons and the raw directions.
PlayerPad readPlayerPad();

// Shot change, shot cooldown and the trigger with the charge, once per frame after the move.
void updatePlayerShooting(PlayerPad& pad);

// Owned shot types: the gatling always, the others when their level is above 0.
bool shotTypeOwned(int type);

// This frame's pad, as updatePlayer left it; fireShot aims by it.
extern PlayerPad gPlayerPad;

// Loads the cell and duration lists of an animation state into a hero record (does nothing
// when the record already runs that state).
struct Player;
void loadPlayerAnimation(Player& p, int state);

// Dash acceleration toward 6.5 pixels per frame in the facing direction.
void applyDashAcceleration(double a);
