/*
 * Loads a WAV file whole, walks its RIFF chunks and measures the loudness of what it finds.
 * ReadWav collects the header fields and samples in a WavData, and Rms and Peak then work on those
 * samples. Failure is reported in the result and not thrown, so a caller has to look at ok before
 * it relies on the rest. The header values are handed over as the file states them, which leaves
 * it to the tests to judge them.
 */
#pragma once
// Reads the header and 16-bit samples of a WAV file, chunk by chunk, for the audio tests.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct WavData {
  // Set last, once the samples are read. While it is false, error tells why and the other fields
  // may be partly filled.
  bool ok = false;
  std::string error;
  std::uint32_t riffSize = 0;
  std::size_t fileSize = 0;
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int blockAlign = 0;
  std::uint32_t byteRate = 0;
  std::uint32_t dataBytes = 0;
  std::vector<std::int16_t> samples;  // interleaved

  // The sample count covers all channels: 88200 samples in stereo at 44100 Hz are one second.
  // Without a channel count or a rate the result is 0, not a division by zero.
  double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0.0; }
};

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline WavData ReadWav(const std::string& path) {
  WavData w;
  const auto b = ReadBytes(path);
  w.fileSize = b.size();
  // Builds the little-endian number byte by byte, so the machine's own byte order does not matter.
  // Like u16 and tag it checks no bounds; the callers do that first.
  const auto u32 = [&](std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
  };
  const auto u16 = [&](std::size_t at) { return int(b[at]) | int(b[at + 1]) << 8; };
  const auto tag = [&](std::size_t at) { return std::string(b.begin() + long(at), b.begin() + long(at) + 4); };
  if (b.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") {
    w.error = "no RIFF/WAVE header";
    return w;
  }
  w.riffSize = u32(4);
  bool haveFmt = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = tag(at);
    const std::uint32_t size = u32(at + 4);
    const std::size_t body = at + 8;
    // A fmt chunk that is too short is passed over like an unknown one, and the data chunk after
    // it is then reported as coming before fmt.
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
      w.format = u16(body);
      w.channels = u16(body + 2);
      w.rate = int(u32(body + 4));
      w.byteRate = u32(body + 8);
      w.blockAlign = u16(body + 12);
      w.bits = u16(body + 14);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt) {
        w.error = "data before fmt";
        return w;
      }
      w.dataBytes = size;
      if (body + size > b.size()) {
        w.error = "data chunk runs past the end of the file";
        return w;
      }
      // Takes pairs of bytes as 16-bit samples whatever the bits field says, and drops an odd byte
      // at the end.
      for (std::size_t i = body; i + 1 < body + size; i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(b[i] | b[i + 1] << 8));
      }
      w.ok = true;
      return w;
    }
    // Chunks start at even offsets: one at 12 with 5 bytes of data is followed by a padding byte,
    // and the next begins at 12 + 8 + 5 + 1 = 26.
    at = body + size + (size & 1);
  }
  w.error = "no data chunk";
  return w;
}

// Root mean square of samples [first, first + count), as a fraction of full scale.
inline double Rms(const std::vector<std::int16_t>& s, std::size_t first, std::size_t count) {
  double sum = 0.0;
  std::size_t n = 0;
  // The window is cut off at the end of the samples, and the mean is taken over the n samples
  // really read. An empty window gives 0.
  for (std::size_t i = first; i < first + count && i < s.size(); ++i, ++n) sum += double(s[i]) * s[i];
  return n ? std::sqrt(sum / double(n)) / 32768.0 : 0.0;
}

inline int Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return peak;
}
