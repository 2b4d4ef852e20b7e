// Replays played headless over fuzzed bytes: whatever a parsed replay's commands, seed and level
// count, the game played on the golden replay's two levels ends within the tick budget with its
// counters in range, and says why when it is not the recorded game.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_run.h"
#include "level/cells.h"

using namespace munchy::game;
using namespace munchy::game::replay;

namespace {

constexpr std::int64_t kTickBudget = 3000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ReplayRead read = ParseReplay(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.replay) return 0;
  const std::string game = REPLAY_GAME_DIR;
  // Played on the golden's set whatever set it names: the game, not the finding, is fuzzed.
  ReplayLevelsFound levels;
  levels.setDir = game + "sets/two_levels/";
  const ReplayPlayed played = PlayReplay(*read.replay, levels, game, kTickBudget);
  FUZZ_CHECK(played.ticks >= 0 && played.ticks <= kTickBudget);
  FUZZ_CHECK(played.game.Lives >= 0 && played.game.Lives <= 3);
  FUZZ_CHECK(played.game.Score >= 0);
  FUZZ_CHECK(played.game.Level >= 1 && played.game.Level <= read.replay->levelCount);
  FUZZ_CHECK(played.game.PillsEaten >= 0 && played.game.PillsEaten <= played.game.PillsTotal);
  FUZZ_CHECK(played.frame.Empty() || (played.frame.Width() == munchy::level::kPictureWidth &&
                                       played.frame.Height() == munchy::level::kPictureHeight));
  if (played.error.empty()) {
    FUZZ_CHECK(played.ticks == read.replay->outcome.ticks && played.game.Score == read.replay->outcome.score);
  }
  return 0;
}
