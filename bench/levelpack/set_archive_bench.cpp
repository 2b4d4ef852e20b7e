// Level set archives: exporting a 50-level set as one zip and installing it (read, every entry
// checked, each picture decoded and each data file read as the game does, written and renamed
// into place, replacing the copy before). The levels are the run tree's own, cycled to 50, in a
// temporary folder that goes when the benchmark ends.
//
//   set_archive_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "level/level_file.h"
#include "levelpack/set_exporter.h"
#include "levelpack/set_installer.h"

using namespace munchy::levelpack;
namespace fs = std::filesystem;

namespace {

constexpr int kLevels = 50;

// A folder of its own under the temporary folder with a 50-level set in it and its zip.
class BenchSet {
 public:
  BenchSet() {
    std::random_device seed;
    root_ = fs::temp_directory_path() / ("munchy-set-bench-" + std::to_string(seed()));
    fs::create_directories(root_ / "Fifty");
    const std::string shipped = fs::read_symlink("/proc/self/exe").parent_path().string() + "/levels/";
    const int have = munchy::level::CountLevels(shipped);
    for (int n = 1; n <= kLevels && have > 0; ++n) {
      const int from = (n - 1) % have + 1;
      for (const char* ext : {".jpg", ".dat"})
        fs::copy_file(shipped + "grid" + std::to_string(from) + ext, root_ / "Fifty" / ("grid" + std::to_string(n) + ext));
    }
  }
  BenchSet(const BenchSet&) = delete;
  BenchSet& operator=(const BenchSet&) = delete;
  ~BenchSet() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  std::string SetDir() const { return (root_ / "Fifty").string() + "/"; }
  std::string Zip() const { return (root_ / "fifty.zip").string(); }
  std::string SetsDir() const { return (root_ / "sets").string() + "/"; }

 private:
  fs::path root_;
};

BenchSet& Set() {
  static BenchSet set;
  return set;
}

void BM_ExportFiftyLevels(benchmark::State& state) {
  for (auto _ : state) {
    const ExportResult result = ExportSet(Set().SetDir(), Set().Zip());
    if (!result.ok) state.SkipWithError(result.error.c_str());
  }
  state.counters["zip_bytes"] = static_cast<double>(fs::file_size(Set().Zip()));
}
BENCHMARK(BM_ExportFiftyLevels)->Unit(benchmark::kMillisecond);

void BM_InstallFiftyLevels(benchmark::State& state) {
  if (!ExportSet(Set().SetDir(), Set().Zip()).ok) state.SkipWithError("the set cannot be exported");
  for (auto _ : state) {
    const InstallResult result = InstallSetArchive(Set().Zip(), Set().SetsDir(), true);
    if (result.outcome != InstallResult::Installed) state.SkipWithError(result.error.c_str());
  }
  state.counters["zip_bytes"] = static_cast<double>(fs::file_size(Set().Zip()));
}
BENCHMARK(BM_InstallFiftyLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
