#include "effects.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr Wave SIN = Wave::Sine;
constexpr Wave SQR = Wave::Square;
constexpr Wave TRI = Wave::Triangle;
constexpr Wave SAW = Wave::Saw;
constexpr Wave NOI = Wave::Noise;
constexpr float WHITE = 44100.0f;  // noise held for one sample: white noise

// Columns: wave, start s, length s, Hz from, Hz to, attack s, decay power, gain, duty,
//          vibrato Hz, vibrato depth (fraction of pitch), cutoff from, cutoff to.

// Menus: a bright rising pair to decide, a falling pair to cancel, one short tick to move.
constexpr SfxLayer kOk[] = {
    {SQR, 0.000f, 0.050f, 987.8f, 987.8f, 0.002f, 0.6f, 0.5f, 0.5f, 0, 0, 7000, 7000},
    {SQR, 0.045f, 0.110f, 1318.5f, 1318.5f, 0.002f, 1.5f, 0.5f, 0.5f, 0, 0, 7000, 7000},
};
constexpr SfxLayer kCancel[] = {
    {SQR, 0.000f, 0.050f, 1174.7f, 1174.7f, 0.002f, 0.6f, 0.5f, 0.5f, 0, 0, 5000, 5000},
    {SQR, 0.045f, 0.110f, 784.0f, 784.0f, 0.002f, 1.5f, 0.5f, 0.5f, 0, 0, 5000, 5000},
};
constexpr SfxLayer kSelect[] = {
    {SQR, 0.000f, 0.045f, 1568.0f, 1568.0f, 0.002f, 1.5f, 0.5f, 0.25f, 0, 0, 8000, 8000},
};

// The five shot types: gatling is a tiny quick "pew" for bursts, storm a wide whoosh of a fan,
// wave a warbling tone, blast the hollow thump of a lobbed bomb, gravity a deep heavy wobble.
constexpr SfxLayer kShot1[] = {
    {SQR, 0.000f, 0.070f, 1800.0f, 600.0f, 0.002f, 1.5f, 0.55f, 0.5f, 0, 0, 9000, 3000},
    {NOI, 0.000f, 0.020f, WHITE, WHITE, 0.001f, 2.0f, 0.20f, 0.5f, 0, 0, 9000, 4000},
};
constexpr SfxLayer kShot2[] = {
    {SAW, 0.000f, 0.160f, 1200.0f, 300.0f, 0.003f, 1.5f, 0.35f, 0.5f, 0, 0, 6000, 1500},
    {SAW, 0.000f, 0.160f, 1270.0f, 318.0f, 0.003f, 1.5f, 0.30f, 0.5f, 0, 0, 6000, 1500},
    {NOI, 0.000f, 0.180f, WHITE, WHITE, 0.020f, 1.2f, 0.30f, 0.5f, 0, 0, 9000, 1200},
};
constexpr SfxLayer kShot3[] = {
    {TRI, 0.000f, 0.200f, 620.0f, 980.0f, 0.004f, 1.2f, 0.7f, 0.5f, 28, 0.18f, 0, 0},
    {SQR, 0.000f, 0.200f, 1240.0f, 1960.0f, 0.004f, 1.5f, 0.15f, 0.25f, 28, 0.18f, 4000, 4000},
};
constexpr SfxLayer kShot4[] = {
    {SQR, 0.000f, 0.160f, 260.0f, 90.0f, 0.002f, 1.2f, 0.55f, 0.5f, 0, 0, 2500, 600},
    {NOI, 0.000f, 0.090f, 3000.0f, 800.0f, 0.001f, 1.5f, 0.45f, 0.5f, 0, 0, 4000, 800},
};
constexpr SfxLayer kShot5[] = {
    {SAW, 0.000f, 0.300f, 110.0f, 55.0f, 0.005f, 1.0f, 0.55f, 0.5f, 14, 0.10f, 1400, 300},
    {SIN, 0.000f, 0.300f, 90.0f, 42.0f, 0.005f, 1.0f, 0.70f, 0.5f, 14, 0.10f, 0, 0},
    {NOI, 0.000f, 0.060f, 1500.0f, 500.0f, 0.002f, 1.5f, 0.25f, 0.5f, 0, 0, 2000, 500},
};
constexpr SfxLayer kChargeShot[] = {
    {SAW, 0.000f, 0.420f, 900.0f, 110.0f, 0.004f, 1.3f, 0.40f, 0.5f, 0, 0, 7000, 700},
    {SQR, 0.000f, 0.420f, 450.0f, 55.0f, 0.004f, 1.3f, 0.35f, 0.5f, 0, 0, 3000, 400},
    {NOI, 0.000f, 0.380f, WHITE, WHITE, 0.010f, 1.6f, 0.35f, 0.5f, 0, 0, 8000, 600},
};

