// Small building blocks shared by the effect and music synthesizers: a seeded random source,
// band-limited oscillators, a one-pole filter and a few conversions.
#pragma once

#include <cmath>
#include <cstdint>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// xorshift32: the same seed gives the same sounds on every machine.
struct Rng {
  uint32_t state;
  // The seed is scrambled first so that neighbouring seeds start far apart.
  explicit Rng(uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x85EBCA6Bu;
    seed ^= seed >> 13;
    seed *= 0xC2B2AE35u;
    seed ^= seed >> 16;
    state = seed ? seed : 0x9E3779B9u;
  }
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  // -1 .. 1
  double bipolar() { return (next() >> 8) * (2.0 / 16777216.0) - 1.0; }
  // 0 .. n-1
  int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint32_t>(n)) : 0; }
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Softens the corners of square and saw waves so high notes do not alias into hiss.
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// One oscillator voice. Noise holds a random value for one period of the frequency, so a
// noise pitch sweep sounds like the rumble of an old console.
struct Oscillator {
  Wave wave = Wave::Sine;
  double duty = 0.5;
  double phase = 0.0;
  double held = 0.0;

  double next(double hz, Rng& rng) {
    double dt = hz / kSampleRate;
    if (dt > 0.5) dt = 0.5;
    double t = phase;
    double out = 0.0;
    switch (wave) {
      case Wave::Sine: out = std::sin(2.0 * kPi * t); break;
      case Wave::Square: {
        out = t < duty ? 1.0 : -1.0;
        out += polyBlep(t, dt);
        double t2 = t - duty;
        if (t2 < 0.0) t2 += 1.0;
        out -= polyBlep(t2, dt);
        break;
      }
      case Wave::Triangle: out = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t; break;
      case Wave::Saw: out = 2.0 * t - 1.0 - polyBlep(t, dt); break;
      case Wave::Noise: out = held; break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= 1.0;
      if (wave == Wave::Noise) held = rng.bipolar();
    }
    if (wave == Wave::Noise && hz >= kSampleRate) held = rng.bipolar();
    return out;
  }
};

// One-pole low-pass; cutoff 0 (or above the audio range) lets everything through.
struct LowPass {
  double y = 0.0;
  double a = 1.0;
  void setCutoff(double cutoffHz) {
    a = (cutoffHz <= 0.0 || cutoffHz >= 20000.0) ? 1.0 : 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
  }
  double step(double x) {
    y += a * (x - y);
    return y;
  }
  double process(double x, double cutoffHz) {
    setCutoff(cutoffHz);
    return step(x);
  }
};

}  // namespace soundgen
