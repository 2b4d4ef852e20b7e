/*
 * Lays out a mono 16-bit WAV in memory and provides the noise source and in-place signal edits
 * used in synthesis. Numbers are shifted out low byte first, so the bytes don't depend on the
 * machine's own byte order.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace munchy::tools::audio {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& signal, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts everything after this field, so the 44-byte header adds 36: 100 samples give 200 data
  // bytes and 236 here.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : signal) {
    const float clamped = std::clamp(s, -1.0f, 1.0f);
    const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}

// Xorshift never leaves a zero state, which is why the constructor replaces seed 0. The low 16
// bits are mapped so that 0 gives -1 and 65535 gives 1.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ & 0xFFFF) / 32767.5f - 1.0f;
}

void Normalize(std::vector<float>& signal, float peak) {
  float largest = 0.0f;
  for (float s : signal) largest = std::max(largest, std::fabs(s));
  // Silent or empty signals stay as they are, which also avoids dividing by zero.
  if (largest <= 0.0f) return;
  const float gain = peak / largest;
  for (float& s : signal) s *= gain;
}

void FadeEnds(std::vector<float>& signal, int fadeInSamples, int fadeOutSamples) {
  const int n = static_cast<int>(signal.size());
  // The outermost sample becomes exactly 0; a fade of 4 has gains 0, 0.25, 0.5, 0.75. Where both
  // fades overlap in a short signal, their gains multiply.
  for (int i = 0; i < fadeInSamples && i < n; ++i) {
    signal[static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fadeInSamples);
  }
  for (int i = 0; i < fadeOutSamples && i < n; ++i) {
    signal[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(fadeOutSamples);
  }
}

}  // namespace munchy::tools::audio
