#include "game/window/watch_controller.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "game/replay/replay_file.h"
#include "game/replay/replay_levels.h"
#include "game/replay/replay_session.h"
#include "game/replay/replay_watch.h"
#include "game/rules/sound.h"
#include "game/rules/transitions.h"
#include "game/window/shown_words.h"
#include "game/window/terminal_words.h"
#include "game/window/watch_input.h"
#include "game/window/watch_screen.h"
#include "level/printable.h"
#include "level/set_folder.h"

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

WatchController::WatchController(QWidget& window, WatchScreen& screen, const Session& players, QString caption)
    : window_(window), screen_(screen), players_(players), caption_(std::move(caption)), demoIdle_(&window) {
  WatchInput::Actions actions;
  actions.input = [this] { PlayerActed(); };
  actions.watching = [this] { return Watching(); };
  actions.key = [this](int key) { return kind_ == Kind::Replay && watch_->TakeKey(key); };
  actions.stop = [this] { Stop(); };
  input_ = std::make_unique<WatchInput>(window_, std::move(actions));
  qApp->installEventFilter(input_.get());
  demoIdle_.setObjectName("DemoIdle");
  demoIdle_.setSingleShot(true);
  demoIdle_.setTimerType(Qt::PreciseTimer);
  connect(&demoIdle_, &QTimer::timeout, this, [this] { DemoWaitOver(); });
}

WatchController::~WatchController() { Close(); }

void WatchController::PlayerActed() {
  if (!demoPath_.empty() && !watch_) demoIdle_.start();
}

std::string WatchController::Begin(const std::string& path, Kind kind, platform::Links links) {
  if (closed_) return "the game is closing";
  // A replay may be a stranger's file: counted before it is read, and refused when it holds what
  // no game records (it then begins with Game > Start, at tick 0, on one of its levels).
  replay::ReplayRead read = replay::ReadReplayFile(path, links);
  if (!read.replay) return read.error;
  replay::Replay& r = *read.replay;
  // Looked for where the player's game finds its levels, the level of --level it plays included.
  const AssetFolders& where = players_.folders;
  replay::ReplayLevelsFound found = replay::FindReplayLevels(
      r, replay::ReplayFolders{where.AppDir + "levels/", level::UserSetsDir(), where.AudioDir, screen_.ChosenSetDir(),
                               where.SingleLevelPicture});
  if (std::string why = replay::ReplayCannotStart(r, found); !why.empty()) return why;

  // From here the window changes: a running game ends, once the player says so, and a session of
  // the watch's own plays the replay, from the player's folders, pictures and sound switches.
  if (kind == Kind::Replay && !screen_.AskToEndGame()) return {};
  Stop();
  screen_.EndPlayersGame();
  session_ = std::make_unique<Session>(*this, players_.audio);
  session_->folders = players_.folders;
  session_->pictures = players_.pictures;
  session_->sound = players_.sound;
  // The song is the watch's own: the player's is never let go by it.
  session_->sound.CurrentSong = 0;
  // Checked above: it cannot fail now.
  (void)replay::SetUpReplaySession(*session_, r, found);
  levels_ = std::move(found.mazes);
  demoIdle_.stop();

  kind_ = kind;
  watch_ = std::make_unique<replay::ReplayWatch>(*session_, std::move(r.commands));
  connect(watch_.get(), &replay::ReplayWatch::Changed, this, [this] { ShowTitle(); });
  connect(watch_.get(), &replay::ReplayWatch::Ended, this, [this] { Ended(); });
  screen_.WatchBegun();
  if (kind != Kind::Timedemo) watch_->Begin();
  return {};
}

void WatchController::ShowTitle() {
  if (!watch_) return;
  if (kind_ == Kind::Demo) {
    window_.setWindowTitle(tr("%1 - Demo - any key or click for the title").arg(caption_));
  } else if (watch_->Paused()) {
    window_.setWindowTitle(tr("%1 - Replay paused - Space plays, S steps").arg(caption_));
  } else {
    window_.setWindowTitle(tr("%1 - Replay %2x - 1-4 speed, Space pause, S step").arg(caption_).arg(watch_->Speed()));
  }
}

