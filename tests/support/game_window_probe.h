#pragma once
// GameWindowProbe: what the window tests (tests/game_window) and the window benchmarks (bench/runtime,
// bench/gamepad) read of a GameWindow beyond what a player sees. The timers, the status labels and
// the controllers' input are found in the window's object tree by their names, the menu items by
// their captions; the session, the key of the chosen set, the keys in force and the client area's
// picture are read, and the audio device of a window never shown is opened, through GameWindow's
// one friend line, and the factor and full screen chosen through WindowZoom's.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <array>
#include <string>

#include "game/keep/key_bindings.h"
#include "game/replay/replay_watch.h"
#include "game/rules/game_types.h"
#include "game/rules/session.h"
#include "game/window/game_window.h"
#include "game/window/gamepad_input.h"
#include "game/window/window_zoom.h"

namespace munchy::testing {

class GameWindowProbe {
 public:
  // The game the window shows: its state, pictures, sound and generator; a watched replay's while
  // one plays (a session of the watch's own), else the player's.
  static game::Session& GameSession(game::ui::GameWindow& window) { return window.ShownSession(); }
  // The player's session, which a watch never touches.
  static game::Session& PlayersSession(game::ui::GameWindow& window) { return window.session_; }
  // The key of the set Game > Start plays (GameWindow::UseLevelSet).
  static const std::string& LevelSetKey(const game::ui::GameWindow& window) { return window.chosenSet_.key; }
  // The keys in force (GameWindow::SetKeys, Options > Controls...).
  static const game::keep::KeyBindings& Keys(const game::ui::GameWindow& window) { return window.keys_; }
  // What the client area shows, without the status bar picture and labels.
  static const QImage& WindowImage(const game::ui::GameWindow& window) { return window.windowImage_; }
  // The audio device opened now, as the window's first paint would open it, for a window that a
  // test never shows or whose sound it checks before the window shows; nothing once it is open.
  static void OpenSound(game::ui::GameWindow& window) {
    if (window.soundPending_) window.StartSound();
  }
  // The Level Set dialog the window makes next checks each level with checks instead of the
  // game's own check (game/window/level_check_seam.h).
  static void UseLevelChecks(game::ui::GameWindow& window, const game::ui::LevelCheckCalls& checks) {
    window.levelChecks_ = checks;
  }

  // Game > Pause's mark and the Options items' marks as the window shows them: the game's own,
  // which the rules keep (Game::PauseMarked, the session's sound switches).
  static bool PauseMark(const game::ui::GameWindow& window) { return window.pauseItem_->isChecked(); }
  static bool OptionMark(const game::ui::GameWindow& window, game::OptionItem item) {
    return window.optionItems_[item]->isChecked();
  }
  // The player's game paused or not as the rules mark it, and the mark shown as they show it.
  static void SetPauseMark(game::ui::GameWindow& window, bool marked) {
    window.session_.game.PauseMarked = marked;
    window.ShowPauseMark(marked);
  }

  // The commands a watched replay has applied so far, those under the rules' boxes included.
  static std::size_t CommandsWatched(const game::replay::ReplayWatch& watch) { return watch.player_.CommandsApplied(); }

  static QTimer& GameTimer(const game::ui::GameWindow& window) { return Timer(window, "GameTimer"); }
  static QTimer& PowerTimer(const game::ui::GameWindow& window) { return Timer(window, "PowerTimer"); }
  // The wait on the title before the demo plays.
  static QTimer& DemoIdleTimer(const game::ui::GameWindow& window) { return Timer(window, "DemoIdle"); }

  static QLabel* StatusLabelWidget(const game::ui::GameWindow& window, game::StatusLabel label) {
    static constexpr std::array<const char*, game::kStatusLabelCount> kNames{
        "PillsLabel", "LevelLabel", "LivesLabel", "ScoreLabel", "PowerLabel"};
    return window.findChild<QLabel*>(kNames[label]);
  }

  // The factor of the window when it is not full screen, and whether it is full screen, as
  // Options > Window Size and Full Screen chose them (WindowZoom).
  static int WindowedZoom(game::ui::GameWindow& window) { return window.SizeAndFullScreen().windowed_; }
  static bool FullScreen(game::ui::GameWindow& window) { return window.SizeAndFullScreen().fullScreen_; }
  // Options > Window Size > "1x".."4x" and Options > Full Screen, found by their captions.
  static QAction* SizeItem(const game::ui::GameWindow& window, int zoom) {
    return MenuItem(window, QString("&%1x").arg(zoom));
  }
  static QAction* FullScreenItem(const game::ui::GameWindow& window) { return MenuItem(window, "&Full Screen"); }

  // The controllers' input, once GameWindow::UseGamepads made it; null before.
  static game::ui::GamepadInput* Gamepad(const game::ui::GameWindow& window) {
    return window.findChild<game::ui::GamepadInput*>();
  }

 private:
  static QAction* MenuItem(const game::ui::GameWindow& window, const QString& caption) {
    for (QAction* item : window.findChildren<QAction*>())
      if (item->text() == caption) return item;
    return nullptr;
  }
  static QTimer& Timer(const game::ui::GameWindow& window, const char* name) {
    return *window.findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
  }
};

}  // namespace munchy::testing
