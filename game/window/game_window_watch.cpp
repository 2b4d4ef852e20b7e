// GameWindow's watching of a replay: one from a file, the title's demo and --timedemo's run, each
// played on the window's own session by a ReplayWatch.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_session.h"
#include "game/replay/replay_watch.h"
#include "game/rules/level_loading.h"
#include "game/rules/transitions.h"
#include "game/window/game_window.h"
#include "game/window/shown_words.h"
#include "game/window/status_labels.h"
#include "game/window/watch_input.h"
#include "level/level_set.h"
#include "level/printable.h"

namespace munchy::game::ui {

namespace {

// The title's wait for the demo, and the bounds of MUNCHY_DEMO_IDLE_MS.
constexpr int kDemoIdleMs = 30'000;
constexpr int kDemoIdleLeastMs = 100;
constexpr int kDemoIdleMostMs = 3'600'000;
// How long the last moment of a replay stays before the title comes back.
constexpr int kEndHoldMs = 2'000;
// A demo that cannot start now (a game runs, a box is open) is tried again this often.
constexpr int kDemoRetryMs = 1'000;

int DemoIdleMs() {
  const char* text = std::getenv("MUNCHY_DEMO_IDLE_MS");
  if (!text || !*text) return kDemoIdleMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  if (*end != '\0' || ms < kDemoIdleLeastMs || ms > kDemoIdleMostMs) return kDemoIdleMs;
  return static_cast<int>(ms);
}

}  // namespace

void GameWindow::SetUpWatching() {
  WatchInput::Actions actions;
  actions.input = [this] { PlayerActed(); };
  actions.watching = [this] { return watch_ != nullptr; };
  actions.key = [this](int key) { return watchKind_ == WatchKind::Replay && watch_->TakeKey(key); };
  actions.stop = [this] { StopWatching(); };
  qApp->installEventFilter(new WatchInput(*this, std::move(actions)));
  demoIdle_.setObjectName("DemoIdle");
  demoIdle_.setSingleShot(true);
  demoIdle_.setTimerType(Qt::PreciseTimer);
  connect(&demoIdle_, &QTimer::timeout, this, [this] { DemoWaitOver(); });
}

void GameWindow::PlayerActed() {
  if (!demoPath_.empty() && !watch_) demoIdle_.start();
}

void GameWindow::WatchReplay(const std::string& path, platform::Links links) {
  const std::string error = BeginWatch(path, WatchKind::Replay, links);
  if (!error.empty())
    ShowError(tr("The replay %1 cannot be played: %2").arg(QString::fromStdString(path), ShownWords(error)).toStdString());
}

std::string GameWindow::BeginWatch(const std::string& path, WatchKind kind, platform::Links links) {
  if (closed_) return "the game is closing";
  // A replay may be a stranger's file: counted before it is read, and refused when it holds what
  // no game records (it then begins with Game > Start, at tick 0, on one of its levels).
  replay::ReplayRead read = replay::ReadReplayFile(path, links);
  if (!read.replay) return read.error;
  replay::Replay& r = *read.replay;
  // The level of --level the window plays, the one it played before a watch now running.
  const std::string& levelPicture = (watch_ ? beforeWatch_.folders : session_.folders).SingleLevelPicture;
  replay::ReplayLevelsFound found = replay::FindReplayLevels(
      r, replay::ReplayFolders{session_.folders.AppDir + "levels/", level::UserSetsDir(), session_.folders.AudioDir,
                               chosenSet_.dir, levelPicture});
  if (std::string why = replay::ReplayCannotStart(r, found); !why.empty()) return why;

  // From here the window changes: a running game ends, once the player says so, and the
  // session plays the replay.
  if (kind == WatchKind::Replay && !AskToEndGame()) return {};
  StopWatching();
  if (session_.game.State != stIdle) EndGame(session_);
  // The game that ran is kept as it stands; nothing watched is recorded.
  const bool recordingGames = recordGames_;
  RecordGames(false);
  beforeWatch_ = {session_.folders, session_.levels, session_.recording, session_.game.LevelCount,
                  session_.game.FirstLevel, {}, PowerLabelVisible(), recordingGames, session_.gameSpeed};
  for (int i = 0; i < kStatusLabelCount; ++i) beforeWatch_.labels[i] = labels_->Text(static_cast<StatusLabel>(i));
  session_.recording = nullptr;
  // Checked above: it cannot fail now.
  (void)replay::SetUpReplaySession(session_, r, found);
  watchLevels_ = std::move(found.mazes);
  gameTimer_.stop();
  powerTimer_.stop();
  demoIdle_.stop();

  watchKind_ = kind;
  watchPauseMark_ = false;
  watch_ = std::make_unique<replay::ReplayWatch>(session_, std::move(r.commands));
  ShowGameSpeed();
  connect(watch_.get(), &replay::ReplayWatch::Changed, this, [this] { ShowWatchTitle(); });
  connect(watch_.get(), &replay::ReplayWatch::Ended, this, [this] { WatchEnded(); });
  ShowWatchTitle();
  if (kind != WatchKind::Timedemo) watch_->Begin();
  return {};
}

void GameWindow::ShowWatchTitle() {
  if (!watch_) {
    UpdateTitle();
  } else if (watchKind_ == WatchKind::Demo) {
    setWindowTitle(tr("%1 - Demo - any key or click for the title").arg(kCaption));
  } else if (watch_->Paused()) {
    setWindowTitle(tr("%1 - Replay paused - Space plays, S steps").arg(kCaption));
  } else {
    setWindowTitle(tr("%1 - Replay %2x - 1-4 speed, Space pause, S step").arg(kCaption).arg(watch_->Speed()));
  }
}

void GameWindow::WatchEnded() {
  if (watchKind_ == WatchKind::Timedemo) return;
  // Called from inside the watch: it is let go once it has returned.
  const std::string error = watch_->Error();
  QTimer::singleShot(error.empty() ? kEndHoldMs : 0, this, [this, w = watch_.get(), error] {
    if (watch_.get() != w) return;
    StopWatching();
    if (!error.empty()) ShowError(tr("The replay cannot be played on: %1").arg(ShownWords(error)).toStdString());
  });
}

void GameWindow::StopWatching() {
  if (!watch_) return;
  watch_->Timer().stop();
  if (session_.game.State != stIdle) EndGame(session_);
  watch_.reset();
  session_.folders = beforeWatch_.folders;
  session_.levels = beforeWatch_.levels;
  session_.recording = beforeWatch_.recording;
  RecordGames(beforeWatch_.recordGames);
  session_.game.LevelCount = beforeWatch_.levelCount;
  session_.game.FirstLevel = beforeWatch_.firstLevel;
  session_.gameSpeed = beforeWatch_.gameSpeed;
  ShowGameSpeed();
  for (int i = 0; i < kStatusLabelCount; ++i) SetLabelText(static_cast<StatusLabel>(i), beforeWatch_.labels[i].toStdString());
  SetPowerLabelVisible(beforeWatch_.powerLabel);
  watchLevels_.reset();
  session_.random.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  ShowWatchTitle();
  if (closed_) return;
  RepaintWindow();
  if (!demoPath_.empty()) demoIdle_.start();
}

void GameWindow::UseDemo(const std::string& path) {
  demoPath_ = path;
  demoIdle_.setInterval(DemoIdleMs());
  demoIdle_.start();
}

void GameWindow::DemoWaitOver() {
  if (demoPath_.empty() || watch_ || closed_) return;
  // Only on the title, with nothing else open.
  if (session_.game.State != stIdle || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
      !isVisible() || isMinimized()) {
    // Input meanwhile starts the whole wait again, which this try then leaves alone.
    QTimer::singleShot(std::min(kDemoRetryMs, demoIdle_.interval()), this, [this] {
      if (!demoIdle_.isActive()) DemoWaitOver();
    });
    return;
  }
  // The game's own file, in its own folder: nothing there is a link.
  const std::string error = BeginWatch(demoPath_, WatchKind::Demo, platform::Links::NotFollowed);
  if (error.empty()) return;
  // Said once; the title stays without a demo.
  const QString line = tr("the demo %1 cannot be played: %2").arg(QString::fromStdString(demoPath_), ShownWords(error));
  std::fprintf(stderr, "Gulpo: %s\n", level::EscapeControls(line.toStdString()).c_str());
  demoPath_.clear();
}

void GameWindow::PlayerCommand(Command command) {
  if (watch_) {
    StopWatching();
    if (command.kind == Command::End) return;
  }
  Apply(session_, command);
}

}  // namespace munchy::game::ui
