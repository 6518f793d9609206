// The game's 38 sound effects, synthesized from layered tone and noise sweeps.
#pragma once

#include <span>
#include <vector>

#include "dsp.h"

namespace soundgen {

// One sweep: a wave gliding exponentially from hzFrom to hzTo over its length, shaped by a
// linear attack and a power decay ((1 - x)^decayPower; 0 holds the level to the end), with
// optional vibrato and a low-pass cutoff gliding from cutoffFrom to cutoffTo (0 = open).
struct SfxLayer {
  Wave wave;
  float start, length;
  float hzFrom, hzTo;
  float attack, decayPower, gain;
  float duty;
  float vibratoHz, vibratoDepth;
  float cutoffFrom, cutoffTo;
};

struct SoundEffectRecipe {
  const char* file;  // name under the sound folder
  float peakDb;      // loudest sample after normalising, in dBFS
  std::span<const SfxLayer> layers;
};

std::span<const SoundEffectRecipe> soundEffectRecipes();

// Mono samples at kSampleRate, peak-normalised to the recipe's level.
std::vector<float> renderSoundEffect(const SoundEffectRecipe& recipe, uint32_t seed);

}  // namespace soundgen
