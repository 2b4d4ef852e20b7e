// The generated effects and modules in the run tree: well formed, audible, of the right length,
// and exactly what the generator makes from its sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "effects.h"
#include "mod_file.h"
#include "tune_text.h"
#include "wav_reader.h"
#include "wav_file.h"

namespace audio = munchy::tools::audio;

namespace {

// Both paths come from macros the build defines, and file names are appended to them as they
// stand, so each must end in a directory separator.
const std::string kAudioDir = MUNCHY_AUDIO_DIR;
const std::string kMusicSources = MUNCHY_MUSIC_SOURCES;

// The limits are in seconds and both are inclusive. The entries of kEffects must also stay in the
// order of audio::EffectFiles(), because a test below compares the two lists element by element.
struct EffectCase {
  const char* file;
  double minSeconds;
  double maxSeconds;
};

// What the game plays when: a pill (heard constantly, so short), a power pill, the last life
// lost, a life lost, a level and the game completed.
const EffectCase kEffects[] = {
    {"pickup.wav", 0.08, 0.15},   {"yahoo.wav", 0.5, 0.8},      {"dead.wav", 1.2, 2.0},
    {"lostlife.wav", 0.8, 1.3},   {"leveldone.wav", 1.2, 2.0},  {"gamedone.wav", 2.0, 3.0},
};

// GoogleTest finds this by the argument's type and prints the file name for a failed case, rather
// than the raw bytes of the struct.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.file; }

class EffectFile : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectFile, IsAudible16BitPcmOfItsLength) {
  const EffectCase& c = GetParam();
  const WavData w = ReadWav(kAudioDir + c.file);
  ASSERT_TRUE(w.ok) << c.file << ": " << w.error;
  // The RIFF size field counts what follows the tag and the field itself, which take 8 bytes
  // together.
  EXPECT_EQ(w.riffSize, w.fileSize - 8);
  EXPECT_EQ(w.format, 1) << "PCM";
  EXPECT_EQ(w.bits, 16);
  EXPECT_EQ(w.rate, 44100);
  EXPECT_TRUE(w.channels == 1 || w.channels == 2);
  EXPECT_EQ(w.blockAlign, w.channels * 2);
  EXPECT_EQ(w.byteRate, std::uint32_t(w.rate * w.blockAlign));
  EXPECT_EQ(w.dataBytes % w.blockAlign, 0u);
  // 44 bytes are the 12-byte RIFF/WAVE header, a fmt chunk of 8 + 16 bytes and the 8-byte header
  // of the data chunk, so an extra chunk or a longer fmt chunk fails here.
  EXPECT_EQ(w.dataBytes, w.fileSize - 44) << "the data chunk fills the rest of the file";

  EXPECT_GE(w.Seconds(), c.minSeconds);
  EXPECT_LE(w.Seconds(), c.maxSeconds);
  EXPECT_LT(Peak(w.samples), 32000) << "clips";
  EXPECT_GT(Peak(w.samples), 8000) << "too quiet beside the music";
  // Rms gives a fraction of full scale, so 0.03 is about 983 in 16-bit sample units.
  EXPECT_GT(Rms(w.samples, 0, w.samples.size()), 0.03);
  // Heard at once: the event and its sound must coincide.
  EXPECT_GT(Rms(w.samples, 0, std::size_t(0.02 * w.rate) * w.channels), 0.02) << "starts late";
  // Ends in silence, without a click.
  EXPECT_LT(std::abs(int(w.samples.back())), 300);
}

