// The replay reader over fuzzed bytes: it ends within its budgets, refuses with a reason or
// gives a replay that writes back to text which reads as the same replay, every command one the
// game knows and the ticks within the budget, and only what the game window records: one
// Game > Start, first; under a dialog only the timers' events and leaving the window, within the
// budget of the commands under one command's dialogs.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "game/rules/replay_file.h"

using namespace munchy::game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ReplayRead read = ParseReplay(bytes);
  if (!read.replay) {
    FUZZ_CHECK(!read.error.empty());
    return 0;
  }
  const Replay& r = *read.replay;
  FUZZ_CHECK(!r.commands.empty() && r.commands.front().command.kind == Command::Start && r.commands.front().dialog == 0);
  std::int64_t ticks = 0;
  std::int64_t underOne = 0;
  for (const RecordedCommand& c : r.commands) {
    FUZZ_CHECK(c.command.kind != Command::Start || &c == &r.commands.front());
    const Command::Kind k = c.command.kind;
    FUZZ_CHECK(c.dialog == 0 || k == Command::GameTimer || k == Command::PowerTimer || k == Command::Leave);
    underOne = c.dialog == 0 ? 0 : underOne + 1;
    FUZZ_CHECK(underOne <= kReplayMaxCommandsUnderDialogs);
    FUZZ_CHECK(c.tick == ticks);
    FUZZ_CHECK(c.command.kind <= Command::PowerTimer);
    FUZZ_CHECK(c.command.kind != Command::Direction || munchy::level::IsDirection(c.command.dir));
    FUZZ_CHECK(c.dialog >= 0 && c.dialog <= kReplayMaxDialogs);
    FUZZ_CHECK(c.dialog == 0 || &c != &r.commands.front());
    if (c.command.kind == Command::GameTimer) ++ticks;
  }
  FUZZ_CHECK(ticks == r.outcome.ticks && ticks <= kReplayMaxTicks);
  FUZZ_CHECK(r.firstLevel >= 1 && r.firstLevel <= r.levelCount);
  FUZZ_CHECK(IsGameSpeed(r.gameSpeed));
  const ReplayRead again = ParseReplay(FormatReplay(r));
  FUZZ_CHECK(again.replay && *again.replay == r);
  return 0;
}
