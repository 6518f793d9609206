/*
 * Turns a Song description into stereo PCM. buildTimeline expands the form and phrase strings into
 * one chord per sixteenth-note step; the melody (parsed from text or composed from seeded motifs),
 * bass, harmony and drums are then written as step-timed note lists over that grid. renderSong
 * renders each part into a shared stem buffer, scales it by RMS to its target level, adds it to
 * the mix, runs the echo from the send buffers, then either folds the tail onto the start for a
 * loop or fades the end out. Last, it normalises loudness. The Mix buffers are thread_local, so
 * each worker thread renders into its own.
 */
#include "music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace soundgen {
namespace {

// ---- Instruments --------------------------------------------------------------------------

constexpr Wave SQR = Wave::Square;
constexpr Wave TRI = Wave::Triangle;
constexpr Wave SAW = Wave::Saw;

// Columns: wave, duty, attack, decay, sustain, release, vibrato depth, rate, delay,
//          cutoff, filter boost, filter time, detune cents, articulation, gain.
constexpr Instrument kInstruments[] = {
    {SQR, 0.50f, 0.010f, 0.12f, 0.65f, 0.08f, 0.15f, 5.5f, 0.20f, 4500, 1.0f, 0.10f, 0, 0.90f, 0.16f},  // SquareLead
    {SQR, 0.25f, 0.008f, 0.10f, 0.60f, 0.08f, 0.15f, 5.5f, 0.18f, 6000, 1.0f, 0.10f, 0, 0.85f, 0.15f},  // PulseLead
    {TRI, 0.50f, 0.040f, 0.10f, 0.85f, 0.12f, 0.20f, 5.0f, 0.15f, 0, 1.0f, 0.10f, 0, 0.95f, 0.36f},     // Flute
    {TRI, 0.50f, 0.002f, 0.55f, 0.10f, 0.35f, 0.00f, 0.0f, 0.00f, 0, 1.0f, 0.10f, 4, 1.00f, 0.30f},     // Bell
    {SAW, 0.50f, 0.250f, 0.30f, 0.70f, 0.40f, 0.00f, 0.0f, 0.00f, 1600, 1.0f, 0.10f, 9, 1.00f, 0.050f}, // SawPad
    {TRI, 0.50f, 0.300f, 0.30f, 0.80f, 0.50f, 0.00f, 0.0f, 0.00f, 0, 1.0f, 0.10f, 6, 1.00f, 0.10f},     // SoftPad
    {SAW, 0.50f, 0.002f, 0.25f, 0.00f, 0.15f, 0.00f, 0.0f, 0.00f, 1400, 3.0f, 0.08f, 0, 1.00f, 0.10f},  // Pluck
    {SQR, 0.25f, 0.002f, 0.12f, 0.30f, 0.05f, 0.00f, 0.0f, 0.00f, 6000, 1.0f, 0.10f, 0, 0.90f, 0.065f}, // ChipArp
    {TRI, 0.50f, 0.005f, 0.20f, 0.80f, 0.06f, 0.00f, 0.0f, 0.00f, 0, 1.0f, 0.10f, 0, 0.90f, 0.45f},     // TriBass
    {SQR, 0.50f, 0.004f, 0.15f, 0.60f, 0.05f, 0.00f, 0.0f, 0.00f, 900, 1.0f, 0.10f, 0, 0.85f, 0.20f},   // PulseBass
    {SAW, 0.50f, 0.004f, 0.15f, 0.60f, 0.05f, 0.00f, 0.0f, 0.00f, 700, 2.5f, 0.10f, 0, 0.85f, 0.22f},   // SawBass
};

// Indexes kInstruments by the enum's numeric value, so the Inst enumerators must stay in the same
// order as the table rows.
const Instrument& instrument(Inst which) { return kInstruments[static_cast<int>(which)]; }

// ---- Scales and chords --------------------------------------------------------------------

constexpr int kScales[][7] = {
    {0, 2, 4, 5, 7, 9, 11},  // Major
    {0, 2, 3, 5, 7, 8, 10},  // Minor
    {0, 2, 3, 5, 7, 9, 10},  // Dorian
    {0, 2, 4, 5, 7, 9, 10},  // Mixolydian
    {0, 2, 3, 5, 7, 8, 11},  // HarmonicMinor
    {0, 2, 4, 6, 7, 9, 11},  // Lydian
    {0, 1, 3, 5, 7, 8, 10},  // Phrygian
};
// Borrowed chords take their root from the major scale whatever the song's mode.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// Rounds toward negative infinity for positive b: floorDiv(-1, 7) = -1 and floorDiv(-8, 7) = -2,
// where plain division would give 0 and -1.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Semitones above the tonic of scale degree d (0 = tonic; negative and beyond 6 wrap octaves).
int degreeSemis(const int* scale, int d) {
  // In major, d = -1 gives octave -1 and scale[6] - 12 = -1; d = 9 gives octave 1 and scale[2] +
  // 12 = 16.
  int octave = floorDiv(d, 7);
  return scale[d - octave * 7] + 12 * octave;
}

struct Chord {
  // Stays within 0..11 only when makeChord gets a degree of 0..6.
  int root = 0;      // semitones above the tonic, 0..11
  int tones[4] = {};  // semitones above the chord root
  int count = 3;
};

// The degree must be 0..6 because it indexes the scale arrays directly. A borrowed chord is always
// a major triad plus a minor seventh on the root a semitone below that major degree: "b7" gives
// degree 6, and (11 + 11) % 12 = 10. Otherwise the chord stacks every second scale degree: degree
// 4 in major gives root 7 and tones 0, 4, 7, 10.
Chord makeChord(const int* scale, int degree, bool borrowed, bool seventh) {
  Chord c;
  if (borrowed) {
    c.root = (kMajor[degree] + 11) % 12;
    c.tones[0] = 0; c.tones[1] = 4; c.tones[2] = 7; c.tones[3] = 10;
  } else {
    c.root = scale[degree];
    for (int i = 0; i < 4; ++i) c.tones[i] = degreeSemis(scale, degree + 2 * i) - c.root;
  }
  // All four tones are always filled in, and count only decides how many are used.
  c.count = seventh ? 4 : 3;
  return c;
}

bool chordHasPitchClass(const Chord& c, int pc, int upto) {
  for (int i = 0; i < upto; ++i)
    if ((c.root + c.tones[i]) % 12 == ((pc % 12) + 12) % 12) return true;
  return false;
}

// ---- The song's timeline ------------------------------------------------------------------

struct Timeline {
  // Counted in sixteenth notes: 16 steps for four beats, 12 for three.
  int stepsPerBar = 16;
  int bars = 0;
  // chordAtStep and borrowedAtStep are parallel and indexed by absolute step; phraseOfBar is
  // indexed by bar.
  std::vector<Chord> chordAtStep;      // one per step
  std::vector<bool> borrowedAtStep;
  std::vector<char> phraseOfBar;       // form letter per bar
};

// Each form letter selects song.phrases[letter - 'A']. A phrase holds bars separated by spaces,
// and each bar holds one or two chord tokens, each an optional 'b' and a digit 1..7. For example,
// "1 4 56 1" makes four bars, and the third bar plays degree 5 then degree 6.
Timeline buildTimeline(const Song& song) {
  Timeline tl;
  tl.stepsPerBar = song.beatsPerBar * 4;
  const int* scale = kScales[static_cast<int>(song.mode)];
  for (const char* f = song.form; *f; ++f) {
    const int phrase = *f - 'A';
    const char* p = song.phrases[phrase];
    while (true) {
      while (*p == ' ') ++p;
      if (!*p) break;
      // One bar: up to two chords, each an optional 'b' and a digit.
      struct Part { int degree; bool borrowed; } parts[2];
      int n = 0;
      while (*p && *p != ' ' && n < 2) {
        bool borrowed = false;
        if (*p == 'b') { borrowed = true; ++p; }
        parts[n++] = {(*p - '1'), borrowed};
        ++p;
      }
      if (n == 0) parts[n++] = {0, false};
      for (int s = 0; s < tl.stepsPerBar; ++s) {
        // With two chords, the second one fills the second half of the bar: steps 8..15 of a
        // 16-step bar, or 6..11 of a 12-step bar.
        const Part& part = parts[n == 2 && s >= tl.stepsPerBar / 2 ? 1 : 0];
        tl.chordAtStep.push_back(makeChord(scale, part.degree, part.borrowed, song.sevenths));
        tl.borrowedAtStep.push_back(part.borrowed);
      }
      // Records which phrase each bar came from, so composeMelody can pick that phrase's motifs.
      tl.phraseOfBar.push_back(*f);
      ++tl.bars;
    }
  }
  return tl;
}

// ---- Notes --------------------------------------------------------------------------------

struct Note {
  // Steps are sixteenth notes. midi is a MIDI note number, and velocity scales the instrument
  // gain.
  int step;    // start, in steps
  int length;  // in steps
  int midi;
  float velocity;
};

// ---- Melody: written out ------------------------------------------------------------------

int parseNoteName(const std::string& token) {
  // Maps the letters A to G to pitch classes. The first character is always read as the letter, so
  // "b3" is B3, and only a later 'b' lowers the pitch.
  static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  size_t i = 0;
  int pc = kLetters[std::toupper(token[i++]) - 'A'];
  while (i < token.size() && (token[i] == '#' || token[i] == 'b')) pc += token[i++] == '#' ? 1 : -1;
  // MIDI numbering gives C4 = 60 and A4 = 69, and "C-1" parses to 0.
  int octave = std::atoi(token.c_str() + i);
  return 12 * (octave + 1) + pc;
}

// Each token is one step. A note name starts a one-step note, '-' lengthens the previous note, and
// '.' rests, while '|' and spaces only separate tokens. For example, "C4 - - . E4" gives C4 at
// step 0 for 3 steps and E4 at step 4.
std::vector<Note> parseMelody(const char* text) {
  std::vector<Note> notes;
  int step = 0;
  const char* p = text;
  while (*p) {
    while (*p == ' ' || *p == '|') ++p;
    if (!*p) break;
    std::string token;
    while (*p && *p != ' ' && *p != '|') token += *p++;
    if (token == "-") {
      // A hold extends the note only if that note reaches exactly this step, so a '-' after a rest
      // is silent.
      if (!notes.empty() && notes.back().step + notes.back().length == step) ++notes.back().length;
    } else if (token != ".") {
      notes.push_back({step, 1, parseNoteName(token), 1.0f});
    }
    ++step;
  }
  return notes;
}

// ---- Melody: composed ---------------------------------------------------------------------

// Rhythms of one bar: 'x' starts a note, '-' holds it, '.' rests.
constexpr const char* kRhythms4[3][6] = {
    {"x-------x-------", "x-----x-x-------", "x---x---x-------", "x-------x---x---", "x-----x-----x---", "x---x-------x---"},
    {"x---x-x-x---x---", "x-x-x---x-------", "x--x--x-x---x---", "x---x---x-x-x---", "x-x-x-x-x-------", "x-----x-x-x-x---"},
    {"x-xxx-x-x-xxx-x-", "x-x-x-x-x-x-x-x-", "xxx-x-x-xxx-x---", "x-x-xx-xx-x-x---", "x-xxx-x-x-x-x-x-", "x-x-x-xxx-x-x---"},
};
// One of these three is drawn per phrase for its cadence bar. The 4/4 and 3/4 strings are 16 and
// 12 characters long, matching stepsPerBar.
constexpr const char* kCadences4[3] = {"x---x---x-------", "x-x-x---x-----..", "x-------x-------"};
constexpr const char* kRhythms3[3][6] = {
    {"x-----x-----", "x-------x---", "x---x---x---", "x-----x-x---", "x-------x-x-", "x---x-------"},
    {"x---x-x-x---", "x-x-x---x---", "x-----x-x-x-", "x---x---x-x-", "x-x-x-x-x---", "x--x--x-x---"},
    {"x-x-x-x-x-x-", "x-xxx-x-x-x-", "xxx-x-x-x-x-", "x-x-xxx-x-x-", "x-x-x-xxx-x-", "x-xxx-xxx-x-"},
};
constexpr const char* kCadences3[3] = {"x---x---x---", "x-----------", "x---x-------"};

// A melodic cell: its rhythm and the scale-degree moves between its notes.
struct Motif {
  // Must be at least stepsPerBar characters long, because write reads one character for each step.
  const char* rhythm = "";
  // Added to the degree where the previous bar ended.
  int startShift = 0;
  // Scale-degree moves, taken one per note after the bar's first note.
  int moves[16] = {};
  bool cadence = false;
};

// The random draws come in a fixed order: shift, direction, then a flip and a size for each move.
// Reordering them changes every composed melody.
Motif makeMotif(Rng& rng, const char* rhythm, bool cadence) {
  Motif m;
  m.rhythm = rhythm;
  m.cadence = cadence;
  m.startShift = rng.below(5) - 2;
  int direction = rng.below(2) ? 1 : -1;
  int previous = 1;
  for (int& move : m.moves) {
    if (rng.below(4) == 0) direction = -direction;
    // Mostly steps, some skips, now and then a repeated note (never two in a row).
    static const int kSizes[10] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 0};
    move = direction * kSizes[rng.below(10)];
    // A repeat straight after a repeat becomes a step in the current direction. previous starts at
    // 1, so the first move may still be a repeat.
    if (move == 0 && previous == 0) move = direction;
    previous = move;
  }
  return m;
}

