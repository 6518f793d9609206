#include "ui/items.h"

#include "player/player.h"

bool hasItem(int id) {
  int index = itemFlagIndex(id);
  return index >= 0 && gPlayer.items[index] != 0;
}
