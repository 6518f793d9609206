// Shots and hits: player shots fly and hit, the sword, enemy shots fly and hit the hero.
#pragma once

// Once per field frame, after the drops and before the hero is drawn.
void shotsAndHits();

// Player shot s against the walls and the enemies; 1 when the shot ends.
int shotHitsEnemies(int s);
// Whether charge shot s at (x, y) overlaps the box left..right x top..bottom with its active
// box (which depends on the way it flies); a touch also makes a spark.
int chargeShotTouches(int x, int y, int left, int right, int top, int bottom, int s);
// The blast shot's explosion at (x, y): enemies in its square and, with the break power,
// breakable walls.
void blastExplosion(int x, int y);

// Enemy i's body against the hero (the enemy pass calls it for every awake enemy).
void touchPlayer(int i);
// Enemy shot s against the walls and the hero; 1 when the shot ends.
int enemyShotHits(int s);
// An exploding enemy shot at (x, y): size 1..3.
void enemyExplosion(int x, int y, int power, int size);
