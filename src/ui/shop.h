// Shops: a shop tile opens the shop scene, a picture of the shop and its keeper with four items
// for sale and their prices. What a shop sells comes from its "[SHOP] " text file; one-time
// items stay sold out through the sold flags kept in the save.
#pragma once

#include "platform/game_string.h"

constexpr int kShopSlots = 4;
constexpr int kShopFileLines = 19;
constexpr int kShopSoldFlags = 32;

// A shop file as read: the title, the two picture names and the four slots' numbers.
struct ShopFile {
  GameString title;
  GameString picture;  // file name under "\data\"
  GameString keeper;   // file name under "\data\", or "-" for none
  int itemId[kShopSlots] = {};
  int rate[kShopSlots] = {};       // price rate in percent
  int soldFlag[kShopSlots] = {};   // 0..31, or -1 for an item that never sells out
  int lines = 0;                   // lines the file held (at most 19 are read)
};

// "\text\[SHOP] <map>_CC-RR.txt" (a game path under the working directory).
GameString shopFilePath(const GameString& mapName, int column, int row);
// Reads a shop file; 0 when there is no such file. Missing lines read as empty text and 0;
// a line longer than 255 bytes keeps its first 255 (never half a character).
int readShopFile(const GameString& path, ShopFile& out);
// Whether a picture name of a shop file is a plain file name inside "\data\".
bool shopPictureNameSafe(const GameString& name);

// What the shop shows and asks for one slot.
struct ShopSlot {
  int itemId = 0;
  int soldFlag = -1;
  int price = 0;  // -1 once sold out
  GameString priceText, name, line1, line2;
};

struct ShopState {
  ShopSlot slots[kShopSlots];
  int selection = 0;  // 0..3 the slots, 4 "店を出る"
  int cursorY = 136, moving = 0, step = 0, targetY = 136, moveCount = 0;
  void reset();
};
extern ShopState gShop;

// Base price of an item the shops can sell; 0 for any other item.
int shopBasePrice(int itemId);
// rate x base / 100, then 20 % off with the gold card (truncated).
int shopPrice(int itemId, int rate, bool goldCard);
// The price right-aligned to four characters.
GameString shopPriceText(int price);
// Fills a slot from the file's numbers and the hero's gold card.
void setUpShopSlot(ShopSlot& slot, int itemId, int rate, int soldFlag);
// Whether the sold flag k is set (any k outside 0..31 never is).
bool shopSoldOut(int soldFlag);

// The shop field event: reads the shop file of the hero's tile and opens the shop. A tile
// without a shop file does nothing.
void openShop();
// Scene 3 handler.
void shopFrame();

// The outcome of a purchase: the message shown and whether the item was bought.
struct PurchaseResult {
  bool bought;
  GameString message;
};
// Checks and carries out buying slot k (the question has been answered yes).
PurchaseResult purchase(int k);
