#include "game/window/gamepad_input.h"

#include <QApplication>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/session.h"

using munchy::platform::GamepadEvent;
using namespace munchy::level;

namespace munchy::game::ui {

namespace {

// Between ticks the controllers are read this often: Start and the message dialog's OK wait
// at most this long. During a game every tick reads them first.
constexpr int kIdlePollMs = 40;
// With none plugged in there is nothing to read but a controller plugged in: looking once a
// second finds it soon enough and leaves an idle game asleep.
constexpr int kLookForPadsMs = 1000;

constexpr unsigned Bit(int button) { return 1u << button; }

}  // namespace

int PadDirection(unsigned dpad, int x, int y) {
  if (dpad & Bit(GamepadEvent::DpadUp)) return dirUp;
  if (dpad & Bit(GamepadEvent::DpadDown)) return dirDown;
  if (dpad & Bit(GamepadEvent::DpadLeft)) return dirLeft;
  if (dpad & Bit(GamepadEvent::DpadRight)) return dirRight;
  const int ax = std::abs(x), ay = std::abs(y);
  if (ax < kStickDeadZone && ay < kStickDeadZone) return dirNone;
  if (ax >= ay) return x < 0 ? dirLeft : dirRight;
  return y < 0 ? dirUp : dirDown;
}

GamepadInput::GamepadInput(platform::Gamepads& pads, Session& session, WindowActions actions, QObject* parent)
    : QObject(parent), pads_(pads), session_(session), actions_(std::move(actions)) {
  idlePoll_.setObjectName("GamepadPoll");
  idlePoll_.setInterval(kIdlePollMs);
  connect(&idlePoll_, &QTimer::timeout, this, [this] { Poll(); });
}

bool GamepadInput::Start() {
  if (!pads_.Open()) return false;
  idlePoll_.start();
  Poll();
  return true;
}

bool GamepadInput::PlayerAway() { return QGuiApplication::applicationState() != Qt::ApplicationActive; }

void GamepadInput::Poll() {
  // A box of the window's own runs an event loop, whose poll waits for this one.
  if (polling_) return;
  polling_ = true;
  std::vector<GamepadEvent> events;
  pads_.Poll(events);
  for (const GamepadEvent& e : events) Handle(e);
  // A poll's events are one moment of the pads: the stick's two axes come one by one, and only
  // where they end up together counts. What a watched replay plays is not steered.
  const bool watching = Watching();
  for (auto& [id, pad] : state_)
    if (std::exchange(pad.moved, false) && !watching) Steer(pad);
  const int interval = state_.empty() ? kLookForPadsMs : kIdlePollMs;
  if (idlePoll_.interval() != interval) idlePoll_.setInterval(interval);
  polling_ = false;
}

void GamepadInput::Handle(const GamepadEvent& e) {
  if (actions_.input) actions_.input();
  const bool boxOpen = QApplication::activeModalWidget() != nullptr;
  const bool away = PlayerAway();
  switch (e.kind) {
    case GamepadEvent::Added: state_[e.pad] = Pad{}; break;
    case GamepadEvent::Removed:
      state_.erase(e.pad);
      if (!Watching()) Apply(session_, {Command::Leave});
      break;
    case GamepadEvent::ButtonDown:
    case GamepadEvent::ButtonUp: {
      const bool down = e.kind == GamepadEvent::ButtonDown;
      Pad& pad = state_[e.pad];
      if (Watching()) {
        // The press that stops the watch is spent on it. What the d-pad holds is still kept,
        // so that its release afterwards is no way asked for.
        if (e.which >= GamepadEvent::DpadUp && e.which <= GamepadEvent::DpadRight)
          pad.dpad = down ? pad.dpad | Bit(e.which) : pad.dpad & ~Bit(e.which);
        if (down && !away && !boxOpen) actions_.stopWatch();
      } else if (e.which >= GamepadEvent::DpadUp && e.which <= GamepadEvent::DpadRight) {
        pad.dpad = down ? pad.dpad | Bit(e.which) : pad.dpad & ~Bit(e.which);
        pad.moved = true;
      } else if (away) {
        // The buttons press nothing while the player is in another application, as the keys.
      } else if (down && e.which == GamepadEvent::South) {
        actions_.pressOk();
      } else if (down && e.which == GamepadEvent::Start && !boxOpen) {
        if (session_.game.State == stIdle)
          actions_.start();
        else
          Apply(session_, {Command::Pause});
      }
      break;
    }
    case GamepadEvent::AxisMoved: {
      Pad& pad = state_[e.pad];
      if (e.which == GamepadEvent::LeftX) pad.x = e.value;
      if (e.which == GamepadEvent::LeftY) pad.y = e.value;
      pad.moved = true;
      break;
    }
  }
}

void GamepadInput::Steer(Pad& pad) {
  const int dir = PadDirection(pad.dpad, pad.x, pad.y);
  if (dir == pad.dir) return;
  // While a box is open, or the player is in another application, the way is not taken: it
  // is asked for again once the pad moves.
  if (QApplication::activeModalWidget() != nullptr || PlayerAway()) {
    pad.dir = dirNone;
    return;
  }
  pad.dir = dir;
  // Like a key, a way is asked for once; back at rest asks for nothing, the hero runs on.
  if (dir != dirNone) Apply(session_, {Command::Direction, dir});
}

}  // namespace munchy::game::ui