// Carries state between bars: prev is the degree the last bar ended on. Bars must therefore be
// written in order.
struct MelodyWriter {
  const Timeline& tl;
  const int* scale;
  int base;  // midi of degree 0
  // The range in degrees above base. In major, -3 is 5 semitones below and 8 is 14 semitones
  // above, a fourth below to a ninth above.
  int low = -3, high = 8;
  // The first bar starts near degree 4 plus its motif's startShift.
  int prev = 4;

  int pitchClassOf(int d) const { return degreeSemis(scale, d); }

  bool isChordTone(int d, const Chord& chord, int upto) const {
    return chordHasPitchClass(chord, pitchClassOf(d), upto);
  }

  // The nearest degree to d whose pitch belongs to the chord (only among the first `upto`
  // tones: 3 = the triad, 2 = root and third), looking in direction `dir` first. A melody
  // that was asked to move does not settle back on the note it came from.
  int nearestChordTone(int d, const Chord& chord, int upto, int dir, int from) const {
    // A move of 0 searches upward first.
    dir = dir < 0 ? -1 : 1;
    for (int dist = 0; dist < 7; ++dist) {
      for (int side : {dir, -dir}) {
        const int c = d + side * dist;
        if (c < low || c > high || !isChordTone(c, chord, upto)) continue;
        if (c == from && d != from) continue;
        return c;
      }
    }
    // With no chord tone in reach, the raw degree is kept inside the range.
    return std::clamp(d, low, high);
  }

