#pragma once
// GameAnnouncer, what a screen reader is told of the game as it goes: a life lost, a level
// reached, power mode on and off, the end of a game, a pause and the resume; nothing for a
// pill eaten or a point scored. It is a status bar that takes no room on the screen (none of
// the window's pixels): its message, which is its accessible name, is the line said last, and
// Qt tells the screen reader of each new one (over AT-SPI an accessible-name change of an
// object of role "status bar"). The game window owns it and tells it what it sees of the game
// at each change the rules make through the window.

#include <QStatusBar>
#include <cstdint>

#include "game/rules/game_types.h"

namespace munchy::game::ui {

class GameAnnouncer : public QStatusBar {
  Q_OBJECT
 public:
  // The game as the window sees it.
  struct Moment {
    bool playing = false;  // a game runs: not idle, not held
    bool paused = false;   // a game (not idle) the player paused, or that paused when the window was left
    bool power = false;
    std::int32_t level = 1;
    std::int32_t lives = 3;
    std::int32_t score = 0;
  };

  // Named "Announcer", at the top-left corner of parent, with nothing said yet.
  explicit GameAnnouncer(QWidget* parent);

  // The game now: what changed since the moment before that matters is said, when speak; else
  // only noted (the title's demo plays unannounced).
  void Observe(const Moment& now, bool speak);
  // The rules show the message of kind: a game won is said (a lost life, the end of a game and
  // a level are said as the figures change).
  void MessageShown(MessageKind kind, std::int32_t score, bool speak);

 private:
  void Say(const QString& line);

  Moment last_;
};

}  // namespace munchy::game::ui