// Jumps: a simple upward sweep, and a higher, twinkling one for the second jump in the air.
constexpr SfxLayer kJump1[] = {
    {SQR, 0.000f, 0.130f, 300.0f, 720.0f, 0.003f, 1.0f, 0.5f, 0.5f, 0, 0, 5000, 5000},
};
constexpr SfxLayer kJump2[] = {
    {SQR, 0.000f, 0.080f, 500.0f, 1100.0f, 0.003f, 1.0f, 0.45f, 0.25f, 0, 0, 7000, 7000},
    {SQR, 0.050f, 0.110f, 750.0f, 1650.0f, 0.003f, 1.2f, 0.40f, 0.25f, 0, 0, 7000, 7000},
};

// Charging: a rising shimmer that ends in a clear "ready" ping.
constexpr SfxLayer kCharge[] = {
    {TRI, 0.000f, 0.320f, 400.0f, 1600.0f, 0.060f, 0.0f, 0.45f, 0.5f, 22, 0.04f, 0, 0},
    {SQR, 0.000f, 0.320f, 800.0f, 3200.0f, 0.080f, 0.0f, 0.12f, 0.125f, 22, 0.04f, 6000, 6000},
    {SIN, 0.300f, 0.180f, 2093.0f, 2093.0f, 0.002f, 2.0f, 0.55f, 0.5f, 0, 0, 0, 0},
    {SIN, 0.300f, 0.180f, 3136.0f, 3136.0f, 0.002f, 2.5f, 0.25f, 0.5f, 0, 0, 0, 0},
};
constexpr SfxLayer kChange[] = {
    {NOI, 0.000f, 0.015f, WHITE, WHITE, 0.001f, 2.0f, 0.25f, 0.5f, 0, 0, 6000, 6000},
    {SQR, 0.000f, 0.050f, 1318.5f, 1318.5f, 0.002f, 1.0f, 0.35f, 0.25f, 0, 0, 8000, 8000},
    {TRI, 0.040f, 0.080f, 1760.0f, 1760.0f, 0.002f, 1.5f, 0.6f, 0.5f, 0, 0, 0, 0},
};

// Hits: a dull knock when the player is hurt, a short crisp tick for a shot landing.
constexpr SfxLayer kHit1[] = {
    {NOI, 0.000f, 0.130f, 4000.0f, 1000.0f, 0.001f, 1.5f, 0.50f, 0.5f, 0, 0, 4000, 700},
    {SQR, 0.000f, 0.130f, 320.0f, 80.0f, 0.001f, 1.3f, 0.45f, 0.5f, 0, 0, 2000, 500},
};
constexpr SfxLayer kHit2[] = {
    {NOI, 0.000f, 0.060f, WHITE, WHITE, 0.001f, 2.0f, 0.50f, 0.5f, 0, 0, 9000, 2500},
    {SQR, 0.000f, 0.060f, 520.0f, 200.0f, 0.001f, 1.5f, 0.35f, 0.5f, 0, 0, 4000, 1500},
};