  void write(const Motif& m, int bar, std::vector<Note>& out) {
    const int spb = tl.stepsPerBar;
    const int first = bar * spb;
    int moveIndex = 0;
    // The first note takes no move, only the motif's shift.
    int d = prev + m.startShift;
    bool firstNote = true;
    for (int s = 0; s < spb; ++s) {
      if (m.rhythm[s] != 'x') continue;
      const int step = first + s;
      const Chord& chord = tl.chordAtStep[static_cast<size_t>(step)];
      const int from = d;
      int move = 0;
      if (!firstNote) {
        move = m.moves[moveIndex++ % 16];
        // A move that would leave the range is mirrored instead of clipped.
        if (d + move > high || d + move < low) move = -move;
        d += move;
      }
      // The downbeat is always strong; the middle of the bar is strong only in 16-step bars.
      const bool strong = s == 0 || (spb == 16 && s == 8);
      int length = 1;
      while (s + length < spb && m.rhythm[s + length] == '-') ++length;
      const bool last = [&] {
        for (int k = s + 1; k < spb; ++k)
          if (m.rhythm[k] == 'x') return false;
        return true;
      }();
      // A cadence's last note lands on the chord root or third. First, strong, borrowed-chord and
      // long notes (4 steps or more) snap to a triad tone. Other notes keep the motif pitch and
      // may be passing tones.
      if (m.cadence && last) d = nearestChordTone(d, chord, 2, move, from);
      else if (firstNote || strong || tl.borrowedAtStep[static_cast<size_t>(step)] || length >= 4)
        d = nearestChordTone(d, chord, 3, move, from);
      d = std::clamp(d, low, high);
      // Weak-beat notes are played at 0.85 velocity.
      out.push_back({step, length, base + degreeSemis(scale, d), strong ? 1.0f : 0.85f});
      firstNote = false;
    }
    prev = d;
  }
};

