// The headless runner's view of the game: a JSON object with the state tests check.
#pragma once

#include <string>

std::string dumpStateJson(int frame);
