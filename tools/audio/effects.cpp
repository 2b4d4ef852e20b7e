#include "effects.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "wav_file.h"

namespace munchy::tools::audio {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = kWavRate;

std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

// Sum of the first harmonics of a wave, each weighted by `weight(k)`, kept below 16 kHz.
double Harmonics(double phase, double freq, const std::function<double(int)>& weight, int most) {
  double v = 0.0;
  for (int k = 1; k <= most && k * freq < 16000.0; ++k) v += weight(k) * std::sin(k * phase);
  return v;
}

double SawWeight(int k) { return 1.0 / k; }
double SquareWeight(int k) { return (k % 2 == 1) ? 1.0 / k : 0.0; }

// Adds one voice into `out` from `start` for `length` seconds; `freq(t)` and `amp(t)` take the
// time since the voice began, `wave(phase, freq, t)` gives the waveform.
void AddVoice(std::vector<float>& out, double start, double length, const std::function<double(double)>& freq,
              const std::function<double(double)>& amp, const std::function<double(double, double, double)>& wave) {
  double phase = 0.0;
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = freq(t);
    out[first + i] += static_cast<float>(amp(t) * wave(phase, f, t));
    phase += kTwoPi * f / kRate;
    if (phase > kTwoPi * 64) phase -= kTwoPi * 64;
  }
}

double Attack(double t, double seconds) { return t < seconds ? t / seconds : 1.0; }

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A bright, soft blip that rises a fifth: heard at every pill, so short and round.
std::vector<float> Pickup() {
  auto out = Silence(0.11);
  AddVoice(
      out, 0.0, 0.11, [](double t) { return 587.0 * std::pow(1.5, std::min(t / 0.05, 1.0)); },
      [](double t) { return Attack(t, 0.003) * std::exp(-t / 0.035); },
      [](double p, double, double) { return std::sin(p) + 0.3 * std::sin(2 * p) + 0.12 * std::sin(3 * p); });
  FadeEnds(out, 0, 200);
  Normalize(out, 0.5f);
  return out;
}

// "Ya-hoo": a short call, then a long rising whoop with a shimmer a fifth above.
std::vector<float> Yahoo() {
  auto out = Silence(0.62);
  const auto squareish = [](double p, double f, double) { return Harmonics(p, f, SquareWeight, 9); };
  AddVoice(
      out, 0.0, 0.17, [](double t) { return 330.0 + 400.0 * t; },
      [](double t) { return Attack(t, 0.01) * (t > 0.13 ? (0.17 - t) / 0.04 : 1.0); }, squareish);
  const auto hoo = [](double t) {
    return 440.0 * std::pow(2.0, 1.3 * std::min(t / 0.3, 1.0)) * (1.0 + 0.02 * std::sin(kTwoPi * 7.0 * t));
  };
  const auto hooAmp = [](double t) {
    return Attack(t, 0.02) * (t > 0.3 ? std::max(0.0, 1.0 - (t - 0.3) / 0.14) : 1.0);
  };
  AddVoice(out, 0.16, 0.45, hoo, hooAmp, squareish);
  AddVoice(
      out, 0.2, 0.41, [&](double t) { return 1.5 * hoo(t + 0.04); }, [&](double t) { return 0.35 * hooAmp(t + 0.04); },
      [](double p, double, double) { return std::sin(p); });
  FadeEnds(out, 40, 400);
  Normalize(out, 0.7f);
  return out;
}

// A long wail sliding down three octaves, its vibrato widening as it falls.
std::vector<float> Dead() {
  auto out = Silence(1.6);
  double lowpass = 0.0;
  std::vector<float> voice = Silence(1.6);
  AddVoice(
      voice, 0.0, 1.6,
      [](double t) {
        const double depth = 0.01 + 0.05 * t / 1.6;
        return 880.0 * std::pow(0.125, t / 1.6) * (1.0 + depth * std::sin(kTwoPi * 5.5 * t));
      },
      [](double t) { return Attack(t, 0.02) * (t > 1.0 ? std::max(0.0, (1.6 - t) / 0.6) : 1.0); },
      [](double p, double f, double) { return Harmonics(p, f, SawWeight, 12); });
  for (std::size_t i = 0; i < voice.size(); ++i) {
    lowpass += 0.35 * (voice[i] - lowpass);
    out[i] = static_cast<float>(lowpass);
  }
  FadeEnds(out, 40, 800);
  Normalize(out, 0.7f);
  return out;
}

