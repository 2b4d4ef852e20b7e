#include "game/rules/command.h"
#include "game/rules/movement.h"

#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

void Apply(Session& s, const Command& command) {
  if (s.recording) s.recording->push_back(RecordedCommand{s.ticksApplied, command});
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

}  // namespace munchy::game
