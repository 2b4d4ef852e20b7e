// GameWindow's recording of every game it plays: the start with a fresh seed, the commands from
// tick 0, and the replay handed to the replays store when the game ends; Game > Replays....

#include <QDateTime>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "game/mazes/random_maze_levels.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_store.h"
#include "game/rules/command.h"
#include "game/rules/level_loading.h"
#include "game/rules/transitions.h"
#include "game/window/game_hold.h"
#include "game/window/game_view.h"
#include "game/window/game_window.h"
#include "game/window/replays_dialog.h"
#include "game/window/shown_words.h"
#include "level/printable.h"

namespace munchy::game::ui {

namespace {

// The longest set name a replay keeps, in bytes: its line stays well inside the form's budget.
constexpr std::size_t kMaxSetNameBytes = 400;

std::uint32_t FreshSeed() {
  try {
    std::random_device device;
    return device();
  } catch (const std::exception&) {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
}

// A name as the replay form holds it: control characters written out, cut at a character's start.
std::string ReplaySetName(const std::string& shown) {
  std::string name = level::EscapeControls(shown);
  if (name.size() > kMaxSetNameBytes) {
    std::size_t end = kMaxSetNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
  }
  return name.empty() ? std::string("?") : name;
}

void SayNotRecorded(const std::string& why) {
  const QString line = GameWindow::tr("this game is not recorded: %1").arg(ShownWords(why));
  std::fprintf(stderr, "Gulpo: %s\n", level::EscapeControls(line.toStdString()).c_str());
}

}  // namespace

void GameWindow::RecordGames(bool on) {
  if (!on) FinishRecording();
  recordGames_ = on;
}

void GameWindow::StartRecordedGame() {
  // A Start over a running game ends that game: it is kept as it stands.
  FinishRecording();
  const std::uint32_t seed = FreshSeed();
  session_.random.seed(seed);
  session_.ticksApplied = 0;

  std::string trouble;
  if (recordGames_ && stores_.replays) {
    replay::Replay& replay = recording_.replay;
    replay = replay::Replay{};
    replay.program = MUNCHY_VERSION;
    replay.recordedAt = QDateTime::currentDateTimeUtc().toString("yyyy-MM-ddTHH:mm:ss'Z'").toStdString();
    replay.randomSeed = seed;
    replay.levelCount = session_.game.LevelCount;
    replay.firstLevel = session_.game.FirstLevel;
    replay.gameSpeed = session_.gameSpeed;
    if (const auto* mazes = dynamic_cast<const game::mazes::RandomMazeLevels*>(session_.levels)) {
      replay.levels.kind = replay::ReplayLevels::Kind::Maze;
      replay.levels.mazeSeed = mazes->Seed();
    } else {
      replay::HashResult hash;
      if (!session_.folders.SingleLevelPicture.empty()) {
        // The one level of --level, named by its picture's file name.
        replay.levels.setName =
            ReplaySetName(std::filesystem::path(session_.folders.SingleLevelPicture).filename().string());
        hash = OneLevelHash();
      } else {
        replay.levels.setName = ReplaySetName(chosenSet_.name);
        hash = replay::HashLevelFiles(replay::LevelFilesOf(session_.folders.LevelsDir, session_.game.LevelCount));
      }
      replay.levels.setHash = hash.hash;
      if (hash.hash.empty()) trouble = hash.error;
    }
    if (trouble.empty()) {
      recording_.name = replay::ReplayStore::NewName();
      // The first command recorded is this Start, at tick 0: the replay's player plays a game
      // from its seed and levels by applying the commands in order from there.
      recording_.commands.clear();
      session_.recording = &recording_.commands;
    }
  }

  Apply(session_, {Command::Start});
  // Said of a game only: a set whose files cannot be read plays none.
  if (!trouble.empty() && session_.game.State != stIdle) SayNotRecorded(trouble);
  // A Start that could not load its level is no game.
  if (session_.recording == &recording_.commands && session_.game.State == stIdle) {
    session_.recording = nullptr;
    recording_.commands.clear();
  }
}

replay::HashResult GameWindow::OneLevelHash() const {
  std::string picture, data;
  LevelFiles(session_.folders, 1, picture, data);
  return replay::HashLevelFiles({picture, data});
}

void GameWindow::CheckGameEnded() {
  if (session_.recording != &recording_.commands) return;
  // A game completed is idle under its box: it ends once the box is answered (the score kept).
  if (session_.game.State == stIdle && session_.game.Waiting == Box::None) FinishRecording();
}

void GameWindow::FinishRecording() {
  endCheck_.stop();
  // A recording a test pointed the session at is its own.
  if (session_.recording != &recording_.commands) return;
  session_.recording = nullptr;
  replay::Replay replay = std::move(recording_.replay);
  replay.commands = std::move(recording_.commands);
  recording_.commands.clear();
  replay.outcome = replay::ReplayOutcome{session_.game.Score, session_.game.Level, session_.game.Lives,
                                         session_.ticksApplied};
  std::string error;
  // A game that cannot be kept is said once, here, and play goes on.
  if (!stores_.replays->Write(recording_.name, replay, error)) SayNotRecorded(error);
}

void GameWindow::OpenReplays() {
  if (!stores_.replays) {
    ShowError(tr("No replays are kept in this run of the game.").toStdString());
    return;
  }
  if (!replaysDialog_) replaysDialog_ = new ReplaysDialog(*stores_.replays, this);
  replaysDialog_->SetZoom(view_->Zoom());
  std::string path;
  {
    const GameHold hold(session_);
    path = replaysDialog_->Choose(*this);
  }
  // Watched once the hold is over: the question it may ask holds the game itself.
  if (!path.empty()) WatchReplay(path);
}

}  // namespace munchy::game::ui