// Explosions: crackling noise sinking in pitch over a low boom.
constexpr SfxLayer kBom1[] = {
    {NOI, 0.000f, 0.550f, 3000.0f, 300.0f, 0.002f, 2.0f, 0.60f, 0.5f, 0, 0, 5000, 300},
    {SIN, 0.000f, 0.400f, 100.0f, 32.0f, 0.002f, 1.5f, 0.55f, 0.5f, 0, 0, 0, 0},
};
constexpr SfxLayer kEnemyShot[] = {
    {TRI, 0.000f, 0.100f, 640.0f, 340.0f, 0.002f, 1.2f, 0.6f, 0.5f, 0, 0, 0, 0},
    {SQR, 0.000f, 0.100f, 1280.0f, 680.0f, 0.002f, 1.5f, 0.18f, 0.125f, 0, 0, 5000, 5000},
};
// A blocked hit: a hard metallic clink of two close high tones.
constexpr SfxLayer kNoDamage[] = {
    {SQR, 0.000f, 0.090f, 2637.0f, 2637.0f, 0.001f, 3.0f, 0.35f, 0.5f, 0, 0, 9000, 9000},
    {SQR, 0.000f, 0.090f, 2794.0f, 2794.0f, 0.001f, 3.0f, 0.30f, 0.5f, 0, 0, 9000, 9000},
    {NOI, 0.000f, 0.010f, WHITE, WHITE, 0.001f, 1.0f, 0.25f, 0.5f, 0, 0, 0, 0},
};

// Sword: an airy swoosh; its hit a slash with a ringing edge.
constexpr SfxLayer kSword[] = {
    {NOI, 0.000f, 0.160f, WHITE, WHITE, 0.050f, 2.0f, 0.7f, 0.5f, 0, 0, 900, 7000},
    {SAW, 0.000f, 0.140f, 300.0f, 900.0f, 0.040f, 2.0f, 0.08f, 0.5f, 0, 0, 2000, 2000},
};
constexpr SfxLayer kSwordHit[] = {
    {NOI, 0.000f, 0.120f, WHITE, WHITE, 0.001f, 1.8f, 0.55f, 0.5f, 0, 0, 8000, 1500},
    {SQR, 0.000f, 0.110f, 220.0f, 60.0f, 0.001f, 1.3f, 0.40f, 0.5f, 0, 0, 2500, 500},
    {SIN, 0.000f, 0.150f, 1250.0f, 1180.0f, 0.001f, 2.5f, 0.30f, 0.5f, 0, 0, 0, 0},
};

// Treasure box: the latch clunks and a little arpeggio rises (played while the game waits);
// then a sparkle as the contents appear.
constexpr SfxLayer kBoxOpen1[] = {
    {NOI, 0.000f, 0.070f, 900.0f, 300.0f, 0.001f, 1.5f, 0.45f, 0.5f, 0, 0, 2500, 600},
    {SQR, 0.000f, 0.060f, 150.0f, 90.0f, 0.001f, 1.5f, 0.35f, 0.5f, 0, 0, 1500, 800},
    {SQR, 0.080f, 0.080f, 523.3f, 523.3f, 0.002f, 0.8f, 0.30f, 0.25f, 0, 0, 6000, 6000},
    {SQR, 0.150f, 0.080f, 659.3f, 659.3f, 0.002f, 0.8f, 0.30f, 0.25f, 0, 0, 6000, 6000},
    {SQR, 0.220f, 0.080f, 784.0f, 784.0f, 0.002f, 0.8f, 0.30f, 0.25f, 0, 0, 6000, 6000},
    {SQR, 0.290f, 0.120f, 1046.5f, 1046.5f, 0.002f, 1.5f, 0.30f, 0.25f, 0, 0, 6000, 6000},
};
constexpr SfxLayer kBoxOpen2[] = {
    {TRI, 0.000f, 0.120f, 1046.5f, 1046.5f, 0.002f, 1.5f, 0.45f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.060f, 0.120f, 1318.5f, 1318.5f, 0.002f, 1.5f, 0.45f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.120f, 0.120f, 1568.0f, 1568.0f, 0.002f, 1.5f, 0.45f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.180f, 0.280f, 2093.0f, 2093.0f, 0.002f, 2.0f, 0.50f, 0.5f, 6, 0.01f, 0, 0},
    {SIN, 0.180f, 0.280f, 4186.0f, 4186.0f, 0.002f, 3.0f, 0.15f, 0.5f, 0, 0, 0, 0},
};

