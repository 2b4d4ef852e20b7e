/*
 * Runs each input through one entry point, which records it before dispatching it to the rules.
 * Apply can be re-entered while a dialog is open, so the session's nesting depth tells an outer
 * command from one that arrives meanwhile.
 */
#include "game/rules/command.h"

#include <algorithm>

#include "game/rules/movement.h"

#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

void Apply(Session& s, const Command& command) {
  if (s.applying == 0) s.dialogsOpened = 0;
  // Recorded before the switch: a first GameTimer is stored with tick 0, and ticksApplied becomes
  // 1 afterwards.
  if (s.recording) {
    // A command that comes while a dialog is open belongs to the last dialog opened.
    const std::int32_t dialog = s.applying == 0 ? 0 : std::max(1, s.dialogsOpened);
    s.recording->push_back(RecordedCommand{s.ticksApplied, command, dialog});
  }
  // The destructor lowers the depth even if a rule throws; otherwise later commands would be
  // recorded as nested.
  struct Applying {
    explicit Applying(Session& session) : s(session) { ++s.applying; }
    ~Applying() { --s.applying; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;
    Session& s;
  } applying(s);
  switch (command.kind) {
    case Command::Direction: RequestDirection(s, command.dir); break;
    case Command::Start: StartCommand(s); break;
    case Command::End: EndCommand(s); break;
    case Command::Pause: PauseCommand(s); break;
    case Command::About: AboutCommand(s); break;
    case Command::HighScores: HighScoresCommand(s); break;
    case Command::Leave: PauseOnLeaving(s); break;
    case Command::GameTimer:
      ++s.ticksApplied;
      GameTick(s);
      break;
    case Command::PowerTimer: PowerTick(s); break;
  }
}

void CountDialog(Session& s) { ++s.dialogsOpened; }

}  // namespace munchy::game
