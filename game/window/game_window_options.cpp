// GameWindow's Options > Volume... and Options > Game Speed: the player's volumes, handed to the
// audio device, and the session's speed, which the window's timers run at; both kept with the
// other options. --speed gives a speed for one run.

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "game/keep/choice_store.h"
#include "game/rules/game_speed.h"
#include "game/rules/sound.h"
#include "game/window/game_hold.h"
#include "game/window/game_view.h"
#include "game/window/game_window.h"
#include "game/window/volume_dialog.h"

namespace munchy::game::ui {

namespace {

// While the Volume dialog is open, moving the music's slider lets the song of the game held
// (or, on the title, of the game played last) play, so that the volume is heard; the song is
// held or stopped again as the dialog closes. Music switched off stays silent.
class MusicPreview {
 public:
  explicit MusicPreview(Session& session) : session_(session), title_(session.game.State == stIdle) {}
  ~MusicPreview() {
    if (!playing_) return;
    if (title_)
      StopMusic(session_);
    else
      PauseMusic(session_);
  }
  MusicPreview(const MusicPreview&) = delete;
  MusicPreview& operator=(const MusicPreview&) = delete;

  void Play() {
    if (playing_ || !session_.sound.MusicOn || session_.sound.CurrentSong == 0) return;
    playing_ = true;
    if (title_)
      StartMusic(session_);
    else
      ResumeMusic(session_);
  }

 private:
  Session& session_;
  const bool title_;
  bool playing_ = false;
};

}  // namespace

void GameWindow::AddVolumeAndSpeedItems(QMenu& options) {
  volumeItem_ = options.addAction(tr("&Volume..."));
  // Greyed until the audio device is open, and for good without one.
  volumeItem_->setEnabled(false);
  connect(volumeItem_, &QAction::triggered, this, [this] { OpenVolume(); });
  options.addSeparator();
  speedMenu_ = options.addMenu(tr("&Game Speed"));
  auto* group = new QActionGroup(speedMenu_);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (std::size_t i = 0; i < kGameSpeedChoices.size(); ++i) {
    const int percent = kGameSpeedChoices[i];
    QAction* item = speedMenu_->addAction(percent == kFullGameSpeed
                                              ? tr("&100 % (the original speed)")
                                              : tr("&%1 %", "a game speed in percent").arg(percent));
    item->setCheckable(true);
    group->addAction(item);
    // The marks follow the session's speed, not the click.
    connect(item, &QAction::triggered, this, [this, percent] { ChooseGameSpeed(percent); });
    speedItems_[i] = item;
  }
}

bool GameWindow::PlayersGameRuns() const {
  // The timer is switched on just before a game's start makes it a game that plays.
  return !watcher_->Watching() && (session_.game.State != stIdle || session_.game.GameTimerEnabled);
}

void GameWindow::UseGameSpeed(int percent) {
  if (!IsGameSpeed(percent) || PlayersGameRuns()) return;
  StopWatching();
  session_.gameSpeed = percent;
  ShowGameSpeed();
}

void GameWindow::ChooseGameSpeed(int percent) {
  // A game's speed is chosen before it starts: the items are greyed while one runs.
  if (PlayersGameRuns()) {
    ShowGameSpeed();
    return;
  }
  UseGameSpeed(percent);
  if (stores_.choices) stores_.choices->SaveGameSpeed(session_.gameSpeed);
}

void GameWindow::ShowGameSpeed() {
  // The timers are off whenever the speed changes: a running timer keeps its period. The marks
  // show the speed that plays, a watched replay's while one plays.
  const int tickMs = GameTickMsAt(session_.gameSpeed), powerMs = PowerTickMsAt(session_.gameSpeed);
  if (gameTimer_.interval() != tickMs && !gameTimer_.isActive()) gameTimer_.setInterval(tickMs);
  if (powerTimer_.interval() != powerMs && !powerTimer_.isActive()) powerTimer_.setInterval(powerMs);
  if (!speedMenu_) return;
  for (std::size_t i = 0; i < kGameSpeedChoices.size(); ++i)
    speedItems_[i]->setChecked(kGameSpeedChoices[i] == ShownSession().gameSpeed);
  // A choice stops a replay being watched, as any menu command does.
  speedMenu_->menuAction()->setEnabled(!PlayersGameRuns());
}

void GameWindow::UseVolumes(const keep::Volumes& volumes) {
  volumes_ = volumes;
  audio_.SetPlayerVolumes(volumes_.effects, volumes_.music);
}

void GameWindow::OpenVolume() {
  StopWatching();
  const GameHold hold(session_);
  const keep::Volumes before = volumes_;
  VolumeDialog dialog(this);
  dialog.SetZoom(view_->Zoom());
  dialog.SetVolumes(volumes_);
  MusicPreview preview(session_);
  connect(&dialog, &VolumeDialog::VolumesChanged, this, [this](const keep::Volumes& v) { UseVolumes(v); });
  // The pick-up's sound, as Sound FX has it: off, it stays silent.
  connect(&dialog, &VolumeDialog::EffectsTried, this, [this] { PlaySoundEffect(session_, sfxPickup); });
  connect(&dialog, &VolumeDialog::MusicTried, this, [&preview] { preview.Play(); });
  if (dialog.exec() != QDialog::Accepted) {
    UseVolumes(before);
    return;
  }
  // In force since the sliders moved.
  if (dialog.Volumes() != volumes_) UseVolumes(dialog.Volumes());
  if (stores_.choices) stores_.choices->SaveVolumes(volumes_);
}

}  // namespace munchy::game::ui