// Coins tick once per coin counted, so the coin is very short; a picked-up drop is a quick
// three-note lift.
constexpr SfxLayer kItemGet1[] = {
    {SQR, 0.000f, 0.030f, 987.8f, 987.8f, 0.001f, 0.0f, 0.45f, 0.5f, 0, 0, 8000, 8000},
    {SQR, 0.028f, 0.070f, 1318.5f, 1318.5f, 0.001f, 1.5f, 0.45f, 0.5f, 0, 0, 8000, 8000},
};
constexpr SfxLayer kItemGet2[] = {
    {SQR, 0.000f, 0.045f, 784.0f, 784.0f, 0.002f, 0.5f, 0.40f, 0.25f, 0, 0, 7000, 7000},
    {SQR, 0.040f, 0.045f, 1046.5f, 1046.5f, 0.002f, 0.5f, 0.40f, 0.25f, 0, 0, 7000, 7000},
    {SQR, 0.080f, 0.090f, 1318.5f, 1318.5f, 0.002f, 1.5f, 0.40f, 0.25f, 0, 0, 7000, 7000},
};

// Blocks: crumbling rubble; two blasts (a deep boom, a brighter crackle); a block popping
// into place; a block flipping with a two-tone click.
constexpr SfxLayer kBlockBreak[] = {
    {NOI, 0.000f, 0.120f, 2200.0f, 700.0f, 0.001f, 1.5f, 0.50f, 0.5f, 0, 0, 4000, 1000},
    {NOI, 0.060f, 0.120f, 1800.0f, 500.0f, 0.001f, 1.5f, 0.40f, 0.5f, 0, 0, 3000, 800},
    {NOI, 0.130f, 0.150f, 1200.0f, 300.0f, 0.001f, 1.8f, 0.35f, 0.5f, 0, 0, 2500, 500},
    {SQR, 0.000f, 0.150f, 180.0f, 60.0f, 0.001f, 1.5f, 0.30f, 0.5f, 0, 0, 1200, 400},
};
constexpr SfxLayer kBlast[] = {
    {NOI, 0.000f, 0.700f, 2500.0f, 200.0f, 0.002f, 2.0f, 0.65f, 0.5f, 0, 0, 4000, 200},
    {SIN, 0.000f, 0.600f, 75.0f, 25.0f, 0.002f, 1.5f, 0.65f, 0.5f, 0, 0, 0, 0},
};
constexpr SfxLayer kBlast2[] = {
    {NOI, 0.000f, 0.420f, 9000.0f, 900.0f, 0.001f, 2.0f, 0.55f, 0.5f, 0, 0, 9000, 1200},
    {NOI, 0.080f, 0.300f, 5000.0f, 500.0f, 0.001f, 2.0f, 0.40f, 0.5f, 0, 0, 6000, 800},
    {SQR, 0.000f, 0.300f, 160.0f, 40.0f, 0.001f, 1.5f, 0.35f, 0.5f, 0, 0, 1500, 300},
};
constexpr SfxLayer kBlockCreate[] = {
    {SQR, 0.000f, 0.080f, 200.0f, 800.0f, 0.002f, 0.8f, 0.40f, 0.5f, 0, 0, 4000, 4000},
    {TRI, 0.060f, 0.090f, 800.0f, 800.0f, 0.002f, 1.5f, 0.55f, 0.5f, 0, 0, 0, 0},
};
constexpr SfxLayer kBlockChange[] = {
    {NOI, 0.000f, 0.012f, WHITE, WHITE, 0.001f, 1.0f, 0.30f, 0.5f, 0, 0, 7000, 7000},
    {SQR, 0.000f, 0.050f, 587.3f, 587.3f, 0.001f, 0.8f, 0.35f, 0.25f, 0, 0, 6000, 6000},
    {SQR, 0.050f, 0.080f, 880.0f, 880.0f, 0.001f, 1.5f, 0.35f, 0.25f, 0, 0, 6000, 6000},
};

