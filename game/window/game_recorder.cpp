#include "game/window/game_recorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "game/mazes/random_maze_levels.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_store.h"
#include "game/rules/session.h"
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
  const QString line = QCoreApplication::translate("GameWindow", "this game is not recorded: %1").arg(ShownWords(why));
  std::fprintf(stderr, "Munchy: %s\n", level::EscapeControls(line.toStdString()).c_str());
}

}  // namespace

GameRecorder::GameRecorder(Session& session, const replay::ReplayStore* replays)
    : session_(session), replays_(replays) {
  endCheck_.setSingleShot(true);
  QObject::connect(&endCheck_, &QTimer::timeout, &endCheck_, [this] { CheckGameEnded(); });
}

void GameRecorder::RecordGames(bool on) {
  if (!on) Finish();
  recordGames_ = on;
}

bool GameRecorder::Recording() const { return session_.recording == &commands_; }

std::string GameRecorder::ReplayName() const { return Recording() ? name_ : std::string(); }

void GameRecorder::StartGame(const std::string& setName) {
  // A Start over a running game ends that game: it is kept as it stands.
  Finish();
  const std::uint32_t seed = FreshSeed();
  session_.random.seed(seed);
  session_.ticksApplied = 0;

  std::string trouble;
  if (recordGames_ && replays_) {
    replay_ = replay::Replay{};
    replay_.program = MUNCHY_VERSION;
    replay_.recordedAt = QDateTime::currentDateTimeUtc().toString("yyyy-MM-ddTHH:mm:ss'Z'").toStdString();
    replay_.randomSeed = seed;
    replay_.levelCount = session_.game.LevelCount;
    replay_.firstLevel = session_.game.FirstLevel;
    replay_.gameSpeed = session_.gameSpeed;
    if (const auto* mazes = dynamic_cast<const game::mazes::RandomMazeLevels*>(session_.levels)) {
      replay_.levels.kind = replay::ReplayLevels::Kind::Maze;
      replay_.levels.mazeSeed = mazes->Seed();
    } else {
      replay::HashResult hash;
      if (!session_.folders.SingleLevelPicture.empty()) {
        // The one level of --level, named by its picture's file name.
        replay_.levels.setName =
            ReplaySetName(std::filesystem::path(session_.folders.SingleLevelPicture).filename().string());
        hash = replay::OneLevelHash(session_.folders);
      } else {
        replay_.levels.setName = ReplaySetName(setName);
        hash = replay::HashLevelFiles(replay::LevelFilesOf(session_.folders.LevelsDir, session_.game.LevelCount));
      }
      replay_.levels.setHash = hash.hash;
      if (hash.hash.empty()) trouble = hash.error;
    }
    if (trouble.empty()) {
      name_ = replay::ReplayStore::NewName();
      // The first command recorded is this Start, at tick 0: the replay's player plays a game
      // from its seed and levels by applying the commands in order from there.
      commands_.clear();
      session_.recording = &commands_;
    }
  }

  Apply(session_, {Command::Start});
  // Said of a game only: a set whose files cannot be read plays none.
  if (!trouble.empty() && session_.game.State != stIdle) SayNotRecorded(trouble);
  // A Start that could not load its level is no game.
  if (Recording() && session_.game.State == stIdle) {
    session_.recording = nullptr;
    commands_.clear();
  }
}

void GameRecorder::GameTimerStopped() {
  // Every end of a game stops the timer with the game idle.
  if (Recording() && session_.game.State == stIdle) endCheck_.start(0);
}

void GameRecorder::CheckGameEnded() {
  if (!Recording()) return;
  // A game completed is idle under its box: it ends once the box is answered (the score kept).
  if (session_.game.State == stIdle && session_.game.Waiting == Box::None) Finish();
}

void GameRecorder::Finish() {
  endCheck_.stop();
  // A recording a test pointed the session at is its own.
  if (!Recording()) return;
  session_.recording = nullptr;
  replay::Replay replay = std::move(replay_);
  replay.commands = std::move(commands_);
  commands_.clear();
  replay.outcome = replay::ReplayOutcome{session_.game.Score, session_.game.Level, session_.game.Lives,
                                         session_.ticksApplied};
  std::string error;
  // A game that cannot be kept is said once, here, and play goes on.
  if (!replays_->Write(name_, replay, error)) SayNotRecorded(error);
}

}  // namespace munchy::game::ui
