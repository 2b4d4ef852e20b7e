#include "platform/music_volume.h"

#include <algorithm>
#include <cstdlib>

namespace munchy::platform {

namespace {

constexpr int kLeastChannels = 4;
// libmodplug reckons its slope above kKnee with at most 31 channels.
constexpr int kMostChannelsReckoned = 31;
// The master volume up to which libmodplug's loudness is in proportion to it.
constexpr int kKnee = 128;
constexpr int kMixerFull = 128;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Byte(std::string_view head, std::size_t at) { return at < head.size() ? static_cast<unsigned char>(head[at]) : 0; }

int ModChannels(std::string_view sig) {
  for (std::string_view four : {"M.K.", "M!K!", "M&K!", "N.T.", "FLT4", "4CHN"})
    if (sig == four) return 4;
  for (std::string_view eight : {"FLT8", "OKTA", "OCTA", "CD81"})
    if (sig == eight) return 8;
  if (IsDigit(sig[0]) && sig.substr(1) == "CHN") return sig[0] - '0';
  if (IsDigit(sig[0]) && IsDigit(sig[1]) && (sig.substr(2) == "CH" || sig.substr(2) == "CN"))
    return (sig[0] - '0') * 10 + (sig[1] - '0');
  return 0;
}

// libmodplug's loudness at a master volume, in the units of the master volume below the knee.
long Loudness(long master, int channels) {
  if (master <= kKnee) return master;
  return kKnee + (master - kKnee) * (std::min(channels, kMostChannelsReckoned) + 4) / 16;
}

}  // namespace

int TrackerChannels(std::string_view head) {
  int channels = 0;
  if (head.substr(0, 17) == "Extended Module: ") {
    channels = Byte(head, 68) | Byte(head, 69) << 8;
  } else if (head.size() >= 48 && head.substr(44, 4) == "SCRM") {
    for (int i = 0; i < 32; ++i)
      if (Byte(head, 64 + static_cast<std::size_t>(i)) != 0xFF) channels = i + 1;
  } else if (head.substr(0, 4) == "IMPM") {
    for (int i = 0; i < 64; ++i)
      if (Byte(head, 64 + static_cast<std::size_t>(i)) < 128) channels = i + 1;
  } else if (head.size() >= 1084) {
    channels = ModChannels(head.substr(1080, 4));
  }
  return std::max(channels, kLeastChannels);
}

int MusicMixerVolume(int songVolume, int percent, int trackerChannels) {
  songVolume = std::clamp(songVolume, 0, kMixerFull);
  percent = std::clamp(percent, 0, 100);
  if (trackerChannels <= 0) return (songVolume * percent + 50) / 100;
  if (percent == 0) return 0;
  // The mixer's volume whose loudness (master volume twice it, at least 1) comes nearest the one
  // wanted, the quieter of two as near.
  const long wanted = (Loudness(2L * songVolume, trackerChannels) * percent + 50) / 100;
  int best = 0;
  for (int v = 1; v <= kMixerFull; ++v)
    if (std::labs(Loudness(2L * v, trackerChannels) - wanted) <
        std::labs(Loudness(2L * best, trackerChannels) - wanted))
      best = v;
  return best;
}

}  // namespace munchy::platform