// A test name may not hold a dot, so the part of the file name before it is used: "pickup.wav"
// becomes "pickup".
INSTANTIATE_TEST_SUITE_P(Effects, EffectFile, testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

TEST(EffectFiles, AreTheSixTheGameLoads) {
  std::vector<std::string> names;
  for (const EffectCase& c : kEffects) names.emplace_back(c.file);
  // Vectors compare in order, so a reordered list fails just as a missing or additional name does.
  EXPECT_EQ(audio::EffectFiles(), names);
}

TEST(EffectFiles, AreClearlyDifferentSounds) {
  // No two effects may be mistaken for each other: their lengths or their pitch
  // (rate of zero crossings) differ markedly.
  struct Shape { std::string file; double seconds; double crossings; };
  std::vector<Shape> shapes;
  for (const EffectCase& c : kEffects) {
    const WavData w = ReadWav(kAudioDir + c.file);
    ASSERT_TRUE(w.ok) << c.file;
    int crossings = 0;
    // Samples are interleaved, so stepping by the channel count stays on the first channel and
    // compares each sample with the one before it there. Zero counts as positive.
    for (std::size_t i = w.channels; i < w.samples.size(); i += w.channels) {
      if ((w.samples[i - w.channels] < 0) != (w.samples[i] < 0)) ++crossings;
    }
    // Dividing by the length gives crossings per second, so a long sound does not seem higher than
    // a short one.
    shapes.push_back({c.file, w.Seconds(), crossings / w.Seconds()});
  }
  // Starting b after a takes each pair once: 15 pairs for six effects.
  for (std::size_t a = 0; a < shapes.size(); ++a) {
    for (std::size_t b = a + 1; b < shapes.size(); ++b) {
      // The larger value goes on top, so the ratio does not depend on the order of the pair.
      // Lengths of 1.0 s and 1.25 s give 1.25 and pass whatever the pitch.
      const double lengthRatio = std::max(shapes[a].seconds, shapes[b].seconds) / std::min(shapes[a].seconds, shapes[b].seconds);
      const double pitchRatio =
          std::max(shapes[a].crossings, shapes[b].crossings) / std::min(shapes[a].crossings, shapes[b].crossings);
      EXPECT_TRUE(lengthRatio > 1.2 || pitchRatio > 1.2) << shapes[a].file << " and " << shapes[b].file;
    }
  }
}

// The file name has no extension, because the tests add ".mod" for the module and ".tune" for its
// source.
struct TuneCase {
  const char* file;
  const char* title;
};

const TuneCase kTunes[] = {
    {"worn_all", "Gulpo's Theme"},  {"tune1", "First Bite"},     {"tune2", "Corridor Shuffle"},
    {"tune3", "Ghost Waltz"},       {"tune4", "Power Pill Polka"}, {"tune5", "Midnight Maze"},
    {"tune6", "Cherry Jam"},        {"tune7", "Haunted Halls"},  {"tune8", "Last Crumb"},
};

// Three octaves of twelve semitones, from the lowest note up. A period halves with each octave, as
// in 856, 428, 214.
constexpr std::array<int, 36> kPeriods = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                          428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                          214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

// Reads a big-endian 16-bit number. It does not check the bounds: the size assertion at the start
// of the module test covers the header offsets read with it.
int Be16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] << 8 | b[at + 1]; }

void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.file; }

class ModuleFile : public testing::TestWithParam<TuneCase> {};

