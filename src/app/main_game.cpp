// The game's program entry: no command-line options; runs in the game folder.
#include "app/game_main.h"

int main() { return gameMain(GameLaunch{}); }
