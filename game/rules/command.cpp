/*
 * Passes each input through one gate: refused while a box waits unless it may come then, next
 * recorded if a recording is on, then handed to its transition. AnswerBoxes uses the same gate, so
 * its answers are recorded too.
 */
#include "game/rules/command.h"

#include "game/rules/movement.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"

namespace munchy::game {

void Apply(Session& s, const Command& command) {
  if (s.game.Waiting != Box::None && !ComesUnderABox(command.kind)) return;
  // Stamped before GameTimer raises ticksApplied: the tick that takes the count from 7 to 8 is
  // kept with 7.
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
    case Command::Answer: AnswerCommand(s, command.box); break;
  }
}

void AnswerBoxes(Session& s) {
  while (s.game.Waiting != Box::None) Apply(s, Command::AnswerTo(s.game.Waiting));
}

}  // namespace munchy::game