TEST_P(ModuleFile, IsAWellFormedFourChannelModule) {
  const TuneCase& c = GetParam();
  const auto b = ReadBytes(kAudioDir + c.file + ".mod");
  // The header takes 1084 bytes and one pattern 1024. This must stop the test on failure, since
  // the fixed offsets below are read without further checks.
  ASSERT_GE(b.size(), 1084u + 1024u);
  EXPECT_EQ(std::string(b.begin() + 1080, b.begin() + 1084), "M.K.");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), c.title) << "song name field";

  std::size_t sampleBytes = 0;
  std::vector<int> lengths;
  // The 31 sample headers of 30 bytes each follow the 20-byte title. Lengths and loop points are
  // stored in words of two bytes.
  for (int s = 0; s < 31; ++s) {
    const std::size_t h = 20 + 30 * std::size_t(s);
    const int words = Be16(b, h + 22);
    const int finetune = b[h + 24];
    const int volume = b[h + 25];
    const int loopStart = Be16(b, h + 26);
    const int loopWords = Be16(b, h + 28);
    SCOPED_TRACE("sample " + std::to_string(s + 1));
    EXPECT_LE(finetune, 15);
    EXPECT_LE(volume, 64);
    // A loop length of one word means that the sample does not loop, so its loop points are not
    // checked.
    if (loopWords > 1) {
      EXPECT_LE(loopStart + loopWords, words) << "loop runs past the sample";
    }
    lengths.push_back(words);
    sampleBytes += 2 * std::size_t(words);
  }
  const int songLength = b[950];
  ASSERT_GE(songLength, 1);
  ASSERT_LE(songLength, 128);
  int patterns = 0;
  // The number of patterns is not stored; it is the highest pattern number in the order table plus
  // one. All 128 entries are read, also those past the song length.
  for (int i = 0; i < 128; ++i) {
    EXPECT_LT(b[952 + std::size_t(i)], 64) << "order " << i;
    patterns = std::max(patterns, b[952 + std::size_t(i)] + 1);
  }
  ASSERT_EQ(b.size(), 1084 + 1024 * std::size_t(patterns) + sampleBytes) << "pattern count and sample sizes agree with the file size";

  // Every note names a sample that has data, at a period every player knows.
  const std::set<int> periods(kPeriods.begin(), kPeriods.end());
  int notes = 0;
  // A pattern is 64 rows of 4 channels, so 256 cells of 4 bytes. The size check above keeps these
  // reads inside the file.
  for (std::size_t cell = 0; cell < std::size_t(patterns) * 256; ++cell) {
    const std::size_t at = 1084 + 4 * cell;
    // The sample number is split over the high nibbles of bytes 0 and 2, around the 12-bit period.
    // The bytes 11 AC 1C (hex) give sample 0x10 | 1 = 17 and period 0x1AC = 428.
    const int sample = (b[at] & 0xF0) | (b[at + 2] >> 4);
    const int period = (b[at] & 0x0F) << 8 | b[at + 1];
    if (period) {
      ++notes;
      EXPECT_TRUE(periods.count(period)) << "period " << period << " at cell " << cell;
      // The sample number is used as an index into lengths just below, so a bad one has to end the
      // test here.
      ASSERT_GE(sample, 1) << "cell " << cell;
      ASSERT_LE(sample, 31);
      EXPECT_GT(lengths[std::size_t(sample - 1)], 1) << "note on an empty sample at cell " << cell;
    }
  }
  EXPECT_GT(notes, 100) << "a tune, not a few beeps";
}

TEST_P(ModuleFile, IsWhatItsSourceCompilesTo) {
  const TuneCase& c = GetParam();
  std::ifstream in(kMusicSources + c.file + ".tune", std::ios::binary);
  ASSERT_TRUE(in) << "missing source " << c.file << ".tune";
  std::ostringstream text;
  text << in.rdbuf();
  // Compiling twice tells an unsteady generator, which fails the first comparison, from a module
  // that was not rebuilt after its source changed, which fails the second.
  const auto first = audio::EncodeMod(audio::CompileTune(text.str()));
  const auto second = audio::EncodeMod(audio::CompileTune(text.str()));
  EXPECT_EQ(first, second) << "compiling twice must give the same bytes";
  EXPECT_EQ(first, ReadBytes(kAudioDir + c.file + ".mod")) << "the run tree holds a stale or different module";
}

INSTANTIATE_TEST_SUITE_P(Tunes, ModuleFile, testing::ValuesIn(kTunes),
                         [](const auto& info) { return std::string(info.param.file); });

// Goes through the generator's own list, which AreTheSixTheGameLoads ties to kEffects, and makes
// each effect twice to show that nothing random gets into the bytes.
TEST(EffectFiles, AreWhatTheGeneratorMakes) {
  for (const std::string& file : audio::EffectFiles()) {
    const auto bytes = audio::EncodeWav(audio::MakeEffect(file));
    EXPECT_EQ(bytes, audio::EncodeWav(audio::MakeEffect(file))) << file << " differs between runs";
    EXPECT_EQ(bytes, ReadBytes(kAudioDir + file)) << file;
  }
}

}  // namespace