std::vector<Note> composeMelody(const Song& song, const Timeline& tl) {
  const int* scale = kScales[static_cast<int>(song.mode)];
  // The tonic nearest a fourth below the centre: the melody spans a fourth below it to a
  // ninth above.
  const int octaves = static_cast<int>(std::lround((song.leadCenter - 5 - song.rootMidi) / 12.0));
  MelodyWriter writer{tl, scale, song.rootMidi + 12 * octaves};
  const bool waltz = song.beatsPerBar == 3;
  // Used as a row index into the rhythm tables.
  const int density = std::clamp(song.density, 0, 2);

  // Each phrase letter has its own motifs: the opening cell, an answer, a cadence.
  Motif motifs[3][3];
  for (int p = 0; p < 3; ++p) {
    // Each phrase gets its own seed from the song seed and its index, so the same song always gets
    // the same motifs.
    Rng rng(song.seed * 2654435761u + static_cast<uint32_t>(p) * 40503u + 1u);
    const auto& rhythms = waltz ? kRhythms3[density] : kRhythms4[density];
    const char* cadence = waltz ? kCadences3[rng.below(3)] : kCadences4[rng.below(3)];
    // Phrase B leans busier or calmer than A so the sections contrast.
    const auto& answers = waltz ? kRhythms3[std::min(2, density + (p == 1))] : kRhythms4[std::min(2, density + (p == 1))];
    motifs[p][0] = makeMotif(rng, rhythms[rng.below(6)], false);
    motifs[p][1] = makeMotif(rng, answers[rng.below(6)], false);
    motifs[p][2] = makeMotif(rng, cadence, true);
  }
  std::vector<Note> notes;
  for (int bar = 0; bar < tl.bars; ++bar) {
    const int phrase = tl.phraseOfBar[static_cast<size_t>(bar)] - 'A';
    // Cells follow a four-bar pattern of opening, answer, opening, cadence. The pattern uses the
    // global bar number, so it lines up with phrases only when each phrase is a multiple of four
    // bars.
    static const int kCellOfBar[4] = {0, 1, 0, 2};
    writer.write(motifs[phrase][kCellOfBar[bar % 4]], bar, notes);
  }
  return notes;
}

// ---- Bass and harmony ---------------------------------------------------------------------

// Chord tone `tone` (0 root, 1 third, 2 fifth, 3 octave) with the root in the bass octave.
int bassPitch(const Song& song, const Chord& chord, int tone) {
  // Folds the root into -5..+6 semitones around rootMidi: root 7 becomes -5, so the dominant sits
  // a fourth below the tonic. Tone 3 reuses tones[0] an octave up.
  const int rootPitch = song.rootMidi + ((chord.root + 5) % 12) - 5;
  return rootPitch + chord.tones[tone % 3] + (tone >= 3 ? 12 : 0);
}

// Chord tones upwards from the chord root placed two octaves above the bass: index 0.. any.
int harmonyPitch(const Song& song, const Chord& chord, int index) {
  // Folds the root into -3..+8 around rootMidi + 24. Indices past the chord wrap up an octave: for
  // a triad, index 4 is the third plus 12.
  const int rootPitch = song.rootMidi + 24 + ((chord.root + 3) % 12) - 3;
  const int octave = index / chord.count;
  return rootPitch + chord.tones[index % chord.count] + 12 * octave;
}

// Calls fn(start, length, chord) for each run of one chord within each bar.
template <class Fn>
void forEachChordSpan(const Timeline& tl, Fn fn) {
  // Spans break only where the root changes and always at bar lines. Two chords on the same root
  // merge into one span, and a chord lasting two bars gives two spans.
  for (int bar = 0; bar < tl.bars; ++bar) {
    const int first = bar * tl.stepsPerBar;
    int start = first;
    for (int s = first + 1; s <= first + tl.stepsPerBar; ++s) {
      const bool end = s == first + tl.stepsPerBar;
      // At the bar's end the short-circuit skips reading chordAtStep[s], which would be past the
      // last step of the final bar.
      if (end || tl.chordAtStep[static_cast<size_t>(s)].root != tl.chordAtStep[static_cast<size_t>(start)].root) {
        fn(start, s - start, tl.chordAtStep[static_cast<size_t>(start)]);
        start = s;
      }
    }
  }
}

