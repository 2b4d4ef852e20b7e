// The replay reader over fuzzed bytes: it ends within its budgets, refuses with a reason or
// gives a replay that writes back to text which reads as the same replay (one read from form 1
// without its answers to whatever box shows, which form 2 has no line for), every command one the
// game knows and the ticks within the budget, and only what the game window records: one
// Game > Start, first.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "game/replay/replay_file.h"

using namespace munchy::game;
using namespace munchy::game::replay;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ReplayRead read = ParseReplay(bytes);
  if (!read.replay) {
    FUZZ_CHECK(!read.error.empty());
    return 0;
  }
  const Replay& r = *read.replay;
  FUZZ_CHECK(!r.commands.empty() && r.commands.front().command.kind == Command::Start);
  std::int64_t ticks = 0;
  Replay written = r;
  written.commands.clear();
  for (const RecordedCommand& c : r.commands) {
    FUZZ_CHECK(c.command.kind != Command::Start || &c == &r.commands.front());
    FUZZ_CHECK(c.tick == ticks);
    FUZZ_CHECK(c.command.kind <= Command::Answer);
    FUZZ_CHECK(c.command.kind != Command::Direction || munchy::level::IsDirection(c.command.dir));
    FUZZ_CHECK(c.command.kind == Command::Answer ? c.command.box <= Box::HighScores : c.command.box == Box::None);
    if (c.command.kind == Command::GameTimer) ++ticks;
    if (c.command.kind != Command::Answer || c.command.box != Box::None) written.commands.push_back(c);
  }
  FUZZ_CHECK(ticks == r.outcome.ticks && ticks <= kReplayMaxTicks);
  FUZZ_CHECK(r.firstLevel >= 1 && r.firstLevel <= r.levelCount);
  FUZZ_CHECK(IsGameSpeed(r.gameSpeed));
  const ReplayRead again = ParseReplay(FormatReplay(r));
  FUZZ_CHECK(again.replay && *again.replay == written);
  return 0;
}
