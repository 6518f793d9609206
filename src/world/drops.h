// Drops: coins, life, magic or a key left by a defeated enemy. They lie still, animate, vanish
// after their lifetime and are collected by touch.
#pragma once

enum DropKind : int {
  kDropCoin1 = 0, kDropCoin5 = 1, kDropCoin20 = 2, kDropLife16 = 3, kDropLife48 = 4,
  kDropMagic48 = 5, kDropKey = 6,
};
constexpr int kDropLifetime = 1200;

// Puts a drop (top-left of its 32 x 32 picture) into a free slot; -1 when all 64 are in use.
int spawnDrop(int x, int y, int kind);
// 1 when drop i touches the hero's pickup box and its effect was applied.
int collectDrop(int i);
// Once per field frame: collects, draws, animates and ages every drop.
void updateDrops();
