#pragma once
// GameHost, what the game's rules need from their window: timers, check marks, the surface,
// the status labels and the boxes. The game window implements it; tests record it. The marks are
// the game's own (Game::PauseMarked, the session's sound switches): the host only shows them.

#include <cstdint>
#include <string>

#include "game/rules/game_types.h"

namespace munchy::game {

class GameHost {
 public:
  virtual ~GameHost() = default;

  // Enabling a timer that already runs keeps its period; disabling stops it.
  virtual void EnableGameTimer(bool on) = 0;
  virtual void EnablePowerTimer(bool on) = 0;

  // Game > Pause's mark, as Game::PauseMarked has it now.
  virtual void ShowPauseMark(bool checked) = 0;

  // Copy rectangle r of the bitmap onto the same rectangle of the window, plainly. None of these
  // paints the screen: each only asks for a paint, which the window makes from its event loop, so
  // that a tick never waits on the display server.
  virtual void ShowOnWindow(const platform::Bitmap& source, const platform::Rect& r) = 0;
  // The whole window, WindowPicture, asked to be painted again.
  virtual void RepaintWindow() = 0;

  // A label's new text, shown with the next paint.
  virtual void SetLabelText(StatusLabel label, const std::string& text) = 0;
  virtual void SetPowerLabelVisible(bool visible) = 0;
  virtual bool PowerLabelVisible() const = 0;

  // The boxes the game waits on (Game::Waiting, set before the call). Each shows its box over the
  // window, modal, and returns at once: no event loop runs inside a command. When the player
  // closes the box, the host applies Command::AnswerTo(that box); a host that cannot show it
  // answers it once the command has returned. A message's picture that cannot be loaded is left
  // out and the dialog shows all the same; false only for a kind that has no dialog.
  virtual bool ShowMessageDialog(MessageKind kind) = 0;
  virtual void ShowAbout() = 0;
  // A plain message box: the game's Box::Error when the game waits on one, else a word to the
  // player that the game does not wait on (no sound device), shown as the host's own boxes are.
  virtual void ShowError(const std::string& text) = 0;

  // An Options item's mark, as the session's sound switch has it now, and whether it can be chosen.
  virtual void SetOption(OptionItem item, bool checked, bool enabled) = 0;

  // A game ended by game over or by completing the last level: its final score and the level
  // reached. Called once per such game, after its box's answer, with the game timer off. What
  // went wrong keeping it, for the rules to show in a box before the title; empty when nothing.
  virtual std::string RecordScore(std::int32_t /*score*/, std::int32_t /*level*/) { return {}; }
  // The high score table, a box the game waits on as above (Box::HighScores).
  virtual void ShowHighScores() {}
};

}  // namespace munchy::game
