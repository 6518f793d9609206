// A small sequencer that composes and plays the game's music from song descriptions: a chord
// progression per phrase, a form, styles for bass, harmony and drums, and a melody that is
// either written out or composed from seeded motifs fitted to the chords.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dsp.h"

namespace soundgen {

enum class Mode { Major, Minor, Dorian, Mixolydian, HarmonicMinor, Lydian, Phrygian };

// Sound of one instrument: wave, ADSR envelope (seconds, sustain level), vibrato (semitones,
// Hz, delay s), a low-pass cutoff that starts filterBoost times higher and settles within
// filterTime seconds, a second detuned oscillator (cents, 0 = none) for a chorus, the fraction
// of a step the note sounds, and the loudness.
struct Instrument {
  Wave wave;
  float duty;
  float attack, decay, sustain, release;
  float vibratoDepth, vibratoHz, vibratoDelay;
  float cutoff, filterBoost, filterTime;
  float detuneCents;
  float articulation;
  float gain;
};

enum class Inst { SquareLead, PulseLead, Flute, Bell, SawPad, SoftPad, Pluck, ChipArp, TriBass, PulseBass, SawBass };
enum class BassStyle { Whole, Halves, Eighths, Bouncy, Waltz, Gallop, Walking };
enum class HarmonyStyle { Pad, Arp16, Arp8, Offbeat, Waltz, Pulse };
enum class DrumStyle { None, Light, Rock, Drive, March, Halftime, Tense, Waltz, Bouncy };

struct Song {
  const char* file;
  int bpm;
  int beatsPerBar;  // 3 or 4; a step is a sixteenth note
  int rootMidi;     // tonic of the key, the bass octave
  Mode mode;
  // Chords of phrases A, B and C, one token per bar (four bars for composed melodies): scale
  // degrees 1..7, "b7" for a major chord on the lowered degree; two chords in one bar ("45")
  // split it in halves.
  const char* phrases[3];
  const char* form;  // phrase letters in order, e.g. "AABA"
  Inst lead, harmony, bass;
  BassStyle bassStyle;
  HarmonyStyle harmonyStyle;
  DrumStyle drumStyle;
  int density;     // melody: 0 sparse, 1 medium, 2 busy
  int leadCenter;  // midi note around which the melody moves
  uint32_t seed;
  float echo;      // 0..1, feedback delay on the lead and harmony
  bool sevenths;   // harmony adds the seventh
  bool loop;       // loops wrap their tails to the start; a jingle ends with a fade
  const char* melody;  // written-out melody (one token per step), or nullptr to compose one
};

struct StereoBuffer {
  std::vector<float> left, right;
};

StereoBuffer renderSong(const Song& song);

std::span<const Song> songTable();

}  // namespace soundgen
