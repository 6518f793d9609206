// The game's music, one row per piece. Loops run 25 to 45 seconds and end on a chord that
// leads back into their first bar.
#include "music.h"

namespace soundgen {
namespace {

using enum Mode;
using enum Inst;
constexpr BassStyle bWhole = BassStyle::Whole, bHalves = BassStyle::Halves, bEighths = BassStyle::Eighths,
                    bBouncy = BassStyle::Bouncy, bWaltz = BassStyle::Waltz, bGallop = BassStyle::Gallop,
                    bWalking = BassStyle::Walking;
constexpr HarmonyStyle hPad = HarmonyStyle::Pad, hArp16 = HarmonyStyle::Arp16, hArp8 = HarmonyStyle::Arp8,
                       hOffbeat = HarmonyStyle::Offbeat, hWaltz = HarmonyStyle::Waltz, hPulse = HarmonyStyle::Pulse;
constexpr DrumStyle dNone = DrumStyle::None, dLight = DrumStyle::Light, dRock = DrumStyle::Rock,
                    dDrive = DrumStyle::Drive, dMarch = DrumStyle::March, dHalftime = DrumStyle::Halftime,
                    dTense = DrumStyle::Tense, dWaltz = DrumStyle::Waltz, dBouncy = DrumStyle::Bouncy;

// The soul jingle: up through the subdominant, a dominant flourish, a long bright tonic.
constexpr const char* kStoneGetMelody =
    "C5 - F5 - A5 - C6 - - - A5 - C6 - - - |"
    "D6 - - - B5 - G5 - B5 - D6 - F6 - - - |"
    "E6 - - - - - - - - - - - - - - -";

// Columns: file, bpm, beats per bar, bass tonic, mode, phrases A/B/C, form,
//          lead, harmony, bass instruments, bass, harmony and drum styles,
//          melody density, melody centre, seed, echo, sevenths, loops, written melody.
constexpr Song kSongs[] = {
    // Title: calm and hopeful, a music box over soft bass.
    {"BGM_Title.mp3", 92, 4, 41, Major, {"1 5 6 4", "4 5 3 6", "2 4 5 5"}, "ABAC", Flute, Bell, TriBass, bHalves, hArp16, dLight, 0, 74, 11, 0.35f, true, true, nullptr},
    // Surface dungeons and the fallback theme: adventurous minor rock.
    {"BGM_Main.mp3", 140, 4, 33, Minor, {"1 6 7 1", "4 1 6 7", "6 7 4 5"}, "AABACB", SquareLead, ChipArp, SawBass, bEighths, hArp16, dRock, 1, 76, 23, 0.25f, false, true, nullptr},
    // Home: a cosy waltz.
    {"BGM_Home.mp3", 112, 3, 41, Major, {"1 4 1 5", "6 2 5 1", "4 5 1 5"}, "AABBAC", Flute, Pluck, TriBass, bWaltz, hWaltz, dWaltz, 1, 74, 37, 0.20f, true, true, nullptr},
    // Shop: cheerful, walking bass and offbeat chords.
    {"BGM_Shop.mp3", 126, 4, 34, Major, {"1 6 2 5", "4 5 3 6", "2 5 1 5"}, "AABAC", PulseLead, ChipArp, TriBass, bWalking, hOffbeat, dBouncy, 2, 77, 41, 0.15f, true, true, nullptr},
    // Game over: slow, sad, no drums.
    {"BGM_GameOver.mp3", 76, 4, 33, HarmonicMinor, {"1 6 4 5", "1 4 6 5", ""}, "AB", Flute, SoftPad, TriBass, bWhole, hPad, dNone, 0, 72, 53, 0.40f, false, true, nullptr},
    // Soul jingle, played once.
    {"BGM_StoneGet.mp3", 180, 4, 36, Major, {"4 5 1", "", ""}, "A", SquareLead, ChipArp, TriBass, bHalves, hArp16, dNone, 0, 76, 61, 0.25f, false, false, kStoneGetMelody},
    // Ending: warm and unhurried.
    {"BGM_Ending.mp3", 88, 4, 38, Major, {"1 5 6 3", "4 1 4 5", "4 5 1 5"}, "ABAC", SquareLead, Bell, TriBass, bHalves, hArp8, dLight, 0, 76, 67, 0.35f, true, true, nullptr},
    // Tutorial dungeon: light and friendly.
    {"BGM_Practice.mp3", 120, 4, 36, Major, {"1 4 5 1", "4 5 3 6", "4 5 1 5"}, "ABAC", PulseLead, ChipArp, TriBass, bBouncy, hArp8, dLight, 1, 76, 71, 0.20f, false, true, nullptr},
    // Slime dungeon: bouncy and cute.
    {"BGM_Slime.mp3", 132, 4, 41, Major, {"1 6 2 5", "1 6 4 5", "4 5 1 5"}, "AABAC", SquareLead, ChipArp, PulseBass, bBouncy, hOffbeat, dBouncy, 2, 72, 83, 0.15f, false, true, nullptr},
    // Brick castle: a stately minor march.
    {"BGM_Castle.mp3", 112, 4, 38, HarmonicMinor, {"1 4 5 1", "6 4 1 5", "4 1 6 5"}, "AABC", SquareLead, SawPad, SawBass, bHalves, hPad, dMarch, 1, 74, 97, 0.20f, false, true, nullptr},
    // Trap maze: tense, galloping, phrygian.
    {"BGM_Trap.mp3", 150, 4, 40, Phrygian, {"1 1 2 1", "6 7 6 2", ""}, "AABAB", PulseLead, ChipArp, SawBass, bGallop, hPulse, dTense, 2, 72, 101, 0.15f, false, true, nullptr},
    // Inertia cave: floating, icy lydian bells.
    {"BGM_Inertia.mp3", 100, 4, 43, Lydian, {"1 2 1 2", "6 3 7 5", ""}, "AABA", Flute, Bell, TriBass, bWhole, hArp16, dHalftime, 1, 74, 113, 0.45f, true, true, nullptr},
    // Ancient relic: mysterious dorian with plucked strings.
    {"BGM_Relic.mp3", 104, 4, 38, Dorian, {"1 4 1 4", "7 3 4 4", ""}, "AABA", Flute, Pluck, TriBass, bHalves, hArp8, dLight, 0, 70, 127, 0.40f, false, true, nullptr},
    // Sealed labyrinth: dark and driving.
    {"BGM_Labyrinth.mp3", 126, 4, 36, HarmonicMinor, {"1 1 6 5", "4 4 6 5", ""}, "AABAB", SquareLead, ChipArp, PulseBass, bEighths, hArp16, dDrive, 1, 72, 131, 0.30f, false, true, nullptr},
    // Hidden depths: slow, ominous, echoing.
    {"BGM_Hidden.mp3", 96, 4, 42, HarmonicMinor, {"1 6 1 5", "4 6 4 5", ""}, "AABB", PulseLead, SawPad, SawBass, bWhole, hPad, dHalftime, 0, 73, 149, 0.50f, false, true, nullptr},
    // Demo area: bright and fast.
    {"BGM_Demo.mp3", 150, 4, 43, Major, {"1 5 6 4", "1 5 4 5", "6 4 1 5"}, "ABACAB", SquareLead, ChipArp, PulseBass, bEighths, hArp16, dDrive, 2, 77, 157, 0.20f, false, true, nullptr},
};

}  // namespace

std::span<const Song> songTable() { return kSongs; }

}  // namespace soundgen
