// gen_audio: writes the game's sound effects and music into the audio folder of the run tree.
//   gen_audio effects OUTDIR          the six effect WAV files
//   gen_audio tune SOURCE OUTFILE     one module from a tune source

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "effects.h"
#include "mod_file.h"
#include "tune_text.h"
#include "wav_file.h"

namespace audio = munchy::tools::audio;

namespace {

// Fills a sibling ".tmp" file and then renames it over the target, so an open or write error found
// here throws before an existing file at that path is replaced.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  const auto temp = std::filesystem::path(path.string() + ".tmp");
  {
    // The inner block ends the stream's life, which flushes and closes the file. The rename has to
    // come after that, since Windows refuses to rename a file that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

std::string ReadText(const std::filesystem::path& path) {
  // Binary mode leaves line endings as they are; CompileTune strips a trailing carriage return
  // itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Usage() {
  std::cerr << "usage: gen_audio effects OUTDIR | gen_audio tune SOURCE OUTFILE\n";
  return 2;
}

}  // namespace

// Exit codes: 0 when the files were written, 1 for a failure reported on stderr, 2 for wrong
// arguments.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "effects") {
      for (const std::string& file : audio::EffectFiles()) {
        WriteFile(std::filesystem::path(args[1]) / file, audio::EncodeWav(audio::MakeEffect(file)));
      }
      return 0;
    }
    if (args.size() == 3 && args[0] == "tune") {
      audio::Module module;
      try {
        module = audio::CompileTune(ReadText(args[1]));
      } catch (const audio::TuneError& e) {
        // Mistakes in a tune are printed under the source's path, as their text begins with the
        // line at fault; other exceptions go to the outer handler.
        std::cerr << args[1] << ": " << e.what() << "\n";
        return 1;
      }
      WriteFile(args[2], audio::EncodeMod(module));
      return 0;
    }
    return Usage();
  } catch (const std::exception& e) {
    std::cerr << "gen_audio: " << e.what() << "\n";
    return 1;
  }
}
