#pragma once
// GameHold: a running game held for as long as a box of the game window is open, as the rules
// hold it under their own boxes. The game window makes one around every box it shows: its
// message boxes, the question before something ends a game, the High Scores, Level Set,
// Controls..., Volume... and Replays... dialogs.

namespace munchy::game {
struct Session;
}

namespace munchy::game::ui {

class GameHold {
 public:
  // A game playing now is paused as the rules pause it (PauseGame): the game and power timers
  // stop, and the controllers' poll that comes before each tick with the game timer; its music
  // pauses. A game the player paused, one the rules hold already or none is left as it is.
  explicit GameHold(Session& session);
  // The game held plays on (ResumeGame) where it is still held; one that ended meanwhile stays
  // ended.
  ~GameHold();
  GameHold(const GameHold&) = delete;
  GameHold& operator=(const GameHold&) = delete;

 private:
  Session& session_;
  bool held_ = false;
};

}  // namespace munchy::game::ui
