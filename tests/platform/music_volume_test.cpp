// The music's volume as the mixer is given it: in proportion for a song the mixer scales itself,
// and through libmodplug's master-volume curve for a tracker module, whose channels are read from
// its file's first bytes. What is heard is measured in tests/sound.

#include <gtest/gtest.h>

#include <string>

#include "platform/music_volume.h"

using namespace munchy::platform;

namespace {

// A file's first 1084 bytes with text written at offset at.
std::string Head(std::size_t at, const std::string& text, char fill = '\0') {
  std::string head(1084, fill);
  head.replace(at, text.size(), text);
  return head;
}

TEST(MusicVolume, TheChannelsOfATrackerModuleComeFromItsFirstBytes) {
  std::string xm = Head(0, "Extended Module: tune");
  xm[68] = 12;
  std::string xmMany = xm;
  xmMany[68] = 0x04;
  xmMany[69] = 0x01;  // 260, far past what libmodplug reckons with
  std::string s3m = Head(44, "SCRM", '\xFF');
  for (int i = 0; i < 6; ++i) s3m[64 + i] = static_cast<char>(i);  // channels 1 to 6 on, the rest off
  s3m[64 + 9] = 3;                                                   // and channel 10
  std::string it = Head(0, "IMPM", '\xA0');                          // every channel off
  for (int i = 0; i < 7; ++i) it[64 + i] = 32;
  const struct {
    const char* name;
    std::string head;
    int channels;
  } cases[] = {
      {"a ProTracker module", Head(1080, "M.K."), 4},
      {"another four-channel mark", Head(1080, "FLT4"), 4},
      {"six channels", Head(1080, "6CHN"), 6},
      {"eight channels", Head(1080, "8CHN"), 8},
      {"an Octalyser module", Head(1080, "CD81"), 8},
      {"sixteen channels", Head(1080, "16CH"), 16},
      {"thirty-two channels", Head(1080, "32CN"), 32},
      {"an old module without a mark", Head(1080, "\x01\x02\x03\x04"), 4},
      {"an XM", xm, 12},
      {"an XM of many channels", xmMany, 260},
      {"an S3M", s3m, 10},
      {"an IT", it, 7},
      {"a file cut short", "M.K.", 4},
      {"nothing", "", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TrackerChannels(c.head), c.channels);
  }
}

TEST(MusicVolume, ASongIsPlayedAtTheShareOfItsLoudnessAsked) {
  const struct {
    const char* name;
    int songVolume, percent, channels, mixer;
  } cases[] = {
      // Scaled by the mixer: in proportion.
      {"a scaled song at the original loudness", 128, 100, 0, 128},
      {"a scaled song at half", 128, 50, 0, 64},
      {"a scaled song at a quarter", 128, 25, 0, 32},
      {"a scaled song set quieter, at half", 100, 50, 0, 50},
      {"a scaled song at 0", 128, 0, 0, 0},
      // A four-channel module: loudness 192 at 128 (master 256), in proportion below master 128.
      {"a module at the original loudness", 128, 100, 4, 128},
      {"a module at half: loudness 96", 128, 50, 4, 48},
      {"a module at a quarter: loudness 48", 128, 25, 4, 24},
      {"a module at three quarters: loudness 144, master 160", 128, 75, 4, 80},
      {"a module at 0", 128, 0, 4, 0},
      // Eight channels: loudness 224 at 128.
      {"an eight-channel module at half: loudness 112", 128, 50, 8, 56},
      {"an eight-channel module at 90 %: loudness 202, 201 at 113 and 203 at 114", 128, 90, 8, 113},
      // Sixteen channels grow faster above the knee: loudness 288 at 128.
      {"a sixteen-channel module at half: loudness 144, master 140 (143) nearer than 142 (146)", 128, 50, 16, 70},
      // Far more channels than libmodplug reckons with: as 31.
      {"a module of 260 channels at half", 128, 50, 260, MusicMixerVolume(128, 50, 31)},
      // Out of range, taken at the nearest end.
      {"a percent past 100", 128, 150, 4, 128},
      {"a volume past the mixer's", 200, 100, 0, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MusicMixerVolume(c.songVolume, c.percent, c.channels), c.mixer);
  }
}

}  // namespace
