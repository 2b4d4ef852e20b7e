// The soak: plays the game headless for many ticks on many seeds (the shipped levels, levels
// from the generator and plainly broken levels), with a scripted hero, and checks the game's
// invariants after every tick. Prints one line of figures per seed; exits 1 on the first
// invariant that breaks, naming the seed and the tick.
//
//   munsoak [--ticks N] [--bound-ms M] [--shipped DIR] [KIND:SEED ...]
//
// KIND is shipped, consistent or broken. Without seeds it plays a small default set.

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "soak_game.h"
#include "soak_levels.h"
#include "soak_player.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace fs = std::filesystem;

namespace {

struct Options {
  long ticks = 20000;
  // Slower ticks are counted in the figures but do not fail the run.
  double boundMs = 45.0;
  std::string shipped = SHIPPED_LEVELS;
  std::vector<std::string> seeds;
};

struct Figures {
  long ticks = 0, games = 0, livesLost = 0, gameOvers = 0, levelsDone = 0, gamesDone = 0, powerModes = 0;
  long loadErrors = 0, overBound = 0;
  double maxTickMs = 0, seconds = 0;
};

// Plays one seed from writing its levels to reading its figures. False means an unknown kind or a
// broken invariant, and then the figures taken after the loop are not filled in.
bool RunSeed(const std::string& seedText, const Options& options, const fs::path& folder, Figures& f) {
  const size_t colon = seedText.find(':');
  const std::string kind = seedText.substr(0, colon);
  // Without a colon the whole text is the kind and the seed is 1, so "broken" plays the same as
  // "broken:1".
  const std::uint32_t seed = colon == std::string::npos ? 1 : static_cast<std::uint32_t>(std::stoul(seedText.substr(colon + 1)));
  if (kind != "shipped" && kind != "consistent" && kind != "broken") {
    std::fprintf(stderr, "munsoak: unknown kind of seed \"%s\"\n", seedText.c_str());
    return false;
  }
  // One generator serves the levels first and the player's pauses after them. Another order or an
  // extra draw would change what a seed plays.
  std::mt19937 gen(seed);
  const bool consistent = WriteSoakLevels(folder, kind, gen, options.shipped);

  SoakHost host;
  Session session(host);
  PrepareSoakSession(session, host, folder.string(), seed);
  // The player keeps references to session, host and gen, so it is declared last and goes away
  // first.
  SoakPlayer player(session, host, gen, seed, consistent);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  bool wasPower = false;
  for (long t = 0; t < options.ticks; ++t) {
    const std::string broken = player.Tick();
    const double ms = player.LastTickMs();
    if (ms > f.maxTickMs) f.maxTickMs = ms;
    if (ms > options.boundMs) ++f.overBound;
    // Counts changes from off to on; power mode renewed while still running is not counted again.
    if (session.game.PowerMode && !wasPower) ++f.powerModes;
    wasPower = session.game.PowerMode;
    ++f.ticks;
    if (!broken.empty()) {
      std::fprintf(stderr, "munsoak: %s, tick %ld: %s\n", seedText.c_str(), t, broken.c_str());
      return false;
    }
  }
  // Wall time of the whole loop, with steering and checks, while LastTickMs covers the timer
  // events only.
  f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  f.livesLost = host.Dialogs[mkLifeLost];
  f.gameOvers = host.Dialogs[mkGameOver];
  f.levelsDone = host.Dialogs[mkLevelComplete];
  f.gamesDone = host.Dialogs[mkGameComplete];
  f.loadErrors = host.Errors;
  f.games = player.Games();
  // Comes after the figures are read, so ending the game cannot alter them.
  EndGame(session);
  return true;
}

}  // namespace

// Reads the options, plays the seeds in turn until one fails, and prints a line for each that
// succeeds. An option name without a value after it lands among the seeds and is refused there as
// an unknown kind.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ticks" && i + 1 < argc)
      options.ticks = std::atol(argv[++i]);
    else if (arg == "--bound-ms" && i + 1 < argc)
      options.boundMs = std::atof(argv[++i]);
    else if (arg == "--shipped" && i + 1 < argc)
      options.shipped = argv[++i];
    else
      options.seeds.push_back(arg);
  }
  if (options.seeds.empty())
    options.seeds = {"shipped:1", "consistent:1", "consistent:2", "broken:1", "broken:2"};

  // The process id keeps runs at the same time out of each other's files.
  const fs::path folder = fs::temp_directory_path() / ("munsoak-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::printf("%-16s %10s %8s %7s %6s %7s %6s %6s %6s %7s %9s %6s %8s\n", "seed", "ticks", "seconds", "games",
              "lost", "over", "levels", "won", "power", "errors", "max_ms", "slow", "us/tick");
  Figures total;
  bool ok = true;
  for (const std::string& seedText : options.seeds) {
    Figures f;
    if (!RunSeed(seedText, options, folder, f)) {
      // The remaining seeds are skipped, but the folder is still removed and the total printed,
      // without the failed seed's ticks.
      ok = false;
      break;
    }
    // The last column is microseconds per tick: 20000 ticks in 2 s give 100. It shows 0 when no
    // tick was asked for.
    std::printf("%-16s %10ld %8.1f %7ld %6ld %7ld %6ld %6ld %6ld %7ld %9.3f %6ld %8.2f\n", seedText.c_str(), f.ticks,
                f.seconds, f.games, f.livesLost, f.gameOvers, f.levelsDone, f.gamesDone, f.powerModes, f.loadErrors,
                f.maxTickMs, f.overBound, f.ticks ? 1e6 * f.seconds / static_cast<double>(f.ticks) : 0.0);
    // Shows the line at once even when the output goes to a pipe, before the next seed's long run.
    std::fflush(stdout);
    total.ticks += f.ticks;
    total.seconds += f.seconds;
    total.overBound += f.overBound;
    if (f.maxTickMs > total.maxTickMs) total.maxTickMs = f.maxTickMs;
  }
  std::error_code ignored;
  // The error code form does not throw, so a failed clean-up leaves the result as it is.
  fs::remove_all(folder, ignored);
  std::printf("total: %ld ticks in %.1f s, slowest tick %.3f ms, %ld over %.0f ms; %s\n", total.ticks, total.seconds,
              total.maxTickMs, total.overBound, options.boundMs, ok ? "every invariant held" : "INVARIANT BROKEN");
  return ok ? 0 : 1;
}