// A falling tone that wobbles fast, fading as it drops.
std::vector<float> LostLife() {
  auto out = Silence(1.0);
  AddVoice(
      out, 0.0, 1.0,
      [](double t) { return 660.0 * std::pow(1.0 / 3.0, t) * (1.0 + 0.12 * std::sin(kTwoPi * 9.0 * t)); },
      [](double t) { return Attack(t, 0.01) * std::pow(1.0 - t, 1.3); },
      [](double p, double, double) { return std::tanh(2.5 * std::sin(p)) + 0.2 * std::sin(2 * p); });
  FadeEnds(out, 40, 800);
  Normalize(out, 0.65f);
  return out;
}

double Bell(double p, double, double t) {
  return std::sin(p) + 0.45 * std::exp(-t / 0.12) * std::sin(2 * p) + 0.2 * std::exp(-t / 0.06) * std::sin(3 * p) +
         0.1 * std::exp(-t / 0.04) * std::sin(4.2 * p);
}

// A rising major arpeggio of bells that lands on a ringing chord.
std::vector<float> LevelDone() {
  auto out = Silence(1.5);
  const int notes[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
  double at = 0.0;
  for (int n : notes) {
    const double hz = NoteHz(n);
    AddVoice(
        out, at, 1.5 - at, [=](double) { return hz; },
        [](double t) { return 0.5 * Attack(t, 0.004) * std::exp(-t / 0.3); }, Bell);
    at += 0.09;
  }
  for (int n : {84, 88, 91}) {  // C6 E6 G6
    const double hz = NoteHz(n);
    AddVoice(
        out, 0.5, 1.0, [=](double t) { return hz * (1.0 + 0.004 * std::sin(kTwoPi * 6.0 * t)); },
        [](double t) { return 0.35 * Attack(t, 0.006) * std::exp(-t / 0.4); }, Bell);
  }
  FadeEnds(out, 0, 3000);
  Normalize(out, 0.7f);
  return out;
}

// Brass: a saw whose upper harmonics open up as the note swells.
double Brass(double p, double f, double) { return Harmonics(p, f, SawWeight, 10); }

// A fanfare: three pick-up notes, a leap up, and a long major chord over a drum roll.
std::vector<float> GameDone() {
  auto out = Silence(2.5);
  struct Note {
    double at, length;
    int midi;
    double level;
  };
  const Note notes[] = {
      {0.00, 0.12, 67, 0.8}, {0.15, 0.12, 67, 0.8}, {0.30, 0.12, 67, 0.8}, {0.45, 0.42, 72, 1.0},
      {0.90, 0.14, 67, 0.8}, {1.06, 1.44, 72, 1.0}, {1.06, 1.44, 76, 0.6}, {1.06, 1.44, 79, 0.55},
  };
  for (const Note& n : notes) {
    const double hz = NoteHz(n.midi);
    const double len = n.length;
    const double level = n.level;
    AddVoice(
        out, n.at, len, [=](double t) { return hz * (1.0 + (t > 0.3 ? 0.006 * std::sin(kTwoPi * 5.5 * t) : 0.0)); },
        [=](double t) {
          const double release = len > 0.5 ? std::min(1.0, (len - t) / 0.5) : std::min(1.0, (len - t) / 0.03);
          return level * Attack(t, 0.025) * std::max(0.0, release) * 0.4;
        },
        Brass);
  }
  // A snare roll swelling under the long chord, then one soft cymbal-like splash.
  Noise noise(2024);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double drum = 0.0;
    if (t >= 1.06 && t < 2.3) {
      const double local = std::fmod(t - 1.06, 0.05);
      drum = 0.08 * (0.4 + (t - 1.06)) * std::exp(-local / 0.012);
    }
    if (t >= 1.06) drum += 0.12 * std::exp(-(t - 1.06) / 0.35);
    out[i] += static_cast<float>(drum * noise.Next());
  }
  FadeEnds(out, 0, 4000);
  Normalize(out, 0.75f);
  return out;
}

}  // namespace

const std::vector<std::string>& EffectFiles() {
  static const std::vector<std::string> files = {"pickup.wav",   "yahoo.wav",     "dead.wav",
                                                 "lostlife.wav", "leveldone.wav", "gamedone.wav"};
  return files;
}

std::vector<float> MakeEffect(const std::string& file) {
  if (file == "pickup.wav") return Pickup();
  if (file == "yahoo.wav") return Yahoo();
  if (file == "dead.wav") return Dead();
  if (file == "lostlife.wav") return LostLife();
  if (file == "leveldone.wav") return LevelDone();
  if (file == "gamedone.wav") return GameDone();
  throw std::invalid_argument("unknown sound effect " + file);
}

}  // namespace munchy::tools::audio