std::vector<Note> writeBass(const Song& song, const Timeline& tl) {
  std::vector<Note> notes;
  const int total = tl.bars * tl.stepsPerBar;
  forEachChordSpan(tl, [&](int start, int len, const Chord& chord) {
    auto add = [&](int at, int length, int tone, float vel) {
      // Drops notes that start after the span and shortens those that would run past its end.
      if (at < start + len) notes.push_back({at, std::min(length, start + len - at), bassPitch(song, chord, tone), vel});
    };
    switch (song.bassStyle) {
      case BassStyle::Whole: add(start, len, 0, 1.0f); break;
      case BassStyle::Halves:
        // A span of 8 steps or more plays the root, then the fifth at its midpoint; a shorter span
        // plays a single root.
        add(start, len >= 8 ? len / 2 : len, 0, 1.0f);
        if (len >= 8) add(start + len / 2, len / 2, 2, 0.9f);
        break;
      case BassStyle::Eighths:
        // Eighth notes on the root, with the fourth of every four jumping to the octave and
        // accents on the beats.
        for (int s = 0; s < len; s += 2) add(start + s, 2, (s % 8 == 6) ? 3 : 0, s % 4 == 0 ? 1.0f : 0.8f);
        break;
      case BassStyle::Bouncy: {
        static const int kTones[4] = {0, 2, 3, 2};
        // A two-step note on each beat, cycling through root, fifth, octave and fifth.
        for (int s = 0; s < len; s += 4) add(start + s, 2, kTones[(s / 4) % 4], 1.0f);
        break;
      }
      case BassStyle::Waltz:
        // One quarter-length root per 12 steps, which is one 3/4 bar.
        for (int s = 0; s < len; s += 12) add(start + s, 4, 0, 1.0f);
        break;
      case BassStyle::Gallop:
        // Each beat is a long root followed by two soft sixteenths.
        for (int s = 0; s < len; s += 4) {
          add(start + s, 2, 0, 1.0f);
          add(start + s + 2, 1, 0, 0.7f);
          add(start + s + 3, 1, 0, 0.7f);
        }
        break;
      case BassStyle::Walking: {
        static const int kTones[3] = {0, 1, 2};
        for (int s = 0; s < len; s += 4) {
          // On a span's last beat, unless the span ends the song, the bass plays a semitone below
          // the next root. This note is pushed directly and bypasses add's clipping.
          if (s + 4 >= len && start + len < total) {
            // Lead into the next chord from a semitone below.
            const Chord& next = tl.chordAtStep[static_cast<size_t>(start + len)];
            // Uses the same folding as bassPitch, so the approach note lands next to the note that
            // follows it.
            int target = song.rootMidi + ((next.root + 5) % 12) - 5;
            notes.push_back({start + s, 4, target - 1, 0.85f});
          } else {
            add(start + s, 4, kTones[(s / 4) % 3], s == 0 ? 1.0f : 0.85f);
          }
        }
        break;
      }
    }
  });
  return notes;
}

std::vector<Note> writeHarmony(const Song& song, const Timeline& tl) {
  std::vector<Note> notes;
  forEachChordSpan(tl, [&](int start, int len, const Chord& chord) {
    auto chordAt = [&](int at, int length, float vel) {
      // Sounds all count chord tones together as a block.
      for (int i = 0; i < chord.count; ++i) notes.push_back({at, length, harmonyPitch(song, chord, i), vel});
    };
    switch (song.harmonyStyle) {
      case HarmonyStyle::Pad: chordAt(start, len, 1.0f); break;
      case HarmonyStyle::Arp16: {
        // Index 4 goes past the triad into the next octave, so sixteenths climb and fall over one
        // and a half octaves of chord tones.
        static const int kOrder[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int s = 0; s < len; ++s)
          notes.push_back({start + s, 1, harmonyPitch(song, chord, kOrder[s % 8]), s % 4 == 0 ? 1.0f : 0.75f});
        break;
      }
      case HarmonyStyle::Arp8: {
        static const int kOrder[4] = {0, 2, 1, 3};
        for (int s = 0; s < len; s += 2)
          notes.push_back({start + s, 2, harmonyPitch(song, chord, kOrder[(s / 2) % 4]), s % 4 == 0 ? 1.0f : 0.8f});
        break;
      }
      case HarmonyStyle::Offbeat:
        // Chords fall on the off-beat sixteenth group of each beat, at steps 2, 6, 10 and so on.
        for (int s = 2; s < len; s += 4) chordAt(start + s, 1, 1.0f);
        break;
      case HarmonyStyle::Waltz:
        // Chords play on beats two and three of a 12-step bar, with beat two accented.
        for (int s = 4; s < len; s += 4) chordAt(start + s, 2, s % 12 == 4 ? 1.0f : 0.8f);
        break;
      case HarmonyStyle::Pulse:
        for (int s = 0; s < len; s += 2) chordAt(start + s, 1, s % 4 == 0 ? 1.0f : 0.7f);
        break;
    }
  });
  return notes;
}

// ---- Drums --------------------------------------------------------------------------------

enum class Drum { Kick, Snare, Hat, OpenHat };

struct DrumHit {
  int step;
  Drum drum;
  float velocity;
};

// Kick, snare and hat lines of one bar ('x' full, 'o' soft, 'O' open hat).
struct DrumPattern {
  const char* kick;
  const char* snare;
  const char* hat;
  bool fills;
};

