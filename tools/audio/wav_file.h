#pragma once
// Writes 16-bit PCM mono WAV files from floating-point signals, and the small synthesis helpers
// the sound effects and module samples share. Used by the audio generator.

#include <cstdint>
#include <vector>

namespace munchy::tools::audio {

inline constexpr int kWavRate = 44100;

// RIFF/WAVE bytes of a mono 16-bit PCM signal; samples are clamped to -1..1.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& signal, int rate = kWavRate);

// A small deterministic noise source (xorshift), the same on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next();  // -1..1
 private:
  std::uint32_t state_;
};

// Scales a signal so that its largest magnitude is `peak`.
void Normalize(std::vector<float>& signal, float peak);

// Short linear fades at both ends, so that nothing clicks.
void FadeEnds(std::vector<float>& signal, int fadeInSamples, int fadeOutSamples);

}  // namespace munchy::tools::audio