void WatchController::Ended() {
  if (kind_ == Kind::Timedemo) return;
  // Called from inside the watch: it is let go once it has returned.
  const std::string error = watch_->Error();
  QTimer::singleShot(error.empty() ? kEndHoldMs : 0, this, [this, w = watch_.get(), error] {
    if (watch_.get() != w) return;
    Stop();
    if (!error.empty())
      screen_.ShowWatchError(tr("The replay cannot be played on: %1").arg(ShownWords(error)).toStdString());
  });
}

void WatchController::Stop() {
  if (!watch_) return;
  watch_->Timer().stop();
  if (session_->game.State != stIdle) EndGame(*session_);
  FreeMusic(*session_);
  watch_.reset();
  session_.reset();
  levels_.reset();
  screen_.WatchStopped();
  if (!closed_ && !demoPath_.empty()) demoIdle_.start();
}

void WatchController::Close() {
  closed_ = true;
  demoIdle_.stop();
  Stop();
}

void WatchController::UseDemo(const std::string& path) {
  demoPath_ = path;
  demoIdle_.setInterval(DemoIdleMs());
  demoIdle_.start();
}

void WatchController::DemoWaitOver() {
  if (demoPath_.empty() || watch_ || closed_) return;
  // Only on the title, with nothing else open.
  if (players_.game.State != stIdle || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
      !window_.isVisible() || window_.isMinimized()) {
    // Input meanwhile starts the whole wait again, which this try then leaves alone.
    QTimer::singleShot(std::min(kDemoRetryMs, demoIdle_.interval()), this, [this] {
      if (!demoIdle_.isActive()) DemoWaitOver();
    });
    return;
  }
  // The game's own file, in its own folder: nothing there is a link.
  const std::string error = Begin(demoPath_, Kind::Demo, platform::Links::NotFollowed);
  if (error.empty()) return;
  // Said once; the title stays without a demo.
  const QString line = tr("the demo %1 cannot be played: %2").arg(QString::fromStdString(demoPath_), ShownWords(error));
  std::fprintf(stderr, "Munchy: %s\n", level::EscapeControls(line.toStdString()).c_str());
  demoPath_.clear();
}

// The replay's own tick commands drive its session: the window's timers stay off.
void WatchController::EnableGameTimer(bool) { screen_.ShowWatchChange(); }

void WatchController::EnablePowerTimer(bool) {}

void WatchController::ShowPauseMark(bool) { screen_.ShowWatchChange(); }

void WatchController::ShowOnWindow(const platform::Bitmap& source, const platform::Rect& r) {
  screen_.ShowFrame(source, r);
}

void WatchController::RepaintWindow() { screen_.RepaintScreen(); }

void WatchController::SetLabelText(StatusLabel label, const std::string& text) {
  screen_.ShowLabel(label, text);
  screen_.ShowWatchChange();
}

void WatchController::SetPowerLabelVisible(bool visible) {
  screen_.ShowPowerLabel(visible);
  screen_.ShowWatchChange();
}

bool WatchController::PowerLabelVisible() const { return screen_.PowerLabelShown(); }

bool WatchController::ShowMessageDialog(MessageKind kind) {
  // Only a box the rules know is news; the replay answers it itself.
  screen_.ShowWatchChange(kind >= mkLifeLost && kind <= mkGameComplete ? std::optional<MessageKind>(kind)
                                                                       : std::nullopt);
  return true;
}

void WatchController::ShowAbout() {}

void WatchController::ShowError(const std::string& text) { SayOnTerminal(text); }

void WatchController::SetOption(OptionItem, bool, bool) {}

}  // namespace munchy::game::ui