// A soft "pop" when an event icon appears above the player's head.
constexpr SfxLayer kFieldIcon[] = {
    {SIN, 0.000f, 0.090f, 1200.0f, 1800.0f, 0.003f, 1.5f, 0.8f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.000f, 0.090f, 600.0f, 900.0f, 0.003f, 1.5f, 0.3f, 0.5f, 0, 0, 0, 0},
};
// Warp: a long wavering rise that thins out.
constexpr SfxLayer kWarp[] = {
    {SQR, 0.000f, 0.650f, 200.0f, 2000.0f, 0.020f, 1.2f, 0.35f, 0.25f, 9, 0.05f, 5000, 3000},
    {TRI, 0.000f, 0.650f, 300.0f, 3000.0f, 0.020f, 1.2f, 0.40f, 0.5f, 9, 0.05f, 0, 0},
    {NOI, 0.000f, 0.600f, WHITE, WHITE, 0.200f, 1.5f, 0.12f, 0.5f, 0, 0, 2000, 8000},
};
// Recovery: a gentle rising chime over a sustained shimmer.
constexpr SfxLayer kRecovery[] = {
    {TRI, 0.000f, 0.200f, 523.3f, 523.3f, 0.003f, 1.5f, 0.40f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.070f, 0.200f, 659.3f, 659.3f, 0.003f, 1.5f, 0.40f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.140f, 0.200f, 784.0f, 784.0f, 0.003f, 1.5f, 0.40f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.210f, 0.200f, 1046.5f, 1046.5f, 0.003f, 1.5f, 0.40f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.280f, 0.200f, 1318.5f, 1318.5f, 0.003f, 1.5f, 0.40f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.350f, 0.350f, 1568.0f, 1568.0f, 0.003f, 2.0f, 0.45f, 0.5f, 5, 0.01f, 0, 0},
    {SIN, 0.000f, 0.700f, 2093.0f, 2093.0f, 0.150f, 1.5f, 0.12f, 0.5f, 7, 0.02f, 0, 0},
};
// Key switch: a mechanical click and a bell.
constexpr SfxLayer kKeySwitch[] = {
    {NOI, 0.000f, 0.025f, WHITE, WHITE, 0.001f, 1.5f, 0.40f, 0.5f, 0, 0, 5000, 2000},
    {SQR, 0.000f, 0.050f, 160.0f, 100.0f, 0.001f, 1.5f, 0.35f, 0.5f, 0, 0, 1500, 1500},
    {TRI, 0.050f, 0.250f, 1760.0f, 1760.0f, 0.002f, 2.0f, 0.50f, 0.5f, 0, 0, 0, 0},
    {SIN, 0.050f, 0.250f, 3520.0f, 3520.0f, 0.002f, 3.0f, 0.15f, 0.5f, 0, 0, 0, 0},
};
// Shop door bell, ding-dong.
constexpr SfxLayer kShopOpen[] = {
    {TRI, 0.000f, 0.260f, 1318.5f, 1318.5f, 0.002f, 1.5f, 0.55f, 0.5f, 0, 0, 0, 0},
    {SIN, 0.000f, 0.260f, 2637.0f, 2637.0f, 0.002f, 2.5f, 0.15f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.160f, 0.340f, 1046.5f, 1046.5f, 0.002f, 1.5f, 0.55f, 0.5f, 0, 0, 0, 0},
    {SIN, 0.160f, 0.340f, 2093.0f, 2093.0f, 0.002f, 2.5f, 0.15f, 0.5f, 0, 0, 0, 0},
};
// Purchase: the drawer's thunk and a bright two-note "ka-ching".
constexpr SfxLayer kShopping[] = {
    {NOI, 0.000f, 0.040f, 2500.0f, 1000.0f, 0.001f, 1.5f, 0.35f, 0.5f, 0, 0, 4000, 2000},
    {SQR, 0.040f, 0.060f, 1568.0f, 1568.0f, 0.001f, 0.5f, 0.30f, 0.5f, 0, 0, 8000, 8000},
    {SQR, 0.090f, 0.260f, 2093.0f, 2093.0f, 0.001f, 2.0f, 0.30f, 0.5f, 0, 0, 8000, 8000},
    {SQR, 0.090f, 0.260f, 2637.0f, 2637.0f, 0.001f, 2.0f, 0.18f, 0.5f, 0, 0, 8000, 8000},
};
// Windows: a quick soft sweep up to open, down to close.
constexpr SfxLayer kWindowOpen[] = {
    {TRI, 0.000f, 0.090f, 400.0f, 1200.0f, 0.003f, 1.0f, 0.6f, 0.5f, 0, 0, 0, 0},
    {SQR, 0.000f, 0.090f, 800.0f, 2400.0f, 0.003f, 1.2f, 0.12f, 0.125f, 0, 0, 5000, 5000},
};
constexpr SfxLayer kWindowClose[] = {
    {TRI, 0.000f, 0.090f, 1200.0f, 400.0f, 0.003f, 1.0f, 0.6f, 0.5f, 0, 0, 0, 0},
    {SQR, 0.000f, 0.090f, 2400.0f, 800.0f, 0.003f, 1.2f, 0.12f, 0.125f, 0, 0, 5000, 5000},
};
// Level up: a quick rising triad into a held, vibrating top note over a harmony.
constexpr SfxLayer kLevelUp[] = {
    {SQR, 0.000f, 0.070f, 523.3f, 523.3f, 0.002f, 0.3f, 0.35f, 0.5f, 0, 0, 6000, 6000},
    {SQR, 0.070f, 0.070f, 659.3f, 659.3f, 0.002f, 0.3f, 0.35f, 0.5f, 0, 0, 6000, 6000},
    {SQR, 0.140f, 0.070f, 784.0f, 784.0f, 0.002f, 0.3f, 0.35f, 0.5f, 0, 0, 6000, 6000},
    {SQR, 0.210f, 0.420f, 1046.5f, 1046.5f, 0.002f, 1.2f, 0.35f, 0.5f, 6, 0.012f, 6000, 6000},
    {TRI, 0.210f, 0.420f, 659.3f, 659.3f, 0.002f, 1.2f, 0.45f, 0.5f, 0, 0, 0, 0},
    {TRI, 0.210f, 0.420f, 784.0f, 784.0f, 0.002f, 1.2f, 0.35f, 0.5f, 0, 0, 0, 0},
};

