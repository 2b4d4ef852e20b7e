#include "game/rules/command.h"

#include "game/rules/transitions.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"

void Apply(Session& s, const Command& command) {
  if (s.recording) s.recording->push_back(RecordedCommand{s.ticksApplied, command});
  switch (command.kind) {
    case Command::Direction: RequestDirection(s, command.dir); break;
    case Command::Start: Start1Click(s); break;
    case Command::End: End1Click(s); break;
    case Command::Pause: Pause1Click(s); break;
    case Command::About: About1Click(s); break;
    case Command::HighScores: HighScores1Click(s); break;
    case Command::Leave: PauseOnLeaving(s); break;
    case Command::GameTimer:
      ++s.ticksApplied;
      GameTick(s);
      break;
    case Command::PowerTimer: PowerTick(s); break;
  }
}
