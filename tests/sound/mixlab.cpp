/*
 * Makes sound files with known tones and measures what a player made of them. The writers build
 * the whole file in a string before it goes to disk. UseDiskDriver sends SDL's output to a raw
 * file, which ReadMono turns into samples from -1 to 1 for the level functions. Rms and ToneLevel
 * cut their range to the samples there are, and an empty range counts as silence.
 */
#include "mixlab.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>


namespace mixlab {
namespace {

// Low byte first, as WAV wants it; PutBE16 is the counterpart for the MOD headers.
void Put16(std::string& out, unsigned v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutBE16(std::string& out, unsigned v) {
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
  out.push_back(static_cast<char>(v & 0xFF));
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

constexpr int kModCycle = 32;        // instrument samples per cycle
constexpr double kPalClock = 7093789.2;

}  // namespace

void WriteSineWav(const std::string& path, double freqHz, double seconds, double amplitude) {
  const auto frames = static_cast<unsigned>(seconds * kRate);
  std::string out = "RIFF";
  // 36 is what follows this field before the samples: 4 bytes for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header. Each mono frame adds 2.
  Put32(out, 36 + frames * 2);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, frames * 2);
  for (unsigned i = 0; i < frames; ++i) {
    double v = amplitude * std::sin(2 * std::numbers::pi * freqHz * i / kRate);
    // The amplitude must stay within 0 to 1, or the value would not fit into 16 bits.
    Put16(out, static_cast<unsigned>(static_cast<std::int16_t>(std::lround(v * 32767))) & 0xFFFF);
  }
  WriteFile(path, out);
}

// Period 428 gives about 8287 samples a second, and at 32 samples a cycle that is about 259 Hz.
double ModToneHz(int period) { return kPalClock / (2.0 * period) / kModCycle; }

// Writes a module of one pattern in which instrument 1 alone has sound. Each note is a row from 0
// to 63 and a period of at most 12 bits.
void WriteToneMod(const std::string& path, const std::vector<std::pair<int, int>>& notes, int speed) {
  std::string out(20, '\0');
  out.replace(0, 9, "tone test");
  for (int s = 1; s <= 31; ++s) {
    std::string name(22, '\0');
    out += name;
    if (s == 1) {
      PutBE16(out, kModCycle / 2);  // length in words
      out.push_back(0);              // finetune
      out.push_back(64);             // volume
      PutBE16(out, 0);               // loop start
      // The loop spans the whole sample, a single cycle, so the tone holds until the next note.
      PutBE16(out, kModCycle / 2);  // loop length
    } else {
      PutBE16(out, 0);
      out.push_back(0);
      out.push_back(0);
      PutBE16(out, 0);
      PutBE16(out, 1);
    }
  }
  out.push_back(1);    // one order
  out.push_back(127);  // restart byte
  // All orders are 0, which points to the one pattern.
  out += std::string(128, '\0');
  out += "M.K.";
  std::string pattern(64 * 4 * 4, '\0');
  // Four bytes a cell and four channels a row: row 1, channel 0 starts at byte 16.
  auto cell = [&](int row, int channel) { return static_cast<std::size_t>((row * 4 + channel) * 4); };
  {  // speed on row 0, channel 4
    auto at = cell(0, 3);
    pattern[at + 2] = 0x0F;
    // Keep speed below 32; from there on effect F sets the tempo instead.
    pattern[at + 3] = static_cast<char>(speed);
  }
  for (auto [row, period] : notes) {
    auto at = cell(row, 0);
    // The period is split over two bytes: 428 is 0x1AC, so 0x01 goes here and 0xAC into the next.
    pattern[at] = static_cast<char>((period >> 8) & 0x0F);  // instrument 1: high nibble 0
    pattern[at + 1] = static_cast<char>(period & 0xFF);
    pattern[at + 2] = 0x10;  // instrument 1, no effect
    pattern[at + 3] = 0;
  }
  out += pattern;
  // Signed 8-bit samples; a peak of 100 stays below the limit of 127.
  for (int i = 0; i < kModCycle; ++i)
    out.push_back(static_cast<char>(std::lround(100 * std::sin(2 * std::numbers::pi * i / kModCycle))));
  WriteFile(path, out);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

std::string MakeTempDir(const std::string& tag) {
  std::string tmpl = (std::filesystem::temp_directory_path() / ("munchy-" + tag + "-XXXXXX")).string();
  // mkdtemp replaces the six X in place, so tmpl then holds the real name. The slash added below
  // lets callers append a file name directly.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl + "/";
}

void UseDiskDriver(const std::string& path) {
  // Call this before audio is opened, as SDL reads the variables then. The 1 overwrites values
  // already set.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
}

long WrittenFrames(const std::string& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // A frame is 4 bytes, two channels of 16 bits. A file that does not exist yet counts as 0
  // frames.
  return ec ? 0 : static_cast<long>(size / 4);
}

std::vector<float> ReadMono(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<float> mono(raw.size() / 4);
  auto s16 = [&](std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(raw[at]) |
                                     (static_cast<unsigned char>(raw[at + 1]) << 8));
  };
  // Averages both channels and scales in one step: 16384 on each side gives 32768 / 65536 = 0.5. A
  // cut-off frame at the end is dropped.
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (s16(4 * i) + s16(4 * i + 2)) / 65536.0f;
  return mono;
}

namespace {
std::pair<long, long> Clip(const std::vector<float>& s, long from, long to) {
  from = std::clamp(from, 0L, static_cast<long>(s.size()));
  // Clamped against the new from, so the range never runs backwards: 900 to 1200 of 1000 samples
  // becomes 900 to 1000.
  to = std::clamp(to, from, static_cast<long>(s.size()));
  return {from, to};
}
}  // namespace

double Rms(const std::vector<float>& s, long from, long to) {
  std::tie(from, to) = Clip(s, from, to);
  if (to <= from) return 0;
  double sum = 0;
  for (long i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

// Goertzel's method: a two-step recurrence picks out one frequency without a full transform. The
// result is scaled to the amplitude, so a sine of 0.5 at freqHz over whole cycles gives about 0.5.
double ToneLevel(const std::vector<float>& s, long from, long to, double freqHz) {
  std::tie(from, to) = Clip(s, from, to);
  if (to <= from) return 0;
  const double w = 2 * std::numbers::pi * freqHz / kRate;
  const double coeff = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (long i = from; i < to; ++i) {
    double s0 = s[i] + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  // Rounding can push the power just below 0, which the square root could not take.
  return 2 * std::sqrt(std::max(power, 0.0)) / double(to - from);
}

double PeakWindowRms(const std::vector<float>& s, long from, long to) {
  const long window = Frames(10);
  double peak = 0;
  // The windows do not overlap, and a rest shorter than a window is left out; a range too short
  // for one gives 0.
  for (long at = from; at + window <= to; at += window) peak = std::max(peak, Rms(s, at, at + window));
  return peak;
}

long FirstAudible(const std::vector<float>& s, long from, float threshold) {
  for (long i = std::max(from, 0L); i < static_cast<long>(s.size()); ++i)
    if (std::fabs(s[i]) > threshold) return i;
  // Index 0 is a valid answer, so callers must test for -1.
  return -1;
}

}  // namespace mixlab