constexpr SoundEffectRecipe kRecipes[] = {
    {"se_ok.wav", -3.0f, kOk},
    {"se_cansel.wav", -4.0f, kCancel},
    {"se_select.wav", -6.0f, kSelect},
    {"se_shot01.wav", -5.0f, kShot1},
    {"se_shot02.wav", -4.0f, kShot2},
    {"se_shot03.wav", -4.0f, kShot3},
    {"se_shot04.wav", -3.0f, kShot4},
    {"se_shot05.wav", -3.0f, kShot5},
    {"se_chargeshot.wav", -3.0f, kChargeShot},
    {"se_jump01.wav", -5.0f, kJump1},
    {"se_jump02.wav", -5.0f, kJump2},
    {"se_charge.wav", -5.0f, kCharge},
    {"se_change.wav", -4.0f, kChange},
    {"se_hit01.wav", -3.0f, kHit1},
    {"se_hit02.wav", -4.0f, kHit2},
    {"se_bom01.wav", -3.0f, kBom1},
    {"se_enemy_shot01.wav", -6.0f, kEnemyShot},
    {"se_nodamage.wav", -5.0f, kNoDamage},
    {"se_sword.wav", -4.0f, kSword},
    {"se_sword_hit.wav", -3.0f, kSwordHit},
    {"se_boxopen01.wav", -3.0f, kBoxOpen1},
    {"se_boxopen02.wav", -3.0f, kBoxOpen2},
    {"se_itemget01.wav", -7.0f, kItemGet1},
    {"se_itemget02.wav", -4.0f, kItemGet2},
    {"se_blockbreak.wav", -3.0f, kBlockBreak},
    {"se_blast.wav", -3.0f, kBlast},
    {"se_blast2.wav", -3.0f, kBlast2},
    {"se_blockcreate.wav", -4.0f, kBlockCreate},
    {"se_blockchange.wav", -4.0f, kBlockChange},
    {"se_fieldicon.wav", -8.0f, kFieldIcon},
    {"se_warp.wav", -3.0f, kWarp},
    {"se_recovery.wav", -3.0f, kRecovery},
    {"se_keyswitch.wav", -3.0f, kKeySwitch},
    {"se_shopopen.wav", -3.0f, kShopOpen},
    {"se_shoping.wav", -3.0f, kShopping},
    {"se_windowopen.wav", -6.0f, kWindowOpen},
    {"se_windowclose.wav", -6.0f, kWindowClose},
    {"se_levelup.wav", -3.0f, kLevelUp},
};

