// Every module played by a real module player (openmpt123): it loads, lasts as long as the
// writer says, and sounds all the way through.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <unistd.h>
#include <string>

#include "mod_file.h"
#include "tune_text.h"
#include "wav_reader.h"

namespace audio = munchy::tools::audio;

namespace {

// File names are appended directly, so both paths must end in a separator. The audio path also
// goes into shell commands between single quotes and so must not contain one.
const std::string kAudioDir = MUNCHY_AUDIO_DIR;
const std::string kMusicSources = MUNCHY_MUSIC_SOURCES;

// The shell's "command -v" exits with 0 when the program is on the path.
bool HavePlayer() { return std::system("command -v openmpt123 >/dev/null 2>&1") == 0; }

// Error output is merged into the result, so that a failed check can show what the player said.
// The exit status is not passed on, and if the pipe cannot be opened the result is empty.
std::string RunCommand(const std::string& command) {
  std::string out;
  // pclose is the deleter, so the pipe is closed on leaving the function.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), int(buffer.size()), pipe.get())) out += buffer.data();
  return out;
}

// Computes the length from the tune's source, not from the module file, which makes it independent
// of what the player reads.
double WriterSeconds(const std::string& tune) {
  std::ifstream in(kMusicSources + tune + ".tune", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return audio::PlaySeconds(audio::CompileTune(text.str()));
}

class PlayedModule : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running.
    if (!HavePlayer()) GTEST_SKIP() << "openmpt123 is not installed";
  }
};

TEST_P(PlayedModule, LoadsAndReportsTheWritersLength) {
  const std::string tune = GetParam();
  const std::string info = RunCommand("openmpt123 --info '" + kAudioDir + tune + ".mod'");
  EXPECT_NE(info.find("M.K."), std::string::npos) << info;
  std::smatch m;
  // Accepts the dots that pad the label, then minutes and seconds with an optional fraction:
  // "01:05.25" gives 1 * 60 + 5.25 = 65.25 s.
  ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(Duration\.*:\s*(\d+):(\d+(\.\d+)?))"))) << info;
  const double seconds = std::stoi(m[1]) * 60 + std::stod(m[2]);
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 90.0);
  EXPECT_NEAR(seconds, WriterSeconds(tune), 0.1);
}

// Played twice through, as the game loops a level's song: the seam must not fall silent either.
TEST_P(PlayedModule, SoundsAllTheWayThroughAndRoundTheLoopWithoutClipping) {
  const std::string tune = GetParam();
  // The process id keeps test processes that run at the same time from writing to the same file.
  const auto out = std::filesystem::temp_directory_path() / ("munchy_" + tune + "_" + std::to_string(::getpid()) + ".wav");
  // One repeat means two passes. Integer output is asked for because ReadWav decodes 16-bit
  // samples, and a single channel lets the window below count samples as time.
  RunCommand("openmpt123 --batch --quiet --force --repeat 1 --no-float --samplerate 22050 --channels 1 -o '" + out.string() + "' '" +
      kAudioDir + tune + ".mod'");
  const WavData w = ReadWav(out.string());
  // Removed before the first assertion, so a failing test leaves no file behind.
  std::filesystem::remove(out);
  ASSERT_TRUE(w.ok) << w.error;
  ASSERT_EQ(w.channels, 1);
  EXPECT_NEAR(w.Seconds(), 2 * WriterSeconds(tune), 0.5);

  const double rms = Rms(w.samples, 0, w.samples.size());
  EXPECT_GT(rms, 0.05) << "too quiet";
  EXPECT_LT(rms, 0.35) << "too loud";
  EXPECT_LT(Peak(w.samples), 32700) << "clips";
  // No stretch of a second without sound: the music never drops out.
  const auto second = std::size_t(w.rate);
  // The windows are one second long and start half a second apart, so a gap across the edge of one
  // window lies inside the next. A remainder shorter than a window is left out.
  for (std::size_t at = 0; at + second <= w.samples.size(); at += second / 2) {
    ASSERT_GT(Rms(w.samples, at, second), 0.01) << "silent at " << double(at) / w.rate << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Tunes, PlayedModule,
                         testing::Values("worn_all", "tune1", "tune2", "tune3", "tune4", "tune5", "tune6", "tune7",
                                         "tune8"));

}  // namespace