// Rows are indexed by DrumStyle value, so they must match that enum's order. Each line has one
// character per step; the Waltz row has 12 characters for 3/4.
constexpr DrumPattern kDrumPatterns[] = {
    {"", "", "", false},                                                          // None
    {"x.......x.......", "........o.......", "o.o.o.o.o.o.o.o.", false},          // Light
    {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", true},           // Rock
    {"x...x...x...x...", "....x.......x...", "xoxoxoxoxoxoxoxo", true},           // Drive
    {"x.......x.......", "....x.xo....x.xx", "x...x...x...x...", true},           // March
    {"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x.", false},          // Halftime
    {"x..x..x...x..x..", "....x.......x...", "oooooooooooooooo", true},           // Tense
    {"x...........", "....o...o...", "o.o.o.o.o.o.", false},                      // Waltz
    {"x.....x.x.......", "....x.......x...", "..x...x...x...O.", true},           // Bouncy
};

std::vector<DrumHit> writeDrums(const Song& song, const Timeline& tl) {
  std::vector<DrumHit> hits;
  const DrumPattern& pattern = kDrumPatterns[static_cast<int>(song.drumStyle)];
  if (song.drumStyle == DrumStyle::None) return hits;
  const int spb = tl.stepsPerBar;
  for (int bar = 0; bar < tl.bars; ++bar) {
    // Every eighth bar, and the last bar, replaces its final four steps with a snare run whose
    // velocities are 0.55, 0.67, 0.79 and 0.91.
    const bool fill = pattern.fills && (bar % 8 == 7 || bar == tl.bars - 1);
    for (int s = 0; s < spb; ++s) {
      const int step = bar * spb + s;
      if (fill && s >= spb - 4) {
        hits.push_back({step, Drum::Snare, 0.55f + 0.12f * static_cast<float>(s - (spb - 4))});
        continue;
      }
      auto lineHit = [&](const char* line, Drum drum) {
        // Beyond the bar's own drum, 'O' always yields an open hat on whichever line it appears
        // in.
        const char c = line[s];
        if (c == 'x') hits.push_back({step, drum, 1.0f});
        else if (c == 'o') hits.push_back({step, drum, 0.5f});
        else if (c == 'O') hits.push_back({step, Drum::OpenHat, 0.7f});
      };
      lineHit(pattern.kick, Drum::Kick);
      lineHit(pattern.snare, Drum::Snare);
      lineHit(pattern.hat, Drum::Hat);
    }
  }
  return hits;
}

// ---- Rendering ----------------------------------------------------------------------------

struct Mix {
  // The dry buffers go to the output, and the send buffers only feed applyEcho.
  std::vector<float> dryL, dryR, sendL, sendR;
  // Zeroed buffers of n samples; the memory is kept from song to song.
  void clear(size_t n) {
    for (auto* v : {&dryL, &dryR, &sendL, &sendR}) v->assign(n, 0.0f);
  }
};

// Constant-power panning with l² + r² = 1: pan -1 gives full left, and pan 0 gives about 0.707 on
// each side.
void panGains(float pan, float& l, float& r) {
  const double theta = (pan + 1.0) * kPi / 4.0;
  l = static_cast<float>(std::cos(theta));
  r = static_cast<float>(std::sin(theta));
}

void renderNote(const Instrument& inst, const Note& note, double samplesPerStep, float pan, float send,
                Rng& rng, Mix& mix) {
  const size_t start = static_cast<size_t>(std::lround(note.step * samplesPerStep));
  // Held time in seconds. At 120 bpm a step lasts kSampleRate / 8 samples, so a 4-step note with
  // articulation 0.9 is held for 0.45 s.
  const double held = note.length * samplesPerStep * inst.articulation / kSampleRate;
  const double total = held + inst.release;
  // The sample count includes the release that follows the held part.
  const size_t count = static_cast<size_t>(total * kSampleRate);
  const double hz = midiToHz(note.midi);
  // The second voice is only used when detuneCents is nonzero.
  const double hz2 = hz * std::pow(2.0, inst.detuneCents / 1200.0);
  Oscillator a, b;
  a.wave = b.wave = inst.wave;
  a.duty = b.duty = inst.duty;
  // Offsets the second voice's starting phase so the two voices do not begin together.
  b.phase = 0.37;
  LowPass fa, fb;
  float gl, gr;
  panGains(pan, gl, gr);
  // Keeps the attack at least 2 ms so the first samples ramp in rather than jump.
  const double attack = std::max(0.002, static_cast<double>(inst.attack));
  double releaseFrom = 0.0;
  double vib = 1.0;
  for (size_t i = 0; i < count && start + i < mix.dryL.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env;
    if (t < attack) env = t / attack;
    else if (t < attack + inst.decay) env = 1.0 - (1.0 - inst.sustain) * (t - attack) / inst.decay;
    else env = inst.sustain;
    // Tracks the level while the note is held, so the release falls linearly to zero from wherever
    // the envelope stood, even mid-attack.
    if (t < held) releaseFrom = env;
    else env = releaseFrom * std::max(0.0, 1.0 - (t - held) / std::max(0.005f, inst.release));
    // Notes held under 3 ms still get a 3 ms fade-in.
    if (t < 0.003 && held < 0.003) env = std::min(env, t / 0.003);
    // Vibrato and the filter sweep move slowly: refresh them every 32 samples.
    if ((i & 31) == 0) {
      vib = 1.0;
      if (inst.vibratoDepth > 0 && t > inst.vibratoDelay) {
        // Vibrato grows over 0.2 s after its delay. Depth is in semitones, hence the division by
        // 12 in the exponent.
        const double ramp = std::min(1.0, (t - inst.vibratoDelay) / 0.2);
        vib = std::pow(2.0, ramp * inst.vibratoDepth * std::sin(2.0 * kPi * inst.vibratoHz * t) / 12.0);
      }
      if (inst.cutoff > 0) {
        // The cutoff starts at cutoff times filterBoost and eases down to cutoff: the Pluck opens
        // at 4200 Hz and settles toward 1400 Hz.
        const double cutoff = inst.cutoff * (1.0 + (inst.filterBoost - 1.0) * std::exp(-t / inst.filterTime));
        fa.setCutoff(cutoff);
        fb.setCutoff(cutoff);
      }
    }
    const double level = env * inst.gain * note.velocity;
    double l, r;
    if (inst.detuneCents != 0) {
      const double sa = fa.step(a.next(hz * vib, rng));
      const double sb = fb.step(b.next(hz2 * vib, rng));
      // The two voices are spread across the stereo field, the first leaning left and the second
      // leaning right.
      l = (0.65 * sa + 0.35 * sb) * level;
      r = (0.35 * sa + 0.65 * sb) * level;
    } else {
      l = r = fa.step(a.next(hz * vib, rng)) * level;
    }
    mix.dryL[start + i] += static_cast<float>(l * gl);
    mix.dryR[start + i] += static_cast<float>(r * gr);
    // Sends are scaled copies of the panned dry signal.
    if (send > 0) {
      mix.sendL[start + i] += static_cast<float>(l * gl * send);
      mix.sendR[start + i] += static_cast<float>(r * gr * send);
    }
  }
}

void renderDrum(const DrumHit& hit, double samplesPerStep, Rng& rng, Mix& mix) {
  const size_t start = static_cast<size_t>(std::lround(hit.step * samplesPerStep));
  double length = 0.3;
  float pan = 0.0f;
  switch (hit.drum) {
    case Drum::Kick: length = 0.30; pan = 0.0f; break;
    case Drum::Snare: length = 0.22; pan = 0.1f; break;
    case Drum::Hat: length = 0.06; pan = -0.3f; break;
    case Drum::OpenHat: length = 0.30; pan = -0.3f; break;
  }
  float gl, gr;
  panGains(pan, gl, gr);
  const size_t count = static_cast<size_t>(length * kSampleRate);
  double phase = 0.0;
  LowPass lp;
  // Subtracting the low-passed noise from the noise leaves only the part above the cutoff.
  lp.setCutoff(hit.drum == Drum::Snare ? 1500.0 : 7000.0);
  for (size_t i = 0; i < count && start + i < mix.dryL.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A 0.8 ms fade-in and a 10 ms fade-out before the fixed length avoid clicks.
    const double fade = std::min(1.0, (length - t) / 0.01) * std::min(1.0, t / 0.0008);
    double s = 0.0;
    switch (hit.drum) {
      case Drum::Kick: {
        // The kick's pitch falls from 158 Hz toward 48 Hz with a 30 ms time constant.
        const double hz = 48.0 + 110.0 * std::exp(-t / 0.03);
        phase += hz / kSampleRate;
        s = 0.9 * std::sin(2.0 * kPi * phase) * std::exp(-t / 0.16);
        break;
      }
      case Drum::Snare: {
        const double noise = rng.bipolar();
        const double bright = noise - lp.step(noise);
        phase += 185.0 / kSampleRate;
        s = 0.45 * bright * std::exp(-t / 0.07) + 0.35 * std::sin(2.0 * kPi * phase) * std::exp(-t / 0.04);
        break;
      }
      case Drum::Hat:
      case Drum::OpenHat: {
        const double noise = rng.bipolar();
        const double hiss = noise - lp.step(noise);
        s = 0.30 * hiss * std::exp(-t / (hit.drum == Drum::Hat ? 0.018 : 0.12));
        break;
      }
    }
    s *= fade * hit.velocity;
    mix.dryL[start + i] += static_cast<float>(s * gl);
    mix.dryR[start + i] += static_cast<float>(s * gr);
  }
}

// Ping-pong echo of the send buffers, a dotted eighth apart, darkened a little on each pass.
void applyEcho(Mix& mix, double samplesPerStep, float amount) {
  // Songs with no echo leave the mix untouched.
  if (amount <= 0) return;
  // Three sixteenth steps make a dotted eighth.
  const size_t delay = static_cast<size_t>(std::lround(3 * samplesPerStep));
  const size_t n = mix.dryL.size();
  thread_local std::vector<float> yl, yr;
  yl.assign(n, 0.0f);
  yr.assign(n, 0.0f);
  // Feedback rises with amount: 0.5 gives 0.4.
  const float feedback = 0.25f + 0.3f * amount;
  LowPass tone;
  tone.setCutoff(3500.0);
  // The mono send enters on the left; each side then repeats the other side's output from one
  // delay earlier, so repeats alternate sides and shrink by feedback each pass.
  for (size_t i = delay; i < n; ++i) {
    const float in = static_cast<float>(tone.step(0.5 * (mix.sendL[i - delay] + mix.sendR[i - delay])));
    yl[i] = in + feedback * yr[i - delay];
    yr[i] = feedback * yl[i - delay];
  }
  for (size_t i = 0; i < n; ++i) {
    // Only the echoes reach the output, never the send signal itself.
    mix.dryL[i] += amount * yl[i];
    mix.dryR[i] += amount * yr[i];
  }
}

}  // namespace

