// The instruments the tunes choose from: each pitched voice sounds the note its range promises,
// so that a tune written in C plays in C on every instrument, and each sample fits a module.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mod_file.h"
#include "voices.h"

namespace audio = munchy::tools::audio;

namespace {

using audio::ModSample;

// The lag (in samples) at which the wave best matches itself, searched in [lo, hi].
int RepeatLength(const ModSample& s, int lo, int hi) {
  const std::size_t first = s.loopLength ? 0 : 2;
  const std::size_t span = std::min<std::size_t>(1024, s.data.size() - first - std::size_t(hi));
  double best = -1e30;
  int bestLag = 0;
  for (int lag = lo; lag <= hi; ++lag) {
    double sum = 0.0;
    for (std::size_t i = first; i < first + span; ++i) sum += double(s.data[i]) * s.data[i + std::size_t(lag)];
    if (sum > best * 1.02) {  // the shortest lag wins a near tie: the cycle, not two cycles
      best = sum;
      bestLag = lag;
    }
  }
  return bestLag;
}

TEST(Voices, PitchedVoicesSoundTheirLowestNote) {
  for (const audio::Voice& v : audio::Voices()) {
    if (v.lowestMidi < 0) continue;
    SCOPED_TRACE(v.name);
    const ModSample s = audio::MakeVoiceSample(v.name);
    const double hz = 440.0 * std::pow(2.0, (v.lowestMidi - 69) / 12.0);
    const double cycle = audio::PeriodRate(audio::NotePeriod(0)) / hz;
    const int measured = RepeatLength(s, int(cycle * 0.6), int(cycle * 1.4));
    EXPECT_NEAR(measured, cycle, cycle * 0.03) << "sounds " << 12 * std::log2(cycle / measured) << " semitones off";
    if (s.loopLength) {
      EXPECT_NEAR(double(s.loopLength), cycle, cycle * 0.03) << "the loop is one cycle";
      EXPECT_EQ(s.loopStart + s.loopLength, s.data.size()) << "the loop ends the sample";
    }
  }
}

TEST(Voices, EverySampleFitsAModule) {
  for (const audio::Voice& v : audio::Voices()) {
    SCOPED_TRACE(v.name);
    const ModSample s = audio::MakeVoiceSample(v.name);
    EXPECT_LE(s.name.size(), 22u);
    EXPECT_EQ(s.data.size() % 2, 0u);
    EXPECT_GT(s.data.size(), 30u);
    EXPECT_LE(s.data.size(), 131070u);
    int peak = 0;
    for (std::int8_t b : s.data) peak = std::max(peak, std::abs(int(b)));
    EXPECT_GE(peak, 100) << "uses the 8-bit range";
    if (v.hitNote >= 0) {
      EXPECT_LT(v.hitNote, audio::kModNotes);
      EXPECT_EQ(s.loopLength, 0u) << "a drum plays once";
    }
    if (s.loopLength == 0) {
      EXPECT_EQ(s.data[0], 0);
      EXPECT_EQ(s.data[1], 0) << "a one-shot sample starts with a silent word";
    }
  }
  EXPECT_THROW(audio::MakeVoiceSample("kazoo"), std::invalid_argument);
  EXPECT_EQ(audio::FindVoice("kazoo"), nullptr);
}

}  // namespace
