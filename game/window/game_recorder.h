#pragma once
// GameRecorder, the recording of the player's games: every start with a fresh seed, the commands
// from tick 0, and the replay handed to the replays store once the game has ended and no box of it
// waits. The game window owns one over the player's session and starts every game through it.

#include <QTimer>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"
#include "game/rules/command.h"

namespace munchy::game {
struct Session;
}
namespace munchy::game::replay {
class ReplayStore;
}

namespace munchy::game::ui {

class GameRecorder {
 public:
  // replays may be null: then no game is recorded.
  GameRecorder(Session& session, const replay::ReplayStore* replays);
  GameRecorder(const GameRecorder&) = delete;
  GameRecorder& operator=(const GameRecorder&) = delete;

  // Whether the games started from now on are recorded (on from the start). Off: the game being
  // recorded, if any, is kept as it stands first.
  void RecordGames(bool on);
  // Every start of a game of the player's: the game running ends and is kept, a fresh seed, then
  // Command::Start, recorded from tick 0 when games are recorded. setName names the set the
  // session plays in the replay (the random mazes go by their seed, the one level of --level by
  // its picture's file name).
  void StartGame(const std::string& setName);
  // The file name of the replay the game being recorded goes to; empty when none is recorded.
  std::string ReplayName() const;
  // The game timer was switched off: a game that ended is kept once no box of it waits.
  void GameTimerStopped();
  // The game recorded so far handed to the replays store; nothing when none is recorded.
  void Finish();

 private:
  // The session records into this recorder's commands (not a test's).
  bool Recording() const;
  void CheckGameEnded();

  Session& session_;
  const replay::ReplayStore* replays_;
  // The game being recorded: its replay but for the commands (which the session's recording
  // points at) and the outcome, and its file's name. Set while the session records here.
  std::string name_;
  replay::Replay replay_;
  std::vector<RecordedCommand> commands_;
  bool recordGames_ = true;
  QTimer endCheck_;
};

}  // namespace munchy::game::ui