StereoBuffer renderSong(const Song& song) {
  const Timeline tl = buildTimeline(song);
  // A step is a sixteenth note, a quarter of a beat.
  const double samplesPerStep = kSampleRate * 60.0 / song.bpm / 4.0;
  const int steps = tl.bars * tl.stepsPerBar;
  const size_t songLength = static_cast<size_t>(std::lround(steps * samplesPerStep));
  // Extra room for releases and echoes to ring out: 4 s for loops and 0.6 s otherwise.
  const size_t tail = static_cast<size_t>((song.loop ? 4.0 : 0.6) * kSampleRate);
  // thread_local gives each worker thread its own buffers, which are reused from song to song.
  thread_local Mix mix, stem;
  mix.clear(songLength + tail);
  stem.clear(songLength + tail);
  // One generator serves every part, so changing the order of the parts changes the noise and
  // random-wave samples.
  Rng rng(song.seed ^ 0xA5A5F00Du);

  // Each part is rendered on its own and brought to its place in the balance: the melody in
  // front, bass and drums under it, the harmony behind.
  auto addStem = [&](double targetDb) {
    double energy = 0.0;
    for (size_t i = 0; i < songLength; ++i)
      energy += static_cast<double>(stem.dryL[i]) * stem.dryL[i] + static_cast<double>(stem.dryR[i]) * stem.dryR[i];
    const double rms = std::sqrt(energy / (2.0 * static_cast<double>(songLength)));
    const float gain = rms > 0 ? static_cast<float>(dbToGain(targetDb) / rms) : 0.0f;
    for (size_t i = 0; i < stem.dryL.size(); ++i) {
      mix.dryL[i] += gain * stem.dryL[i];
      mix.dryR[i] += gain * stem.dryR[i];
      mix.sendL[i] += gain * stem.sendL[i];
      mix.sendR[i] += gain * stem.sendR[i];
    }
    stem.clear(songLength + tail);
  };

  const std::vector<Note> melody = song.melody ? parseMelody(song.melody) : composeMelody(song, tl);
  // The melody sits in the centre with the largest send.
  for (const Note& n : melody) renderNote(instrument(song.lead), n, samplesPerStep, 0.0f, 0.5f, rng, stem);
  addStem(-19.0);
  float pan = -0.35f;
  for (const Note& n : writeHarmony(song, tl)) {
    renderNote(instrument(song.harmony), n, samplesPerStep, pan, 0.3f, rng, stem);
    pan = -pan;  // alternate the chord tones left and right
  }
  addStem(song.harmonyStyle == HarmonyStyle::Pad ? -24.0 : -25.5);
  // The bass has no send, so it never echoes.
  for (const Note& n : writeBass(song, tl)) renderNote(instrument(song.bass), n, samplesPerStep, 0.0f, 0.0f, rng, stem);
  addStem(-21.0);
  if (song.drumStyle != DrumStyle::None) {
    for (const DrumHit& h : writeDrums(song, tl)) renderDrum(h, samplesPerStep, rng, stem);
    const bool soft = song.drumStyle == DrumStyle::Light || song.drumStyle == DrumStyle::Waltz ||
                      song.drumStyle == DrumStyle::Halftime;
    addStem(soft ? -25.0 : -22.0);
  }
  // Runs after every stem has been added, since it reads the mix's accumulated sends.
  applyEcho(mix, samplesPerStep, song.echo);

  StereoBuffer out;
  if (song.loop) {
    // Fold everything that rings past the end back onto the start, so the loop is seamless.
    out.left.assign(mix.dryL.begin(), mix.dryL.begin() + static_cast<long>(songLength));
    out.right.assign(mix.dryR.begin(), mix.dryR.begin() + static_cast<long>(songLength));
    for (size_t i = songLength; i < mix.dryL.size(); ++i) {
      out.left[i - songLength] += mix.dryL[i];
      out.right[i - songLength] += mix.dryR[i];
    }
  } else {
    out.left = mix.dryL;
    out.right = mix.dryR;
    // The last half second fades linearly, and the final sample reaches gain 0.
    const size_t fade = static_cast<size_t>(0.5 * kSampleRate);
    for (size_t i = 0; i < fade; ++i) {
      const float g = static_cast<float>(i) / fade;
      out.left[out.left.size() - 1 - i] *= g;
      out.right[out.right.size() - 1 - i] *= g;
    }
  }
  // Every piece plays at about the same loudness, without its peaks reaching full scale.
  float peak = 0.0f;
  double energy = 0.0;
  for (size_t i = 0; i < out.left.size(); ++i) {
    peak = std::max({peak, std::fabs(out.left[i]), std::fabs(out.right[i])});
    energy += static_cast<double>(out.left[i]) * out.left[i] + static_cast<double>(out.right[i]) * out.right[i];
  }
  const double rms = std::sqrt(energy / (2.0 * static_cast<double>(out.left.size())));
  if (peak > 0 && rms > 0) {
    // Takes the smaller gain of two: one that brings RMS to -16 dBFS and one that brings the peak
    // to -1.5 dBFS. With RMS at -20 dB and peak at -3 dB, the RMS goal asks for +4 dB but the peak
    // limit allows only +1.5 dB, so +1.5 dB is applied.
    const float scale = static_cast<float>(std::min(dbToGain(-16.0) / rms, dbToGain(-1.5) / peak));
    for (float& s : out.left) s *= scale;
    for (float& s : out.right) s *= scale;
  }
  return out;
}

}  // namespace soundgen
