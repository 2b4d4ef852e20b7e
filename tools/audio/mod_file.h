#pragma once
// A four-channel ProTracker module ("M.K.") in memory, its byte encoding and its playing time.
// Used by the tune compiler and the audio generator, and by the audio asset tests.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace munchy::tools::audio {

inline constexpr int kModChannels = 4;
inline constexpr int kModRows = 64;
inline constexpr int kModMaxSamples = 31;
inline constexpr int kModHeaderBytes = 1084;
inline constexpr int kModPatternBytes = kModRows * kModChannels * 4;
inline constexpr int kModNotes = 36;  // C-1 .. B-3, the three octaves every player knows

// Effect numbers used by the tunes.
enum ModEffect : std::uint8_t {
  kFxArpeggio = 0x0,
  kFxVibrato = 0x4,
  kFxVolumeSlide = 0xA,
  kFxPositionJump = 0xB,
  kFxSetVolume = 0xC,
  kFxPatternBreak = 0xD,
  kFxSetSpeed = 0xF,
};

struct ModCell {
  std::uint8_t sample = 0;   // 1..31, 0 = keep the channel's sample
  std::uint16_t period = 0;  // 0 = no new note
  std::uint8_t effect = 0;
  std::uint8_t param = 0;

  bool HasEffect() const { return effect != 0 || param != 0; }
  bool operator==(const ModCell&) const = default;
};

using ModRow = std::array<ModCell, kModChannels>;

struct ModPattern {
  std::array<ModRow, kModRows> rows{};
};

struct ModSample {
  std::string name;               // at most 22 characters
  std::vector<std::int8_t> data;  // even length, at most 131070 bytes
  std::uint8_t volume = 64;       // 0..64
  std::size_t loopStart = 0;      // bytes, even
  std::size_t loopLength = 0;     // bytes, even; 0 = plays once
};

struct Module {
  std::string title;  // at most 20 characters
  std::vector<ModSample> samples;
  std::vector<ModPattern> patterns;
  std::vector<std::uint8_t> order;  // pattern numbers, 1..128 entries
};

struct ModError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Amiga period of note 0..35 (C-1 .. B-3) at finetune 0.
std::uint16_t NotePeriod(int note);

// Rate in Hz at which a sample plays for a given period (PAL clock).
double PeriodRate(std::uint16_t period);

// The file bytes; throws ModError when the module breaks a format limit.
std::vector<std::uint8_t> EncodeMod(const Module& module);

// Playing time of one pass through the order list, following speed, tempo, pattern-break
// and position-jump effects; a pass ends at the end of the order list or where a jump
// leads back to a row already played.
double PlaySeconds(const Module& module);

}  // namespace munchy::tools::audio
