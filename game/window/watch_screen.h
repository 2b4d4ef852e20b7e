#pragma once
// WatchScreen, what a replay watched needs of the game window it plays in: the picture, the status
// labels, the caption and what a screen reader hears, shown from the watch's own session; the
// set and the question before it ends a game of the player's; the window's part as it begins and
// stops. The game
// window implements it; its WatchController calls it.

#include <optional>
#include <string>

#include "game/rules/game_types.h"
#include "platform/bitmap.h"

namespace munchy::game::ui {

class WatchScreen {
 public:
  virtual ~WatchScreen() = default;

  // The rectangle r of the watch's frame onto the window, and the whole picture of the session
  // shown asked to be painted again (neither paints the screen).
  virtual void ShowFrame(const platform::Bitmap& source, const platform::Rect& r) = 0;
  virtual void RepaintScreen() = 0;
  // The status labels show the watched game's figures; the player's come back when it stops.
  virtual void ShowLabel(StatusLabel label, const std::string& text) = 0;
  virtual void ShowPowerLabel(bool visible) = 0;
  virtual bool PowerLabelShown() const = 0;
  // The watched game changed: the caption follows, and a screen reader hears it, with the message
  // the rules show when they show one.
  virtual void ShowWatchChange(std::optional<MessageKind> shown = std::nullopt) = 0;

  // The folder of the set Game > Start plays, whose levels a replay is looked for in first.
  virtual std::string ChosenSetDir() const = 0;
  // Before a replay ends a game of the player's: "End the current game?"; false keeps it.
  virtual bool AskToEndGame() = 0;
  // A watch takes the window: a game of the player's still running ends, kept as it stands.
  virtual void EndPlayersGame() = 0;
  // A watch began: the caption and the Game Speed items say what plays.
  virtual void WatchBegun() = 0;
  // The watch stopped: the window shows the player's session again.
  virtual void WatchStopped() = 0;
  // Why a replay cannot be played on, in a box of the window's own.
  virtual void ShowWatchError(const std::string& text) = 0;
};

}  // namespace munchy::game::ui
