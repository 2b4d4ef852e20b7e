#include "game/window/game_hold.h"

#include "game/rules/game_types.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"

namespace munchy::game::ui {

GameHold::GameHold(Session& session) : session_(session), held_(session.game.State == stPlaying) {
  if (held_) PauseGame(session_);
}

GameHold::~GameHold() {
  // ResumeGame leaves a game that is no longer suspended alone: one ended under the box.
  if (held_) ResumeGame(session_);
}

}  // namespace munchy::game::ui
