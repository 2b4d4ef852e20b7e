#pragma once
// GamepadInput: the game controllers' buttons and sticks turned into the game's commands. The
// game window makes it when main hands it the controllers, and polls it before every tick.

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/gamepad.h"

namespace munchy::game {
struct Session;
}

namespace munchy::game::ui {

// How far the left stick must lean before it steers: a quarter of its way.
inline constexpr int kStickDeadZone = 8192;

// The d-pad steers, and the left stick where the d-pad is at rest; Start runs the window's own
// Game > Start when no game runs (the set chosen, its table) and Game > Pause otherwise; the south button presses OK on
// the message dialog; pulling a controller out while playing pauses as leaving the window does. While a modal box is
// open only the south button and the pulling out count, as only they could reach it. While a replay or the demo plays,
// a button pressed stops it, as a key does, and does nothing more.
class GamepadInput : public QObject {
  Q_OBJECT
 public:
  // What the pads reach of the window beyond the rules' commands.
  struct WindowActions {
    // Presses OK on the game's message dialog and says whether it was open.
    std::function<bool()> pressOk;
    // Game > Start as the menu runs it: one way to start a game, whatever presses it.
    std::function<void()> start;
    // Any event of a controller, before what it does: the title's wait for the demo starts again.
    std::function<void()> input;
    // Whether a replay or the demo is playing now, and what stops it.
    std::function<bool()> watching;
    std::function<void()> stopWatch;
  };
  GamepadInput(platform::Gamepads& pads, Session& session, WindowActions actions, QObject* parent);

  // Opens the controllers and starts the idle poll; false, and nothing more happens, when the
  // system has no controller support.
  bool Start();
  // Reads what happened since the last poll and sends its commands.
  void Poll();
  // The poll between ticks, which is all there is while no game runs (a replay watched
  // included): every 40 ms while a controller is plugged in, once a second (to find one plugged
  // in) while none is.
  QTimer& IdlePoll() { return idlePoll_; }

 private:
  struct Pad {
    unsigned dpad = 0;  // one bit a d-pad button, in the order of GamepadEvent::Button
    int x = 0, y = 0;
    int dir = 0;         // the way the pad points now, dirNone when at rest
    bool moved = false;  // since the last poll
  };
  // True while another application has the focus.
  static bool PlayerAway();
  bool Watching() const { return actions_.watching && actions_.watching(); }
  void Handle(const platform::GamepadEvent& e);
  void Steer(Pad& pad);

  platform::Gamepads& pads_;
  Session& session_;
  WindowActions actions_;
  std::map<int, Pad> state_;
  QTimer idlePoll_;
  bool polling_ = false;
};

// The way a pad points: the d-pad when any of its buttons is down (dpad holds one bit a
// button, bit GamepadEvent::DpadUp and so on), else the stick's stronger axis once it leans
// past the dead zone; dirNone at rest.
int PadDirection(unsigned dpad, int x, int y);

}  // namespace munchy::game::ui
