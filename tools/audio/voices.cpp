/*
 * Synthesises the instruments as 8-bit samples: pitched voices are summed from sine harmonics,
 * drums are sampled from functions of time. MakeVoiceSample picks a recipe by name; Sustained
 * loops a settled cycle, while Struck and Drum write one-shot samples that run out. Voices holds
 * the pitch table that FindVoice searches. Table and recipes are tied by name and by cycle length
 * or hit note, so changing one means checking the other.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "wav_file.h"

namespace munchy::tools::audio {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Halving a cycle's samples doubles its pitch at a given playback rate, so the three lengths lie
// an octave apart. They must agree with lowestMidi in Voices: 32 with 48, 16 with 60, 64 with 36.
constexpr int kLowCycle = 32;   // samples per cycle: C-1 then sounds as C3
constexpr int kHighCycle = 16;  // C-1 sounds as C4
constexpr int kBassCycle = 64;  // one octave lower: C-1 sounds as C2

// Scales to -127..127, so -128 does not occur; 0.5 becomes 63.5 and rounds to 64.
std::int8_t ToByte(double v) { return static_cast<std::int8_t>(std::lround(std::clamp(v, -1.0, 1.0) * 127.0)); }

// One band-limited cycle of `length` samples, from harmonic weights (k = 1 ..).
std::vector<double> Cycle(int length, const std::function<double(int)>& weight) {
  std::vector<double> cycle(static_cast<std::size_t>(length), 0.0);
  // Harmonics from half the cycle length up would vanish or alias: 32 samples carry harmonics 1 to
  // 15, 16 samples only 1 to 7.
  for (int k = 1; k < length / 2; ++k) {
    const double w = weight(k);
    if (w == 0.0) continue;
    for (int i = 0; i < length; ++i) {
      cycle[static_cast<std::size_t>(i)] += w * std::sin(kTwoPi * k * i / length);
    }
  }
  const double peak = std::max(1e-9, *std::max_element(cycle.begin(), cycle.end(),
                                                       [](double a, double b) { return std::fabs(a) < std::fabs(b); }));
  for (double& v : cycle) v /= std::fabs(peak);
  return cycle;
}

// A sustained voice: `attackCycles` cycles whose level and brightness settle from the attack
// cycle to the sustain cycle, then the sustain cycle looped for as long as the note lasts.
ModSample Sustained(const std::string& name, int length, const std::function<double(int)>& attackWeight,
                    const std::function<double(int)>& sustainWeight, int attackCycles, double sustainLevel) {
  const auto bright = Cycle(length, attackWeight);
  const auto settled = Cycle(length, sustainWeight);
  ModSample s;
  s.name = name;
  for (int c = 0; c < attackCycles; ++c) {
    const double x = static_cast<double>(c) / attackCycles;
    const double mix = 1.0 - x;
    // The level falls along a square curve, the mix in a straight line. With 24 cycles and a
    // sustain of 0.7, cycle 0 is pure attack at level 1; cycle 12 is half and half at 0.7 + 0.3 *
    // 0.25 = 0.775.
    const double level = sustainLevel + (1.0 - sustainLevel) * (1.0 - x) * (1.0 - x);
    for (int i = 0; i < length; ++i) {
      const auto at = static_cast<std::size_t>(i);
      s.data.push_back(ToByte(level * (mix * bright[at] + (1.0 - mix) * settled[at])));
    }
  }
  // Taken after the attack and before the last cycle is added, so the loop covers just that cycle.
  // Its harmonics fit it exactly, so the end meets the start without a step.
  s.loopStart = s.data.size();
  for (int i = 0; i < length; ++i) s.data.push_back(ToByte(sustainLevel * settled[static_cast<std::size_t>(i)]));
  s.loopLength = static_cast<std::size_t>(length);
  return s;
}

// A struck voice that rings and dies away: upper harmonics fade faster than the fundamental.
ModSample Struck(const std::string& name, int length, int cycles, double decayCycles,
                 const std::function<double(int)>& weight) {
  ModSample s;
  s.name = name;
  // Classic module players go on repeating the first two bytes of an unlooped sample after its
  // end, so these must be silent.
  s.data = {0, 0};
  std::vector<double> wave(static_cast<std::size_t>(length * cycles), 0.0);
  for (int k = 1; k < length / 2; ++k) {
    const double w = weight(k);
    if (w == 0.0) continue;
    // Harmonic 1 decays over decayCycles itself; harmonic 6 divides it by 3, so a 60-cycle decay
    // becomes 20.
    const double tau = decayCycles / (0.6 + 0.4 * k);
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const double c = static_cast<double>(i) / length;
      wave[i] += w * std::exp(-c / tau) * std::sin(kTwoPi * k * c);
    }
  }
  double peak = 1e-9;
  for (double v : wave) peak = std::max(peak, std::fabs(v));
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // Ramps the last cycle down, to 1/32 at the final sample of a 32-sample cycle, so a voice
    // still ringing doesn't end in a click.
    const double fadeOut = std::min(1.0, static_cast<double>(wave.size() - i) / length);
    s.data.push_back(ToByte(wave[i] / peak * fadeOut));
  }
  // Module files count sample lengths in two-byte words, so the data must be even.
  if (s.data.size() % 2) s.data.push_back(0);
  return s;
}

// A drum: `shape(t)` sampled at the rate of the module note it is hit at.
ModSample Drum(const std::string& name, int hitNote, double seconds, const std::function<double(double)>& shape) {
  // The shape's time is true seconds only when the sample is played at hitNote; another note
  // changes both its pitch and its length.
  const double rate = PeriodRate(NotePeriod(hitNote));
  ModSample s;
  s.name = name;
  s.data = {0, 0};
  const auto count = static_cast<std::size_t>(seconds * rate);
  std::vector<double> wave(count);
  // Called once a sample in rising time order, which the noise shapes rely on because they carry
  // state from call to call.
  for (std::size_t i = 0; i < count; ++i) wave[i] = shape(static_cast<double>(i) / rate);
  double peak = 1e-9;
  for (double v : wave) peak = std::max(peak, std::fabs(v));
  for (double v : wave) s.data.push_back(ToByte(v / peak));
  if (s.data.size() % 2) s.data.push_back(0);
  return s;
}

double Saw(int k) { return 1.0 / k; }
double Square(int k) { return k % 2 ? 1.0 / k : 0.0; }
double Triangle(int k) { return k % 2 ? ((k / 2) % 2 ? -1.0 : 1.0) / (k * k) : 0.0; }
double Pulse25(int k) { return std::sin(std::numbers::pi * k * 0.25) / k; }
// Leaves the fundamental alone and dulls the rest: a roll of 0.85 scales harmonic 5 by 0.85^4,
// about 0.52.
double Soft(int k, double roll) { return std::pow(roll, k - 1); }

constexpr int kKickNote = 24;   // C-3
constexpr int kSnareNote = 33;
constexpr int kHatNote = 35;    // B-3

ModSample Kick() {
  return Drum("kick", kKickNote, 0.32, [](double t) {
    // The integral of a frequency that falls from 158 Hz towards 48 Hz with a time constant of 35
    // ms.
    const double phase = kTwoPi * (48.0 * t + 110.0 * 0.035 * (1.0 - std::exp(-t / 0.035)));
    return std::sin(phase) * std::exp(-t / 0.16) * std::min(1.0, t / 0.001);
  });
}

ModSample Snare() {
  Noise noise(77);
  return Drum("snare", kSnareNote, 0.22, [noise](double t) mutable {
    const double body = 0.6 * std::sin(kTwoPi * 185.0 * t) * std::exp(-t / 0.045);
    return body + noise.Next() * std::exp(-t / 0.075);
  });
}

ModSample Hat(const std::string& name, double seconds, double decay, std::uint32_t seed) {
  Noise noise(seed);
  double last = 0.0;
  return Drum(name, kHatNote, seconds, [noise, last, decay](double t) mutable {
    const double n = noise.Next();
    const double high = n - last;  // keeps the hiss, drops the rumble
    last = n;
    return high * std::exp(-t / decay);
  });
}

}  // namespace

// Built once on first use and not changed after, so the pointers FindVoice hands out stay valid.
const std::vector<Voice>& Voices() {
  static const std::vector<Voice> voices = [] {
    std::vector<Voice> list;
    for (const char* lead : {"square", "pulse", "saw", "organ", "flute", "pluck", "bell"}) {
      list.push_back({lead, 48, -1});
      list.push_back({std::string(lead) + "+", 60, -1});  // the same voice an octave higher
    }
    for (const char* bass : {"tribass", "sawbass"}) list.push_back({bass, 36, -1});
    list.push_back({"kick", -1, kKickNote});
    list.push_back({"snare", -1, kSnareNote});
    list.push_back({"hat", -1, kHatNote});
    list.push_back({"openhat", -1, kHatNote});
    return list;
  }();
  return voices;
}

const Voice* FindVoice(const std::string& name) {
  for (const Voice& v : Voices()) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

ModSample MakeVoiceSample(const std::string& voiceName) {
  // A "+" voice packs its cycle into half the samples, so every note sounds an octave higher.
  const bool high = !voiceName.empty() && voiceName.back() == '+';
  const std::string name = high ? voiceName.substr(0, voiceName.size() - 1) : voiceName;
  const int cycle = high ? kHighCycle : kLowCycle;
  // Doubling the cycles and the decay offsets the halved cycle length: pluck is 220 * 32 or 440 *
  // 16, 7040 samples either way.
  const int rings = high ? 2 : 1;  // a higher bell rings as long
  if (name == "square") {
    return Sustained(
        name, cycle, Square, [](int k) { return Square(k) * Soft(k, 0.85); }, 24, 0.7);
  }
  if (name == "pulse") {
    return Sustained(
        name, cycle, Pulse25, [](int k) { return Pulse25(k) * Soft(k, 0.85); }, 24, 0.7);
  }
  if (name == "saw") {
    return Sustained(
        name, cycle, Saw, [](int k) { return Saw(k) * Soft(k, 0.8); }, 32, 0.7);
  }
  if (name == "organ") {
    const auto drawbars = [](int k) {
      return k == 1 ? 1.0 : k == 2 ? 0.6 : k == 3 ? 0.45 : k == 4 ? 0.3 : k == 6 ? 0.15 : 0.0;
    };
    // The eighth harmonic sounds in the attack alone. "organ+" lacks it, since its 16-sample cycle
    // stops at harmonic 7.
    return Sustained(
        name, cycle, [&](int k) { return drawbars(k) + (k == 8 ? 0.2 : 0.0); }, drawbars, 12, 0.85);
  }
  if (name == "flute") {
    const auto airy = [](int k) { return k == 1 ? 1.0 : k == 2 ? 0.15 : k == 3 ? 0.08 : 0.0; };
    return Sustained(
        name, cycle, [&](int k) { return airy(k) + (k == 3 ? 0.2 : 0.0); }, airy, 16, 0.9);
  }
  if (name == "pluck")
    return Struck(name, cycle, 220 * rings, 60.0 * rings, [](int k) { return Saw(k) * Soft(k, 0.9); });
  if (name == "bell") {
    return Struck(name, cycle, 360 * rings, 110.0 * rings, [](int k) {
      return k == 1 ? 1.0 : k == 2 ? 0.5 : k == 3 ? 0.25 : k == 5 ? 0.2 : 0.0;
    });
  }
  if (name == "tribass") {
    return Sustained(
        name, kBassCycle, [](int k) { return Triangle(k) + (k == 2 ? 0.15 : 0.0); }, Triangle, 16, 0.9);
  }
  if (name == "sawbass") {
    return Sustained(
        name, kBassCycle, [](int k) { return Saw(k) * Soft(k, 0.9); }, [](int k) { return Saw(k) * Soft(k, 0.7); }, 40,
        0.75);
  }
  if (name == "kick") return Kick();
  if (name == "snare") return Snare();
  if (name == "hat") return Hat(name, 0.08, 0.022, 1234);
  if (name == "openhat") return Hat(name, 0.4, 0.14, 4321);
  throw std::invalid_argument("unknown voice " + voiceName);
}

}  // namespace munchy::tools::audio