constexpr double kEdgeFade = 0.004;  // seconds of fade at the end of every layer: no clicks

void renderLayer(const SfxLayer& layer, Rng& rng, std::vector<float>& out) {
  Oscillator osc;
  osc.wave = layer.wave;
  osc.duty = layer.duty;
  LowPass filter;
  const int begin = static_cast<int>(std::lround(layer.start * kSampleRate));
  const int count = static_cast<int>(std::lround(layer.length * kSampleRate));
  const double attack = std::max(0.001, static_cast<double>(layer.attack));
  const double length = layer.length;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double u = t / length;
    double hz = layer.hzFrom * std::pow(layer.hzTo / layer.hzFrom, u);
    if (layer.vibratoHz > 0) hz *= 1.0 + layer.vibratoDepth * std::sin(2.0 * kPi * layer.vibratoHz * t);
    double env;
    if (t < attack) {
      env = t / attack;
    } else {
      double x = (t - attack) / std::max(1e-6, length - attack);
      env = layer.decayPower > 0 ? std::pow(std::max(0.0, 1.0 - x), layer.decayPower) : 1.0;
    }
    const double toEnd = length - t;
    if (toEnd < kEdgeFade) env *= toEnd / kEdgeFade;
    double cutoff = 0.0;
    if (layer.cutoffFrom > 0 && layer.cutoffTo > 0)
      cutoff = layer.cutoffFrom * std::pow(static_cast<double>(layer.cutoffTo) / layer.cutoffFrom, u);
    const double s = filter.process(osc.next(hz, rng), cutoff);
    out[static_cast<size_t>(begin + i)] += static_cast<float>(s * env * layer.gain);
  }
}

}  // namespace

std::span<const SoundEffectRecipe> soundEffectRecipes() { return kRecipes; }

std::vector<float> renderSoundEffect(const SoundEffectRecipe& recipe, uint32_t seed) {
  double end = 0.0;
  for (const SfxLayer& layer : recipe.layers) end = std::max(end, static_cast<double>(layer.start + layer.length));
  std::vector<float> out(static_cast<size_t>(std::lround(end * kSampleRate)) + 2, 0.0f);
  Rng rng(seed);
  for (const SfxLayer& layer : recipe.layers) renderLayer(layer, rng, out);

  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f) {
    const float scale = static_cast<float>(dbToGain(recipe.peakDb)) / peak;
    for (float& s : out) s *= scale;
  }
  return out;
}

}  // namespace soundgen
