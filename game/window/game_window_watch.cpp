// GameWindow's side of watching: the replay asked for, Game > Replays..., the watch shown on the
// window (WatchScreen) and the player's session shown again after it. The WatchController plays
// each watch on a session of its own.

#include <QTimer>

#include "game/replay/replay_store.h"
#include "game/replay/replay_watch.h"
#include "game/rules/command.h"
#include "game/rules/transitions.h"
#include "game/window/game_announcer.h"
#include "game/window/game_hold.h"
#include "game/window/game_recorder.h"
#include "game/window/game_view.h"
#include "game/window/game_window.h"
#include "game/window/replays_dialog.h"
#include "game/window/shown_words.h"
#include "game/window/status_labels.h"
#include "platform/qt_image.h"

namespace munchy::game::ui {

void GameWindow::WatchReplay(const std::string& path, platform::Links links) {
  const std::string error = BeginWatch(path, WatchKind::Replay, links);
  if (!error.empty())
    ShowError(
        tr("The replay %1 cannot be played: %2").arg(QString::fromStdString(path), ShownWords(error)).toStdString());
}

std::string GameWindow::BeginWatch(const std::string& path, WatchKind kind, platform::Links links) {
  if (closed_) return "the game is closing";
  return watcher_->Begin(path, kind, links);
}

void GameWindow::StopWatching() { watcher_->Stop(); }

void GameWindow::UseDemo(const std::string& path) { watcher_->UseDemo(path); }

Session& GameWindow::ShownSession() const {
  return watcher_->Watching() ? watcher_->WatchedSession() : const_cast<Session&>(session_);
}

void GameWindow::ShowFrame(const platform::Bitmap& source, const platform::Rect& r) {
  platform::CopyToImage(source, r, windowImage_);
  view_->Changed(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void GameWindow::RepaintScreen() {
  PaintWindowImage();
  view_->update();
}

void GameWindow::ShowLabel(StatusLabel label, const std::string& text) {
  labels_->SetText(label, QString::fromStdString(text));
}

void GameWindow::ShowPowerLabel(bool visible) { labels_->SetPowerVisible(visible); }

bool GameWindow::PowerLabelShown() const { return labels_->PowerVisibleTo(*this); }

void GameWindow::ShowWatchChange(std::optional<MessageKind> shown) {
  UpdateTitle();
  ObserveGame(shown);
}

std::string GameWindow::ChosenSetDir() const { return chosenSet_.dir; }

void GameWindow::WatchBegun() {
  // The Game Speed items show the speed that plays.
  ShowGameSpeed();
  UpdateTitle();
}

void GameWindow::EndPlayersGame() {
  if (session_.game.State != stIdle) EndGame(session_);
  // The game that ran is kept as it stands.
  recorder_->Finish();
  gameTimer_.stop();
  powerTimer_.stop();
}

void GameWindow::WatchStopped() {
  ShowGameSpeed();
  // The player's figures, not the replay's.
  for (int i = 0; i < kStatusLabelCount; ++i) ShowLabel(static_cast<StatusLabel>(i), labelTexts_[i]);
  ShowPowerLabel(powerLabel_);
  UpdateTitle();
  ObserveGame();
  if (!closed_) RepaintWindow();
}

void GameWindow::ShowWatchError(const std::string& text) { ShowError(text); }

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

void GameWindow::PlayerCommand(Command command) {
  if (watcher_->Watching()) {
    StopWatching();
    if (command.kind == Command::End) return;
  }
  Apply(session_, command);
}

}  // namespace munchy::game::ui
